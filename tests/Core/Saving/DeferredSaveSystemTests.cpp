#include "Core/Saving/DeferredSaveSystem.h"

#include <gtest/gtest.h>

#include <optional>

#include "Core/Saving/DeferredSaveModule.h"
#include "Core/Saving/SavingFixture.h"
#include "Engine/Time.h"

namespace Orvane::Core::SavingTests {
namespace {

using Engine::LogLevel;

class DeferredSaveSystemTests : public SavingFixture {
protected:
    static constexpr float Step = 0.02f;

    void SetUp() override {
        SavingFixture::SetUp();
        driver.SetFrameStep(Step);
        start = Engine::Time::realtimeSinceStartup();
    }

    double start = 0.0;

    double Now() const { return Engine::Time::realtimeSinceStartup() - start; }

    // Runs frames until `seconds` after the test's start; returns when the first save of the run
    // started, if one did.
    std::optional<double> RunUntil(double seconds) {
        std::optional<double> started;
        const int before = tree->counter->count;
        while (Now() < seconds - Step / 2) {
            driver.RunFrame();
            if (!started && tree->counter->count > before)
                started = Now();
        }
        return started;
    }
};

TEST_F(DeferredSaveSystemTests, ABurstOfRequestsSavesOnceASecondAfterTheLast) {
    DeferredSaveSystem system(ctx, 1.0f);
    system.RequestSave();  // 0.0 s
    EXPECT_FALSE(RunUntil(0.4));
    system.RequestSave();
    EXPECT_FALSE(RunUntil(0.8));
    system.RequestSave();
    const std::optional<double> started = RunUntil(3.0);
    ASSERT_TRUE(started);
    EXPECT_GE(*started, 1.8);
    EXPECT_LE(*started, 2.3);
    RunUntilSaved();
    EXPECT_EQ(tree->counter->count, 1);
    EXPECT_EQ(LogCount(LogLevel::Info, "Data saved"), 1u);
    EXPECT_FALSE(RunUntil(5.0));  // nothing more without a new request
}

// The game's own delay: the module chooses it, so no test passes it in here.
TEST_F(DeferredSaveSystemTests, ARequestThroughTheModuleSavesOneToOneAndAHalfSecondsLater) {
    DeferredSaveModule module;
    module.Init(ctx);
    DeferredSaveSystem* system = ctx.Get<DeferredSaveSystem>();
    ASSERT_EQ(system, module.deferredSaveSystem.get());
    system->RequestSave();  // 0.0 s
    const std::optional<double> started = RunUntil(3.0);
    ASSERT_TRUE(started);
    EXPECT_GE(*started, 1.0);
    EXPECT_LE(*started, 1.5);
    module.Dispose(ctx);
}

TEST_F(DeferredSaveSystemTests, ADisposedSystemIgnoresRequestsAndStopsItsLoop) {
    DeferredSaveSystem system(ctx, 1.0f);
    system.RequestSave();
    system.Dispose();
    system.RequestSave();
    EXPECT_FALSE(RunUntil(3.0));
    EXPECT_EQ(driver.PendingWaitCount(), 0u);
}

TEST_F(DeferredSaveSystemTests, AnErrorInTheLoopIsLoggedAndTheLoopGoesOn) {
    DeferredSaveSystem system(ctx, 1.0f);
    ctx.Set<GameDataProvider>(nullptr);
    system.RequestSave();
    EXPECT_FALSE(RunUntil(2.0));
    EXPECT_EQ(LogCount(LogLevel::Error, "Error in deferred save loop: "), 1u);

    ctx.Set<GameDataProvider>(provider.get());
    system.RequestSave();
    EXPECT_TRUE(RunUntil(4.0));
}

TEST_F(DeferredSaveSystemTests, SaveImmediatelyDropsTheDeferredRequest) {
    DeferredSaveSystem system(ctx, 1.0f);
    system.RequestSave();
    Engine::Forget(system.SaveImmediately());
    EXPECT_FALSE(system.hasPendingSave);
    RunUntilSaved();
    EXPECT_EQ(tree->counter->count, 1);
    EXPECT_FALSE(RunUntil(3.0));
}

// The loop is still suspended in its wait when its system goes; the driver's shutdown must not touch it.
TEST_F(DeferredSaveSystemTests, TheSystemMayBeDestroyedWhileItsLoopWaits) {
    {
        DeferredSaveSystem system(ctx, 1.0f);
        system.RequestSave();
        driver.RunFrames(3);
    }
    EXPECT_FALSE(RunUntil(2.0));
}

}  // namespace
}  // namespace Orvane::Core::SavingTests
