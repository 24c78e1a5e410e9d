/*
 * Takes the registered repositories through save node creation and publication in the bin, while
 * Init only stores the context that Register needs.
 */
#include "Core/Repositories/RepositoriesRegistry.h"

#include <stdexcept>

#include "Core/Context/Bin.h"

namespace Orvane::Core {

GameContext& RepositoriesRegistry::Context() const {
    // Register calls this before it creates anything, so a call made too early leaves the registry
    // unchanged.
    if (ctx_ == nullptr)
        throw std::logic_error("Repositories are registered after the registry's Init gave it the context");
    return *ctx_;
}

void RepositoriesRegistry::SetUp(DataModel& root) {
    for (IModelRepository<>* repository : repositories)
        repository->Setup(root);
}

void RepositoriesRegistry::Apply(GameContext& context) {
    Bin<IModelRepository<>*>& bin = context.GetBin<IModelRepository<>*>();
    for (IModelRepository<>* repository : repositories)
        publications_.ToBin(bin, repository);
}

void RepositoriesRegistry::Init(GameContext& context) {
    ctx_ = &context;
}

}  // namespace Orvane::Core
