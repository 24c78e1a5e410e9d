#pragma once

#include "Core/Providers/DataProvider.h"

namespace Orvane::Core {

// Stands for a repository in a feature's provider list. The game node creates the repository itself
// (RepositoriesRegistry), so there is nothing to provide.
template <class TRepository, class TModel>
class ModelRepositoryProvider : public DataProvider {
public:
    Engine::Task<void> Provide(GameContext&) override { co_return; }
};

}  // namespace Orvane::Core
