/*
 * Keeps object factories by key and turns a key into a live object tree. Each Instantiate goes
 * through the same three steps: Build runs the factory on an inactive staged root, Place moves the
 * tree to its parent or scene, and Wake activates it. That order lets hooks see a complete tree in
 * its final place. Factories come from two maps, one per game and one shared by the whole program,
 * and the game's own is searched first.
 */
#include "Engine/Scene/Templates.h"
#include "Engine/Runtime/Runtime.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "Engine/Scene/Detail/Lifecycle.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Engine::Templates {

using detail::Lifecycle;

namespace {
// A type of its own, so that it gets its own slot in the current Runtime. The transparent
// comparison lets a string_view be looked up without building a string.
struct Registry_ {
    std::map<std::string, TemplateFactory, std::less<>> byKey;
};

// The current game's templates.
std::map<std::string, TemplateFactory, std::less<>>& Registry() {
    return Runtime::Slot<Registry_>().byKey;
}

// Code, not state: the same for every game of the program. Filled at start-up on the main thread.
std::map<std::string, BuiltInFactory, std::less<>>& BuiltIns() {
    static std::map<std::string, BuiltInFactory, std::less<>> byKey;
    return byKey;
}

// The fresh tree, inactive in the staging area; the caller places it, then its hooks run.
GameObject* Build(std::string_view key) {
    // A template of the game hides a built-in one with the same key; the built-ins are searched
    // only when the game has none.
    const auto& registry = Registry();
    const auto found = registry.find(key);
    const auto builtIn = found == registry.end() ? BuiltIns().find(key) : BuiltIns().end();
    if (found == registry.end() && builtIn == BuiltIns().end())
        throw std::out_of_range("No template is registered under the key \"" + std::string(key) + "\"");
    GameObject* root = Lifecycle::CreateStaged(std::string(key));
    try {
        if (found != registry.end())
            found->second(*root);
        else
            builtIn->second(*root);
    } catch (...) {
        // The half-built tree would otherwise stay behind in the staging area.
        Lifecycle::DiscardStaged(root);
        throw;
    }
    return root;
}

GameObject* Place(GameObject* root, Transform* parent, bool worldPositionStays) {
    GameObject* parentObject = parent != nullptr ? &parent->gameObject() : nullptr;
    // The active scene is asked for only when the tree becomes a root, since asking may create the
    // "Untitled" scene.
    Scene* scene = parentObject != nullptr ? nullptr : Lifecycle::ActiveSceneForNewObjects();
    Lifecycle::Reparent(root, parentObject, scene, worldPositionStays);
    return root;
}

GameObject* Wake(GameObject* root) {
    Lifecycle::RefreshActivation(root);
    return root;
}
}  // namespace

void Register(std::string key, TemplateFactory factory) {
    if (key.empty())
        throw std::invalid_argument("A template needs a key");
    if (!factory)
        throw std::invalid_argument("Template \"" + key + "\" has no factory");
    auto& registry = Registry();
    // Checked first because emplace would silently keep the old entry. Only the game's map is
    // checked, so a built-in key can be registered again to override it.
    if (registry.contains(key))
        throw std::invalid_argument("Template \"" + key + "\" is already registered");
    registry.emplace(std::move(key), std::move(factory));
}

void RegisterBuiltIn(std::string key, BuiltInFactory factory) {
    if (key.empty())
        throw std::invalid_argument("A template needs a key");
    if (factory == nullptr)
        throw std::invalid_argument("Template \"" + key + "\" has no factory");
    // Registering the same function twice is harmless: try_emplace leaves the first entry, and
    // only a different factory for the key is an error.
    const auto [it, added] = BuiltIns().try_emplace(key, factory);
    if (!added && it->second != factory)
        throw std::invalid_argument("Template \"" + key + "\" is already built in with another factory");
}

bool Contains(std::string_view key) {
    return Registry().find(key) != Registry().end() || BuiltIns().find(key) != BuiltIns().end();
}

// Removes only the game's own template. If a built-in has the same key, Contains stays true and
// Instantiate falls back to it.
bool Unregister(std::string_view key) {
    auto& registry = Registry();
    const auto found = registry.find(key);
    if (found == registry.end())
        return false;
    registry.erase(found);
    return true;
}

void Clear() {
    Registry().clear();
}

// The staging holder sits at the origin unrotated and unscaled, so the factory's local placement is also
// the tree's world placement until it is moved out.
GameObject* Instantiate(std::string_view key) {
    return Wake(Place(Build(key), nullptr, false));
}

GameObject* Instantiate(std::string_view key, const Vector3& position, const Quaternion& rotation) {
    return Instantiate(key, position, rotation, nullptr);
}

// With the template at (1, 0, 0) and an unrotated, unscaled parent at (5, 0, 0), the instance
// lands at world (6, 0, 0), or with worldPositionStays at world (1, 0, 0), which is local (-4, 0,
// 0).
GameObject* Instantiate(std::string_view key, Transform* parent, bool worldPositionStays) {
    return Wake(Place(Build(key), parent, worldPositionStays));
}

GameObject* Instantiate(std::string_view key, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    GameObject* root = Place(Build(key), parent, false);
    // Must follow Place, because world values are converted through the new parent, and precede
    // Wake, so that Awake already sees the final placement.
    root->transform().SetPositionAndRotation(position, rotation);
    return Wake(root);
}

}  // namespace Orvane::Engine::Templates
