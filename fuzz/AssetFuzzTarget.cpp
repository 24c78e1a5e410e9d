#include "fuzz/AssetFuzzTarget.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Core/Boot/GlobalInitializer.h"
#include "Core/Boot/ScriptableFeature.h"
#include "Core/Boot/ScriptableModule.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/AssetObjects.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Features/AB/ABConfig.h"
#include "Features/Camera/CameraProviders.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "fuzz/FuzzSupport.h"

namespace Orvane::Fuzz {

namespace {

using Engine::AssetError;
using Engine::AssetNode;

constexpr std::string_view FileName = "fuzz.json";
// The input's key in the folder the game's readers read it from; lists may name it, even inside itself.
constexpr std::string_view Key = "Fuzz";

void CheckRefusal(const AssetError& error, std::string_view file) {
    const std::string_view message = error.what();
    if (error.File().empty() || (!file.empty() && (error.File() != file || !message.starts_with(file))))
        std::abort();  // a designer could not tell which file to fix
    if (HasControlCharacters(message))
        std::abort();  // hostile bytes made it into a log line
}

template <class Read>
void Try(Read&& read, std::string_view file = FileName) {
    try {
        read();
    } catch (const AssetError& error) {
        CheckRefusal(error, file);
    }
}

constexpr Engine::EnumName<int> Names[] = {{"A", 0}, {"B", 1}};

// Every accessor on every value: readers ask for fields of any type, present or not, of any value.
void Walk(const AssetNode& node) {
    Try([&] { (void)node.AsString(); });
    Try([&] { (void)node.AsBool(); });
    Try([&] { (void)node.AsInt32(); });
    Try([&] { (void)node.AsInt64(); });
    Try([&] { (void)node.AsFloat(); });
    Try([&] { (void)node.AsDouble(); });
    Try([&] { (void)node.AsEnum(Names); });
    Try([&] { (void)node.Field("missing"); });
    Try([&] { (void)node.At(0); });
    if (node.IsObject()) {
        // Not a structured binding: clang 14 cannot capture those in the lambdas.
        for (const auto& member : node.Members()) {
            const std::string& name = member.first;
            Try([&] { (void)node.OptionalInt64(name); });
            Try([&] { (void)node.OptionalList(name, &AssetNode::AsString); });
            Walk(member.second);
        }
    } else if (node.IsArray()) {
        for (const AssetNode& element : node.Elements())
            Walk(element);
        Try([&] { (void)node.At(node.Size()); });
    }
}

// Stand-ins for the game's types, one name in every table, reading fields as the game's own do.
struct FuzzModule final : Core::ScriptableModule {
    void Init(Core::GameContext&) override {}
};
struct FuzzProvider final : Core::DataProvider {
    Engine::Task<void> Provide(Core::GameContext&) override { throw std::logic_error("never provided"); }
};
struct FuzzSubsystem final : Core::Subsystem<> {};

template <class Base, class T>
void RegisterReading(const char* name) {
    Core::TypeRegistry<Base>::Register(name, [](const AssetNode& asset) {
        (void)asset.OptionalString("name");
        (void)asset.OptionalInt32("frames");
        return std::unique_ptr<Base>(new T());
    });
}

void RegisterFuzzTypes() {
    RegisterReading<Core::ScriptableModule, FuzzModule>("FuzzType");
    RegisterReading<Core::DataProvider, FuzzProvider>("FuzzType");
    RegisterReading<Core::Subsystem<>, FuzzSubsystem>("FuzzType");
}

// The input as the asset file it names, in the harness's folder.
std::string WriteAsset(const FuzzFolder& folder, const uint8_t* data, size_t size) {
    const std::filesystem::path file = std::filesystem::path(folder.Path()) / (std::string(Key) + ".json");
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file.string();
}

// The input as an asset of the database, read by the game's own readers: the boot's global
// initializer, a feature, an initializer's sockets and module names, the A/B config, the locale list,
// a phrase table, a sprite and a sprite atlas, the camera tuning and the camera shakes. Entries name
// other assets by key (missing, outside the folder, this one) or are written inline.
void ReadAsTheGameDoes(const uint8_t* data, size_t size) {
    static const bool registered = (RegisterFuzzTypes(), true);
    (void)registered;
    static const FuzzFolder folder("orvane-asset-fuzz");
    const std::string file = WriteAsset(folder, data, size);
    // Each input is read by a game of its own, which takes its database and objects along when it goes.
    Engine::Runtime game;
    Engine::AssetDatabase::InitMain(folder.Path());
    const AssetNode root = Engine::AssetDatabase::Main().Root(Key);
    // A refusal may name the input or an asset it names, so only its printability is checked.
    Try([&] { (void)Core::AssetObjects::Load<Core::GlobalInitializer>(Key); }, {});
    Try([&] { (void)Core::AssetObjects::Load<Core::ScriptableFeature>(Key); }, {});
    Try([&] { (void)root.OptionalList("scriptableFeatures", &Core::ScriptableFeatureSocket::Read); }, {});
    Try(
        [&] {
            if (const auto modules = root.OptionalField("modules"))
                for (const AssetNode& entry : modules->Elements())
                    (void)Core::AssetObjects::NameOf(entry);
        },
        file);
    Try([&] { (void)Features::AB::ABConfig::Read(root); }, file);
    Try([&] { (void)Engine::LocalLocalization::ReadLocales(root); }, file);
    Try([&] { (void)Engine::LocalLocalization::ReadTable(root); }, file);
    Try([&] { (void)Engine::Sprite::Read(root, "UI/Fuzz", "Fuzz.png"); }, file);
    Try([&] { (void)Engine::SpriteAtlas::Read(root, "UI/Fuzz"); }, file);
    Try([&] { Orvane::Camera::CameraTargetDataProvider().ReadData(root); }, file);
    Try([&] { Orvane::Camera::CameraShakeProvider().ReadData(root); }, file);
    Try([&] { Features::Location::TemporaryLocationProvider().ReadData(root); }, file);
    Try(
        [&] {
            Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Fuzz"));
            Features::Location::BuildLocation(*Engine::GameObject::Create("City"), root);
        },
        file);
}

}  // namespace

int FuzzReadAsset(const uint8_t* data, size_t size) {
    std::optional<Engine::AssetDocument> document;
    try {
        document.emplace(Engine::AssetDocument::Parse(std::span(data, size), std::string(FileName)));
    } catch (const AssetError& error) {
        CheckRefusal(error, FileName);
        return 0;
    }
    Walk(document->Root());
    ReadAsTheGameDoes(data, size);
    return 0;
}

}  // namespace Orvane::Fuzz
