/*
 * Runs the hire queue at chosen times instead of a real clock. Gang joins configs, repositories
 * and subsystem in one context; tests queue units, step through frames and compare the number
 * hired, the queue length and the time of the last hire. The head of the queue is finished once
 * its production time has passed since that last hire, which then moves forward by the same time.
 * The second test carries saved bytes from one Gang into another.
 */
#include "Features/GangHire/GangHireRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Log.h"
#include "Features/GangHire/GangUnitsHireSubsystem.h"
#include "Support/LogCapture.h"
#include "Support/MainSaveTree.h"

namespace Orvane::Features::GangHire {
namespace {

// The hire over its save tree with two units: a thug of 10 s and a boss of 25 s.
class Gang {
public:
    explicit Gang(const std::vector<uint8_t>& saved = {}) {
        configs.push_back(Unit("Thug", 10));
        configs.push_back(Unit("Boss", 25));
        // Both configs exist before their addresses are taken, as growing the vector later could
        // move them. They are registered before the repositories start, because restoring a saved
        // queue drops units that have no config.
        for (GangUnitConfig& config : configs)
            Core::Add(ctx.GetKeyBin<GangUnitConfig*>(), Core::StringHash(config.key), &config);
        hireTree.Build(hire, saved);
        unitTree.Build(units, {});
        units.Init(ctx);
        hire.Init(ctx);
        subsystem.OnAwake(ctx);
    }

    static GangUnitConfig Unit(const char* key, int64_t seconds) {
        GangUnitConfig config;
        config.key = key;
        config.productionTime = seconds;
        return config;
    }

    // One frame at `now`.
    void Frame(int64_t now) {
        Core::UpdateVars vars;
        vars.totalSeconds = now;
        subsystem.OnUpdate(vars);
    }
    int32_t Hired(const char* key) { return units.Get(key)->data->amount->Value(); }
    int32_t Queued() const { return hire.queueModels->elems.length; }

    Core::GameContext ctx;
    std::vector<GangUnitConfig> configs;
    Tests::MainSaveTree hireTree;
    Tests::MainSaveTree unitTree;
    GangUnitsRepository units;
    GangHireRepository hire;
    GangUnitsHireSubsystem subsystem;
};

TEST(GangHireTest, QueuedHiresFinishOneAfterAnotherAndCancellingTheHeadRestartsTheClock) {
    Gang gang;
    gang.hire.AddToQueue("Thug", 1000);
    gang.hire.AddToQueue("Thug", 1003);
    EXPECT_EQ(gang.hire.model->data->lastHire->Value(), 1000) << "the clock starts with the first hire only";

    struct Step {
        int64_t now;
        int32_t hired, queued;
    };
    // The first thug is due at 1000 + 10 = 1010. The second is due at 1010 + 10 = 1020, not at
    // 1003 + 10 = 1013, because waiting hires do not run in parallel.
    const Step steps[] = {{1009, 0, 2}, {1010, 1, 1}, {1011, 1, 1}, {1019, 1, 1}, {1020, 2, 0}};
    for (const Step& step : steps) {
        gang.Frame(step.now);
        EXPECT_EQ(gang.Hired("Thug"), step.hired) << "at " << step.now;
        EXPECT_EQ(gang.Queued(), step.queued) << "at " << step.now;
    }
    gang.Frame(1100);
    EXPECT_EQ(gang.hire.model->data->lastHire->Value(), 1020) << "an empty queue leaves the clock";

    // Adding to an empty queue starts the clock again, so at 2020 the boss has 25 - 20 = 5 seconds
    // left.
    GangHireQueueModel& head = gang.hire.AddToQueue("Boss", 2000);
    gang.hire.AddToQueue("Thug", 2000);
    gang.Frame(2020);
    EXPECT_TRUE(head.processing->Value());
    EXPECT_EQ(head.remainingTime->Value(), 5);
    // Cancelling at 2020 sets the clock to 2020, so the thug behind is due at 2030. Had the clock
    // stayed at 2000, it would have been due at 2010 already.
    gang.hire.RemoveAt(head, true, 2020);
    EXPECT_EQ(gang.hire.model->data->lastHire->Value(), 2020);
    ASSERT_EQ(gang.Queued(), 1);
    EXPECT_EQ(gang.hire.data->queueData->values.length, 1) << "the saved list follows";
    gang.Frame(2029);
    EXPECT_EQ(gang.Hired("Thug"), 2);
    gang.Frame(2030);
    EXPECT_EQ(gang.Hired("Thug"), 3);
    EXPECT_EQ(gang.Hired("Boss"), 0);
}

TEST(GangHireTest, ASavedQueueComesBackWithTimeAwayCreditedAndAnUnknownUnitDropped) {
    std::vector<uint8_t> saved;
    {
        Gang first;
        first.hire.AddToQueue("Thug", 1000);
        first.hire.AddToQueue("Boss", 1000);
        first.hire.AddToQueue("Thug", 1000);
        // Renames the middle entry in the saved data to a unit without a config, so one of the
        // three hires cannot be restored.
        first.hire.data->queueData->values.data[1]->key->Value(std::string("Ninja"));
        saved = first.hireTree.Save();
    }
    // The capture has to exist before the next Gang, whose constructor logs the error.
    Tests::LogCapture log;
    Gang next(saved);
    ASSERT_EQ(next.Queued(), 2);
    EXPECT_EQ(next.hire.data->queueData->values.length, 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);

    // An hour away: one hire a frame, each at its own production time.
    next.Frame(4600);
    EXPECT_EQ(next.Hired("Thug"), 1);
    next.Frame(4600);
    EXPECT_EQ(next.Hired("Thug"), 2);
    // The clock moves by production time, 1000 + 10 + 10 = 1020, and does not jump to 4600.
    EXPECT_EQ(next.hire.model->data->lastHire->Value(), 1020);
    EXPECT_EQ(next.Queued(), 0);
}

}  // namespace
}  // namespace Orvane::Features::GangHire
