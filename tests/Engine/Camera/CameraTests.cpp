/*
 * Checks camera projection, viewport rays, the choice of main camera and the screen size against
 * values worked out by hand. Most tests take a 90° camera on a 200 by 100 screen from MakeCamera,
 * which keeps the arithmetic simple. Viewport points run from (0, 0) at the bottom left to (1, 1)
 * at the top right, with the distance along the view direction as z.
 */
#include "Engine/Camera/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Camera/Screen.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Support/SceneFixture.h"
#include "Support/VectorNear.h"

using namespace Orvane::Engine;

namespace {

using Orvane::Tests::ExpectNear;
constexpr float kTolerance = 1e-4f;

class CameraTest : public Orvane::Tests::SceneTest {
protected:
    // A 90° camera on a 2:1 screen, so the view at depth d spans ±2d across and ±d up.
    Camera* MakeCamera(const char* name = "Camera") {
        Screen::SetSize(200, 100);
        Camera* camera = GameObject::Create(name)->AddComponent<Camera>();
        camera->SetFieldOfView(90.0f);
        return camera;
    }
};

TEST_F(CameraTest, ProjectsKnownPointsWithDepthNegativeBehind) {
    Camera* camera = MakeCamera();
    struct Case {
        Vector3 world;
        Vector3 viewport;
    };
    // At depth 10 the view is 40 wide, so x = 20 gives 0.5 + 20 / 40 = 1. Behind the camera the
    // depth keeps its sign in the division: x = 10 at depth -5 gives 0.5 + 10 / -20 = 0, on the
    // opposite side.
    const Case cases[] = {
        {{0, 0, 10}, {0.5f, 0.5f, 10}},   // centre
        {{20, 10, 10}, {1, 1, 10}},       // top right corner
        {{-10, -5, 5}, {0, 0, 5}},        // bottom left corner
        {{40, 0, 10}, {1.5f, 0.5f, 10}},  // half a screen beyond the right edge
        {{0, 0, -4}, {0.5f, 0.5f, -4}},   // behind
        {{10, 0, -5}, {0, 0.5f, -5}},     // behind and to the right comes out mirrored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world.x);
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
        // Screen points are viewport points in pixels; the factor 1 leaves the depth in world
        // units.
        ExpectNear(camera->WorldToScreenPoint(c.world), c.viewport * Vector3(200, 100, 1));
    }
}

TEST_F(CameraTest, FollowsItsTransform) {
    Camera* camera = MakeCamera();
    // Up high and looking straight down: world +Z is the top of the screen.
    camera->transform().SetPosition({0, 10, 0});
    camera->transform().SetEulerAngles({90, 0, 0});
    ExpectNear(camera->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});
    // From a height of 10 the ground view is 20 tall and 40 wide, so 5 along Z and 10 along X each
    // move the point by a quarter of the screen.
    ExpectNear(camera->WorldToViewportPoint({0, 0, 5}), {0.5f, 0.75f, 10});
    ExpectNear(camera->WorldToViewportPoint({10, 0, 0}), {0.75f, 0.5f, 10});
    ExpectNear(camera->WorldToViewportPoint({0, 20, 0}), {0.5f, 0.5f, -10});
}

TEST_F(CameraTest, ViewportRaysRunThroughTheirPoints) {
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic);
        Camera* camera = MakeCamera();
        camera->SetOrthographic(orthographic);
        camera->transform().SetPosition({3, 12, -7});
        camera->transform().SetEulerAngles({50, 30, 0});
        for (const Vector3 viewport : {Vector3(0.5f, 0.5f, 0), Vector3(0, 0, 0), Vector3(1, 1, 0),
                                       Vector3(0, 1, 0), Vector3(0.25f, 0.8f, 0)}) {
            const Ray ray = camera->ViewportPointToRay(viewport);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, kTolerance);
            // The ray starts on the plane 0.3 in front of the camera, not at the camera's own
            // position.
            ExpectNear(camera->WorldToViewportPoint(ray.origin), {viewport.x, viewport.y, 0.3f});
            // Any point along the ray must project to the same spot. Its depth is not compared,
            // since it depends on the ray's angle to the view direction.
            const Vector3 far = camera->WorldToViewportPoint(ray.origin + ray.direction * 40.0f);
            EXPECT_NEAR(far.x, viewport.x, kTolerance);
            EXPECT_NEAR(far.y, viewport.y, kTolerance);
        }
    }
}

TEST_F(CameraTest, CornerRaysOfAPerspectiveCameraSpreadByTheFieldOfView) {
    Camera* camera = MakeCamera();
    const Ray centre = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    ExpectNear(centre.origin, {0, 0, 0.3f});
    ExpectNear(centre.direction, {0, 0, 1});
    // At depth 1 the corner lies 2 across and 1 up, the same proportions as the screen.
    ExpectNear(camera->ViewportPointToRay({1, 1, 0}).direction, glm::normalize(Vector3(2, 1, 1)));
}

TEST_F(CameraTest, AnOrthographicCameraProjectsWithoutPerspective) {
    Camera* camera = MakeCamera("UICamera");
    camera->SetOrthographic(true);
    // The size is half the view height, so the view is 10 tall and 20 wide at any depth: x = -5
    // gives 0.5 - 5 / 20 = 0.25.
    camera->SetOrthographicSize(5);
    ExpectNear(camera->WorldToViewportPoint({10, 5, 1}), {1, 1, 1});
    ExpectNear(camera->WorldToViewportPoint({10, 5, 100}), {1, 1, 100});
    ExpectNear(camera->WorldToViewportPoint({-5, 0, 3}), {0.25f, 0.5f, 3});
}

// Order follows when a camera was last enabled, not when it was created, so switching the first
// off and on puts it behind the second. The untagged UI camera never counts.
TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = MakeCamera("UICamera");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("First");
    first->gameObject().SetTag("MainCamera");
    Camera* second = MakeCamera("Second");
    second->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    first->gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), second);  // enabled again, so now after the second
    DestroyImmediate(&second->gameObject());
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_NE(ui, nullptr);
}

// Leaving the inner scope ends the game while its camera still exists, and main() must not go on
// returning the destroyed camera.
TEST(Camera, AGameMayEndWithItsCamerasStillInTheScene) {
    {
        Runtime game;
        Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->gameObject().SetTag("MainCamera");
        EXPECT_EQ(Camera::main(), camera);
    }
    EXPECT_EQ(Camera::main(), nullptr);
}

// Camera tests set 200 by 100, so in a shared run the default also shows that no size is carried
// over from an earlier game.
TEST(Screen, SizeIsPerGameAndAtLeastOnePixel) {
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

}  // namespace
