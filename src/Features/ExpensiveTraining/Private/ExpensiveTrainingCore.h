#pragma once

#include "Features/Buildings/BarredBuildingCore.h"
#include "Features/Minimap/IMapElement.h"

namespace Orvane::Features::ExpensiveTraining {

class ExpensiveTrainingModel;

// The advanced training in the city: its unlock bar (50 Money) while locked, then the "GYM" action bar
// and the HUD action that open the "Training" window on its advanced tab. Marked on the minimap.
class ExpensiveTrainingCore final : public Buildings::BarredBuildingCore, public Minimap::IMapElement {
public:
    ExpensiveTrainingModel* model = nullptr;

    Engine::Vector3 Position() const override { return BarredBuildingCore::Position(); }
    Engine::Quaternion Rotation() const override { return BarredBuildingCore::Rotation(); }
    bool IsPlayer() const override { return false; }

    void Init(Core::GameContext& context) override;
    Core::DataVar<bool>& GetState() override;
    bool IsUnlocked() const override;
    void OnBuildingEnter(Core::GameContext& context) override;
    void OnBuildingExit(Core::GameContext&) override {}
    std::string BuildingKey() const override { return "expensive_training"; }

protected:
    Buildings::IUnlockableBuildingModel& UnlockModel() override;
    bool IsAvailable() const override;
    const char* ActionCaption() const override { return "GYM"; }
    const char* UnlockCaption() const override { return "GYM_UNLOCK"; }
};

}  // namespace Orvane::Features::ExpensiveTraining
