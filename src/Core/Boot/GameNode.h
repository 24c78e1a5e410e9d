#pragma once

#include <string>

#include "Core/Boot/BaseGameNode.h"
#include "Core/Repositories/RepositoriesRegistry.h"

namespace Orvane::Core {

class DataModel;

// A node with repositories and a branch of the save tree of its own (the main node: "main").
class GameNode : public BaseGameNode {
public:
    GameNode(std::string initializer, std::string dataKey, std::string sceneKey);

    std::string dataKey;
    RepositoriesRegistry repositoriesRegistry;
    DataModel* dataModel = nullptr;  // the node's branch under the root of the save tree

    // Registers the repositories, creates the branch `dataKey` under the save tree's root and lets every
    // repository create its save nodes there, in registration order: that order is the order of the
    // branch's children in the save file.
    void Initialize(GameContext& ctx) override;
    // Publishes the repositories in the repository bin, then launches.
    Engine::Task<void> Launch(GameContext& ctx, ILoadingTracker& tracker) override;
    // Disposes the node it was opened from (if any), remembers it, then launches.
    Engine::Task<void> Open(BaseGameNode* parentNode, GameContext& ctx,
                            ILoadingTracker& loadingTracker) override;
    void SetUpRepositories(GameContext& ctx) override { repositoriesRegistry.Apply(ctx); }

    // The game's node registers its repositories here, in their fixed order.
    virtual void RegisterRepositories(RepositoriesRegistry& registry) = 0;
};

}  // namespace Orvane::Core
