/*
 * Steps the camera follow and shake code by hand with a fixed frame time and compares the rig's
 * position and rotation with values worked out from the tuning. The fixture owns a rig, a fake
 * target and the bins that FollowTargets reads, so most follow tests just change the target or the
 * input and call Follow. Shakes run after the follow step and add to the position it has written;
 * their running state sits in a second bin that must stay in step with the bin of active shakes.
 * Later tests drive the same code through the subsystems, the command runner and the providers,
 * each with its own context, and check the Perlin shake's repeatability and its degenerate input.
 */
#include <gtest/gtest.h>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Camera/CameraCore.h"
#include "Features/Camera/CameraProviders.h"
#include "Features/Camera/CameraShakes.h"
#include "Features/Camera/CameraSubsystems.h"
#include "Support/SceneFixture.h"
#include "Support/VectorNear.h"

using namespace Orvane;
using namespace Orvane::Camera;
using Engine::Vector3;

namespace {

// A binary-exact step, so the 1.5 s delay runs out on an exact frame.
constexpr float kDt = 0.125f;

// The mode is fixed to Car, so the tuning record has to be stored under the Car key to be found
// for this target.
struct FakeTarget final : ICameraTarget {
    Vector3 position{0.0f};
    Vector3 dynamicOffset{0.0f};
    Vector3 dynamicRotate{0.0f};
    Vector3 Position() const override { return position; }
    CameraTargetMode Mode() const override { return CameraTargetMode::Car; }
    Vector3 CameraDynamicOffset() const override { return dynamicOffset; }
    Vector3 CameraDynamicRotate() const override { return dynamicRotate; }
};

class CameraFollowTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        Tests::SceneTest::SetUp();
        rig = Engine::GameObject::Create("Rig")->AddComponent<CameraCore>();
        // The follow step moves the rig through tr, which this test sets by hand because the
        // component is created directly and not by a provider.
        rig->tr = &rig->transform();
        Add(cameras, rig);
        Add(targets, &target);
        Add(input, Features::Input::InputData{});
        CameraTargetData record;
        // With the target at the origin and no dynamic offset, the rig rests at exactly (0, 10,
        // -5), the position several tests compare against.
        record.offset = {0.0f, 10.0f, -5.0f};
        record.farDistance = 2.0f;
        // The two rates differ so that the look-ahead test can tell which of them was applied.
        record.acceleration = 4.0f;
        record.deceleration = 1.0f;
        Add(targetData, static_cast<int32_t>(CameraTargetMode::Car), record);
    }
    // One call is one frame of 0.125 s.
    void Follow() { FollowTargets(cameras, targets, input, targetData, kDt); }
    Vector3 RigPosition() const { return rig->tr->position(); }

    CameraCore* rig = nullptr;
    FakeTarget target;
    Core::Bin<CameraCore*> cameras;
    Core::Bin<ICameraTarget*> targets;
    Core::Bin<Features::Input::InputData> input;
    // A record carries running state such as currentShiftDir beside its tuning, so what happens in
    // one frame affects the next through this bin.
    Core::KeyBin<CameraTargetData> targetData;
};

// The rig lands on target + offset + dynamic offset: (1, 0, 1) + (0, 10, -5) + (0, 3, 0) = (1, 13,
// -4). The 90 degree yaw turns forward from +Z to +X but does not swing the offset around the
// target, which would have put the rig somewhere else.
TEST_F(CameraFollowTest, FirstFrameTakesDynamicOffsetAndRotationAtOnce) {
    target.position = {1.0f, 0.0f, 1.0f};
    target.dynamicOffset = {0.0f, 3.0f, 0.0f};
    target.dynamicRotate = {0.0f, 90.0f, 0.0f};
    Follow();
    Tests::ExpectNear(RigPosition(), Vector3{1.0f, 13.0f, -4.0f});
    Tests::ExpectNear(rig->tr->rotation() * Vector3{0.0f, 0.0f, 1.0f}, Vector3{1.0f, 0.0f, 0.0f});
}

