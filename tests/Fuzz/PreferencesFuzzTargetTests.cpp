/*
 * Replays the preferences seeds, failing when there are none, then a null input of size zero.
 */
#include "fuzz/PreferencesFuzzTarget.h"

#include <gtest/gtest.h>

#include "Fuzz/CorpusReplay.h"

namespace {

TEST(PreferencesFuzzTarget, RunsOverTheSeedCorpus) {
    EXPECT_GT(Orvane::Tests::ReplayCorpus("preferences", &Orvane::Fuzz::FuzzReadPreferences), 0);
    EXPECT_EQ(Orvane::Fuzz::FuzzReadPreferences(nullptr, 0), 0);
}

}  // namespace
