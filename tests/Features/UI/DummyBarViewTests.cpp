/*
 * Checks the damage meter over a dummy by running frames through its subsystem. A hit reaches the
 * meter by way of the dummy's LastAttackDamage: a test adds to it, and the next frame takes the
 * amount, sets it back to zero and rewrites the four texts. The meter keeps a running series of
 * hits, from which it derives the damage per second and the damage of the last second, and clears
 * it after ten quiet seconds.
 */
#include "Features/UI/DummyBarView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Pools/ComponentPool.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/UI/WorldBarsScene.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Features::UI {
namespace {

class DummyBarViewTest : public Tests::WorldBarsScene {
protected:
    void SetUp() override {
        WorldBarsScene::SetUp();
        Engine::Templates::Register(std::string(DummyBarTemplate), BuildDummyBar);
        provider.asset = DummyBarStaticDataProvider::Asset(std::string(DummyBarTemplate));
        provider.Provide(ctx).GetResult();
        subsystem.OnAwake(ctx);
        // The frames the tests run reach the meters through this list; without the entry no damage
        // would be taken up.
        Core::Add(loop.updates, static_cast<Core::IUpdate*>(&subsystem));
    }
    // The subsystem stops before the provider gives up its data, and the base scene goes last.
    void TearDown() override {
        subsystem.Dispose();
        provider.Dispose(ctx);
        WorldBarsScene::TearDown();
    }

    // A dummy with its meter two units above it, placed as its spawner places it.
    DummyBarView* PlaceDummy(Enemies::EnemyCore*& dummy) {
        Engine::GameObject* object = Engine::GameObject::Create("Dummy");
        dummy = object->AddComponent<Enemies::EnemyCore>();
        DummyBarView* meter =
            WorldCanvas::Create<DummyBarView>(ctx, &object->transform(), {0.0f, 2.0f, 0.0f});
        meter->target = dummy;
        // Writes the zero texts at once, so a new meter already reads as empty before a frame has
        // run.
        meter->UpdateView(0.0f, 0.0);
        return meter;
    }
    // Each hit lands on the frame at which the engine time reaches it.
    void HitsAt(Enemies::EnemyCore& dummy, const std::vector<double>& times, double damage) {
        // The times must rise, since the clock runs forward only. Damage is added to the field and
        // not assigned, so an amount not yet taken up would not be lost.
        for (const double at : times) {
            RunUntil(at);
            dummy.LastAttackDamage += damage;
            driver.RunFrame();
        }
    }
    static std::vector<std::string> Texts(const DummyBarView& meter) {
        return {meter.totalDamageTxt->text(), meter.lastDamageTxt->text(), meter.dpsTxt->text(),
                meter.averageDamageTxt->text()};
    }

