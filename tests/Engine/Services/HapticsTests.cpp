/*
 * Checks that a pulse goes to the installed haptics service, and to the logging local one when
 * none is installed.
 */
#include "Engine/Services/Haptics.h"

#include <gtest/gtest.h>

#include "Support/LogCapture.h"

using namespace Orvane::Engine;

namespace {

class CountingHaptics final : public IHapticsService {
public:
    void PlayEmphasis(float, float) override { ++plays; }
    int plays = 0;
};

TEST(Haptics, TheLocalServiceLogsEachPulse) {
    Orvane::Tests::LogCapture log;
    Services::Haptics().PlayEmphasis(0.1f, 0.1f);
    const auto lines = log.Texts(LogLevel::Info);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Haptics: emphasis, amplitude 0.1, frequency 0.1 (local)");
}

TEST(Haptics, AnInstalledServiceTakesOverUntilRemoved) {
    Orvane::Tests::LogCapture log;
    CountingHaptics device;
    EXPECT_EQ(Services::SetHaptics(&device), nullptr);
    Services::Haptics().PlayEmphasis(0.1f, 0.1f);
    EXPECT_EQ(device.plays, 1);
    // Returns the service that was in place. The device is a local object, so it must be
    // uninstalled before the test ends.
    EXPECT_EQ(Services::SetHaptics(nullptr), &device);
    Services::Haptics().PlayEmphasis(0.1f, 0.1f);
    EXPECT_EQ(device.plays, 1);
    // Only the second pulse reached the local service.
    EXPECT_EQ(log.Count(LogLevel::Info), 1u);
}

}  // namespace
