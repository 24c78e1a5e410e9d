/*
 * Plays a whole gym visit against a real figure, HUD window and pair of command runners, and
 * checks what a start changes and what a stop gives back. The start command puts the figure under
 * the model's control, moves the camera rig to the station and takes the player's character off
 * the stage. After that, changes to the gym model are read back from the figure's angle, animator
 * triggers and outline. The stop command closes the HUD and asks for the character again. A
 * command is executed first and its runner's OnUpdate called after, so both steps are needed
 * before anything is checked.
 */
#include "Features/Gym/GymCommands.h"

#include <gtest/gtest.h>

#include "Core/Context/Bin.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/CharacterCommands.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Gym/GymModelExtensions.h"
#include "Features/Gym/Private/GymWindows.h"
#include "Features/Training/TrainingView.h"
#include "Game/CameraCore.h"
#include "Game/ICameraTarget.h"
#include "Game/UI/OpenWindow.h"
#include "GymHarness.h"
#include "Support/VectorNear.h"
#include "Support/WindowStage.h"

namespace Orvane::Features::Gym {
namespace {

namespace X = GymModelExtensions;
using Training::TrainingView;

// A station turned a quarter round, its figure, the camera rig and the player's character in its bins.
class GymVisitTest : public Tests::WindowStage {
protected:
    void SetUp() override {
        WindowStage::SetUp();
        gym.Upgrades(0);
        ctx.Set<GymRepository>(&gym.repository);
        Declare<GymPresenter>(&BuildGymHudWindow);
        Engine::GameObject* station = Engine::GameObject::Create("Station");
        station->transform().SetPosition({10.0f, 0.0f, 5.0f});
        station->transform().SetRotation(Engine::Quaternion({0.0f, glm::radians(90.0f), 0.0f}));
        figure = &Training::BuildTrainingFigure(station->transform());
        rig = Engine::GameObject::Create("Rig")->AddComponent<Game::CameraCore>();
        // The rig is built in code, so its transform reference is set by hand; the camera checks
        // below read the result through this same pointer.
        rig->tr = &rig->transform();
        Core::Add(ctx.GetBin<Game::CameraCore*>(), rig);
        character = Engine::GameObject::Create("Character")->AddComponent<Character::CharacterCore>();
        character->published.ToBin(ctx.GetBin<Character::CharacterCore*>(), character);
        // The cast picks the interface's own pointer type, since the character is listed a second
        // time in the bin of camera targets. A visit has to empty both bins.
        character->published.ToBin(ctx.GetBin<Camera::ICameraTarget*>(),
                                   static_cast<Camera::ICameraTarget*>(character));
        start.OnAwake(ctx);
        stop.OnAwake(ctx);
    }
    // The runners go first, while the rig and the repository they were woken with are still in the
    // context.
    void TearDown() override {
        start.Dispose();
        stop.Dispose();
        Core::Remove(ctx.GetBin<Game::CameraCore*>(), rig);
        ctx.Unset<GymRepository>(&gym.repository);
        WindowStage::TearDown();
    }
    GymModel& model() { return gym.model(); }
    bool Triggered(Engine::Animator& animator, const char* trigger) {
        return animator.IsTriggerSet(Engine::Animator::StringToId(trigger));
    }

