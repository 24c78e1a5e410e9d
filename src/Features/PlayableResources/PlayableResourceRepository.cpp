/*
 * Builds the models of destructible objects over their saved entries, owns them and publishes them
 * by key hash. Setup attaches the saved dictionary and Init fetches the key bin and the balance,
 * so both must run before Create.
 */
#include "Features/PlayableResources/PlayableResourceRepository.h"

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"

namespace Orvane::Features::PlayableResources {

void PlayableResourceRepository::Setup(Core::DataModel& root) {
    root.Create(dataModels, PlayableResourcesDataKey);
}

void PlayableResourceRepository::Init(Core::GameContext& ctx) {
    publications_.Slot<PlayableResourceRepository>(ctx, this);
    resourceModels = &ctx.GetKeyBin<PlayableResourceModel*>();
    balance = ctx.Get<PlayableResourceBalance>();
}

void PlayableResourceRepository::Dispose(Core::GameContext& ctx) {
    publications_.Withdraw();
    Core::Dispose(ctx.GetKeyBin<PlayableResourceModel*>());
}

PlayableResourceModel* PlayableResourceRepository::Create(std::string_view key,
                                                          const PlayableResourceConfig& config) {
    PlayableResourceDataModel& entry = dataModels->GetOrCreate(key);
    // Config and model sit behind unique_ptr, so the pointers handed out stay valid when owned_
    // grows and moves its elements.
    Owned& owned = owned_.emplace_back(
        Owned{std::make_unique<PlayableResourceConfig>(config), std::make_unique<PlayableResourceModel>()});
    owned.model->Init(&entry, owned.config.get(), balance);
    owned.model->key = std::string(key);
    // Published last, once the model has its data, config and key.
    publications_.ToKeyBin(*resourceModels, Core::StringHash(key), owned.model.get());
    return owned.model.get();
}

}  // namespace Orvane::Features::PlayableResources
