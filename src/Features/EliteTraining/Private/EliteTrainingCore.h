#pragma once

#include <string>

#include "Features/Buildings/BuildingCore.h"
#include "Game/ICameraTarget.h"

namespace Orvane::Features::Buildings {
class BuildingActionBar;
class BuildingUnlockBar;
}  // namespace Orvane::Features::Buildings

namespace Orvane::Features::EliteTraining {

class EliteTrainingModel;

// The coffee shop in the city. Inert until the start-up command gives it the model and calls Init:
// then it dresses by the shop's unlocked flag, shows the unlock bar while locked and on screen, the
// "COFFEE" bar and the HUD action while the player stands in it unlocked, and opens the shop's window.
class EliteTrainingCore final : public Buildings::BuildingCore, public ::Orvane::Camera::ICameraTarget {
public:
    EliteTrainingModel* model = nullptr;
    Buildings::BuildingUnlockBar* unlockBar = nullptr;
    Buildings::BuildingActionBar* buildingBar = nullptr;

    void SetModel(EliteTrainingModel* trainingModel) { model = trainingModel; }

    void Init(Core::GameContext& context) override;
    void OnStateChange(bool old, bool unlocked, Core::GameContext& context) override;
    void OnActionZoneEnter(Core::GameContext& context) override;
    void OnActionZoneExit(Core::GameContext& context) override;
    Core::DataVar<bool>& GetState() override;
    bool IsUnlocked() const override;
    void OnBuildingEnter(Core::GameContext& context) override;
    void OnBuildingExit(Core::GameContext&) override {}
    void OnScreen(Core::GameContext& context) override;
    void OffScreen(Core::GameContext& context) override;
    bool IsLocked() const override { return !IsUnlocked(); }
    std::string BuildingKey() const override { return "coffee"; }

    Engine::Vector3 Position() const override { return pos; }
    ::Orvane::Camera::CameraTargetMode Mode() const override {
        return ::Orvane::Camera::CameraTargetMode::Gym;
    }
    Engine::Vector3 CameraDynamicOffset() const override { return Engine::Vector3{0.0f}; }
    Engine::Vector3 CameraDynamicRotate() const override { return Engine::Vector3{0.0f}; }

private:
    bool Available() const;
};

}  // namespace Orvane::Features::EliteTraining
