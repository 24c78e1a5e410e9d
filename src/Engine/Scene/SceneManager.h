#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Engine/Tasks/Task.h"

namespace Orvane::Engine {

class Scene;

// Scenes by name. New objects (GameObject::Create without a parent, template instances without a parent)
// become roots of the active scene; when no scene is loaded an empty "Untitled" scene is made for them.
namespace SceneManager {
// An empty scene, made active when no scene is. Throws std::invalid_argument for an empty name or when a
// scene of that name is loaded.
Scene& CreateScene(std::string_view name);
void SetActiveScene(Scene& scene);
Scene* GetActiveScene();
Scene* GetSceneByName(std::string_view name);
// Clears `out`, then adds every loaded scene in creation order and last the scene of the objects kept
// across loads, when there is one: all that is in the world, for whoever draws it or points into it.
void GetLoadedScenes(std::vector<Scene*>& out);
// Destroys the scene's objects (objects kept across loads live in their own scene and stay) and forgets the
// scene. Synchronous: `onUnloaded` runs before this returns, after the last object is gone. Unloading the
// active scene makes the most recently created remaining scene active. Returns false, logging an error, for
// a null scene, the scene of kept objects, or a call from inside an activation or destruction hook.
bool UnloadScene(Scene* scene, const std::function<void()>& onUnloaded = nullptr);
// The awaitable form: the objects are gone at once, and the unload completes on the next frame, as a
// loader's unload would. Fails with std::invalid_argument where UnloadScene returns false.
Task<void> UnloadSceneAsync(Scene* scene);
}  // namespace SceneManager

}  // namespace Orvane::Engine
