/*
 * Switches from a parent node to this one, finishing the parent's disposal before its repositories
 * are published again.
 */
#include "Core/Boot/SubGameNode.h"

#include <stdexcept>

namespace Orvane::Core {

Engine::Task<void> SubGameNode::Open(BaseGameNode* parentNode, GameContext& ctx,
                                     ILoadingTracker& loadingTracker) {
    if (parentNode == nullptr)
        throw std::invalid_argument("A sub node is opened from another node");
    // If this fails, `parent` keeps its old value and nothing launches.
    co_await parentNode->Dispose();
    parent = parentNode;
    parent->SetUpRepositories(ctx);
    co_await BaseGameNode::Launch(ctx, loadingTracker);
}

}  // namespace Orvane::Core
