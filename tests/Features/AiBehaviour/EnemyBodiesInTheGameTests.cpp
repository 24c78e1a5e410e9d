/*
 * Checks enemy bodies inside the booted game, once its first 60 frames have filled the street
 * spawners. Commands that spawn and destroy enemies run at once, so pools, meters and rigid bodies
 * can be compared right before and after without waiting for a frame. The culling and stance
 * checks call the systems themselves with chosen distances and times. Much of this guards reuse:
 * views, meters and enemy cores go back to shared pools, and nothing of one user may be left for
 * the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Pools/CompositePool.h"
#include "Core/Stats/Stat.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Console/Console.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Features/AiBehaviour/EnemiesInTheGame.h"
#include "Features/AiBehaviour/EnemySpawning.h"
#include "Features/AiBehaviour/EnemyUpkeep.h"
#include "Features/AiBehaviour/UnitViewBattleState.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyArchetype.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/InventoryViewCommand.h"
#include "Features/UI/HpBarView.h"
#include "Features/Views/UnitView.h"
#include "Features/Views/WeaponView.h"

namespace Orvane::Features::AiBehaviour {
namespace {

using Enemies::EnemyCore;
using Enemies::EnemySpawnModel;

class EnemyBodiesInTheGame : public Tests::EnemiesInTheGame {
protected:
    EnemyBodiesInTheGame() : EnemiesInTheGame(60) {}

    // Counts the views parked under a key: returning one raises it by one, handing one out lowers
    // it by one.
    template <class T>
    int32_t Waiting(const std::string& key) {
        return ctx->Get<Core::CompositePool<T>>()->pools.at(key)->cachedObjects.length;
    }
};

// An enemy wears the pooled body of its view key, dressed in its crew's colours, with its weapon's pooled
// model in hand; taken out of the world, both go back to their pools and the next enemy gets them again.
TEST_F(EnemyBodiesInTheGame, AnEnemyWearsPooledBodyAndWeaponViewsThatGoBackWithIt) {
    EnemySpawnModel& punk = Spawner("Punk");
    ASSERT_FALSE(punk.instances.empty());
    EnemyCore& enemy = *punk.instances[0];
    Views::UnitView* body = enemy.unitView.Get();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->key, "Punk");
    EXPECT_EQ(body->transform().parent(), enemy.viewRoot);
    EXPECT_GT(body->transform().up().y, 0.99f) << "it stands";
    EXPECT_EQ(enemy.animator.Get(), body->animator.Get());
    EXPECT_TRUE(enemy.hasView);
    Views::WeaponView* weapon = enemy.weaponView.Get();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->key, punk.staticData->archetype->weapon->viewKey);

    const int32_t bodies = Waiting<Views::UnitView>("Punk");
    const int32_t weapons = Waiting<Views::WeaponView>(weapon->key);
    // Copied, because the view goes back to its pool with the enemy and is no longer this enemy's
    // to read.
    const std::string weaponKey = weapon->key;
    Core::ExecuteImmediate(*ctx, Enemies::DestroyEnemyCommand{{}, &enemy});
    EXPECT_EQ(enemy.unitView.Get(), nullptr);
    EXPECT_EQ(enemy.weaponView.Get(), nullptr);
    EXPECT_FALSE(enemy.hasView);
    EXPECT_EQ(Waiting<Views::UnitView>("Punk"), bodies + 1);
    EXPECT_EQ(Waiting<Views::WeaponView>(weaponKey), weapons + 1);

    // Spawning takes one body and one weapon out again, so both counts fall back to what they were
    // before the removal.
    Core::ExecuteImmediate(*ctx, BuildSpawnCommand(*ctx, punk));
    EXPECT_EQ(Waiting<Views::UnitView>("Punk"), bodies);
    EXPECT_EQ(Waiting<Views::WeaponView>(weaponKey), weapons);
    ASSERT_NE(punk.instances.back()->unitView.Get(), nullptr);
}

// The training dummy stands indestructible under its damage meter; a street enemy from the same pooled
// core has neither, and the meter goes back when the dummy goes.
TEST_F(EnemyBodiesInTheGame, TheDummyCarriesItsMeterAndStreetEnemiesNone) {
    // The dummy is looked up only after the player has been moved and 60 frames have run, which
    // gives its spawner time to fill.
    Engine::Console::Current().Execute("teleport -5 22");
    game.RunFrames(60);
    EnemySpawnModel& dummies = Spawner("Dummy");
    ASSERT_EQ(dummies.instances.size(), 1u);
    EnemyCore& dummy = *dummies.instances[0];
    Engine::Component* meter = dummy.dummyBar.Get();
    ASSERT_NE(meter, nullptr);
    EXPECT_TRUE(meter->gameObject().activeSelf());
    EXPECT_TRUE(dummy.isIndestructible);
    EnemyCore& street = *Spawner("Punk").instances[0];
    EXPECT_EQ(street.dummyBar.Get(), nullptr);
    EXPECT_FALSE(street.isIndestructible);

    Core::ExecuteImmediate(*ctx, Enemies::DestroyEnemyCommand{{}, &dummy});
    EXPECT_EQ(dummy.dummyBar.Get(), nullptr);
    // The meter is switched off and not destroyed, so the pointer taken earlier is still good
    // here.
    EXPECT_FALSE(meter->gameObject().activeSelf()) << "parked in its pool";
    // The new enemy may get the core the dummy just gave up, and must not inherit its
    // indestructible flag.
    Core::ExecuteImmediate(*ctx, BuildSpawnCommand(*ctx, Spawner("Punk")));
    EXPECT_FALSE(Spawner("Punk").instances.back()->isIndestructible);
}

// Every enemy has a rigid body, capped at 20 m/s, that physics moves only near the player; leaving the
// world stops and freezes it.
TEST_F(EnemyBodiesInTheGame, EnemyBodiesMoveOnlyNearThePlayerAndStopWhenTheyGo) {
    EnemyCore& enemy = *Spawner("Punk").instances[0];
    auto* body = enemy.gameObject().GetComponent<Engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->maxLinearVelocity, 20.0f);
    EXPECT_FALSE(body->useGravity);
    Character::CharacterCore& player = *ctx->GetBin<Character::CharacterCore*>().elems.data[0];
    // A separate system stepped by hand, so the result doesn't depend on running a frame.
    EnemyCullingSystem culling;
    culling.OnAwake(*ctx);
    // Calm first, since a roused group keeps its bodies moving even at 8 m.
    enemy.AggressionTime(0.0f);
    // The order matters: the 7 m case comes last and leaves the body free to move, so the frozen
    // state checked at the end can only come from the destroy command.
    for (const float metres : {8.0f, 7.0f}) {
        player.transform().SetPosition(enemy.position + Engine::Vector3(metres, 0.0f, 0.0f));
        culling.OnUpdate({});
        EXPECT_EQ(body->isKinematic, metres > 7.5f) << metres << " m";
    }
    body->velocity = {3.0f, 0.0f, 0.0f};
    Core::ExecuteImmediate(*ctx, Enemies::DestroyEnemyCommand{{}, &enemy});
    EXPECT_EQ(body->velocity, Engine::Vector3(0.0f));
    EXPECT_TRUE(body->isKinematic);
}

// After the drop bonus changes, closing the inventory shows every enemy's money row anew.
TEST_F(EnemyBodiesInTheGame, ClosingTheInventoryShowsTheMoneyRowsWithTheNewBonus) {
    Character::CharacterCore& player = *ctx->GetBin<Character::CharacterCore*>().elems.data[0];
    Core::Stat* bonus = nullptr;
    ASSERT_TRUE(Core::TryGetValue(*player.stats,
                                  static_cast<int32_t>(Core::StatType::AdditionalDropMultiplier), bonus));
    EnemySpawnModel& punk = Spawner("Punk");
    auto* bar = dynamic_cast<UI::HpBarView*>(punk.instances[0]->hpBarView.Get());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->costViews.count("Money"), 1u);
    const double before = bar->costViews["Money"]->amount;
    // A direct write to the base value has to be followed by SetDirty, or the stat could go on
    // giving its old result.
    bonus->baseValue = 1.0;
    bonus->SetDirty();
    game.RunFrames(2);
    EXPECT_EQ(bar->costViews["Money"]->amount, before) << "nothing asked for it yet";
    Core::ExecuteImmediate(*ctx, Inventory::InventoryViewCommand{{}, Inventory::InventoryCommandType::Close});
    game.RunFrames(2);
    // A bonus of 1 adds the base amount once more, hence twice GetMoney.
    EXPECT_DOUBLE_EQ(bar->costViews["Money"]->amount, 2.0 * punk.GetMoney());
}

// Two seconds after its last attack a body leaves its fighting stance: an enemy at once, the player's
// character by a blend.
TEST_F(EnemyBodiesInTheGame, BodiesKeepTheirFightingStanceForTwoSecondsAfterAnAttack) {
    EnemyCore& enemy = *Spawner("Punk").instances[0];
    Engine::Animator& animator = *enemy.animator.Get();
    const int32_t inBattle = Engine::Animator::StringToId("inBattle");
    const int32_t inBattleFloat = Engine::Animator::StringToId("inBattleFloat");
    // One fixed time serves all the calls, so 1.9 s and 2.0 s are measured from the same instant;
    // at two seconds the stance is already over.
    const double now = Engine::Time::time();
    struct Case {
        double ago;
        bool inBattle;
    };
    for (const Case c : {Case{1.9, true}, Case{2.0, false}}) {
        enemy.lastShot = now - c.ago;
        // With false the float jumps to its end value, even in a step of 0.02 s; with true it
        // moves by degrees.
        UnitViewBattleStateAnimationSystem::Apply(enemy, now, false, 0.02f);
        EXPECT_EQ(animator.GetBool(inBattle), c.inBattle) << c.ago;
        EXPECT_EQ(animator.GetFloat(inBattleFloat), c.inBattle ? 1.0f : 0.0f) << c.ago;
    }
    // The blend starts from 0 towards 1, so half way reads as 0.5.
    animator.SetFloat(inBattleFloat, 0.0f);
    enemy.lastShot = now;
    UnitViewBattleStateAnimationSystem::Apply(enemy, now, true, 0.1f);
    EXPECT_FLOAT_EQ(animator.GetFloat(inBattleFloat), 0.5f) << "a blend moves half way at 5 x 0.1 s";
}

}  // namespace
}  // namespace Orvane::Features::AiBehaviour
