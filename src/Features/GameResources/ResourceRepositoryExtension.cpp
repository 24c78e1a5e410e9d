/*
 * Looks up each model by key and writes its amount first, then raises onChange, so a repository
 * listener reads finished amounts even when a whole list was handled. A key without a model throws
 * out of ModelOf before onChange is reached.
 */
#include "Features/GameResources/ResourceRepositoryExtension.h"

#include "Features/GameResources/ResourcesRepository.h"

namespace Orvane::Features::GameResources {

void Add(ResourcesRepository& repository, const ResourceData& resource) {
    repository.ModelOf(resource.key).Add(resource.value);
    repository.onChange.Invoke();
}

void Add(ResourcesRepository& repository, const CostList& resources) {
    for (const ResourceData& resource : resources)
        repository.ModelOf(resource.key).Add(resource.value);
    repository.onChange.Invoke();
}

void Remove(ResourcesRepository& repository, const ResourceData& resourceData) {
    repository.ModelOf(resourceData.key).Remove(resourceData.value);
    repository.onChange.Invoke();
}

void Remove(ResourcesRepository& repository, const CostList& cost) {
    for (const ResourceData& entry : cost) {
        ResourceModel& model = repository.ModelOf(entry.key);
        // The check sees what earlier entries left: with 10 held, two entries of 6 for the same
        // key pay 6 once and leave 4.
        if (model.IsEnough(entry.value))
            model.Remove(entry.value);
    }
    repository.onChange.Invoke();
}

}  // namespace Orvane::Features::GameResources
