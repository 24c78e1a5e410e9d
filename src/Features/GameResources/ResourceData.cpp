/*
 * Ties an amount of a resource to the context's ResourcesRepository: Construct reads the icon from
 * there, while Apply and ApplySilent add the amount, with and without telling the repository's
 * listeners.
 */
#include "Features/GameResources/ResourceData.h"

#include "Core/Context/GameContext.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"

namespace Orvane::Features::GameResources {

void ResourceData::Construct(Core::GameContext& ctx) {
    const ResourceModel* model = ResourcesRepository::Of(ctx).Get(key);
    // A model without static data gives an empty icon, which also replaces one set earlier.
    icon = model->staticData != nullptr ? model->staticData->icon : std::string();
}

void ResourceData::Apply(Core::GameContext& ctx) {
    Add(ResourcesRepository::Of(ctx), *this);
}

void ResourceData::ApplySilent(Core::GameContext& ctx) {
    ResourcesRepository::Of(ctx).AddWithoutNotify(*this);
}

}  // namespace Orvane::Features::GameResources
