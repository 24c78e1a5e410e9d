#pragma once

#include "Core/Boot/BaseGameNode.h"

namespace Orvane::Core {

// A node opened from another node, with no repositories and no save branch of its own: it publishes
// its parent's repositories again, so the models stay the same objects across the switch.
class SubGameNode : public BaseGameNode {
public:
    SubGameNode(std::string initializer, std::string sceneKey)
        : BaseGameNode(std::move(initializer), std::move(sceneKey)) {}

    // Disposes the parent, remembers it, re-publishes its repositories, then launches. Throws
    // std::invalid_argument without a parent.
    Engine::Task<void> Open(BaseGameNode* parentNode, GameContext& ctx,
                            ILoadingTracker& loadingTracker) override;
};

}  // namespace Orvane::Core
