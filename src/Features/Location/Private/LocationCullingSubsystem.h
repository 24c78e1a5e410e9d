#pragma once

#include <vector>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Engine/Math/Vector.h"

namespace Orvane::Engine {
class Camera;
}

namespace Orvane::Game {
class CameraCore;
}
namespace Orvane::Camera {
using Game::CameraCore;
}

namespace Orvane::Features::Location {

class LocationDistrict;
class TemporaryLocationProvider;

// Where the camera's view meets the ground (y = 0): the box around the points hit by the rays through
// the four viewport corners. A ray parallel to the ground counts as its origin; one pointing up meets the
// ground behind the camera.
void GroundFootprint(const Engine::Camera& camera, Engine::Vector3& boundsMin, Engine::Vector3& boundsMax);

// Switches each district on once the footprint comes within 0.1 units of its box (in x and z) and off
// only once the gap reaches 1 unit, so a camera resting near an edge does not make it flicker.
void CullDistricts(const std::vector<LocationDistrict*>& districts, const Engine::Vector3& boundsMin,
                   const Engine::Vector3& boundsMax);

// Every frame: the camera rig's footprint (kept in its bounds) culls the city's districts. Does nothing
// while there is no city or no camera rig.
class LocationDistrictCullingSubsystem final : public Core::Subsystem<>,
                                               public Core::IStart,
                                               public Core::IUpdate {
public:
    Core::Bin<::Orvane::Camera::CameraCore*>* cameras = nullptr;
    TemporaryLocationProvider* provider = nullptr;

    void OnStart(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
};

}  // namespace Orvane::Features::Location
