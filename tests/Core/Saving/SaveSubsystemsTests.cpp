/*
 * Drives save, load and deferred-save commands through a game context and checks which runner acts
 * on them. Each test wakes its runners on the fixture's context, issues commands, then reads the
 * file back or looks at the runner's state. Commands given to Execute wait for their subsystem's
 * OnUpdate, while ExecuteImmediate takes effect within the call. A normal save goes on after that
 * step, so the tests run frames or wait before they read the file.
 */
#include "Core/Saving/SaveSubsystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/FrameLoop/FrameLoop.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Saving/DeferredSaveModule.h"
#include "Core/Saving/PersistantDataModule.h"
#include "Core/Saving/SavingFixture.h"
#include "Engine/Time.h"

namespace Orvane::Core::SavingTests {
namespace {

using Engine::LogLevel;

class SaveSubsystemsTests : public SavingFixture {
protected:
    UpdateVars vars;
};

TEST_F(SaveSubsystemsTests, QueuedSaveCommandsReachTheProviderInTheRunnersFrameStep) {
    SaveDataSubsystem save;
    ImmediateSaveSubsystem immediate;
    save.OnAwake(ctx);
    immediate.OnAwake(ctx);

    tree->player->coins->Value(5);
    Execute(ctx, ImmediateSaveCommand{});
    EXPECT_FALSE(files().Exists("data"));  // queued, not run
    immediate.OnUpdate(vars);
    // No frame runs between OnUpdate and this read, so the immediate save must have written the
    // file before OnUpdate returned.
    EXPECT_EQ(LoadSaveFile()->tree.player->coins->Value(), 5);

    tree->player->coins->Value(6);
    Execute(ctx, SaveDataCommand{});
    save.OnUpdate(vars);
    EXPECT_TRUE(provider->isSaving);
    // SaveDataCommand has only begun its save at this point; the file may be read once isSaving
    // drops.
    RunUntilSaved();
    EXPECT_EQ(LoadSaveFile()->tree.player->coins->Value(), 6);
    // One line per save, in order, shows that neither subsystem ran the other's command.
    EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{"Data saved immediately", "Data saved"}));
    save.Dispose();
    immediate.Dispose();
}

// The boot loads before any subsystem is awake: the module is then the one runner, so the file is read once.
TEST_F(SaveSubsystemsTests, AtBootThePersistentDataModuleLoadsTheFileOnce) {
    {
        // A separate root keeps the fixture's tree empty, so an item found there later can only
        // come from the load.
        GameData saved;
        TestTree savedTree(saved);
        savedTree.player->items->GetOrCreate(0);
        files().WriteAllBytes("data", Encode(saved));
    }
    PersistantDataModule module;
    module.Init(ctx);
    ExecuteImmediate(ctx, LoadDataCommand{});
    EXPECT_EQ(tree->player->items->values.length, 1);  // read twice would append twice
    module.Dispose(ctx);
    // With the module disposed and no subsystem awake, nothing answers the command and the length
    // stays 1.
    ExecuteImmediate(ctx, LoadDataCommand{});
    EXPECT_EQ(tree->player->items->values.length, 1);

    LoadDataSubsystem subsystem;
    subsystem.OnAwake(ctx);
    ExecuteImmediate(ctx, LoadDataCommand{});
    // Loading appends to the list and does not clear it, so this second read takes the length from
    // 1 to 2.
    EXPECT_EQ(tree->player->items->values.length, 2);
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"load data"});
    subsystem.Dispose();
}

TEST_F(SaveSubsystemsTests, DeferredRequestsGoToTheSystemUntilItIsDisposed) {
    DeferredSaveModule module;
    module.Init(ctx);
    DeferredSaveSubsystem subsystem;
    subsystem.OnAwake(ctx);

    driver.RunFrames(3);
    ExecuteImmediate(ctx, DeferredSaveCommand{});
    EXPECT_TRUE(module.deferredSaveSystem->hasPendingSave);
    EXPECT_FLOAT_EQ(module.deferredSaveSystem->lastSaveRequest,
                    static_cast<float>(Engine::Time::realtimeSinceStartup()));

    // Cleared by hand so that a request still reaching the system after Dispose would set it
    // again.
    module.deferredSaveSystem->hasPendingSave = false;
    module.Dispose(ctx);
    ExecuteImmediate(ctx, DeferredSaveCommand{});
    EXPECT_FALSE(module.deferredSaveSystem->hasPendingSave);
    subsystem.Dispose();
}

// Quitting is the phone's pause: the pause path's save runs and the program waits for its write.
TEST_F(SaveSubsystemsTests, SaveBeforeQuitSavesThroughThePausePathAndWaitsForTheWrite) {
    SaveDataSubsystem save;
    save.OnAwake(ctx);
    tree->player->coins->Value(31);
    EXPECT_TRUE(SaveBeforeQuit(ctx, driver));
    EXPECT_FALSE(provider->isSaving);
    EXPECT_EQ(LoadSaveFile()->tree.player->coins->Value(), 31);

    FrameLoop frameLoop;
    frameLoop.gameContext = &ctx;
    tree->player->coins->Value(32);
    frameLoop.OnApplicationPause(true);
    // The pause call does not wait for the write, so the file is compared only after this.
    EXPECT_TRUE(provider->WaitForPendingSaves(driver));
    EXPECT_EQ(LoadSaveFile()->tree.player->coins->Value(), 32);
    save.Dispose();
}

}  // namespace
}  // namespace Orvane::Core::SavingTests
