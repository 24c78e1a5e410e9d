#include "Features/FeatureTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Core/Boot/GameInitializer.h"
#include "Core/Boot/GlobalInitializer.h"
#include "Core/Boot/ScriptableModule.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/AssetObjects.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/AB/ABConfig.h"
#include "Features/AI/AiBrain.h"
#include "Features/Analytics/EventsAnalyticsProvider.h"
#include "Features/Analytics/IAnalyticsProvider.h"
#include "Features/Initializing/GameHost.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Support/SourceTree.h"

namespace Orvane::Features {
namespace {

std::unique_ptr<Core::DataProvider> Make(std::string_view name) {
    const auto* factory = Core::TypeRegistry<Core::DataProvider>::Find(name);
    if (factory == nullptr)
        return nullptr;
    const Engine::AssetDocument document = Engine::AssetDocument::Parse("{}", "provider.json");
    return (*factory)(document.Root());
}

void CollectTypes(const nlohmann::json& node, std::set<std::string>& types) {
    if (node.is_object()) {
        if (auto type = node.find("type"); type != node.end() && type->is_string())
            types.insert(type->get<std::string>());
        for (const auto& [key, value] : node.items())
            CollectTypes(value, types);
    } else if (node.is_array()) {
        for (const auto& value : node)
            CollectTypes(value, types);
    }
}

bool Registered(const std::string& name) {
    return Core::TypeRegistry<Core::DataProvider>::Contains(name) ||
           Core::TypeRegistry<Core::Subsystem<>>::Contains(name) ||
           Core::TypeRegistry<Core::ScriptableModule>::Contains(name) ||
           Core::ComponentTypeRegistry<Core::GameInitializer>::Contains(name) ||
           Core::TypeRegistry<AI::BaseSensor>::Contains(name) ||
           Core::TypeRegistry<AI::BaseActionSolver>::Contains(name) ||
           Core::TypeRegistry<AI::BaseAction>::Contains(name);
}

// Registrations take their names from the C++ types, while the assets keep naming them as before: every
// "type" of the designer data is still registered, apart from the few that name a kind of data (an
// equipment slot, a camera shake, a placed object's kind) rather than a class.
TEST(FeatureTypes, EveryClassTheAssetsNameIsRegisteredUnderThatName) {
    RegisterFeatureTypes();
    std::set<std::string> types;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Tests::SourceTree() / "assets"))
        if (entry.path().extension() == ".json")
            CollectTypes(nlohmann::json::parse(std::ifstream(entry.path())), types);
    std::set<std::string> unregistered;
    for (const std::string& type : types)
        if (!Registered(type))
            unregistered.insert(type);
    // The drop sources' ease curve is a kind of data too, and so are the stats the bike's upgrades name.
    const std::set<std::string> dataKinds = {
        "Armor",  "Body",        "Boots",  "Damage",           "Defense", "EvasionChance",
        "Gloves", "Health",      "Helmet", "LifeStealPercent", "Linear",  "PerlinShake",
        "Regen",  "SimpleShake", "Speed",  "Target",           "Tree",    "Weapon"};
    EXPECT_EQ(unregistered, dataKinds);
}

// The boot owns the very object that joins the analytics bins, so what it disposes is what reported.
TEST(FeatureTypes, DesignerProviderNamesMakeTheFeatureProvidersThemselves) {
    RegisterFeatureTypes();
    const std::unique_ptr<Core::DataProvider> events = Make("EventsAnalyticsProvider");
    ASSERT_NE(dynamic_cast<Analytics::EventsAnalyticsProvider*>(events.get()), nullptr);
    Core::GameContext ctx;
    ASSERT_TRUE(events->Provide(ctx).IsCompleted());
    const auto& bin = ctx.GetBin<Analytics::IAnalyticsProvider*>();
    ASSERT_EQ(bin.elems.length, 1);
    EXPECT_EQ(dynamic_cast<Core::DataProvider*>(bin.elems.data[0]), events.get());

    EXPECT_NE(dynamic_cast<AB::ABConfigProvider*>(Make("ABConfigProvider").get()), nullptr);
}

// The shipped assets read as the boot reads them, so that every list entry's type is looked up in the
// table of its list (modules, providers, subsystems, the initializer): a misspelt or unregistered name
// fails here with its file and field, not when the game starts.
TEST(FeatureTypes, EveryTypeTheShippedAssetsNameIsRegisteredForItsList) {
    RegisterFeatureTypes();
    RegisterFeatureTypes();  // harmless a second time
    Engine::AssetDatabase::InitShipped();
    Engine::AssetDatabase& assets = Engine::AssetDatabase::Main();

    Initializing::OrvaneBoot boot;
    boot.Configure(assets.Root(Initializing::GameHost::BootAsset));
    ASSERT_NE(boot.globalInitializer, nullptr);
    EXPECT_FALSE(boot.globalInitializer->modules.empty());
    EXPECT_FALSE(boot.globalInitializer->providers.empty());

    const Engine::AssetNode main = assets.Root(boot.mainInitializer);
    EXPECT_TRUE(Core::ComponentTypeRegistry<Core::GameInitializer>::Contains(main.String("type")))
        << main.String("type");
    Core::GameInitializer initializer;
    initializer.Configure(main);
    EXPECT_FALSE(initializer.subsystems.empty());
    Core::AssetObjects::Clear();
}

}  // namespace
}  // namespace Orvane::Features
