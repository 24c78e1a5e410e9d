#include "Engine/Presentation/EffectDrawing.h"

#include <gtest/gtest.h>

#include "Engine/Camera/Camera.h"
#include "Engine/Camera/Screen.h"
#include "Engine/FrameDriver.h"
#include "Engine/Presentation/DrawList.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/Transform.h"
#include "Support/SceneFixture.h"

using namespace Orvane::Engine;
using namespace Orvane::Engine::Presentation;

namespace {

class EffectDrawingTest : public Orvane::Tests::SceneTest {
protected:
    // A 90° camera at the origin looking along +Z on a 200 x 100 screen, a spark 5 units ahead.
    void SetUp() override {
        SceneLoop::Attach(driver);
        driver.SetFrameStep(0.125f);
        Screen::SetSize(200, 100);
        GameObject* object = GameObject::Create("Camera");
        object->SetTag("MainCamera");
        camera = object->AddComponent<Camera>();
        camera->SetFieldOfView(90.0f);
        spark = GameObject::Create("Spark")->AddComponent<ParticleSystem>();
        spark->transform().SetPosition({0.0f, 0.0f, 5.0f});
        spark->startColor = {1.0f, 0.5f, 0.0f, 1.0f};
        spark->startSpeed = 1.0f;
        spark->startSize = 0.2f;
        spark->startLifetime = 0.5f;
        spark->emission.rateOverTime = 8.0f;
    }
    DrawList Draw() const {
        DrawList list;
        DrawEffects(*camera, list);
        return list;
    }

    FrameDriver driver;
    Camera* camera = nullptr;
    ParticleSystem* spark = nullptr;
};

TEST_F(EffectDrawingTest, ALivingEffectShowsItsParticlesNearItAndNothingOnceItIsOver) {
    driver.RunFrames(8);
    const DrawList list = Draw();
    ASSERT_EQ(list.items.size(), 4u) << "the particles of the last half second";
    for (const DrawItem& item : list.items) {
        EXPECT_EQ(item.kind, DrawKind::Rect);
        EXPECT_FLOAT_EQ(item.color.g, 0.5f);
        EXPECT_LE(item.color.a, 1.0f);
        // Within half a unit of the spark, which sits in the middle of the screen at 10 pixels a unit.
        EXPECT_NEAR(item.x + item.width * 0.5f, 100.0f, 6.0f);
        EXPECT_NEAR(item.y + item.height * 0.5f, 50.0f, 6.0f);
        EXPECT_GE(item.width, 2.0f) << "never smaller than a dot";
    }
    EXPECT_GT(list.items.front().color.a, list.items.back().color.a)
        << "the newest first, the older faded more";

    spark->gameObject().SetActive(false);
    EXPECT_TRUE(Draw().items.empty());
    spark->gameObject().SetActive(true);
    spark->Stop();
    driver.RunFrames(4);
    EXPECT_TRUE(Draw().items.empty());
}

// A flat overlay mesh is drawn in its material's colour where its object stands, and not while it is off.
TEST_F(EffectDrawingTest, AMeshShowsItsTrianglesInItsMaterialsColourWhereItsObjectStands) {
    GameObject* object = GameObject::Create("Fan");
    object->transform().SetPosition({0.0f, 0.0f, 5.0f});
    object->transform().SetRotation(QuaternionFromEuler({0.0f, 0.0f, 90.0f}));
    Mesh mesh;
    const Vector3 corners[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}};
    const int32_t fan[] = {0, 1, 2, 0, 2, 3};
    mesh.SetVertices(corners);
    mesh.SetTriangles(fan);
    object->AddComponent<MeshFilter>()->mesh = &mesh;
    Material material("Overlay");
    material.AddColor(MeshRenderer::ColorProperty, {0.2f, 0.4f, 1.0f, 0.5f});
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->material = &material;

    DrawList list;
    DrawMeshes(*camera, list);
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& item = list.items[0];
    EXPECT_EQ(item.kind, DrawKind::Triangles);
    EXPECT_EQ(item.count, 6u);
    EXPECT_LT(item.color.a, 1.0f) << "blended over the world";
    ASSERT_EQ(list.vertices.size(), 6u);
    EXPECT_EQ(list.vertices[0].b, 255);
    EXPECT_EQ(list.vertices[0].a, 128);
    // The centre in the middle of the screen; local x turned by the roll onto the screen's up (10 px a unit).
    EXPECT_NEAR(list.vertices[0].x, 100.0f, 0.5f);
    EXPECT_NEAR(list.vertices[0].y, 50.0f, 0.5f);
    EXPECT_NEAR(list.vertices[1].x, 100.0f, 0.5f);
    EXPECT_NEAR(list.vertices[1].y, 40.0f, 0.5f);

    object->SetActive(false);
    DrawList none;
    DrawMeshes(*camera, none);
    EXPECT_TRUE(none.items.empty());
}

}  // namespace
