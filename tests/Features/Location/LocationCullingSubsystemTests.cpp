/*
 * Checks that city districts are switched on and off by what the camera sees of the ground. The
 * tests climb in three steps: CullDistricts on a hand-made footprint, GroundFootprint on a bare
 * camera, and then the subsystem, which joins the two for the camera rig and the loaded city on
 * every update. A district's on or off state is the active flag of its game object, and that flag
 * also feeds back into the next decision.
 */
#include "Features/Location/Private/LocationCullingSubsystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Camera/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Scene/Transform.h"
#include "Features/Camera/CameraCore.h"
#include "Features/Camera/CameraProviders.h"
#include "Features/Location/LocationFixture.h"
#include "Features/Location/Private/LocationDistrict.h"

namespace Orvane::Features::Location {
namespace {

using Engine::Vector3;

class LocationCullingTest : public Tests::LocationFixture {
protected:
    // Extent is measured from the centre, so this box runs from -10 to 10 in x and z. The starting
    // active state matters because the switching distance depends on it.
    static LocationDistrict* District(bool active) {
        Engine::GameObject* object = Engine::GameObject::Create("District");
        auto* district = object->AddComponent<LocationDistrict>();
        district->center = Vector3(0, 0, 0);
        district->extent = Vector3(10, 1, 10);
        object->SetActive(active);
        return district;
    }
};

// The footprint is 10 wide in x, level with the district in z; `gap` is the space between the footprint
// and the district's box along x (negative: they overlap).
TEST_F(LocationCullingTest, ADistrictSwitchesOnWithinATenthAndOffOnlyAtAWholeUnitAway) {
    struct Case {
        bool wasOn;
        float gap;
        bool on;
    };
    // A gap of 0.5 leaves a district as it was, on or off. This dead band keeps a district at the
    // edge of the view from flickering as the camera shifts slightly. A gap of exactly 1.0 already
    // switches it off.
    const Case cases[] = {
        {false, -3.0f, true}, {false, -0.01f, true}, {false, 0.05f, true}, {false, 0.5f, false},
        {false, 2.0f, false}, {true, -3.0f, true},   {true, 0.5f, true},   {true, 0.95f, true},
        {true, 1.0f, false},  {true, 4.0f, false},
    };
    for (const Case& c : cases) {
        LocationDistrict* district = District(c.wasOn);
        // The box ends at x = 10, so a gap of 0.5 starts the footprint at 10.5.
        const float left = 10.0f + c.gap;
        CullDistricts({district}, Vector3(left, 0, -5), Vector3(left + 10.0f, 0, 5));
        EXPECT_EQ(district->gameObject().activeSelf(), c.on) << "was on " << c.wasOn << ", gap " << c.gap;
        Engine::DestroyImmediate(&district->gameObject());
    }
}

TEST_F(LocationCullingTest, TheFootprintIsWhereTheCornerRaysMeetTheGroundBehindTheCameraWhenTheyPointUp) {
    Engine::GameObject* object = Engine::GameObject::Create("Lens");
    auto* camera = object->AddComponent<Engine::Camera>();
    object->transform().SetPosition(Vector3(5, 10, 0));
    // Straight down: a box centred under the camera.
    object->transform().SetRotation(Engine::Quaternion(Vector3(glm::radians(90.0f), 0.0f, 0.0f)));
    Vector3 min(0.0f), max(0.0f);
    GroundFootprint(*camera, min, max);
    EXPECT_NEAR((min.x + max.x) * 0.5f, 5.0f, 1e-3f);
    EXPECT_NEAR((min.z + max.z) * 0.5f, 0.0f, 1e-3f);
    EXPECT_LT(min.x, 5.0f);
    EXPECT_NEAR(min.y, 0.0f, 1e-4f);

    // Looking up: every corner ray meets the ground's plane behind the camera.
    object->transform().SetRotation(Engine::Quaternion(Vector3(glm::radians(-45.0f), 0.0f, 0.0f)));
    // The first call's box goes in again through min and max. Its max.z was not below zero in any
    // real sense, so a result behind the camera also needs the function to start afresh instead of
    // growing the box it is given.
    GroundFootprint(*camera, min, max);
    EXPECT_LT(max.z, 0.0f);
    EXPECT_NEAR(max.y, 0.0f, 1e-3f);
}

TEST_F(LocationCullingTest, EachFrameTheRigsViewCullsTheCitysDistrictsAndNothingHappensWithoutTheCity) {
    Engine::Templates::RegisterBuiltIn(::Orvane::Camera::MainCameraTemplate,
                                       &::Orvane::Camera::BuildMainCamera);
    auto* rig = Engine::Templates::Instantiate(::Orvane::Camera::MainCameraTemplate)
                    ->GetComponent<::Orvane::Camera::CameraCore>();
    // The rig looks straight down over East, whose box spans x from 20 to 40, while West ends at x
    // = 10.
    rig->tr->SetPositionAndRotation(Vector3(30, 12, 0),
                                    Engine::Quaternion(Vector3(glm::radians(90.0f), 0.0f, 0.0f)));
    Core::Add(ctx.GetBin<::Orvane::Camera::CameraCore*>(), rig);

    LocationDistrictCullingSubsystem culling;
    culling.OnStart(ctx);
    culling.OnUpdate({});  // no city yet

    Load("[]");
    // The subsystem is started once more now that Load has published the city; the earlier start
    // and update ran without one and had to pass quietly.
    culling.OnStart(ctx);
    culling.OnUpdate({});
    const std::vector<LocationDistrict*>& districts = provider.Instance()->locationDistricts;
    EXPECT_FALSE(districts[0]->gameObject().activeSelf()) << "West is out of view";
    EXPECT_TRUE(districts[1]->gameObject().activeSelf());
    EXPECT_NEAR((rig->boundsMin.x + rig->boundsMax.x) * 0.5f, 30.0f, 1e-3f) << "the rig keeps its footprint";

    // Moving the rig over West must swap the two districts on the next update, with no new start.
    rig->tr->SetPosition(Vector3(0, 12, 0));
    culling.OnUpdate({});
    EXPECT_TRUE(districts[0]->gameObject().activeSelf());
    EXPECT_FALSE(districts[1]->gameObject().activeSelf());
}

}  // namespace
}  // namespace Orvane::Features::Location
