/*
 * Feeds a fixed list of malformed and odd inputs to FuzzReadAsset and expects 0 for each, so a
 * crash or an escaping exception shows up in an ordinary test run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Assets/FuzzReadAsset.h"

using Orvane::Tests::FuzzReadAsset;

TEST(FuzzReadAssetTest, HostileInputsAreRefusedWithoutCrashing) {
    // The explicit length keeps the three zero bytes, since a plain literal would end at the first
    // one.
    const std::vector<std::string> inputs = {
        "",
        std::string("\0\0\0", 3),
        R"({"modules": ["A"], "dataProviders": [], "scriptableFeatures": [{"enabled": tr)",
        std::string(100000, '['),
        std::string(100000, '{'),
        std::string(50000, '[') + std::string(50000, ']'),
        R"({"modules": 1, "dataProviders": "x", "scriptableFeatures": {}, "loadingSeconds": []})",
        R"({"modules": [], "dataProviders": [], "scriptableFeatures": [[], null, 1e999], "loadingSeconds": 1})",
        R"({"modules": [], "dataProviders": [], "scriptableFeatures": [], "loadingSeconds": 1e308,
            "timeScale": -1e308, "seed": -99999999999999999999999999999999})",
        R"({"modules": ["\ud800"], "dataProviders": ["\xc3\x28"], "key": "\xff\xfe"})",
        "\xef\xbb\xbf{\"modules\": []}",
        R"({"a": 1, "a": 2})",
    };
    for (const auto& input : inputs)
        EXPECT_EQ(FuzzReadAsset(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), 0);
    // A null pointer is a case of its own, as data() of an empty std::string is not null.
    EXPECT_EQ(FuzzReadAsset(nullptr, 0), 0);
}
