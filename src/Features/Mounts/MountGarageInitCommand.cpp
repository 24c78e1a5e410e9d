/*
 * Wakes the garage object already placed in the city, ties its core to the bike model, and
 * publishes that core for other features to find. The steps depend on their order: the core gets
 * its model before Init, and stands in the garage bin before the reward runs. If the city, its
 * garage object or the bike is absent, nothing is changed.
 */
#include "Features/Mounts/MountGarageInitCommand.h"

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/AB/ABModel.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Features/Minimap/PlayerMapElement.h"
#include "Features/Mounts/MountGarageReward.h"
#include "Features/Mounts/MountModel.h"
#include "Features/Mounts/Private/MountGarageCore.h"

namespace Orvane::Features::Mounts {

void MountGarageInitCommandRunner::Run(MountGarageInitCommand, Core::GameContext& ctx) {
    if (const auto* ab = ctx.Find<AB::ABModel>();
        ab != nullptr && ab->GetVariant("WithBikeBlackMarket") == "D")
        return;
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    MountModel* bike = MountModel::Of(ctx);
    if (city == nullptr || city->mountGarageCore == nullptr || bike == nullptr)
        return;
    Engine::GameObject& object = *city->mountGarageCore;
    object.SetActive(true);
    MountGarageCore* core = object.GetComponent<MountGarageCore>();
    // A core already on the object keeps its own pos and rot; only one added here takes them from
    // the transform.
    if (core == nullptr) {
        core = object.AddComponent<MountGarageCore>();
        core->pos = object.transform().position();
        core->rot = object.transform().rotation();
    }
    core->SetModel(bike);
    Buildings::DressFromChildren(*core, Location::LockedDressing, Location::UnlockedDressing);
    core->Init(ctx);
    // Comes before the offer below, because MountGarageReward::Apply takes its garage from this
    // bin. With the bin empty it would set the flag and show nothing.
    published_.ToBin(ctx.GetBin<MountGarageCore*>(), core);
    // Apply sets the available flag, so a later run over the same save skips the offer.
    if (bike->IsUnlocked() && !bike->data->available->Value()) {
        MountGarageReward offer;
        offer.Construct(ctx);
        offer.Apply(ctx);
    }
    Minimap::QueueShopMapElement(ctx, *core, Minimap::ShopPictogram::Mount);
    published_.ToBin(ctx.GetBin<Buildings::BuildingCore*>(), static_cast<Buildings::BuildingCore*>(core));
}

void MountGarageInitCommandRunner::Dispose() {
    published_.Withdraw();
    CommandRunnerSubsystem::Dispose();
}

}  // namespace Orvane::Features::Mounts
