#pragma once

#include "Features/Buildings/BarredBuildingCore.h"
#include "Features/Character/IRespawn.h"
#include "Features/Minimap/IMapElement.h"

namespace Orvane::Features::Training {

class TrainingModel;
class TrainingView;

// The gym in the city: the membership's unlock bar while it is offered and locked, the "GYM" action bar
// and the HUD action that open the "Training" window once it is unlocked. Once open it is where the
// character comes back to life. Marked on the minimap.
class TrainingCore final : public Buildings::BarredBuildingCore,
                           public Character::IGymRespawn,
                           public Minimap::IMapElement {
public:
    TrainingModel* model = nullptr;
    // The figure the gym's exercise shows.
    TrainingView* trainingView = nullptr;

    Engine::Vector3 Position() const override { return BarredBuildingCore::Position(); }
    Engine::Quaternion Rotation() const override { return BarredBuildingCore::Rotation(); }
    bool IsPlayer() const override { return false; }
    bool IsLocked() const override { return BarredBuildingCore::IsLocked(); }

    void Init(Core::GameContext& context) override;
    Core::DataVar<bool>& GetState() override;
    bool IsUnlocked() const override;
    // Opens the window on the tab selected last.
    void OnBuildingEnter(Core::GameContext& context) override;
    void OnBuildingExit(Core::GameContext&) override {}
    std::string BuildingKey() const override;

protected:
    Buildings::IUnlockableBuildingModel& UnlockModel() override;
    bool IsAvailable() const override;
    const char* ActionCaption() const override { return "GYM"; }
    const char* UnlockCaption() const override { return "GYM_UNLOCK"; }
};

}  // namespace Orvane::Features::Training
