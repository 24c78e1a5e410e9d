#include "fuzz/AssetFuzzTarget.h"

#include <gtest/gtest.h>

#include "Fuzz/CorpusReplay.h"

namespace {

// The seeds hold the hostile shapes that matter: nesting far past the limit, broken UTF-8, numbers out
// of range, repeated and odd keys, every field of the wrong type.
TEST(AssetFuzzTarget, RunsOverTheSeedCorpus) {
    EXPECT_GT(Orvane::Tests::ReplayCorpus("assets", &Orvane::Fuzz::FuzzReadAsset), 0);
    EXPECT_EQ(Orvane::Fuzz::FuzzReadAsset(nullptr, 0), 0);
}

}  // namespace