TEST_F(CameraFollowTest, DynamicOffsetEasesOnlyAfterHoldingStillForTheDelay) {
    // This frame uses up the immediate sync, so later changes have to go through the delay.
    Follow();  // synced at zero
    // A wanted offset that changes every frame never eases in.
    for (int i = 1; i <= 30; ++i) {
        // Each new value restarts the delay. Thirty frames are 3.75 s, well past 1.5 s, so a delay
        // that kept running would show up as a moved rig.
        target.dynamicOffset = {0.0f, static_cast<float>(i), 0.0f};
        Follow();
        ASSERT_NEAR(10.0f, RigPosition().y, 1e-5f) << "frame " << i;
    }
    // Held still: the 1.5 s delay runs out on the 12th frame since the last change, then the offset
    // moves at rate dt.
    for (int i = 1; i < 11; ++i) {
        // The frame of the last change counts as the first of the twelve, so these ten are frames
        // 2 to 11 and the rig must not have moved yet.
        Follow();
        ASSERT_NEAR(10.0f, RigPosition().y, 1e-5f) << "held frame " << i;
    }
    Follow();
    // The first eased step covers 30 * 0.125 = 3.75, giving y = 13.75. The second covers an eighth
    // of the remaining 26.25, about 3.28, giving y of about 17.03.
    const float eased = 30.0f * kDt;
    EXPECT_NEAR(10.0f + eased, RigPosition().y, 1e-4f);
    Follow();
    EXPECT_NEAR(10.0f + eased + (30.0f - eased) * kDt, RigPosition().y, 1e-4f);
}

TEST_F(CameraFollowTest, DynamicRotationWaitsAndSlerpsWithTheOffset) {
    Follow();
    // Offset and rotation change in the same frame, so one wait covers both.
    target.dynamicOffset = {0.0f, 1.0f, 0.0f};
    target.dynamicRotate = {0.0f, 90.0f, 0.0f};
    for (int i = 0; i < 11; ++i)
        Follow();
    // Eleven frames are 1.375 s, still inside the delay, so the yaw is zero. The twelfth turns the
    // rig by 90 * 0.125 = 11.25 degrees.
    EXPECT_NEAR(0.0f, Engine::EulerFromQuaternion(rig->tr->rotation()).y, 1e-3f);
    Follow();
    EXPECT_NEAR(90.0f * kDt, Engine::EulerFromQuaternion(rig->tr->rotation()).y, 1e-2f);
}

// While focus is set the follow step must not write the transform, but it still copies the
// transform's place into rig->position, so that field does not go stale. Once focus is cleared,
// the next frame puts the rig straight back over the target, at x = 50.
TEST_F(CameraFollowTest, FocusKeepsTheRigStillButRefreshesItsPosition) {
    Follow();
    rig->focus = true;
    rig->tr->SetPosition({7.0f, 8.0f, 9.0f});
    target.position = {50.0f, 0.0f, 0.0f};
    Follow();
    Tests::ExpectNear(RigPosition(), Vector3{7.0f, 8.0f, 9.0f});
    Tests::ExpectNear(rig->position, Vector3{7.0f, 8.0f, 9.0f});
    rig->focus = false;
    Follow();
    EXPECT_NEAR(50.0f, RigPosition().x, 1e-5f);
}

TEST_F(CameraFollowTest, LookAheadEasesWithTheRateOfTheMovement) {
    struct Case {
        Vector3 velocity;
        float rate;
    };
    // The velocity picks the rate and not the direction: at rest deceleration 1 applies, in motion
    // acceleration 4. The aim points along x while the velocity points along z, so a shift taken
    // from the velocity would fail here.
    for (const Case& c : {Case{{0.0f, 0.0f, 0.0f}, 1.0f}, Case{{0.0f, 0.0f, 1.0f}, 4.0f}}) {
        // Clears the shift left by the previous case, so that each case measures a single step
        // from zero.
        GetValueByIndex(targetData.elems, 0).currentShiftDir = Vector3{0.0f};
        input.elems.data[0] = {{3.0f, 0.0f, 0.0f}, c.velocity};
        Follow();
        // The full shift is farDistance 2, although the aim is 3 long. One step gives 2 * 1 *
        // 0.125 = 0.25 at rest and 2 * 4 * 0.125 = 1 in motion.
        EXPECT_NEAR(2.0f * c.rate * kDt, RigPosition().x, 1e-5f);
    }
    // Releasing the aim eases back toward zero.
    input.elems.data[0] = {};
    // The shift is 1 after the moving case. With empty input the deceleration rate applies, so one
    // frame leaves 1 * (1 - 0.125) = 0.875.
    const float before = RigPosition().x;
    Follow();
    EXPECT_NEAR(before * (1.0f - kDt), RigPosition().x, 1e-5f);
}

