#pragma once

#include "Features/Buildings/BarredBuildingCore.h"
#include "Features/Minimap/IMapElement.h"

namespace Orvane::Features::Workshop {

class WorkshopModel;

// The workshop in the city with its minimap marker: its unlock bar (200 "HeistToken") whenever it is on
// screen and locked, then the "WORKSHOP" action bar and the HUD action that open the workshop window.
class WorkshopCore final : public Buildings::BarredBuildingCore, public Minimap::IMapElement {
public:
    WorkshopModel* model = nullptr;

    void Init(Core::GameContext& context) override;
    Core::DataVar<bool>& GetState() override;
    bool IsUnlocked() const override;
    void OnBuildingEnter(Core::GameContext& context) override;
    void OnBuildingExit(Core::GameContext&) override {}
    std::string BuildingKey() const override { return "workshop"; }

    bool IsPlayer() const override { return false; }
    Engine::Vector3 Position() const override { return pos; }
    Engine::Quaternion Rotation() const override { return rot; }

protected:
    Buildings::IUnlockableBuildingModel& UnlockModel() override;
    // Offered from the start: only the price stands between the player and it.
    bool IsAvailable() const override { return model != nullptr; }
    const char* ActionCaption() const override { return "WORKSHOP"; }
    const char* UnlockCaption() const override { return "WORKSHOP_UNLOCK"; }
};

}  // namespace Orvane::Features::Workshop
