#include "Core/Utils/VisionCone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Engine/Rendering/Material.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Support/SceneFixture.h"
#include "Support/VectorNear.h"

namespace Orvane::Core {
namespace {

using Engine::Vector3;

// A guard looking along +z over a 90 degree cone of three rays, 10 units long, and a narrow wall on the
// blocking layer 3 that only the middle ray meets.
class VisionConeTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Vision"));
        guard = Engine::GameObject::Create("Guard");
        filter = guard->AddComponent<Engine::MeshFilter>();
        renderer = guard->AddComponent<Engine::MeshRenderer>();
        cone = guard->AddComponent<VisionCone>();
        cone->visionConeMaterial = &material;
        cone->visionRange = 10.0f;
        cone->visionAngle = 90.0f;
        cone->visionConeResolution = 3;
        cone->visionObstructingLayer = Engine::LayerMask::Of({3});
        Engine::GameObject* wall = Engine::GameObject::Create("Wall");
        wall->SetLayer(3);
        wall->transform().SetPosition({0, 0, 5});
        wall->AddComponent<Engine::BoxCollider>()->size = {1, 2, 1};
    }

    Engine::Material material{"Cone"};
    Engine::GameObject* guard = nullptr;
    Engine::MeshFilter* filter = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
    VisionCone* cone = nullptr;
};

TEST_F(VisionConeTest, TheFanSpansTheConeAndObstaclesCutItsRaysShort) {
    Frame();
    EXPECT_EQ(renderer->material, &material);
    EXPECT_FLOAT_EQ(cone->visionAngle, std::numbers::pi_v<float> / 2);
    ASSERT_NE(filter->mesh, nullptr);
    EXPECT_EQ(filter->mesh, cone->visionConeMesh);

    const float side = std::sqrt(0.5f) * 10.0f;
    const std::vector<Vector3>& points = filter->mesh->vertices();
    ASSERT_EQ(points.size(), 4u);
    Tests::ExpectNear(points[0], {0, 0, 0});
    Tests::ExpectNear(points[1], {-side, 0, side});
    Tests::ExpectNear(points[2], {0, 0, 4.5f});
    Tests::ExpectNear(points[3], {side, 0, side});
    EXPECT_EQ(filter->mesh->triangles(), (std::vector<int32_t>{0, 1, 2, 0, 2, 3}));

    // Turned to face +x, the rays go along its own axes: the wall is now aside, every ray runs free, and
    // the points stay in its own space.
    guard->transform().SetEulerAngles({0, 90, 0});
    Frame();
    Tests::ExpectNear(filter->mesh->vertices()[2], {0, 0, 10});
    EXPECT_FLOAT_EQ(cone->visionAngle, std::numbers::pi_v<float> / 2) << "turned into radians once";
}

TEST_F(VisionConeTest, ASingleRaySpansNoConeAndLeavesTheMeshEmpty) {
    cone->visionConeResolution = 1;
    Frame();
    ASSERT_NE(filter->mesh, nullptr);
    EXPECT_TRUE(filter->mesh->vertices().empty());
    EXPECT_TRUE(filter->mesh->triangles().empty());
}

}  // namespace
}  // namespace Orvane::Core
