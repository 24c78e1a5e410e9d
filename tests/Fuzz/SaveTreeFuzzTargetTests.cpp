#include "fuzz/SaveTreeFuzzTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The fuzz harness over its seed corpus and every truncation of each seed, so it keeps building and
// keeps holding on inputs that exercise both the good and the error paths.
TEST(SaveTreeFuzzTarget, RunsOverTheSeedCorpus) {
    const std::filesystem::path corpus = std::filesystem::path(ORVANE_FUZZ_CORPUS) / "save_tree";
    int seeds = 0;
    for (const auto& file : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(file.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
        for (size_t size = 0; size <= bytes.size(); ++size) {
            EXPECT_EQ(Orvane::Fuzz::FuzzReadSaveTree(bytes.data(), size), 0) << file.path();
        }
        ++seeds;
    }
    EXPECT_GT(seeds, 0);
}

}  // namespace
