/*
 * Ties the active special offer to the player's district: running the command subscribes to
 * district changes, and each change is passed on to the offers model until disposal.
 */
#include "Features/SpecialOffers/Private/CreateSpecialOffersCommandRunner.h"

#include "Core/Context/GameContext.h"
#include "Engine/Log.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/SpecialOffers/SpecialOffersRepository.h"

namespace Orvane::Features::SpecialOffers {

void CreateSpecialOffersCommandRunner::Run(CreateSpecialOffersCommand, Core::GameContext& ctx) {
    SpecialOffersModel* offers = SpecialOffersRepository::Find(ctx);
    auto* player = ctx.Find<GameData::PlayerDataModel>();
    if (offers == nullptr || player == nullptr) {
        Engine::Log::Error("The special offers have no player district to follow");
        return;
    }
    // Drops the subscription of an earlier run, so running twice does not update the offers twice
    // per change.
    district_.Dispose();
    Core::GameContext* context = &ctx;
    // The handler holds raw pointers, so the offers and the context must outlive the subscription.
    district_ = player->district->Subscribe([offers, context](const int32_t& old, const int32_t& now) {
        offers->UpdateActiveSpecialOffer(old, now, *context);
    });
}

void CreateSpecialOffersCommandRunner::Dispose() {
    district_.Dispose();
    district_ = {};
    CommandRunnerSubsystem::Dispose();
}

}  // namespace Orvane::Features::SpecialOffers
