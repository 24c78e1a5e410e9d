/*
 * Checks how a companion follows the player, when it shoots and where it stands when closing in on
 * an enemy. The fixture enters the player and one companion in the context's shared containers,
 * and the solvers depend on them: emptying the player's container brings the follow and shoot
 * scores to zero, and a second companion counts from the moment its provider registers it.
 */
#include "Features/AiBehaviour/Private/CompanionAI.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Core/Context/Bin.h"
#include "Features/AI/Companions.h"
#include "Features/CompanionUnits/CompanionCore.h"
#include "Support/CombatUnits.h"

namespace Orvane::Features::AiBehaviour {
namespace {

using Core::StatType;

class CompanionAITest : public Tests::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        sheet.Set(StatType::AttackRange, 6.0);
        sheet.Set(StatType::AttackRate, 1.0);
        sheet.Set(StatType::AdditionalAttackSpeed, 1.0);
        companion = Enemy(sheet, 100.0, {0.0f, 0.0f, 0.0f});
        companion->shootingDistance = 6.0;
        Core::Add(ctx.GetBin<Character::CharacterCore*>(), character);
        Core::Add(AI::Companions(ctx), companion);
    }

    float DistanceToPlayer() const {
        const Engine::Vector3 d = companion->Position() - character->Position();
        return std::sqrt(d.x * d.x + d.z * d.z);
    }

    Tests::StatSheet sheet;
    Character::AiUnitCore* companion = nullptr;
    AI::BrainContext context;
};

// Left beyond √150 (about 12.2 m) the companion comes back to 2.5 m from the player at once; within it,
// it follows on foot.
TEST_F(CompanionAITest, ACompanionLeftFarBehindWarpsBesideThePlayer) {
    CompanionFollowAction follow;
    struct Case {
        float x;
        bool warps;
    };
    // 12.3² = 151.29 lies beyond 150 and 12.1² = 146.41 within it.
    for (const Case& c : {Case{12.3f, true}, Case{12.1f, false}}) {
        character->Transform().SetPosition({c.x, 0.0f, 0.0f});
        // Both the transform and the separate position field go back to the origin, since the case
        // before may have moved the companion.
        companion->Transform().SetPosition({0.0f, 0.0f, 0.0f});
        companion->position = {0.0f, 0.0f, 0.0f};
        EXPECT_FALSE(follow.Run(ctx, *companion, context, 0.016f));
        if (c.warps)
            EXPECT_NEAR(DistanceToPlayer(), 2.5f, 1e-4f) << c.x;
        else
            EXPECT_NEAR(DistanceToPlayer(), c.x, 1e-4f) << c.x;
    }
}

TEST_F(CompanionAITest, FollowingLastsASecondAfterThePlayerStopsAndShootingNeedsATarget) {
    FollowSolver follow;
    CompanionShootSolver shoot;
    // The last shot lies far back, so the fire rate can't be what holds the shooting score at
    // zero.
    companion->lastShot = -100.0;
    EXPECT_EQ(follow.Solve(*companion, context, ctx), 0.0f);
    context.idleTime = 1.0f;
    EXPECT_EQ(follow.Solve(*companion, context, ctx), 1.0f);
    EXPECT_EQ(shoot.Solve(*companion, context, ctx), 0.0f) << "the player targets nothing";
    character->hasTarget = true;
    EXPECT_EQ(shoot.Solve(*companion, context, ctx), 1.0f);
    // The idle time and the target stay set, so both zeros come from the missing player alone.
    Core::Clear(ctx.GetBin<Character::CharacterCore*>());
    EXPECT_EQ(follow.Solve(*companion, context, ctx), 0.0f);
    EXPECT_EQ(shoot.Solve(*companion, context, ctx), 0.0f);
}

// A companion unit published by its provider is among the companions the brains make room for: closing
// in on an enemy, the other companion gives up the spot it stands on, and takes it again once the unit
// is gone.
TEST_F(CompanionAITest, ACompanionPublishedByItsProviderIsGivenRoomByTheOthers) {
    CompanionMoveToEnemySolver solver;
    // Called once: the solver must notice companions that join or leave later without a second
    // Init.
    solver.Init(ctx);
    context.closestEnemyPosition = {4.0f, 0.0f, 0.0f};
    auto* other = Unit<Companions::CompanionCore>("Companion", {4.0f, 0.0f, 0.0f});
    other->position = {4.0f, 0.0f, 0.0f};
    auto* provider = other->gameObject().AddComponent<Companions::CompanionProvider>();
    provider->core = other;
    // The solver writes its choice into context.targetPos, so each check has to apply it again.
    const auto target = [&] {
        solver.Apply(*companion, context);
        return context.targetPos;
    };
    const Engine::Vector3 alone = target();
    EXPECT_NEAR(alone.x, 4.0f, 1e-4f) << "the enemy's own spot, with nobody there";

    // Register enters the unit in two containers, the companions the brains look at and the bin of
    // its own type; Dispose takes it out of both.
    provider->Register(ctx);
    EXPECT_EQ(AI::Companions(ctx).elems.length, 2);
    EXPECT_EQ(ctx.GetBin<Companions::CompanionCore*>().elems.length, 1);
    const Engine::Vector3 shared = target();
    EXPECT_NEAR(shared.x, 0.0f, 1e-4f) << "the spot is taken: it stays where it stands";

    provider->Dispose(ctx);
    EXPECT_EQ(AI::Companions(ctx).elems.length, 1);
    EXPECT_EQ(ctx.GetBin<Companions::CompanionCore*>().elems.length, 0);
    EXPECT_NEAR(target().x, 4.0f, 1e-4f);
}

}  // namespace
}  // namespace Orvane::Features::AiBehaviour
