#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Core/Context/TypeRegistry.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Text/Printable.h"

namespace Orvane::Core {

// The objects made from designer assets (modules, providers, subsystems, features), one per asset key
// and base type, kept for the run: every list that names an asset shares its one object, as a list of
// asset references does; an object written inline in a list belongs to that entry. For the .cpp files of
// config readers: it brings in the asset readers.
class AssetObjects {
public:
    AssetObjects() = delete;

    // The object of asset `key` in the main asset database, made on its first request: a plain config
    // type with `static Base Read(const AssetNode&)` is read by it; any other base is made by the factory
    // that TypeRegistry<Base> holds for the asset's "type". Throws Engine::AssetError for a missing or
    // malformed asset or an unregistered type.
    template <class Base>
    static Base& Load(std::string_view key) {
        if (Base* found = static_cast<Base*>(Find(typeid(Base), key)))
            return *found;
        std::unique_ptr<Base> made = Make<Base>(Engine::AssetDatabase::Main().Root(key));
        Base& object = *made;
        Store(typeid(Base), std::string(key), &object,
              std::unique_ptr<Entry>(new Holder<Base>(std::move(made))));
        return object;
    }

    // The objects of a list field, in list order; an absent or null field is an empty list. An entry is
    // an asset key, whose one object every list naming it shares, or an object written in the list
    // (`{"type": "ABModule"}`), made for that entry alone.
    template <class Base>
    static std::vector<Base*> LoadList(const Engine::AssetNode& asset, std::string_view field) {
        std::vector<Base*> objects;
        if (const auto list = asset.OptionalField(field)) {
            const std::size_t size = list->Size();
            objects.reserve(size);
            for (std::size_t i = 0; i < size; ++i) {
                const Engine::AssetNode entry = list->At(i);
                if (entry.IsObject()) {
                    std::unique_ptr<Base> made = Make<Base>(entry);
                    objects.push_back(made.get());
                    Entries().push_back(std::unique_ptr<Entry>(new Holder<Base>(std::move(made))));
                } else {
                    objects.push_back(&Load<Base>(KeyOf(entry)));
                }
            }
        }
        return objects;
    }

    // The asset's own name: the last component of its key ("Modules/SceneDataModule" -> "SceneDataModule").
    static std::string_view NameOf(std::string_view key);
    // The name of a list entry: its asset's name, or the type of an object written in the list.
    static std::string NameOf(const Engine::AssetNode& entry) {
        return entry.IsObject() ? entry.String("type") : std::string(NameOf(KeyOf(entry)));
    }

    // Destroys every object, the newest first, so nothing outlives what it was made from. For the end
    // of the run and for tests.
    static void Clear();

private:
    struct Entry {
        virtual ~Entry() = default;
    };
    template <class T>
    struct Holder final : Entry {
        explicit Holder(std::unique_ptr<T> made) : object(std::move(made)) {}
        std::unique_ptr<T> object;
    };

    static std::string KeyOf(const Engine::AssetNode& entry) {
        if (!entry.IsString())
            entry.Fail("expected an asset key or an object with a \"type\"");
        return entry.AsString();
    }

    template <class Base>
    static std::unique_ptr<Base> Make(const Engine::AssetNode& asset) {
        if constexpr (requires { Base::Read(asset); }) {
            return std::make_unique<Base>(Base::Read(asset));
        } else {
            const Engine::AssetNode type = asset.Field("type");
            const std::string name = type.AsString();
            const auto* factory = TypeRegistry<Base>::Find(name);
            if (factory == nullptr) {
                // Appended rather than added up: GCC 12 sees a bogus overflow in prepending to a string.
                std::string message = "\"";
                message += Engine::Printable(name);
                message += "\" is no registered type of ";
                message += TypeName<Base>();
                type.Fail(message);
            }
            std::unique_ptr<Base> made = (*factory)(asset);
            if (!made)
                type.Fail("made nothing");
            return made;
        }
    }

    static void* Find(const std::type_info& base, std::string_view key);
    static void Store(const std::type_info& base, std::string key, void* object,
                      std::unique_ptr<Entry> entry);
    // In creation order.
    static std::vector<std::unique_ptr<Entry>>& Entries();
    static void ClearEntries(std::vector<std::unique_ptr<Entry>>& entries);
    struct Objects;
    static Objects& TheStore();
};

}  // namespace Orvane::Core
