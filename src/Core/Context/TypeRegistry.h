#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "Core/Utils/ShortTypeName.h"
#include "Core/Utils/TypeName.h"

namespace Orvane::Engine {
class AssetNode;
class GameObject;
}  // namespace Orvane::Engine

namespace Orvane::Core {

namespace Detail {
// Factories by type name; Tag keeps the tables of different bases apart.
template <class Tag, class Factory>
class FactoryTable {
public:
    FactoryTable() = delete;

    // Throws std::invalid_argument for an empty name or factory, or a name already registered.
    static void Register(std::string name, Factory factory) {
        Add(std::move(name), std::move(factory), nullptr);
    }
    static bool Contains(std::string_view name) { return Factories().find(name) != Factories().end(); }
    // Null when the name is not registered.
    static const Factory* Find(std::string_view name) {
        auto it = Factories().find(name);
        return it == Factories().end() ? nullptr : &it->second.factory;
    }
    static void Clear() { Factories().clear(); }

protected:
    // `type` identifies what the factory makes, so that the same registration may run again (a feature
    // registered by the game and again by a test) while a second type under one name still throws.
    static void Add(std::string name, Factory factory, const std::type_info* type) {
        if (name.empty() || !factory)
            throw std::invalid_argument("A type registration needs a name and a factory");
        const auto [it, added] = Factories().try_emplace(name, Entry{std::move(factory), type});
        if (!added && (type == nullptr || it->second.type == nullptr || *it->second.type != *type))
            throw std::invalid_argument("The type " + name + " is registered twice as " +
                                        std::string(TypeName<Tag>()));
    }

private:
    struct Entry {
        Factory factory;
        const std::type_info* type;  // null for a hand-written factory
    };

    static std::map<std::string, Entry, std::less<>>& Factories() {
        static std::map<std::string, Entry, std::less<>> factories;
        return factories;
    }
};
}  // namespace Detail

// The C++ types that designer data names by "type": a table of factories per base type, filled at
// start-up by each feature's registration function. A factory gets the asset to read its own fields.
template <class Base>
class TypeRegistry
    : public Detail::FactoryTable<Base,
                                  std::function<std::unique_ptr<Base>(const Engine::AssetNode& asset)>> {
public:
    // A type made with its parameterless constructor; a type with `void ReadData(const AssetNode&)` then
    // reads its own fields from the asset, any other type ignores them. Registering the same type under
    // the same name again does nothing.
    template <class T>
    static void Register(std::string name) {
        TypeRegistry::Add(
            std::move(name),
            [](const Engine::AssetNode& asset) {
                std::unique_ptr<T> made(new T());
                if constexpr (requires { made->ReadData(asset); })
                    made->ReadData(asset);
                return std::unique_ptr<Base>(std::move(made));
            },
            &typeid(T));
    }
    // Under the type's own name without namespaces, which designer data names it by.
    template <class T>
    static void Register() {
        Register<T>(ShortTypeName<T>());
    }
    using Detail::FactoryTable<
        Base, std::function<std::unique_ptr<Base>(const Engine::AssetNode& asset)>>::Register;
};

// The same for scene components named by designer data: the factory adds the component to an object.
template <class Base>
class ComponentTypeRegistry : public Detail::FactoryTable<ComponentTypeRegistry<Base>,
                                                          std::function<Base*(Engine::GameObject& object)>> {
public:
    // A component added with its parameterless constructor; the same again does nothing. The caller
    // includes Engine/Scene/GameObject.h.
    template <class T>
    static void Register(std::string name) {
        ComponentTypeRegistry::Add(
            std::move(name), [](auto& object) -> Base* { return object.template AddComponent<T>(); },
            &typeid(T));
    }
    template <class T>
    static void Register() {
        Register<T>(ShortTypeName<T>());
    }
    using Detail::FactoryTable<ComponentTypeRegistry<Base>,
                               std::function<Base*(Engine::GameObject& object)>>::Register;
};

}  // namespace Orvane::Core
