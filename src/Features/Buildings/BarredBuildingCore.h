#pragma once

#include <string>

#include "Features/Buildings/BuildingCore.h"

namespace Orvane::Features::Buildings {

class BuildingActionBar;
class BuildingUnlockBar;
class IUnlockableBuildingModel;

// A building with the two world bars: while it is offered and locked, the unlock bar with its price
// whenever it is on screen; once unlocked, the action bar while the player stands in it.
class BarredBuildingCore : public BuildingCore {
public:
    BuildingUnlockBar* unlockBar = nullptr;
    BuildingActionBar* buildingBar = nullptr;

    void OnStateChange(bool old, bool unlocked, Core::GameContext& context) override;
    void OnActionZoneEnter(Core::GameContext& context) override;
    void OnActionZoneExit(Core::GameContext& context) override;
    void OnScreen(Core::GameContext& context) override;
    void OffScreen(Core::GameContext& context) override;
    bool IsLocked() const override { return !IsUnlocked(); }

protected:
    // The model the unlock bar buys, and whether the player is offered it now.
    virtual IUnlockableBuildingModel& UnlockModel() = 0;
    virtual bool IsAvailable() const = 0;
    // The captions' phrase keys.
    virtual const char* ActionCaption() const = 0;
    virtual const char* UnlockCaption() const = 0;

private:
    void RemoveUnlockBar(Core::GameContext& context);
};

// The children the location's look put under "Locked" and "Unlocked" become the core's dressing.
void DressFromChildren(BuildingCore& core, const std::string& locked, const std::string& unlocked);

}  // namespace Orvane::Features::Buildings
