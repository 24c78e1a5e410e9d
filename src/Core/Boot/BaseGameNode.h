#pragma once

#include <string>

#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Core {

class GameContext;
class GameInitializer;
class ILoadingTracker;

// One playable setting: its own scene and its own game initializer, made when the node launches.
class BaseGameNode {
public:
    // `initializer` is the asset key of the initializer to instantiate; `sceneKey` names the scene.
    BaseGameNode(std::string initializer, std::string sceneKey);
    virtual ~BaseGameNode() = default;
    BaseGameNode(const BaseGameNode&) = delete;
    BaseGameNode& operator=(const BaseGameNode&) = delete;

    BaseGameNode* parent = nullptr;  // the node this one was opened from
    std::string initializer;
    std::string sceneKey;
    Engine::Handle<Engine::Scene> scene;
    GameInitializer* gameInitializerInstance = nullptr;  // once launched, until disposed

    virtual void Initialize(GameContext& ctx) { (void)ctx; }
    // Creates and activates the node's empty scene, waits a frame, then instantiates the initializer
    // into it and awaits its initialisation.
    virtual Engine::Task<void> Launch(GameContext& ctx, ILoadingTracker& tracker);
    virtual Engine::Task<void> Open(BaseGameNode* parentNode, GameContext& ctx,
                                    ILoadingTracker& loadingTracker) = 0;
    virtual void SetUpRepositories(GameContext& ctx) { (void)ctx; }

    // Disposes the initializer, then unloads the scene; completes once the engine has unloaded it.
    Engine::Task<void> Dispose();
    // Leaves this node for its parent: Dispose, then the parent's Launch.
    Engine::Task<void> Close(GameContext& ctx, ILoadingTracker& loadingTracker);
};

}  // namespace Orvane::Core
