#pragma once

#include <memory>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/Utils/List.h"

namespace Orvane::Core {

// The game node's repositories in their fixed order: the order of Setup, and so of their save nodes
// under "main" in the save file, of the repository bin and of initialisation. Owns the repositories and
// takes back what it published of them when it goes.
class RepositoriesRegistry {
public:
    List<IModelRepository<>*> repositories{3};

    RepositoriesRegistry() = default;
    RepositoriesRegistry(const RepositoriesRegistry&) = delete;
    RepositoriesRegistry& operator=(const RepositoriesRegistry&) = delete;

    // Creates a T, appends it and publishes it in the context's slot for T. Throws std::logic_error
    // before Init has given the registry its context.
    template <class T>
    T& Register() {
        GameContext& context = Context();
        auto& entry = owned_.emplace_back(std::make_unique<T>());
        T& repository = static_cast<T&>(*entry);
        Add(repositories, static_cast<IModelRepository<>*>(&repository));
        publications_.Slot<T>(context, &repository);
        return repository;
    }

    // Every repository creates its save node(s) under `root`, in registration order.
    void SetUp(DataModel& root);
    // Adds every repository to the context's bin of IModelRepository, in registration order.
    void Apply(GameContext& context);
    void Init(GameContext& context);

private:
    GameContext& Context() const;

    GameContext* ctx_ = nullptr;
    std::vector<std::unique_ptr<IModelRepository<>>> owned_;
    Publications publications_;  // declared after owned_: withdrawn before the repositories go
};

}  // namespace Orvane::Core
