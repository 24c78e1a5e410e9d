/*
 * Replays the console_script seeds, failing when there are none, then a null input of size zero.
 */
#include "fuzz/ConsoleScriptFuzzTarget.h"

#include <gtest/gtest.h>

#include "Fuzz/CorpusReplay.h"

namespace {

TEST(ConsoleScriptFuzzTarget, RunsOverTheSeedCorpus) {
    EXPECT_GT(Orvane::Tests::ReplayCorpus("console_script", &Orvane::Fuzz::FuzzReadConsoleScript), 0);
    EXPECT_EQ(Orvane::Fuzz::FuzzReadConsoleScript(nullptr, 0), 0);
}

}  // namespace