    DummyBarStaticDataProvider provider;
    DummyBarViewSubsystem subsystem;
};

TEST_F(DummyBarViewTest, OneHitShowsItsDamagePerSecondFallingAndZerosTenSecondsLater) {
    Enemies::EnemyCore* dummy = nullptr;
    DummyBarView* meter = PlaceDummy(dummy);
    EXPECT_EQ(Texts(*meter), (std::vector<std::string>{"Total: 0", "Last Hit: 0", "DPS: 0", "Avg: 0"}));

    HitsAt(*dummy, {0.0}, 100.0);
    EXPECT_EQ(dummy->LastAttackDamage, 0.0) << "each hit is counted once";
    EXPECT_EQ(Texts(*meter),
              (std::vector<std::string>{"Total: 100", "Last Hit: 100", "DPS: 100", "Avg: 100"}));
    // The divisor is the length of the series but at least one second. At 0.9 s the hit still
    // reads 100, at 2.05 s it has fallen to about 48.78 and at 4.05 s to about 24.69.
    RunUntil(0.9);
    EXPECT_EQ(meter->dpsTxt->text(), "DPS: 100") << "the first second divides by one";
    // The series began with the frame of the hit, which ends at 0.05 s.
    RunUntil(2.05);
    EXPECT_NEAR(meter->dps, 100.0 / 2.05, 0.01);
    RunUntil(4.05);
    EXPECT_NEAR(meter->dps, 100.0 / 4.05, 0.01);
    EXPECT_EQ(meter->averageDamageTxt->text(), "Avg: 0") << "no hit in the last second";
    EXPECT_EQ(meter->totalDamageTxt->text(), "Total: 100");

    // 9.9 and 10.2 lie on either side of the ten-second limit, so the test doesn't depend on the
    // exact frame at which the series ends.
    RunUntil(9.9);
    EXPECT_EQ(meter->totalDamage, 100.0);
    RunUntil(10.2);
    EXPECT_EQ(Texts(*meter), (std::vector<std::string>{"Total: 0", "Last Hit: 0", "DPS: 0", "Avg: 0"}));
    // The timer goes back to zero with the texts, so the next hit is measured from its own start.
    EXPECT_EQ(meter->attackSequenceTimer, 0.0f);
}

TEST_F(DummyBarViewTest, TheAverageIsTheDamageOfTheLastSecond) {
    Enemies::EnemyCore* dummy = nullptr;
    DummyBarView* meter = PlaceDummy(dummy);
    // At 0.9 s the three hits are less than a second old and add up to 30. At 1.5 s the first two
    // are 1.5 and 1.1 seconds old and drop out, which leaves 10, while the total keeps 30.
    HitsAt(*dummy, {0.0, 0.4, 0.8}, 10.0);
    RunUntil(0.9);
    EXPECT_EQ(meter->averageDamageTxt->text(), "Avg: 30");
    RunUntil(1.5);
    EXPECT_EQ(meter->averageDamageTxt->text(), "Avg: 10") << "only the hit at 0.8 s is younger than a second";
    EXPECT_EQ(meter->totalDamageTxt->text(), "Total: 30");
}

// A destroyed dummy's meter goes back to its pool and the meters after it in the walk still count.
TEST_F(DummyBarViewTest, AMeterWhoseDummyIsGoneIsReclaimedAndTheOthersGoOn) {
    Enemies::EnemyCore* dummies[3] = {};
    DummyBarView* meters[3] = {};
    for (int i = 0; i < 3; ++i)
        meters[i] = PlaceDummy(dummies[i]);
    // Destroyed at once, so the coming frame already finds the first meter without its dummy and
    // must remove it from the list while walking that list. The other two must not be skipped
    // because of it.
    Engine::DestroyImmediate(&dummies[0]->gameObject());
    // Two different amounts show that each remaining meter reads its own dummy.
    dummies[1]->LastAttackDamage = 40.0;
    dummies[2]->LastAttackDamage = 70.0;
    driver.RunFrame();

    EXPECT_TRUE(meters[0]->IsPooledIdle());
    EXPECT_FALSE(meters[0]->go->activeSelf());
    // A reclaimed meter must be out of both bins: the one the subsystem walks and the one that
    // holds the canvas elements.
    EXPECT_EQ(Core::IndexOf(ctx.GetBin<DummyBarView*>(), meters[0]), -1);
    EXPECT_EQ(Core::IndexOf(ctx.GetBin<IWorldCanvasElement*>(), static_cast<IWorldCanvasElement*>(meters[0])),
              -1);
    EXPECT_EQ(meters[1]->totalDamageTxt->text(), "Total: 40");
    EXPECT_EQ(meters[2]->totalDamageTxt->text(), "Total: 70");
    EXPECT_EQ(dummies[2]->LastAttackDamage, 0.0);

    dummies[2]->LastAttackDamage = 5.0;
    driver.RunFrame();
    EXPECT_EQ(meters[2]->lastDamageTxt->text(), "Last Hit: 5") << "and on later frames";
    EXPECT_EQ(ctx.GetBin<DummyBarView*>().elems.length, 2);
}

}  // namespace
}  // namespace Orvane::Features::UI
