/*
 * Takes a node through its life: Launch makes a scene and an initializer in it, Dispose takes both
 * down, and Close disposes the node and launches its parent again. The scene handle and the
 * initializer pointer are the state these steps share. Launch sets them and Dispose clears them,
 * so a node can be launched again afterwards.
 */
#include "Core/Boot/BaseGameNode.h"

#include <stdexcept>
#include <utility>

#include "Core/Boot/GameInitializer.h"
#include "Core/Context/AssetObjects.h"
#include "Core/FrameLoop/DebugTimer.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/Awaiters.h"

namespace Orvane::Core {

// The parameter `scene` hides the member of that name here: the string goes into sceneKey, and the
// scene handle stays empty until Launch.
BaseGameNode::BaseGameNode(std::string initializerKey, std::string scene)
    : initializer(std::move(initializerKey)), sceneKey(std::move(scene)) {}

Engine::Task<void> BaseGameNode::Launch(GameContext& ctx, ILoadingTracker& tracker) {
    DebugTimer::Step("Scene setup");
    // A game starts without the walkable ground of the one before; its location builds its own.
    Engine::NavMesh::RemoveAllNavMeshData();
    Engine::Scene& created = Engine::SceneManager::CreateScene(sceneKey);
    scene = &created;
    Engine::SceneManager::SetActiveScene(created);
    co_await Engine::NextFrame();

    const Engine::AssetNode asset = Engine::AssetDatabase::Main().Root(initializer);
    const Engine::AssetNode type = asset.Field("type");
    const std::string typeName = type.AsString();
    const auto* factory = ComponentTypeRegistry<GameInitializer>::Find(typeName);
    if (factory == nullptr)
        type.Fail("\"" + typeName + "\" is no registered initializer type");
    // Other code may have activated another scene during the frame's wait, and Create is given no
    // scene, so this one is made active again. The handle is empty if the scene has gone
    // meanwhile.
    if (Engine::Scene* active = scene.Get())
        Engine::SceneManager::SetActiveScene(*active);
    Engine::GameObject* object = Engine::GameObject::Create(std::string(AssetObjects::NameOf(initializer)));
    GameInitializer* instance = (*factory)(*object);
    instance->Configure(asset);
    // Stored before the await, so that Dispose can reach an initializer that is still
    // initialising.
    gameInitializerInstance = instance;
    co_await instance->Initialize(ctx, tracker);
}

Engine::Task<void> BaseGameNode::Dispose() {
    if (gameInitializerInstance != nullptr)
        std::exchange(gameInitializerInstance, nullptr)->Dispose();
    co_await Engine::SceneManager::UnloadSceneAsync(scene.Get());
    scene.Reset();
}

Engine::Task<void> BaseGameNode::Close(GameContext& ctx, ILoadingTracker& loadingTracker) {
    co_await Dispose();
    if (parent == nullptr)
        throw std::logic_error("The node " + sceneKey + " was not opened from another node");
    // Launch and not Open, so the parent keeps its own `parent` link and nothing more is disposed.
    co_await parent->Launch(ctx, loadingTracker);
}

}  // namespace Orvane::Core
