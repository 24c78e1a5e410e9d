/*
 * Pins down how ParseAppOptions turns an argument list, given without the program's name, into
 * either options or an exit code with a message. A successful parse sets `options`; help and bad
 * input leave it empty and differ in the exit code, 0 against 2. The tests therefore assert
 * `options` before they look inside it.
 */
#include <gtest/gtest.h>

#include "AppOptions.h"

using Orvane::App::ParseAppOptions;

TEST(AppOptions, ReadsEveryOption) {
    const auto r = ParseAppOptions(
        {"--headless", "--data-dir", "/tmp/x", "--frames", "120", "--fast", "--seed", "7", "--verbose"});
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->headless);
    EXPECT_TRUE(r.options->verbose);
    EXPECT_TRUE(r.options->fast);
    EXPECT_EQ(r.options->dataDir, "/tmp/x");
    EXPECT_EQ(r.options->frames, 120);
    // An option that was not given stays unset, so it cannot be mistaken for a limit of 0 seconds.
    EXPECT_FALSE(r.options->seconds);
    EXPECT_EQ(r.options->seed, 7u);
    EXPECT_TRUE(r.options->seedGiven);
    EXPECT_TRUE(r.options->script.empty());
    EXPECT_FALSE(r.options->console);
}

TEST(AppOptions, ReadsTheConsoleOptions) {
    const auto script = ParseAppOptions({"--script", "run.txt"});
    ASSERT_TRUE(script.options);
    EXPECT_EQ(script.options->script, "run.txt");
    const auto console = ParseAppOptions({"--console"});
    ASSERT_TRUE(console.options);
    EXPECT_TRUE(console.options->console);
    EXPECT_FALSE(console.options->verbose);
    // A picture goes together with a frame limit; the table of bad command lines has the
    // combination with --headless, which is refused.
    const auto picture = ParseAppOptions({"--screenshot", "shot.png", "--frames", "5"});
    ASSERT_TRUE(picture.options);
    EXPECT_EQ(picture.options->screenshot, "shot.png");
}

TEST(AppOptions, DefaultsToThePerUserDataFolder) {
    const auto r = ParseAppOptions({"--seconds", "2.5"});
    ASSERT_TRUE(r.options);
    // Compared with the function's own result, so the test holds whatever folder that is.
    EXPECT_EQ(r.options->dataDir, Orvane::App::DefaultDataDir());
    EXPECT_DOUBLE_EQ(*r.options->seconds, 2.5);
}

// Each bad command line exits with 2 and says plainly what is wrong, in its first line.
TEST(AppOptions, BadCommandLinesExitWithTwoAndAPlainMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each message is searched for in the first line of the output, so a row may give just a part
    // of it: the last two only require that the option is named. Numbers that break a rule, such
    // as -1 or 1.5 frames, get the message about the range, while "12x" is quoted back as not a
    // number. The row "--frames=-1" shows that the form with an equals sign reaches the same
    // check.
    const std::vector<Case> cases = {
        {{"--frames", "-1"}, "--frames must be a whole number of 0 or more"},
        {{"--script", "a", "--console"}, "--script and --console exclude each other: give one of them"},
        {{"--script", ""}, "--script must name a file, not be empty"},
        {{"--screenshot", ""}, "--screenshot must name a file, not be empty"},
        {{"--screenshot", "a.png", "--headless"},
         "--screenshot and --headless exclude each other: a picture needs the window"},
        {{"--frames=-1"}, "--frames must be a whole number of 0 or more"},
        {{"--frames", "1.5"}, "--frames must be a whole number of 0 or more"},
        {{"--frames", "99999999999999999999"}, "--frames must be a whole number of 0 or more"},
        {{"--frames", "abc"}, "--frames: \"abc\" is not a number"},
        {{"--frames", "12x"}, "--frames: \"12x\" is not a number"},
        {{"--seconds", "abc"}, "--seconds: \"abc\" is not a number"},
        {{"--seconds", "-0.5"}, "--seconds must be a finite number of 0 or more"},
        {{"--seconds", "nan"}, "--seconds must be a finite number of 0 or more"},
        {{"--seconds", "inf"}, "--seconds must be a finite number of 0 or more"},
        {{"--seed", "-1"}, "--seed must be a whole number from 0 to 4294967295"},
        {{"--seed", "4294967296"}, "--seed must be a whole number from 0 to 4294967295"},
        {{"--seed", "x"}, "--seed: \"x\" is not a number"},
        {{"--frames", "3", "--seconds", "1"}, "--frames and --seconds exclude each other: give one of them"},
        {{"--data-dir", ""}, "--data-dir must name a folder, not be empty"},
        {{"--data-dir"}, "--data-dir"},
        {{"--bogus"}, "--bogus"},
    };
    for (const Case& c : cases) {
        // The trace shows two arguments at most, so the row with --frames and --seconds appears as
        // "--frames 3".
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        const auto r = ParseAppOptions(c.args);
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.exitCode, 2);
        // Without a line break, find returns npos and substr takes the whole message.
        const std::string first = r.message.substr(0, r.message.find('\n'));
        EXPECT_TRUE(first.starts_with("orvane: ")) << first;
        EXPECT_NE(first.find(c.message), std::string::npos) << first;
        // The limit includes the 8 characters of "orvane: ", which leaves at most 91 for the text.
        EXPECT_LT(first.size(), 100u) << first;
    }
}

TEST(AppOptions, TheSeedTakesTheWholeUnsignedRange) {
    // These are the two ends of the range; 4294967296, one more, is refused in the table above.
    for (const auto& [text, seed] : {std::pair{"0", 0u}, std::pair{"4294967295", 4294967295u}}) {
        const auto r = ParseAppOptions({"--seed", text});
        ASSERT_TRUE(r.options) << text;
        EXPECT_EQ(r.options->seed, seed);
        // A seed of 0 counts as given too, so the flag cannot be derived from the value.
        EXPECT_TRUE(r.options->seedGiven);
    }
}

TEST(AppOptions, HelpExitsWithZero) {
    const auto r = ParseAppOptions({"--help"});
    EXPECT_FALSE(r.options);
    // Help leaves `options` empty but is no failure, so a caller must look at `options`, not at
    // the exit code, to know whether to go on.
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--help", "--data-dir", "--frames", "--seconds", "--seed"})
        EXPECT_NE(r.message.find(option), std::string::npos) << option;
}
