/*
 * Finds nodes by the type they were registered under and forwards launch, open and close to them.
 * The work runs in coroutines, so a failed lookup surfaces in the forgotten task and not at the
 * caller.
 */
#include "Core/Boot/NodeRegistry.h"

namespace Orvane::Core {

BaseGameNode* NodeRegistry::Find(const std::type_info& type) const {
    // Matches the exact type only: a node registered as a derived class is not found under its
    // base.
    for (const auto& [registered, node] : nodes_)
        if (registered == std::type_index(type))
            return node.get();
    return nullptr;
}

BaseGameNode& NodeRegistry::At(const std::type_info& type) const {
    if (BaseGameNode* node = Find(type))
        return *node;
    throw std::out_of_range(std::string("No game node is registered as ") + type.name());
}

ILoadingTracker& NodeRegistry::Tracker() const {
    if (loadingTracker == nullptr)
        throw std::logic_error("The node registry has no loading tracker");
    return *loadingTracker;
}

void NodeRegistry::Init(GameContext& ctx) {
    // Runs outside any task, so an exception reaches the caller and leaves the later nodes
    // uninitialised.
    for (const auto& entry : nodes_)
        entry.second->Initialize(ctx);
}

void NodeRegistry::Launch(GameContext& ctx) {
    Engine::Forget(LaunchFirst(ctx));
}

Engine::Task<void> NodeRegistry::LaunchFirst(GameContext& ctx) {
    if (nodes_.empty())
        throw std::out_of_range("No game node is registered to launch");
    co_await nodes_.front().second->Launch(ctx, Tracker());
}

Engine::Task<void> NodeRegistry::RunNodes(const std::type_info& from, const std::type_info& to,
                                          GameContext& ctx) {
    // Both lookups finish before Open runs, so an unregistered type leaves the source node
    // untouched.
    BaseGameNode& source = At(from);
    co_await At(to).Open(&source, ctx, Tracker());
}

Engine::Task<void> NodeRegistry::CloseNode(const std::type_info& type, GameContext& ctx) {
    co_await At(type).Close(ctx, Tracker());
}

}  // namespace Orvane::Core
