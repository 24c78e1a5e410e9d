#pragma once

#include <memory>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/Utils/List.h"

namespace Orvane::Core {

// The game node's repositories in their fixed order: the order of Setup, and so of their save nodes
// under "main" in the save file, of the repository bin and of initialisation. Owns the repositories.
class RepositoriesRegistry {
public:
    List<IModelRepository<>*> repositories{3};
    GameContext* ctx = nullptr;

    RepositoriesRegistry() = default;
    RepositoriesRegistry(const RepositoriesRegistry&) = delete;
    RepositoriesRegistry& operator=(const RepositoriesRegistry&) = delete;
    // Empties the slots that still hold its repositories, so a slot never points at a dead one. The
    // repository bin is not touched (it may be gone already at exit): its runner empties it on Dispose.
    ~RepositoriesRegistry();

    // Creates a T, appends it and publishes it in the context's slot for T.
    template <class T>
    T& Register() {
        auto& entry = owned_.emplace_back(Owned{std::make_unique<T>(), &Unpublish<T>});
        T& repository = static_cast<T&>(*entry.repository);
        Add(repositories, static_cast<IModelRepository<>*>(&repository));
        // Slots are process-wide, so this works before Init has given the registry its context.
        GameContext::Handle<T>::Set(&repository);
        return repository;
    }

    // Every repository creates its save node(s) under `root`, in registration order.
    void SetUp(DataModel& root);
    // Adds every repository to the context's bin of IModelRepository, in registration order.
    void Apply(GameContext& context);
    void Init(GameContext& context);

private:
    struct Owned {
        std::unique_ptr<IModelRepository<>> repository;
        void (*unpublish)(const IModelRepository<>*);
    };

    template <class T>
    static void Unpublish(const IModelRepository<>* repository) {
        if (GameContext::Handle<T>::Get(false) == repository)
            GameContext::Handle<T>::Set(nullptr);
    }

    std::vector<Owned> owned_;
};

}  // namespace Orvane::Core
