/*
 * Replays the remote_config seeds, failing when there are none, then a null input of size zero.
 */
#include "fuzz/RemoteConfigFuzzTarget.h"

#include <gtest/gtest.h>

#include "Fuzz/CorpusReplay.h"

namespace {

TEST(RemoteConfigFuzzTarget, RunsOverTheSeedCorpus) {
    EXPECT_GT(Orvane::Tests::ReplayCorpus("remote_config", &Orvane::Fuzz::FuzzReadRemoteConfig), 0);
    EXPECT_EQ(Orvane::Fuzz::FuzzReadRemoteConfig(nullptr, 0), 0);
}

}  // namespace
