#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Orvane::Engine {
class Component;
class GameObject;
class Scene;
}  // namespace Orvane::Engine

namespace Orvane::Engine::detail {

// The scene layer's shared state and the hierarchy walks behind GameObject, Component, Transform,
// SceneManager, SceneLoop and Templates. Only their sources include this header.
class Lifecycle {
public:
    static GameObject* CreateObject(std::string name, GameObject* parent, Scene* scene);
    static Scene* ActiveSceneForNewObjects();

    // A root under the staging holder, inactive in the hierarchy whatever its own flag says.
    static GameObject* CreateStaged(std::string name);
    // Destroys a staged tree whose factory failed, also from inside hooks (nothing walks the staging area).
    static void DiscardStaged(GameObject* root);

    // Moves `object` under `parent`, or as a root into `sceneIfRoot`, without running hooks; keeps the world
    // placement when asked. RefreshActivation then runs the hooks the move calls for.
    static void Reparent(GameObject* object, GameObject* parent, Scene* sceneIfRoot, bool worldPositionStays);
    static void RefreshActivation(GameObject* object);

    static void SetActive(GameObject* object, bool active);
    static void SetEnabled(Component* component, bool enabled);
    static void Attach(GameObject* object, std::unique_ptr<Component> component, uint8_t frameHooks);
    static void KeepAcrossLoads(GameObject* object);
    static bool IsKeptAcrossLoads(const GameObject* object);
    static std::vector<std::unique_ptr<GameObject>>& Siblings(GameObject* object);

    static void DeferDestroy(GameObject* object);
    static void DeferDestroy(Component* component);
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);
    // Drops a component from the frame lists; the component destructor's safety net.
    static void Forget(Component* component);

    static Scene* NewScene(std::string name);
    static std::vector<std::unique_ptr<Scene>>& Scenes();  // loaded scenes in creation order
    static Scene*& ActiveScene();
    static Scene* KeptScene();  // nullptr until an object is kept across loads
    static bool IsUnloading(const Scene* scene);
    static void UnloadNow(Scene* scene);
    // True inside hooks of an activation, enabling or destruction walk, and during the end-of-frame flush.
    static bool InsideHooks();

    static void RunPendingStarts();
    static void RunFrameHook(uint8_t hook);
    static void EndOfFrame();
    static void Shutdown();

private:
    struct Impl;
};

}  // namespace Orvane::Engine::detail
