#include "Features/Shooting/CollisionMap.h"

#include <gtest/gtest.h>

#include <deque>

#include "Features/PlayableResources/ResourceCore.h"
#include "Features/Shooting/GroupedTargetSystem.h"
#include "Support/CombatUnits.h"

namespace Orvane::Features::Shooting {
namespace {

using Core::StatType;
using Enemies::EnemyCore;

class CollisionMapTest : public Tests::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        system.OnAwake(ctx);
    }
    void TearDown() override {
        system.Dispose();
        CombatTest::TearDown();
    }
    Character::UnitCore* Find(const Engine::Collider* collider) {
        return FindUnit(*system.collisionMap, collider);
    }

    CollisionMapUpdateSystem system;
};

// Enemies and characters come and go with their bins; props stay once added; only a unit's own
// collider leads to it.
TEST_F(CollisionMapTest, FollowsTheBinsOfUnits) {
    Tests::StatSheet sheet;
    EnemyCore* enemy = Enemy(sheet, 10.0);
    PlayableResources::ResourceCore* prop = PlayableResources::ResourceCore::Create("Crate");
    auto* secondary = enemy->gameObject().AddComponent<Engine::BoxCollider>();

    Core::Add(ctx.GetBin<EnemyCore*>(), enemy);
    Core::Add(ctx.GetBin<Character::CharacterCore*>(), character);
    Core::Add(ctx.GetBin<PlayableResources::ResourceCore*>(), prop);
    EXPECT_EQ(Find(enemy->col), enemy);
    EXPECT_EQ(Find(character->col), character);
    EXPECT_EQ(Find(prop->col), prop);
    EXPECT_EQ(Find(secondary), nullptr);
    EXPECT_EQ(Find(nullptr), nullptr);
    EXPECT_TRUE(Core::Has(*system.collisionMap, -enemy->col->GetInstanceID()));

    Core::Remove(ctx.GetBin<EnemyCore*>(), enemy);
    Core::Remove(ctx.GetBin<Character::CharacterCore*>(), character);
    Core::Remove(ctx.GetBin<PlayableResources::ResourceCore*>(), prop);
    EXPECT_EQ(Find(enemy->col), nullptr);
    EXPECT_EQ(Find(character->col), nullptr);
    EXPECT_EQ(Find(prop->col), prop) << "props are never taken out";

    // A unit without a collider of its own has no entry; after Dispose the bins are not followed.
    EnemyCore* ghost = Enemy(sheet, 10.0);
    ghost->col = nullptr;
    Core::Add(ctx.GetBin<EnemyCore*>(), ghost);
    EXPECT_EQ(system.collisionMap->elems.length, 1);
    system.Dispose();
    EXPECT_EQ(ctx.GetBin<EnemyCore*>().onAdd.length, 0);
}

class GroupedTargetTest : public Tests::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        SetPlayer(StatType::AttackRange, 10.0);
        system.OnStart(ctx);
        Core::Add(ctx.GetBin<Character::CharacterCore*>(), character);
    }
    EnemyCore* At(Engine::Vector3 position) {
        sheets.emplace_back();
        EnemyCore* enemy = Enemy(sheets.back(), 10.0, position);
        Core::Add(ctx.GetBin<EnemyCore*>(), enemy);
        return enemy;
    }
    std::deque<Tests::StatSheet> sheets;
    GroupedTargetSystem system;
};

TEST_F(GroupedTargetTest, AimsAtTheMiddleOfTheEnemiesAround) {
    system.OnUpdate({});
    EXPECT_FALSE(character->groupedTarget.has_value()) << "no enemies";
    At({12.2f, 0.0f, 0.0f});  // within 1.22 times the range
    At({0.0f, 0.0f, 12.3f})->health = 0.0;
    system.OnUpdate({});
    ASSERT_TRUE(character->groupedTarget.has_value());
    EXPECT_EQ(*character->groupedTarget, Engine::Vector3(12.2f, 0.0f, 0.0f));

    // A rocket launcher aims at the middle of a tight cluster, though no enemy stands in a narrow cone.
    character->Weapon.missile = true;
    SetPlayer(StatType::MissileDamageRadius, 3.0);
    At({8.0f, 0.0f, 2.0f});
    At({8.0f, 0.0f, -2.0f});
    system.OnUpdate({});
    ASSERT_TRUE(character->groupedTarget.has_value());
    EXPECT_NEAR(character->groupedTarget->x, (12.2f + 16.0f) / 3.0f, 1e-4f);
    EXPECT_NEAR(character->groupedTarget->z, 0.0f, 1e-4f);
}

TEST_F(GroupedTargetTest, TheHalfConeOfASpread) {
    EXPECT_EQ(GroupedTargetSystem::HalfConeAngle(0.0), 9.0f);
    EXPECT_EQ(GroupedTargetSystem::HalfConeAngle(19.0), 9.0f);
    EXPECT_FLOAT_EQ(GroupedTargetSystem::HalfConeAngle(40.0), 18.0f);
    EXPECT_FLOAT_EQ(GroupedTargetSystem::HalfConeAngle(1000.0), 324.0f);

    // Two enemies on either side, 90° apart: the middle lies 45° from each, outside a 9° half cone.
    At({5.0f, 0.0f, 5.0f});
    At({5.0f, 0.0f, -5.0f});
    system.OnUpdate({});
    EXPECT_FALSE(character->groupedTarget.has_value());
    SetPlayer(StatType::Spread, 120.0);
    system.OnUpdate({});
    EXPECT_TRUE(character->groupedTarget.has_value());
}

}  // namespace
}  // namespace Orvane::Features::Shooting
