#include "Fuzz/CorpusReplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Support/SourceTree.h"

namespace Orvane::Tests {

namespace {
// Past the fuzzer's default input length, a few huge seeds (nesting far beyond the limit) would take
// most of the test's time on cuts that all fail the same way.
constexpr size_t MaxCut = 4096;
}  // namespace

int ReplayCorpus(std::string_view corpus, int (*target)(const uint8_t* data, size_t size)) {
    const std::filesystem::path directory = SourceTree() / "fuzz/corpus" / corpus;
    int seeds = 0;
    for (const auto& file : std::filesystem::directory_iterator(directory)) {
        std::ifstream in(file.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
        for (size_t size = 0; size <= std::min(bytes.size(), MaxCut); ++size)
            EXPECT_EQ(target(bytes.data(), size), 0) << file.path() << " cut to " << size << " bytes";
        EXPECT_EQ(target(bytes.data(), bytes.size()), 0) << file.path();
        ++seeds;
    }
    return seeds;
}

}  // namespace Orvane::Tests
