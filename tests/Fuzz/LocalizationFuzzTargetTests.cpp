/*
 * Replays the localization seeds, failing when there are none, then a null input of size zero.
 */
#include "fuzz/LocalizationFuzzTarget.h"

#include <gtest/gtest.h>

#include "Fuzz/CorpusReplay.h"

namespace {

TEST(LocalizationFuzzTarget, RunsOverTheSeedCorpus) {
    EXPECT_GT(Orvane::Tests::ReplayCorpus("localization", &Orvane::Fuzz::FuzzReadLocalization), 0);
    EXPECT_EQ(Orvane::Fuzz::FuzzReadLocalization(nullptr, 0), 0);
}

}  // namespace