    Tests::GymHarness gym;
    TrainingView* figure = nullptr;
    Game::CameraCore* rig = nullptr;
    Character::CharacterCore* character = nullptr;
    GymStartCommandRunner start;
    GymStopCommandRunner stop;
};

TEST_F(GymVisitTest, AVisitLetsTheModelDriveTheFigureAndItsEndBringsTheCharacterBack) {
    Core::Execute(ctx, GymStartCommand{{}, figure});
    start.OnUpdate({});
    GymPresenter& hud = *Game::UI::FindWindow<GymPresenter>(ctx);
    ASSERT_TRUE(hud.Opened);
    EXPECT_EQ(hud.training.Get(), figure) << "the close button ends the visit at this station";
    EXPECT_TRUE(figure->character->activeSelf());
    EXPECT_EQ(figure->angle, TrainingView::LiftAngle(30.0f)) << "the saved weight's plates";
    EXPECT_EQ(ctx.GetBin<Character::CharacterCore*>().elems.length, 0);
    EXPECT_EQ(ctx.GetBin<Camera::ICameraTarget*>().elems.length, 0);
    EXPECT_FALSE(character->gameObject().activeSelf());
    // The offset is added in world axes, although the station is turned a quarter round, while the
    // rotation checked next is composed with the figure's own.
    Tests::ExpectNear(rig->tr->position(), Engine::Vector3(10.0f, 0.0f, 5.0f) + start.offset);
    // For unit quaternions a dot product of 1 means the same rotation, so one check covers all
    // four components within the tolerance.
    EXPECT_NEAR(glm::dot(rig->tr->rotation(), figure->transform().rotation() * start.rotation), 1.0f, 1e-5f);

    // The plates show whole five kilograms.
    X::SetWeight(model(), 47.0);
    EXPECT_EQ(figure->angle, TrainingView::LiftAngle(45.0f));
    X::StartExercise(model());
    EXPECT_TRUE(Triggered(*figure->animator, "Start"));
    struct Lift {
        float pointer;
        const char* trigger;
        float duration;
    };
    // A pointer in the middle (0.5) gives a push of 1.5 seconds and one at the edge (0) a fail of
    // 3 seconds. Passing that same duration to ProcessRepeat runs the repeat out before EndRepeat
    // closes it.
    for (const Lift& lift : {Lift{0.5f, "Push", 1.5f}, Lift{0.0f, "Fail", 3.0f}}) {
        model().pointerVal.Value(lift.pointer);
        X::StartRepeat(model());
        EXPECT_TRUE(Triggered(*figure->animator, lift.trigger)) << lift.trigger;
        EXPECT_TRUE(Triggered(*figure->charAnimator, lift.trigger)) << lift.trigger;
        EXPECT_EQ(figure->animator->GetFloat(Engine::Animator::StringToId("Duration")), lift.duration);
        X::ProcessRepeat(model(), lift.duration);
        X::EndRepeat(model(), 0.0);
    }
    EXPECT_FALSE(model().isExercise.Value()) << "the fail spent the energy";
    EXPECT_TRUE(Triggered(*figure->animator, "End"));
    // Start was set when the exercise began, so it must have been cleared by now. Left pending
    // beside End, it could set off the start animation again.
    EXPECT_FALSE(Triggered(*figure->animator, "Start"));
    model().adrenalineBoost.Value(12.0f);
    EXPECT_EQ(figure->outlineColor, TrainingView::GlowOn);

    // A second start while visiting changes nothing: the figure is not driven twice (see below).
    Core::Execute(ctx, GymStartCommand{{}, figure});
    start.OnUpdate({});

    // Two taps on close: the visit ends once.
    for (int tap = 0; tap < 2; ++tap)
        Core::Execute(ctx, GymStopCommand{{}, hud.training});
    stop.OnUpdate({});
    Frames(1);
    EXPECT_FALSE(hud.Opened);
    EXPECT_FALSE(figure->character->activeSelf());
    // No runner for this command is awake in the fixture, so it stays in its bin and the length
    // tells how often it was sent: once, despite the two taps.
    EXPECT_EQ(ctx.GetBin<Character::AssemblyCharacterCommand>().elems.length, 1)
        << "the character comes back";
    // Both writes would show on the figure if a subscription had outlived the visit, including one
    // added by the second start. The angle would move from 45 kg to 30 kg.
    X::SetWeight(model(), 30.0);
    model().adrenalineBoost.Value(0.0f);
    EXPECT_EQ(figure->angle, TrainingView::LiftAngle(45.0f)) << "the model no longer drives the figure";
    EXPECT_EQ(figure->outlineColor, TrainingView::GlowOn);
}

}  // namespace
}  // namespace Orvane::Features::Gym
