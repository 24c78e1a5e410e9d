#include "Features/PlayerControl/Private/PlayerSubsystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Stats/StatType.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Features/Character/CharacterCommands.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Input/InputData.h"
#include "Game/CheatVariables.h"
#include "Game/PlaySoundCommand.h"
#include "Support/CombatUnits.h"

namespace Orvane::Features::PlayerControl {
namespace {

using Core::StatType;
using Input::InputData;

constexpr float Step = 1.0f / 60.0f;

// The character on a 40 by 40 square of walkable ground round the origin, driven frame by frame as the
// game does: the input record written as the sticks give it, then the player's step, then the agents.
class PlayerSubsystemTest : public Orvane::Tests::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Engine::NavMeshSources ground;
        ground.walkable.push_back({Engine::Vector3(0.0f), Engine::Vector3(40.0f, 0.0f, 40.0f)});
        ASSERT_TRUE(Engine::NavMesh::Build(ground));
        SetPlayer(StatType::Speed, 500.0);
        SetPlayer(StatType::Health, 120.0);
        SetPlayer(StatType::Regen, 0.0);
        SetPlayer(StatType::AttackRange, 6.0);
        SetPlayer(StatType::Ammunition, 12.0);
        SetPlayer(StatType::RechargeSpeed, 1.5);
        playerData.health->Value(100.0);
        character->bullets = 12;
        Core::Add(ctx.GetBin<InputData>(), InputData{});
        Core::Add(ctx.GetBin<Character::CharacterCore*>(), character);
        player_.OnAwake(ctx);
        ASSERT_NE(character->agent.Get(), nullptr) << "the published character is given its agent";
        ASSERT_TRUE(character->agent->isOnNavMesh());
    }
    void TearDown() override {
        player_.Dispose();
        Engine::NavMesh::RemoveAllNavMeshData();
        CombatTest::TearDown();
    }

    InputData& Input() { return ctx.GetBin<InputData>().elems.data[0]; }
    // The stick as the input step writes it each frame.
    void Steer(Engine::Vector3 stick) { steer_ = stick; }
    void Aim(bool aiming) { aiming_ = aiming; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            InputData& input = Input();
            input.velocity = steer_;
            input.aimDirection = aiming_ ? Engine::Vector3{0.0f, 0.0f, 1.0f} : Engine::Vector3{0.0f};
            input.isMoving = input.isMovingByPlayer = steer_ != Engine::Vector3{0.0f};
            input.isAiming = aiming_;
            Engine::TimeState& time = Engine::Time::Mutable();
            time.deltaTime = Step;
            time.time += Step;
            Core::UpdateVars vars;
            vars.dt = Step;
            vars.time = static_cast<float>(time.time);
            player_.OnUpdate(vars);
            if (Engine::Animator* body = character->animator.Get())
                body->StepAnimation(Step);
            Engine::NavMesh::UpdateAgents(Step);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / Step))); }
    Engine::Vector3 At() const { return character->Transform().position(); }
    int32_t Deaths() { return ctx.GetBin<Character::CharacterDeathCommand>().elems.length; }

    PlayerSubsystem player_;
    Engine::Vector3 steer_{0.0f};
    bool aiming_ = false;
};

