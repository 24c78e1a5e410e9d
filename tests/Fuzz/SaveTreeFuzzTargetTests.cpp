/*
 * Replays the save_tree seeds and their truncations, failing when there are none.
 */
#include "fuzz/SaveTreeFuzzTarget.h"

#include <gtest/gtest.h>

#include "Fuzz/CorpusReplay.h"

namespace {

TEST(SaveTreeFuzzTarget, RunsOverTheSeedCorpus) {
    EXPECT_GT(Orvane::Tests::ReplayCorpus("save_tree", &Orvane::Fuzz::FuzzReadSaveTree), 0);
}

}  // namespace
