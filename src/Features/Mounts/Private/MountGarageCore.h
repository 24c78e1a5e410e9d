#pragma once

#include "Features/Buildings/BarredBuildingCore.h"
#include "Features/Minimap/IMapElement.h"

namespace Orvane::Features::Mounts {

class MountModel;

// The bike garage in the city: offered once the player owns the bike, the renovation bar while offered
// and on screen; once renovated, the "GARAGE" action bar and the HUD action that open the inventory on
// its bike tab.
class MountGarageCore final : public Buildings::BarredBuildingCore, public Minimap::IMapElement {
public:
    MountModel* model = nullptr;

    void SetModel(MountModel* newModel) { model = newModel; }
    void Init(Core::GameContext& context) override;
    Core::DataVar<bool>& GetState() override;
    bool IsUnlocked() const override;
    // Opens "Inventory", then "Mount", with the preview on the bike.
    void OnBuildingEnter(Core::GameContext& context) override;
    void OnBuildingExit(Core::GameContext& context) override;
    std::string BuildingKey() const override { return "mount_garage"; }

    bool IsPlayer() const override { return false; }
    Engine::Vector3 Position() const override { return pos; }
    Engine::Quaternion Rotation() const override { return rot; }

protected:
    Buildings::IUnlockableBuildingModel& UnlockModel() override;
    bool IsAvailable() const override;
    const char* ActionCaption() const override { return "GARAGE"; }
    const char* UnlockCaption() const override { return "GARAGE_UNLOCK"; }
};

}  // namespace Orvane::Features::Mounts