// Speed 500 is 5 m/s: the stick's tilt gives the way, never the pace; the debug multiplier scales it.
TEST_F(PlayerSubsystemTest, WalksAtTheSpeedStatOverAHundredWhateverTheTilt) {
    const struct {
        float tilt;
        float multiplier;
        float speed;
    } cases[] = {{1.0f, 1.0f, 5.0f}, {0.2f, 1.0f, 5.0f}, {1.0f, 2.0f, 10.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tilt " << c.tilt << ", multiplier " << c.multiplier);
        Game::CheatVariables::Current().playerMoveSpeedMultiplier = c.multiplier;
        character->agent->Warp({-15.0f, 0.0f, 0.0f});
        Steer({c.tilt, 0.0f, 0.0f});
        Frames(10);
        const Engine::Vector3 from = At();
        Seconds(1.0);
        EXPECT_NEAR(At().x - from.x, c.speed, 0.15f);
        EXPECT_NEAR(At().z, 0.0f, 0.01f);
    }
}

// The save keeps the last city position; inside a run, or on the bike, the city position stays.
TEST_F(PlayerSubsystemTest, RemembersWhereItStandsOnlyInTheCityAndOnFoot) {
    Steer({0.0f, 0.0f, 1.0f});
    Seconds(0.5);
    // Written before the agents step, so a frame behind.
    EXPECT_NEAR(playerData.lastPosition->GetValue().z, At().z, 0.1f);
    EXPECT_GT(playerData.lastPosition->GetValue().z, 2.0f);
    const Engine::Vector3 city = playerData.lastPosition->GetValue();
    playerData.inDungeon->Value(true);
    Seconds(0.5);
    EXPECT_GT(At().z, city.z + 2.0f);
    EXPECT_EQ(playerData.lastPosition->GetValue(), city);
}

// With a hit taken from it a second ago and no steering since, the character walks at the enemy it fights
// from beyond its attack range of 6 m up to 15 m, and never while the player steers.
TEST_F(PlayerSubsystemTest, WalksAtTheEnemyItFightsWithinReachOnlyWhileThePlayerLetsGo) {
    const struct {
        float distance;
        bool steering;
        bool walks;
    } cases[] = {{10.0f, false, true}, {16.0f, false, false}, {5.0f, false, false}, {10.0f, true, false}};
    Orvane::Tests::StatSheet sheet;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " m, steering " << c.steering);
        Enemies::EnemyCore* enemy = Enemy(sheet, 50.0, {c.distance, 0.0f, 0.0f});
        character->agent->Warp({0.0f, 0.0f, 0.0f});
        character->actualClosestEnemy = enemy;
        character->lastDamageSourceEnemy = enemy;
        character->lastInput = -1e9;
        character->lastAttack = Engine::Time::time() - 1.0;
        Steer(c.steering ? Engine::Vector3{0.0f, 0.0f, -1.0f} : Engine::Vector3{0.0f});
        Frames(1);
        EXPECT_EQ(Input().isMoving && Input().velocity.x > 0.99f, c.walks);
        character->lastInput = -1e9;
        Engine::Destroy(&enemy->gameObject());
    }
}

// Once the enemy it walked at is dead the character holds back 0.6 s before walking at the next.
TEST_F(PlayerSubsystemTest, PausesAfterAKillBeforeApproachingTheNext) {
    Orvane::Tests::StatSheet sheet;
    character->lastAttackedEnemy = Enemy(sheet, 0.0, {2.0f, 0.0f, 2.0f});
    character->actualClosestEnemy = Enemy(sheet, 50.0, {10.0f, 0.0f, 0.0f});
    character->lastDamageSourceEnemy = character->actualClosestEnemy;
    character->lastAttack = Engine::Time::time();
    Frames(1);
    EXPECT_FALSE(Input().isMoving);
    Seconds(0.55);
    EXPECT_FALSE(Input().isMoving) << "still in the pause";
    Seconds(0.1);
    EXPECT_TRUE(Input().isMoving);
}

// Health regenerates up to the maximum and stays there; a dead character regenerates nothing and its
// death is queued instead.
TEST_F(PlayerSubsystemTest, RegeneratesUpToTheMaximumAndQueuesTheDeathOfACharacterWithoutHealth) {
    SetPlayer(StatType::Regen, 10.0);
    Seconds(1.0);
    EXPECT_NEAR(character->Health(), 110.0, 0.2);
    Seconds(1.0);
    EXPECT_DOUBLE_EQ(character->Health(), 120.0);
    Seconds(1.0);
    EXPECT_DOUBLE_EQ(character->Health(), 120.0);
    EXPECT_EQ(Deaths(), 0);

    character->Health(0.0);
    Frames(1);
    EXPECT_DOUBLE_EQ(character->Health(), 0.0);
    ASSERT_EQ(Deaths(), 1);
    EXPECT_EQ(ctx.GetBin<Character::CharacterDeathCommand>().elems.data[0].characterCore.Get(), character);
}

