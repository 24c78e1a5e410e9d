#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::Buildings {

class BuildingActionBar;

// Keeps the action bars from covering each other: every frame each bar is pushed away from the bars
// nearer than minDistance and pulled back towards its anchor at a constant strength.
class BuildingActionBarSubsystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    Core::Bin<BuildingActionBar*>* bin = nullptr;
    float repelForce = 5.0f;
    float attractForce = 2.0f;
    float minDistance = 1.0f;
    // How near the anchor a bar rests while other bars are about (0.2 when it is alone).
    float optimalDistance = 0.5f;
    // The step factor; 0 leaves every bar where it was put.
    float damping = 0.0f;

    // {repelForce?, attractForce?, minDistance?, optimalDistance?, damping?}.
    void ReadData(const Engine::AssetNode& node);
    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    // One step of `dt` seconds over the bars of the bin.
    void Separate(float dt);
};

}  // namespace Orvane::Features::Buildings
