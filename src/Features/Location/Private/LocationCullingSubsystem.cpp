/*
 * Switches the city's districts on and off by how much ground the camera sees. Each frame OnUpdate
 * takes the live city and the first camera rig, has GroundFootprint write the seen area into the
 * rig's bounds, and passes those to CullDistricts. OnStart has to run first, since it fills the
 * pointers that OnUpdate tests.
 */
#include "Features/Location/Private/LocationCullingSubsystem.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "Core/Context/GameContext.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Features/Camera/CameraCore.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Private/LocationDistrict.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"

namespace Orvane::Features::Location {

namespace {

Engine::Vector3 OnGround(const Engine::Ray& ray) {
    if (ray.direction.y == 0.0f)
        return ray.origin;
    // Solves origin.y + t * direction.y = 0 for t. From height 10 with direction (0.6, -0.8, 0), t
    // is 12.5 and the hit lies 7.5 further along x.
    return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
}

}  // namespace

void GroundFootprint(const Engine::Camera& camera, Engine::Vector3& boundsMin, Engine::Vector3& boundsMax) {
    constexpr float corners[4][2] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        const Engine::Vector3 point =
            OnGround(camera.ViewportPointToRay(Engine::Vector3(corners[i][0], corners[i][1], 0.0f)));
        // The first corner sets both bounds, so whatever the caller passed in does not widen the
        // box.
        boundsMin = i == 0 ? point : glm::min(boundsMin, point);
        boundsMax = i == 0 ? point : glm::max(boundsMax, point);
    }
}

void CullDistricts(const std::vector<LocationDistrict*>& districts, const Engine::Vector3& boundsMin,
                   const Engine::Vector3& boundsMax) {
    const Engine::Vector3 c = (boundsMin + boundsMax) * 0.5f;
    const Engine::Vector3 h = (boundsMax - boundsMin) * 0.5f;
    for (LocationDistrict* district : districts) {
        const float dx = std::abs(c.x - district->center.x);
        const float dz = std::abs(c.z - district->center.z);
        Engine::GameObject& object = district->gameObject();
        // Between the two margins a district keeps its state. With half sizes 20 and 10 along x,
        // an active one goes off at a distance of 31, while an inactive one comes on below 30.1.
        if (object.activeSelf()) {
            if (!(dx < h.x + 1.0f + district->extent.x && dz < h.z + 1.0f + district->extent.z))
                object.SetActive(false);
        } else if (dx < h.x + 0.1f + district->extent.x && dz < h.z + 0.1f + district->extent.z) {
            object.SetActive(true);
        }
    }
}

void LocationDistrictCullingSubsystem::OnStart(Core::GameContext& ctx) {
    gameContext = &ctx;
    // Keeps the bin and not a rig, so each update uses whichever rig is first at that time.
    cameras = &ctx.GetBin<::Orvane::Camera::CameraCore*>();
    provider = ctx.Find<TemporaryLocationProvider>();
}

void LocationDistrictCullingSubsystem::OnUpdate(const Core::UpdateVars&) {
    LocationView* city = provider != nullptr ? provider->Instance() : nullptr;
    if (city == nullptr || cameras == nullptr || cameras->elems.length == 0)
        return;
    ::Orvane::Camera::CameraCore* rig = cameras->elems.data[0];
    if (rig == nullptr || rig->cam == nullptr)
        return;
    GroundFootprint(*rig->cam, rig->boundsMin, rig->boundsMax);
    CullDistricts(city->locationDistricts, rig->boundsMin, rig->boundsMax);
}

}  // namespace Orvane::Features::Location
