/*
 * Checks that haptic commands reach the device service while the player's vibration setting is on,
 * and are dropped while it is off. A local service that counts its pulses replaces the global one
 * for the length of the test.
 */
#include "Features/Haptics/HapticsCommand.h"

#include <gtest/gtest.h>

#include "Core/Context/GameContext.h"
#include "Engine/Services/Haptics.h"
#include "Features/Settings/SettingsModel.h"

namespace {

using namespace Orvane;

TEST(HapticsCommandRunnerTest, PulsesOnlyWhileTheVibrationSwitchIsOn) {
    Engine::LocalHapticsService haptics;
    // The service is global to the process, so the previous one is kept and put back at the end
    // for the tests that follow.
    Engine::IHapticsService* previous = Engine::Services::SetHaptics(&haptics);
    Core::GameContext ctx;
    Features::Settings::SettingsData data;
    Features::Settings::SettingsModel settings;
    settings.Init(&data, nullptr, nullptr);
    Core::Add(ctx.GetBin<Features::Settings::SettingsModel*>(), &settings);
    Features::Haptics::HapticsCommandRunner runner;
    runner.OnAwake(ctx);

    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        data.haptic->Value(on);
        // The counter keeps running across both passes, so each compares the difference. Two
        // commands handled in one update must give two pulses, not one.
        const int32_t before = haptics.PlayCount();
        Core::Execute(ctx, Features::Haptics::HapticsCommand{});
        Core::Execute(ctx, Features::Haptics::HapticsCommand{});
        runner.OnUpdate({});
        EXPECT_EQ(haptics.PlayCount() - before, on ? 2 : 0);
    }

    runner.Dispose();
    Core::Dispose(ctx.GetBin<Features::Settings::SettingsModel*>());
    Engine::Services::SetHaptics(previous);
}

}  // namespace
