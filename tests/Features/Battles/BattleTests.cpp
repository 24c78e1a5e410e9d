/*
 * Checks targeting, shot timing and the end of a fight by calling BattleSubsystem::Step with
 * hand-made units and explicit times. Step changes the units' hp and the model, which the tests
 * then read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Features/Battles/BattleModel.h"
#include "Support/SceneFixture.h"

namespace Orvane::Features::Battles {
namespace {

class BattleTest : public Tests::SceneTest {
protected:
    BattleUnitCore* Unit(double hp, double damage) {
        auto* unit = Engine::GameObject::Create("Unit")->AddComponent<BattleUnitCore>();
        unit->hp = hp;
        unit->damage = damage;
        return unit;
    }
};

TEST_F(BattleTest, EachUnitShootsTheTargetAtItsIndexModuloTheOtherSide) {
    BattleModel model;
    model.battle.Value(true);
    // Damages of 1, 10 and 100 show in the lost hp who fired: enemy 0 loses 101, from allies 0 and
    // 2.
    std::vector<BattleUnitCore*> allies{Unit(100, 1), Unit(100, 10), Unit(100, 100)};
    std::vector<BattleUnitCore*> enemies{Unit(1000, 0), Unit(1000, 0)};
    BattleSubsystem::Step(model, allies, enemies, 1.0);
    // Ally 2 and ally 0 hit enemy 0, ally 1 hits enemy 1.
    EXPECT_DOUBLE_EQ(enemies[0]->hp, 1000 - 100 - 1);
    EXPECT_DOUBLE_EQ(enemies[1]->hp, 1000 - 10);
    // Only 0.3 s after the first shots, so nobody fires.
    BattleSubsystem::Step(model, allies, enemies, 1.3);
    EXPECT_DOUBLE_EQ(enemies[1]->hp, 990) << "half a second between two shots";
    EXPECT_TRUE(model.battle.Value());
}

TEST_F(BattleTest, TheFightEndsWhenASideIsGoneAndAnEmptyFieldCountsAsVictory) {
    struct Case {
        double allyHp, enemyHp;
        BattleState end;
    };
    for (const Case& c : {Case{100, 0, BattleState::Victory}, Case{0, 100, BattleState::Loose},
                          Case{0, 0, BattleState::Victory}}) {
        // A fresh model for each case, because Step switches the battle off when it ends. A unit
        // with 0 hp counts as gone, and with both sides gone the result is Victory.
        BattleModel model;
        model.battle.Value(true);
        std::vector<BattleUnitCore*> allies{Unit(c.allyHp, 1)};
        std::vector<BattleUnitCore*> enemies{Unit(c.enemyHp, 1)};
        BattleSubsystem::Step(model, allies, enemies, 1.0);
        EXPECT_FALSE(model.battle.Value());
        EXPECT_EQ(model.state.Value(), static_cast<int32_t>(c.end));
    }
}

}  // namespace
}  // namespace Orvane::Features::Battles
