/*
 * Checks the shadow settings a game starts with, and that Quality::Current() hands out one shared
 * object, so a write is seen by the next call.
 */
#include "Engine/QualitySettings.h"

#include <gtest/gtest.h>

using namespace Orvane::Engine;

namespace {

TEST(QualitySettings, StartsWithHardShadowsAtMediumResolutionTo50) {
    const QualitySettings& quality = Quality::Current();
    EXPECT_EQ(quality.shadows, ShadowQuality::Hard);
    EXPECT_EQ(quality.shadowResolution, ShadowResolution::Medium);
    EXPECT_EQ(quality.shadowDistance, 50.0f);
    Quality::Current().shadows = ShadowQuality::None;
    EXPECT_EQ(Quality::Current().shadows, ShadowQuality::None);
}

}  // namespace
