/*
 * Takes a bike from the pool that its provider fills and lets a camera rig follow it for one step.
 * The provider is found by its type name in the registry and built from a small JSON document, as
 * asset loading would do it. The camera step runs on bins local to the test, so the rig's position
 * depends on this bike and this tuning alone.
 */
#include "Features/Mounts/Private/MountCore.h"

#include <gtest/gtest.h>

#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Pools/PooledViews.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Camera/CameraCore.h"
#include "Features/FeatureTypes.h"
#include "Support/SceneFixture.h"
#include "Support/VectorNear.h"

namespace {

using namespace Orvane;
using Engine::Vector3;
using Features::Mounts::MountCore;

// The bike comes from the pool its provider publishes and is followed with the cars' tuning, shifted by
// its own offset.
TEST(MountCoreTest, ThePooledBikeIsFollowedWithTheCarTuningAndItsOwnOffset) {
    // Has to come first: the lookup by name below is dereferenced unchecked and needs the types
    // registered.
    Features::RegisterFeatureTypes();
    Core::GameContext ctx;
    const auto document =
        Engine::AssetDocument::Parse(R"({"type": "MountCoreProvider", "asset": "Bike"})", "p.json");
    auto provider = (*Core::TypeRegistry<Core::DataProvider>::Find("MountCoreProvider"))(document.Root());
    Engine::Forget(provider->Provide(ctx));
    MountCore* bike = Core::CreatePooled<MountCore>(ctx);
    ASSERT_NE(bike, nullptr);
    bike->Transform().SetPosition({10.0f, 0.0f, 5.0f});
    bike->cameraDynamicOffset = {0.0f, 2.0f, -1.0f};
    EXPECT_EQ(bike->Mode(), Orvane::Camera::CameraTargetMode::Car);
    Tests::ExpectNear(bike->CameraDynamicRotate(), Vector3{0.0f});

    auto* rig = Engine::GameObject::Create("Rig")->AddComponent<Orvane::Camera::CameraCore>();
    rig->tr = &rig->transform();
    Core::Bin<Orvane::Camera::CameraCore*> cameras;
    Core::Bin<Orvane::Camera::ICameraTarget*> targets;
    Core::Bin<Features::Input::InputData> input;
    Core::KeyBin<Orvane::Camera::CameraTargetData> records;
    Add(cameras, rig);
    Add(targets, bike);
    Add(input, Features::Input::InputData{});
    Orvane::Camera::CameraTargetData car;
    car.offset = {0.0f, 20.0f, -10.0f};
    Add(records, static_cast<int32_t>(Orvane::Camera::CameraTargetMode::Car), car);
    Orvane::Camera::FollowTargets(cameras, targets, input, records, 1.0f / 60.0f);
    // The sum of bike, car tuning and own offset: x = 10, y = 0 + 20 + 2 = 22, z = 5 - 10 - 1 =
    // -6.
    Tests::ExpectNear(rig->tr->position(), Vector3{10.0f, 22.0f, -6.0f});
    provider->Dispose(ctx);
}

}  // namespace