// Heat falls by RechargeSpeed magazines a second while the player does not aim, whatever the frame
// rate makes of whole shots; an empty magazine of any other weapon reloads.
TEST_F(PlayerSubsystemTest, AnOverheatWeaponCoolsWhileNotAimingAndAnyOtherReloadsWhenEmpty) {
    character->Weapon.overheat = true;
    const struct {
        double ammunition;
        double recharge;
        int32_t afterOneSecond;
    } cases[] = {{100.0, 0.5, 50}, {12.0, 0.5, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ammunition << " shots at " << c.recharge << " a second");
        SetPlayer(StatType::Ammunition, c.ammunition);
        SetPlayer(StatType::RechargeSpeed, c.recharge);
        character->bullets = static_cast<int32_t>(c.ammunition);
        character->overheatVal = 1.0f;
        Aim(true);
        Seconds(1.0);
        EXPECT_EQ(character->bullets, static_cast<int32_t>(c.ammunition)) << "aiming keeps the heat";
        Aim(false);
        Seconds(1.0);
        EXPECT_NEAR(character->bullets, c.afterOneSecond, 1);
        Seconds(1.1);
        EXPECT_EQ(character->bullets, 0);
        EXPECT_FLOAT_EQ(character->overheatVal, 0.0f);
    }

    character->Weapon.overheat = false;
    SetPlayer(StatType::Ammunition, 12.0);
    SetPlayer(StatType::RechargeSpeed, 1.5);
    Frames(1);
    EXPECT_TRUE(character->isReload);
    Seconds(1.6);
    EXPECT_FALSE(character->isReload);
    EXPECT_EQ(character->bullets, 12);
}

// Time off the mesh counts only while it lasts; three seconds in one go put the character back on the
// mesh's nearest point, alive and unhurt.
TEST_F(PlayerSubsystemTest, ACharacterOffTheMeshForThreeSecondsInOneGoIsPutBackOnIt) {
    Engine::NavMeshAgent& agent = *character->agent;
    ASSERT_FALSE(agent.Warp({30.0f, 0.0f, 0.0f}));
    Seconds(2.0);
    ASSERT_TRUE(agent.Warp({0.0f, 0.0f, 0.0f}));
    Frames(1);
    ASSERT_FALSE(agent.Warp({30.0f, 0.0f, 0.0f}));
    Seconds(1.0);
    EXPECT_FALSE(agent.isOnNavMesh()) << "the two spells off the mesh do not add up";
    Seconds(2.1);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(At().x, 20.0f, 1.0f) << "at the edge nearest to where it stood";
    EXPECT_DOUBLE_EQ(character->Health(), 100.0);
    EXPECT_EQ(Deaths(), 0);
}

// On the bike the character is neither walked nor reloaded, but it still regenerates.
TEST_F(PlayerSubsystemTest, OnTheBikeTheCharacterOnlyRegenerates) {
    playerData.mounted->Value(true);
    SetPlayer(StatType::Regen, 10.0);
    character->bullets = 0;
    Steer({1.0f, 0.0f, 0.0f});
    const Engine::Vector3 from = At();
    Seconds(1.0);
    EXPECT_EQ(At(), from);
    EXPECT_FALSE(character->isReload);
    EXPECT_NEAR(character->Health(), 110.0, 0.2);
}

// The run clip's two step events each sound one footstep a lap while the character runs, none while
// it stands.
TEST_F(PlayerSubsystemTest, EachStepEventOfTheRunClipSoundsOneFootstepALap) {
    auto clip = std::make_shared<Engine::AnimationClip>("Run", 0.5f, true);
    clip->AddEvent({0.1f, "RunStep"});
    clip->AddEvent({0.35f, "RunStep"});
    auto controller = std::make_shared<Engine::AnimatorController>("Body");
    controller->AddState("running", clip);
    auto* body = character->gameObject().AddComponent<Engine::Animator>();
    body->SetController(controller);
    body->SetFireEvents(false);
    character->animator = body;
    character->clip = clip.get();
    character->hasClip = true;
    const auto footsteps = [&] {
        int count = 0;
        const Core::Bin<Game::PlaySoundCommand>& sounds = ctx.GetBin<Game::PlaySoundCommand>();
        for (int32_t i = 0; i < sounds.elems.length; ++i)
            count += sounds.elems.data[i].key == "Footstep" ? 1 : 0;
        return count;
    };
    Seconds(1.0);
    EXPECT_EQ(footsteps(), 0) << "standing still";
    Steer({1.0f, 0.0f, 0.0f});
    Seconds(0.05);
    const int started = footsteps();
    Seconds(2.0);
    EXPECT_EQ(footsteps() - started, 8) << "four laps of two steps";
}

}  // namespace
}  // namespace Orvane::Features::PlayerControl
