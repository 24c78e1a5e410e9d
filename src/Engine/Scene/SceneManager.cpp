/*
 * Creates, finds, activates and unloads scenes on top of the list and the active-scene pointer
 * that Lifecycle holds. A scene that is being unloaded may still be in that list, so lookups skip
 * it and requests to activate or unload it are refused. The scene of kept objects lives outside
 * the list and is added only by GetLoadedScenes.
 */
#include "Engine/Scene/SceneManager.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Log.h"
#include "Engine/Scene/Detail/Lifecycle.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/Awaiters.h"

namespace Orvane::Engine::SceneManager {

using detail::Lifecycle;

namespace {
// Compares addresses only, so the pointer is not dereferenced here.
bool IsLoaded(const Scene* scene) {
    const auto& scenes = Lifecycle::Scenes();
    return std::any_of(scenes.begin(), scenes.end(), [&](const auto& p) { return p.get() == scene; });
}
}  // namespace

Scene& CreateScene(std::string_view name) {
    if (name.empty())
        throw std::invalid_argument("A scene needs a name");
    // The lookup ignores scenes being unloaded, so their names can be taken again at once.
    if (GetSceneByName(name) != nullptr)
        throw std::invalid_argument("A scene named \"" + std::string(name) + "\" is already loaded");
    auto& scenes = Lifecycle::Scenes();
    scenes.emplace_back(Lifecycle::NewScene(std::string(name)));
    // Only fills a gap: with "Menu" active, creating "Level" leaves "Menu" active.
    if (Lifecycle::ActiveScene() == nullptr)
        Lifecycle::ActiveScene() = scenes.back().get();
    return *scenes.back();
}

void SetActiveScene(Scene& scene) {
    if (!IsLoaded(&scene) || Lifecycle::IsUnloading(&scene)) {
        Log::Error("Scene \"" + scene.name() + "\" is not loaded and cannot be made active");
        return;
    }
    Lifecycle::ActiveScene() = &scene;
}

Scene* GetActiveScene() {
    return Lifecycle::ActiveScene();
}

Scene* GetSceneByName(std::string_view name) {
    for (const auto& scene : Lifecycle::Scenes())
        if (scene->name() == name && !Lifecycle::IsUnloading(scene.get()))
            return scene.get();
    return nullptr;
}

void GetLoadedScenes(std::vector<Scene*>& out) {
    out.clear();
    for (const auto& scene : Lifecycle::Scenes())
        if (!Lifecycle::IsUnloading(scene.get()))
            out.push_back(scene.get());
    if (Scene* kept = Lifecycle::KeptScene())
        out.push_back(kept);
}

bool UnloadScene(Scene* scene, const std::function<void()>& onUnloaded) {
    if (scene == nullptr) {
        Log::Error("UnloadScene was given no scene");
        return false;
    }
    if (!IsLoaded(scene) || Lifecycle::IsUnloading(scene)) {
        Log::Error("Scene \"" + scene->name() + "\" cannot be unloaded: it is not a loaded scene");
        return false;
    }
    // Unloading now would destroy objects in the middle of their own hooks.
    if (Lifecycle::InsideHooks()) {
        Log::Error("Scene \"" + scene->name() +
                   "\" cannot be unloaded from inside an activation or destruction");
        return false;
    }
    Lifecycle::UnloadNow(scene);
    // The scene is already gone here, so the callback must not use the pointer it was unloaded by.
    if (onUnloaded)
        onUnloaded();
    return true;
}

Task<void> UnloadSceneAsync(Scene* scene) {
    // The unload happens before the wait below, which delays only the completion. The reason for a
    // refusal is in the log, not in the exception.
    if (!UnloadScene(scene))
        throw std::invalid_argument("The scene could not be unloaded");
    co_await NextFrame();
}

}  // namespace Orvane::Engine::SceneManager
