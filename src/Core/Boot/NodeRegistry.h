#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Core/Boot/BaseGameNode.h"
#include "Core/Utils/TypeName.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Core {

class GameContext;
class ILoadingTracker;

// The game nodes by type, in registration order; launches the first and switches between them.
// Launch, Run and Close are fire-and-forget: their errors (a type with no node, a failing launch) go
// to the task library's handler for failures nobody awaited, which logs them.
class NodeRegistry {
public:
    explicit NodeRegistry(ILoadingTracker* loadingTracker) : loadingTracker(loadingTracker) {}

    ILoadingTracker* loadingTracker;

    // Throws std::invalid_argument when a node of T is registered already.
    template <class T>
    T& Register(std::unique_ptr<T> node) {
        if (Find(typeid(T)) != nullptr)
            throw std::invalid_argument("A node of " + std::string(TypeName<T>()) + " is registered already");
        T& registered = *node;
        nodes_.emplace_back(std::type_index(typeid(T)), std::move(node));
        return registered;
    }
    // Null when no node of T is registered.
    template <class T>
    T* Get() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    int32_t Count() const { return static_cast<int32_t>(nodes_.size()); }

    // Initialize of every node, in registration order.
    void Init(GameContext& ctx);
    // Launches the first registered node.
    void Launch(GameContext& ctx);
    // Opens the node of TTo from the node of TFrom.
    template <class TFrom, class TTo>
    void Run(GameContext& ctx) {
        Engine::Forget(RunNodes(typeid(TFrom), typeid(TTo), ctx));
    }
    // Closes the node of T, back to its parent.
    template <class T>
    void Close(GameContext& ctx) {
        Engine::Forget(CloseNode(typeid(T), ctx));
    }
    // Forgets every node.
    void Dispose() { nodes_.clear(); }

private:
    BaseGameNode* Find(const std::type_info& type) const;
    // Throws std::out_of_range when no node of the type is registered.
    BaseGameNode& At(const std::type_info& type) const;
    ILoadingTracker& Tracker() const;
    Engine::Task<void> LaunchFirst(GameContext& ctx);
    Engine::Task<void> RunNodes(const std::type_info& from, const std::type_info& to, GameContext& ctx);
    Engine::Task<void> CloseNode(const std::type_info& type, GameContext& ctx);

    std::vector<std::pair<std::type_index, std::unique_ptr<BaseGameNode>>> nodes_;
};

}  // namespace Orvane::Core
