#include "Features/GameResources/ResourceData.h"

#include "Core/Context/GameContext.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"

namespace Orvane::Features::GameResources {

void ResourceData::Construct(Core::GameContext& ctx) {
    const ResourceModel* model = ctx.Get<ResourcesRepository>()->Get(key);
    icon = model->staticData != nullptr ? model->staticData->icon : std::string();
}

void ResourceData::Apply(Core::GameContext& ctx) {
    Add(*ctx.Get<ResourcesRepository>(), *this);
}

void ResourceData::ApplySilent(Core::GameContext& ctx) {
    ctx.Get<ResourcesRepository>()->AddWithoutNotify(*this);
}

}  // namespace Orvane::Features::GameResources