TEST_F(CameraFollowTest, ShakesAddToTheFollowedPositionAndLeaveWhenDone) {
    SimpleShake simple;
    // Each frame takes 0.125 * 2 = 0.25 off the remaining time: 0.3, then 0.05, then below zero,
    // so the shake ends on its second frame.
    simple.duration = 0.3f;
    simple.shakeAmount = 1.0f;
    simple.decreaseFactor = 2.0f;
    Core::Bin<BaseCameraShake*> active;
    Core::Bin<CameraShakeData> states;
    Add(active, &simple);
    // RunShakes pairs shakes and states by index, so each shake needs its state added at the same
    // place.
    Add(states, StartState(simple));

    int frames = 0;
    // The cap keeps a shake that never ends from hanging the test; it fails the frame count below
    // instead.
    while (active.elems.length > 0 && frames < 100) {
        // Follow rewrites the position before each shake step, so offsets do not pile up from
        // frame to frame.
        Follow();
        const Vector3 followed = RigPosition();
        RunShakes(cameras, active, states, kDt);
        ++frames;
        if (frames == 1) {
            EXPECT_GT(glm::length(RigPosition() - followed), 0.0f);
        }
    }
    // decreaseFactor 2 ends the shake in about half its duration.
    EXPECT_EQ(2, frames);
    Follow();
    Tests::ExpectNear(RigPosition(), Vector3{0.0f, 10.0f, -5.0f});
}

// The short shake runs out in the first 0.125 s step and both bins must drop index 0 together. If
// just one did, the long shake would go on with the finished shake's state.
TEST_F(CameraFollowTest, RemovingTheOlderShakeKeepsTheNewerStateAligned) {
    SimpleShake shortShake;
    shortShake.duration = 0.1f;
    SimpleShake longShake;
    longShake.duration = 1.0f;
    longShake.shakeAmount = 0.5f;
    Core::Bin<BaseCameraShake*> active;
    Core::Bin<CameraShakeData> states;
    for (BaseCameraShake* shake :
         {static_cast<BaseCameraShake*>(&shortShake), static_cast<BaseCameraShake*>(&longShake)}) {
        Add(active, shake);
        Add(states, StartState(*shake));
    }
    RunShakes(cameras, active, states, kDt);
    ASSERT_EQ(1, active.elems.length);
    EXPECT_EQ(&longShake, active.elems.data[0]);
    // The surviving state has taken one step of its own: 1 - 0.125 = 0.875 left to run, and a
    // strength of 0.5 - 0.125 = 0.375.
    EXPECT_NEAR(0.875f, states.elems.data[0].remainingTime, 1e-6f);
    EXPECT_NEAR(0.375f, states.elems.data[0].shakeAmount, 1e-6f);
}

TEST_F(CameraFollowTest, SubsystemsFollowThenShakeEachStartedShakeWithItsOwnState) {
    Core::GameContext context;
    // The subsystems read their bins from a context, so the fixture's rig, target and record are
    // entered there again.
    Add(context.GetBin<CameraCore*>(), rig);
    Add(context.GetBin<ICameraTarget*>(), &target);
    Add(context.GetBin<Features::Input::InputData>(), Features::Input::InputData{});
    Add(context.GetKeyBin<CameraTargetData>(), static_cast<int32_t>(CameraTargetMode::Car),
        Get(targetData, static_cast<int32_t>(CameraTargetMode::Car)));
    CameraSubsystem follow;
    CameraShakeSubsystem shakes;
    follow.OnStart(context);
    // Has to run before a shake is added: the subsystem listens to the shake bin and creates a
    // state for each addition.
    shakes.OnAwake(context);

    SimpleShake shake;
    shake.duration = 1.0f;
    shake.shakeAmount = 0.5f;
    // The same asset twice: two runs, two states.
    Add(context.GetBin<BaseCameraShake*>(), &shake);
    // States belong to the run and not to the asset, so adding one pointer twice must give two
    // states.
    Add(context.GetBin<BaseCameraShake*>(), &shake);
    ASSERT_EQ(2, context.GetBin<CameraShakeData>().elems.length);
    EXPECT_EQ(0.5f, context.GetBin<CameraShakeData>().elems.data[1].shakeAmount);

    const Core::UpdateVars vars{.dt = kDt};
    // Follow goes first because it overwrites the position; a shake applied before it would be
    // lost.
    follow.OnUpdate(vars);
    shakes.OnUpdate(vars);
    EXPECT_GT(glm::length(RigPosition() - Vector3{0.0f, 10.0f, -5.0f}), 0.0f);

    // After both are disposed the camera, shake and state bins are empty and no listener is left
    // on the shake bin.
    shakes.Dispose();
    follow.Dispose();
    EXPECT_EQ(0, context.GetBin<BaseCameraShake*>().elems.length);
    EXPECT_EQ(0, context.GetBin<BaseCameraShake*>().onAdd.length);
    EXPECT_EQ(0, context.GetBin<CameraShakeData>().elems.length);
    EXPECT_EQ(0, context.GetBin<CameraCore*>().elems.length);
}

