#pragma once

#include <memory>

#include "Features/GameResources/ResourceData.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Buildings {

// A building model the player buys open: the house, the trainings, the garage and their kin.
// `withBuy` means "may offer a purchase of what is short", except for the advanced training, which pays
// only when it is true (only the debug unlock-all calls it with false).
class IUnlockableBuildingModel {
public:
    virtual ~IUnlockableBuildingModel() = default;
    virtual bool CanUnlock(Core::GameContext& ctx, bool withBuy) = 0;
    // Pays and unlocks when it can.
    virtual void TryUnlock(Core::GameContext& ctx, bool withBuy) = 0;
    // A list rented from Core::ListPool<ResourceData>; the caller gives it back.
    virtual std::unique_ptr<GameResources::CostList> GetUnlockCost() = 0;
};

}  // namespace Orvane::Features::Buildings
