/*
 * Ties the gun smith placed in the city to the repository's model. The model is populated first,
 * then the building component is found or added, given the model, dressed, published in both bins
 * and initialised, and last its minimap element is queued. If the city, the placed object, the
 * repository or the model is absent, nothing is changed.
 */
#include "Features/GunSmith/GunSmithCreateAndInitializeCommand.h"

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/GunSmith/GunSmithRepository.h"
#include "Features/GunSmith/Private/GunSmithCore.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Features/Minimap/PlayerMapElement.h"

namespace Orvane::Features::GunSmith {

void GunSmithCreateAndInitializeCommandRunner::Run(GunSmithCreateAndInitializeCommand,
                                                   Core::GameContext& ctx) {
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    auto* repository = ctx.Find<GunSmithRepository>();
    if (city == nullptr || city->gunSmithProxyData.core == nullptr || repository == nullptr ||
        repository->model == nullptr)
        return;
    GunSmithModel& model = *repository->model;
    model.Populate();
    Engine::GameObject& object = *city->gunSmithProxyData.core;
    GunSmithCore* core = object.GetComponent<GunSmithCore>();
    // A component already on the object is reused and keeps its own position and rotation; only a
    // new one takes them from the transform.
    if (core == nullptr) {
        core = object.AddComponent<GunSmithCore>();
        core->pos = object.transform().position();
        core->rot = object.transform().rotation();
    }
    core->model = &model;
    Buildings::DressFromChildren(*core, Location::LockedDressing, Location::UnlockedDressing);
    published_.ToBin(ctx.GetBin<Buildings::BuildingCore*>(), static_cast<Buildings::BuildingCore*>(core));
    // The model's config key wins; the key placed with the city serves when the model has no
    // config.
    const std::string& key =
        model.staticData != nullptr ? model.staticData->key : city->gunSmithProxyData.cfg;
    published_.ToKeyBin(ctx.GetKeyBin<GunSmithCore*>(), Core::StringHash(key), core);
    core->Init(ctx);
    Minimap::QueueShopMapElement(ctx, *core, Minimap::ShopPictogram::GunSmith);
}

// Withdraws the building from both bins before the base class shuts down.
void GunSmithCreateAndInitializeCommandRunner::Dispose() {
    published_.Withdraw();
    CommandRunnerSubsystem::Dispose();
}

}  // namespace Orvane::Features::GunSmith
