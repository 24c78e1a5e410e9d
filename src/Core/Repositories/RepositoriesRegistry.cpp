#include "Core/Repositories/RepositoriesRegistry.h"

#include "Core/Context/Bin.h"

namespace Orvane::Core {

RepositoriesRegistry::~RepositoriesRegistry() {
    for (const Owned& entry : owned_)
        entry.unpublish(entry.repository.get());
}

void RepositoriesRegistry::SetUp(DataModel& root) {
    for (IModelRepository<>* repository : repositories)
        repository->Setup(root);
}

void RepositoriesRegistry::Apply(GameContext& context) {
    Bin<IModelRepository<>*>& bin = context.GetBin<IModelRepository<>*>();
    for (IModelRepository<>* repository : repositories)
        Add(bin, repository);
}

void RepositoriesRegistry::Init(GameContext& context) {
    ctx = &context;
}

}  // namespace Orvane::Core
