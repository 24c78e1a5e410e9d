/*
 * Adds repositories and a save branch to the plain node. Initialize must come before Launch: it
 * registers the repositories and sets them up on the new branch, and Launch then publishes them
 * and starts the scene.
 */
#include "Core/Boot/GameNode.h"

#include <utility>

#include "Core/FrameLoop/DebugTimer.h"
#include "Core/Context/GameContext.h"
#include "Core/SaveTree/GameData.h"

namespace Orvane::Core {

GameNode::GameNode(std::string initializer, std::string key, std::string sceneKey)
    : BaseGameNode(std::move(initializer), std::move(sceneKey)), dataKey(std::move(key)) {}

void GameNode::Initialize(GameContext& ctx) {
    repositoriesRegistry.Init(ctx);
    DebugTimer::Step("Game node register repositories");
    RegisterRepositories(repositoriesRegistry);
    ctx.Get<GameData>()->Create(dataModel, dataKey);
    repositoriesRegistry.SetUp(*dataModel);
}

Engine::Task<void> GameNode::Launch(GameContext& ctx, ILoadingTracker& tracker) {
    // Done on each launch, so that a node returned to through a child's Close publishes its own
    // repositories again before its initializer runs.
    repositoriesRegistry.Apply(ctx);
    co_await BaseGameNode::Launch(ctx, tracker);
}

Engine::Task<void> GameNode::Open(BaseGameNode* parentNode, GameContext& ctx,
                                  ILoadingTracker& loadingTracker) {
    if (parentNode != nullptr) {
        co_await parentNode->Dispose();
        parent = parentNode;
    }
    co_await Launch(ctx, loadingTracker);
}

}  // namespace Orvane::Core
