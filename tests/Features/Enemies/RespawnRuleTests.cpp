#include "Features/Enemies/EnemySpawnModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/GameData/SpawnDataModel.h"
#include "Engine/Clock.h"
#include "Game/CheatVariables.h"

namespace Orvane::Features::Enemies {
namespace {

// A spawner driven by hand: `Frame(t)` is the track system's call while the camera is near, spawning
// every enemy the rule lets out; `Kill(t)` is a death.
class RespawnRuleTest : public ::testing::Test {
protected:
    // 2026-12-28 12:00 UTC: far enough from midnight for the worked examples.
    static constexpr int64_t Noon = 1'798'459'200;

    void SetUp() override {
        previous_ = Engine::Clock::SetUtc(&clock_);
        clock_.Set(Engine::DateTime::FromUnixSeconds(static_cast<double>(Noon)));
        config.key = "Punk";
        config.amount = 3;
        config.cooldown = 60;
    }
    void TearDown() override {
        Engine::Clock::SetUtc(previous_);
        Inventory::CheatVariables::Current() = {};
    }

    void Start() {
        saved_ = std::make_unique<Core::SpawnDataModel>();
        model_ = std::make_unique<EnemySpawnModel>();
        model_->Init(saved_.get(), &config, nullptr);
    }

    // Spawns (raising the live count as the track system does) and returns how many came.
    int32_t Frame(int64_t t) {
        int32_t spawned = 0;
        while (ShouldSpawn(*model_, Noon + t)) {
            ++model_->amount;
            ++spawned;
        }
        return spawned;
    }
    void Kill(int64_t t) {
        model_->RemoveUnit(Noon + t);
        model_->IncrementKills();
    }
    // The first seconds after `from` at which something spawns, up to `until`.
    std::vector<int64_t> SpawnTimes(int64_t from, int64_t until) {
        std::vector<int64_t> times;
        for (int64_t t = from; t <= until; ++t)
            for (int32_t n = Frame(t); n > 0; --n)
                times.push_back(t);
        return times;
    }

    Engine::ManualUtcClock clock_;
    const Engine::IUtcClock* previous_ = nullptr;
    EnemySpawnConfig config;
    std::unique_ptr<Core::SpawnDataModel> saved_;
    std::unique_ptr<EnemySpawnModel> model_;
};

TEST_F(RespawnRuleTest, ANewGameFillsTheGroupAtOnce) {
    Start();
    EXPECT_EQ(Frame(0), 3);
    EXPECT_EQ(saved_->amount->Value(), 3);
    EXPECT_EQ(Frame(1), 0);
}

TEST_F(RespawnRuleTest, AGroupSpawnerComesBackWholeOneCooldownAfterItsLastDeath) {
    Start();
    Frame(0);
    Kill(100);
    Kill(110);
    Kill(120);
    EXPECT_EQ(SpawnTimes(121, 179), std::vector<int64_t>{});
    EXPECT_EQ(SpawnTimes(180, 200), (std::vector<int64_t>{180, 180, 180}));
    EXPECT_EQ(saved_->amount->Value(), 3);
}

TEST_F(RespawnRuleTest, APerEachSpawnerFreesOnePlacePerCooldownFromEachKill) {
    config.cooldownPerEach = true;
    struct Case {
        std::vector<int64_t> kills;
        std::vector<int64_t> back;
    };
    const Case cases[] = {{{100}, {160}}, {{100, 130}, {190, 250}}};
    for (const Case& c : cases) {
        Start();
        // A per-each spawner fills one a cooldown until its group is whole; start from a full group.
        saved_->amount->Value(3);
        Frame(0);
        ASSERT_EQ(model_->amount, 3);
        for (int64_t kill : c.kills)
            Kill(kill);
        EXPECT_EQ(SpawnTimes(c.kills.back() + 1, 400), c.back) << "first kill at " << c.kills.front();
    }
}

TEST_F(RespawnRuleTest, TodaysKillsLengthenTheCooldownUntilMidnight) {
    config.cooldownDailyKillIncrement = 10;
    config.showTimer = true;
    Start();
    Frame(0);
    saved_->dayKillCount->Value(4);
    Kill(100);  // the fifth today: 60 + 50 seconds
    Kill(100);
    Kill(100);
    EXPECT_EQ(saved_->dayKillCount->Value(), 7);
    saved_->dayKillCount->Value(5);
    EXPECT_EQ(SpawnTimes(101, 209), std::vector<int64_t>{});
    EXPECT_EQ(model_->timer.Value(), 1) << "the bar counts down to the spawn";
    EXPECT_EQ(model_->resetTimer.Value(), 12 * 3600) << "and to the next UTC midnight";
    EXPECT_EQ(SpawnTimes(210, 210).size(), 3u);

    // Left running past midnight, the day's count starts again, as the bar promises.
    Kill(300);
    EXPECT_EQ(saved_->dayKillCount->Value(), 6);
    Frame(12 * 3600);
    EXPECT_EQ(saved_->dayKillCount->Value(), 0);
}

TEST_F(RespawnRuleTest, AQuestSpawnerWaitsForItsQuestAndTouchesNoTimer) {
    config.quest = true;
    config.showTimer = true;
    Start();
    model_->timer.Value(-7);
    EXPECT_EQ(Frame(0), 0);
    EXPECT_EQ(model_->timer.Value(), -7);
    model_->spawnQuest = true;
    EXPECT_EQ(Frame(1), 3);
}

TEST_F(RespawnRuleTest, KillsAreWorthTheFirstMoneyDrop) {
    config.drop = {{"Wood", 5.0}, {"Money", 10.0}, {"Money", 99.0}};
    Start();
    EXPECT_DOUBLE_EQ(model_->GetMoney(), 10.0);
    EXPECT_EQ(model_->GetDrops(), &config.drop);
    EnemySpawnModel bare;
    EXPECT_DOUBLE_EQ(bare.GetMoney(), 0.0);
    EXPECT_EQ(bare.GetDrops(), nullptr);
}

}  // namespace
}  // namespace Orvane::Features::Enemies