TEST(CameraShakeTest, CommandStartsTheShakeUnderItsKeyAndIgnoresUnknownKeys) {
    Core::GameContext context;
    SimpleShake shake;
    shake.name = "Hit";
    Add(context.GetKeyBin<BaseCameraShake*>(), Core::StringHash("Hit"), &shake);
    CameraShakeCommandRunner runner;
    runner.OnAwake(context);
    // The unknown key goes first, so the test also shows that it does not stop the valid command
    // behind it.
    Core::Execute(context, CameraShakeCommand{.shake = "Missing"});
    Core::Execute(context, CameraShakeCommand{.shake = "Hit"});
    runner.OnUpdate({});
    ASSERT_EQ(1, context.GetBin<BaseCameraShake*>().elems.length);
    EXPECT_EQ(&shake, context.GetBin<BaseCameraShake*>().elems.data[0]);
    runner.Dispose();
}

TEST(CameraShakeTest, ProvidersPublishRecordsByModeAndInitialisedShakesByKey) {
    Core::GameContext context;
    CameraTargetDataProvider targets;
    // The records' mode is left unset here: a record is published by its place in the list, so
    // index 1 is found under Car.
    targets.data.resize(2);
    targets.data[1].farDistance = 3.0f;
    Engine::Forget(targets.Provide(context));
    EXPECT_EQ(
        3.0f,
        Get(context.GetKeyBin<CameraTargetData>(), static_cast<int32_t>(CameraTargetMode::Car)).farDistance);

    CameraShakeProvider shakes;
    auto perlin = std::make_unique<PerlinShake>();
    perlin->name = "Boom";
    perlin->frequencies = {1.0f};
    perlin->amplitudes = {2.0f};
    // Taken before the move, since the provider owns the shake afterwards. The bin must hold this
    // same object and not a copy.
    PerlinShake* published = perlin.get();
    shakes.data.push_back(std::move(perlin));
    Engine::Forget(shakes.Provide(context));
    EXPECT_EQ(published, Get(context.GetKeyBin<BaseCameraShake*>(), Core::StringHash("Boom")));
    // Provide has initialised the shake by itself: one seed for its one layer, and a norm equal to
    // the sum of the amplitudes.
    EXPECT_EQ(1u, published->seeds.size());
    EXPECT_EQ(2.0f, published->norm);

    targets.Dispose(context);
    EXPECT_FALSE(Has(context.GetKeyBin<CameraTargetData>(), 0));
}

TEST(CameraShakeTest, PerlinShakeIsTheSameUnderTheSameSeed) {
    const auto run = [](uint32_t seed) {
        // Seeding comes before Initialize, so whatever the shake draws from Engine::Random repeats
        // under the same seed.
        Engine::Random::InitState(seed);
        PerlinShake shake;
        shake.duration = 1.0f;
        shake.frequencies = {5.0f, 11.0f};
        shake.amplitudes = {1.0f, 0.5f};
        shake.curve = [](float t) { return 1.0f - t; };
        shake.Initialize();
        // The norm is the sum of the layer amplitudes, 1 + 0.5.
        EXPECT_FLOAT_EQ(1.5f, shake.norm);
        CameraShakeData data = StartState(shake);
        std::vector<Vector3> offsets;
        while (data.remainingTime > 0.0f) {
            Vector3 offset;
            shake.Process(offset, data, kDt);
            offsets.push_back(offset);
        }
        return offsets;
    };
    const std::vector<Vector3> first = run(7);
    // A duration of 1 s at 0.125 s per step gives exactly 8 offsets.
    EXPECT_EQ(8u, first.size());
    // Compared exactly, without a tolerance: the same seed must give identical floats.
    EXPECT_EQ(first, run(7));
    EXPECT_NE(first, run(8));
    // Weights sum to the curve value, each axis at most about half the noise range.
    for (const Vector3& offset : first)
        EXPECT_LE(glm::length(offset), 1.0f);
}

TEST(CameraShakeTest, DegenerateShakesGiveNoOffsetInsteadOfNaN) {
    PerlinShake shake;  // no layers: zero total amplitude
    shake.Initialize();
    CameraShakeData data = StartState(shake);  // zero duration
    // Starts away from zero to show that Process overwrites the offset rather than adding to it or
    // leaving it alone. Dividing by the zero amplitude sum or the zero duration would give NaN,
    // which fails the comparison.
    Vector3 offset{1.0f};
    shake.Process(offset, data, kDt);
    Tests::ExpectNear(offset, Vector3{0.0f});
}

}  // namespace
