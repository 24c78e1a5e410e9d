#pragma once

#include "Features/Buildings/BarredBuildingCore.h"
#include "Features/Minimap/IMapElement.h"

namespace Orvane::Features::GunSmith {

class GunSmithModel;

// The gun smith in the city with its minimap marker: the unlock bar while it is offered and locked, the
// "GUN_STORE" action bar and the HUD action that open the "GunSmithView" window once it is unlocked.
class GunSmithCore final : public Buildings::BarredBuildingCore, public Minimap::IMapElement {
public:
    GunSmithModel* model = nullptr;

    void Init(Core::GameContext& context) override;
    Core::DataVar<bool>& GetState() override;
    bool IsUnlocked() const override;
    // Hands the model to the window, then opens it.
    void OnBuildingEnter(Core::GameContext& context) override;
    void OnBuildingExit(Core::GameContext& context) override;
    std::string BuildingKey() const override;

    bool IsPlayer() const override { return false; }
    Engine::Vector3 Position() const override { return pos; }
    Engine::Quaternion Rotation() const override { return rot; }

protected:
    Buildings::IUnlockableBuildingModel& UnlockModel() override;
    bool IsAvailable() const override;
    const char* ActionCaption() const override { return "GUN_STORE"; }
    const char* UnlockCaption() const override { return "GUN_STORE_UNLOCK"; }
};

}  // namespace Orvane::Features::GunSmith
