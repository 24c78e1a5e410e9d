#include <gtest/gtest.h>

#include "AppOptions.h"

using Orvane::App::ParseAppOptions;

TEST(AppOptions, ReadsEveryOption) {
    const auto r =
        ParseAppOptions({"--headless", "--data-dir", "/tmp/x", "--frames", "120", "--fast", "--seed", "7"});
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->headless);
    EXPECT_TRUE(r.options->fast);
    EXPECT_EQ(r.options->dataDir, "/tmp/x");
    EXPECT_EQ(r.options->frames, 120);
    EXPECT_FALSE(r.options->seconds);
    EXPECT_EQ(r.options->seed, 7u);
    EXPECT_TRUE(r.options->seedGiven);
}

TEST(AppOptions, DefaultsToThePerUserDataFolder) {
    const auto r = ParseAppOptions({"--seconds", "2.5"});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->dataDir, Orvane::App::DefaultDataDir());
    EXPECT_DOUBLE_EQ(*r.options->seconds, 2.5);
}

TEST(AppOptions, BadCommandLinesExitWithTwo) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--bogus"},
                                                                  {"--frames", "abc"},
                                                                  {"--frames", "-3"},
                                                                  {"--seed", "-1"},
                                                                  {"--frames", "3", "--seconds", "1"},
                                                                  {"--data-dir"}}) {
        const auto r = ParseAppOptions(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_FALSE(r.message.empty());
    }
}

TEST(AppOptions, HelpExitsWithZero) {
    const auto r = ParseAppOptions({"--help"});
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.message.find("--data-dir"), std::string::npos);
}
