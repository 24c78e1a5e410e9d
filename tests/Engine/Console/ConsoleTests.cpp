#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Console/Console.h"
#include "Engine/Files.h"
#include "Support/TempDirectory.h"

using Orvane::Engine::Console;
using Orvane::Engine::ConsoleScript;

namespace {

// A console with one variable, printing into `printed`.
struct ConsoleFixture {
    Console console;
    std::vector<std::string> printed;
    std::string speed = "1";

    ConsoleFixture() {
        console.SetOutput([this](std::string_view block) { printed.emplace_back(block); });
        console.AddVariable(
            "speed", {[this] { return speed; },
                      [this](const std::string& value) {
                          if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos)
                              throw Orvane::Engine::ConsoleError("speed takes a whole number");
                          speed = value;
                      }});
    }
};

// Runs the script frame by frame, one second a frame, until it stops; the frames it took.
int64_t RunToEnd(ConsoleScript& script, Console& console) {
    int64_t frame = 0;
    while (script.Update(console, frame, static_cast<double>(frame)) && frame < 1000)
        ++frame;
    return frame;
}

}  // namespace

// Each script either runs through or stops at the line that is wrong, named with its number.
TEST(Console, ScriptsRunOrStopAtTheLineThatIsWrong) {
    struct Case {
        std::string text;
        std::string failure;  // empty when the script passes
        std::string speed = "1";
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"# a comment\n\n   \nset speed 4\nprint var speed\nexpect speed = 4\n", "", "4"},
        {"print var speed\n  expect   = 1  \n", ""},
        {"set speed 2\r\nprint var speed\r\nexpect = 2\r\n", "", "2"},
        {"set speed 3\nfly away\nset speed 9\n", "s.txt:2: unknown command 'fly'", "3"},
        {"print var speed\nexpect = 2\n",
         "s.txt:2: expected '= 2' in the last printed block, which reads 'speed = 1'"},
        {"expect anything\n", "s.txt:1: expected 'anything' in the last printed block, which reads ''"},
        {"frames\n", "s.txt:1: 'frames' takes 1 argument, not 0"},
        {"frames -1\n", "s.txt:1: frames takes a whole number from 0 to 2147483647, not '-1'"},
        {"frames 2x\n", "s.txt:1: frames takes a whole number from 0 to 2147483647, not '2x'"},
        {"wait nan\n", "s.txt:1: wait takes a number of seconds of 0 or more, not 'nan'"},
        {"wait 1 2\n", "s.txt:1: 'wait' takes 1 argument, not 2"},
        {"set speed\n", "s.txt:1: 'set' takes 2 arguments, not 1"},
        {"set speed fast\n", "s.txt:1: speed takes a whole number"},
        {"set height 3\n", "s.txt:1: unknown variable 'height'"},
        {"print var height\n", "s.txt:1: unknown variable 'height'"},
        {"print\n", "s.txt:1: unknown command 'print' (the commands that start with it: 'print var')"},
        {"print thing\n", "s.txt:1: unknown command 'print' (the commands that start with it: 'print var')"},
        {"frames 9223372036854775807\n",
         "s.txt:1: frames takes a whole number from 0 to 2147483647, not '9223372036854775807'"},
        {"expect\n", "s.txt:1: 'expect' takes at least 1 argument"},
        {"quit\nfly\n", ""},
        {"quit now\n", "s.txt:1: 'quit' takes 0 arguments, not 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ConsoleFixture f;
        ConsoleScript script = ConsoleScript::FromText("s.txt", c.text);
        RunToEnd(script, f.console);
        EXPECT_EQ(script.Failure().value_or(""), c.failure);
        EXPECT_EQ(f.speed, c.speed);
    }
}

TEST(Console, FramesAndWaitHoldTheNextLineBack) {
    ConsoleFixture f;
    ConsoleScript script = ConsoleScript::FromText("s", "frames 3\nset speed 2\nwait 2.5\nset speed 3\n");
    EXPECT_TRUE(script.Update(f.console, 10, 0.0));
    EXPECT_TRUE(script.Update(f.console, 12, 0.0));
    EXPECT_EQ(f.speed, "1");
    EXPECT_TRUE(script.Update(f.console, 13, 0.0));  // three frames on: the next line runs, then waits
    EXPECT_EQ(f.speed, "2");
    EXPECT_TRUE(script.Update(f.console, 14, 2.4));
    EXPECT_EQ(f.speed, "2");
    EXPECT_FALSE(script.Update(f.console, 15, 2.5));
    EXPECT_EQ(f.speed, "3");
}

// The longest wait a line may ask for holds the script at any frame; requests added up stop at the
// largest count instead of wrapping round.
TEST(Console, TheLongestWaitsHoldTheScriptWithoutOverflowing) {
    ConsoleFixture f;
    ConsoleScript script = ConsoleScript::FromText("s", "frames 2147483647\nset speed 2\n");
    EXPECT_TRUE(script.Update(f.console, std::numeric_limits<int64_t>::max() - 10, 0.0));
    EXPECT_TRUE(script.Update(f.console, std::numeric_limits<int64_t>::max() - 1, 0.0));
    EXPECT_EQ(f.speed, "1");

    f.console.RequestFrames(std::numeric_limits<int64_t>::max());
    f.console.RequestFrames(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(f.console.TakeRequest().frames, std::numeric_limits<int64_t>::max());
}

// help lists every command registered, built-in or added, each with its usage on one line.
TEST(Console, HelpListsEveryCommandWithItsUsage) {
    ConsoleFixture f;
    f.console.AddCommand("print things", "[A] [B]: prints its words", 0, 2,
                         [](Console&, const Console::Arguments&) {});
    f.console.Execute("help");
    EXPECT_EQ(f.console.LastPrinted(),
              "commands:\n"
              "  expect TEXT: fails unless the last printed block contains TEXT\n"
              "  frames N: lets N frames pass before the next line\n"
              "  help: lists every command with its arguments\n"
              "  print things [A] [B]: prints its words\n"
              "  print var NAME: prints a debug variable\n"
              "  quit: ends the game after this line\n"
              "  set VARIABLE VALUE: sets a debug variable\n"
              "  wait SECONDS: lets SECONDS of game time pass before the next line");
    f.console.RemoveCommand("print things");
    f.console.Execute("help");
    EXPECT_EQ(f.console.LastPrinted().find("print things"), std::string::npos);
}

// A feature's command is found by its words, the longest name first, and hears the rest of the line.
TEST(Console, FeaturesAddCommandsThatTakeTheRestOfTheLine) {
    ConsoleFixture f;
    std::vector<std::string> heard;
    f.console.AddCommand("print things", "[A] [B]: prints its words", 0, 2,
                         [&](Console& c, const Console::Arguments& a) {
                             heard.push_back(a.rest);
                             c.Print("things: " + a.rest);
                         });
    f.console.AddCommand("print", ": prints all", 0, 0,
                         [](Console& c, const Console::Arguments&) { c.Print("all"); });
    f.console.Execute("  print   things  a   b ");
    f.console.Execute("print");
    EXPECT_EQ(heard, std::vector<std::string>{"a   b"});
    EXPECT_EQ(f.printed, (std::vector<std::string>{"things: a   b", "all"}));
    EXPECT_THROW(f.console.Execute("print things a b c"), Orvane::Engine::ConsoleError);
    EXPECT_EQ(f.console.LastPrinted(), "all");

    f.console.RemoveCommand("print things");
    f.console.RemoveCommand("print things");  // gone already
    EXPECT_FALSE(f.console.HasCommand("print things"));
    EXPECT_THROW(f.console.Execute("print things"), Orvane::Engine::ConsoleError)
        << "now 'print' with one word";
}

// Script files are outside input: only a regular file of limited size is read.
TEST(Console, ScriptFilesAreReadOnlyAsRegularFilesOfLimitedSize) {
    const Orvane::Tests::TempDirectory dir;
    const Orvane::Engine::Files files(dir.Path().string());
    files.WriteAllBytes("big.txt", std::vector<std::uint8_t>((std::size_t{1} << 20) + 1, '#'));
    EXPECT_THROW(ConsoleScript::FromFile(files.FullPath("big.txt")), Orvane::Engine::FileError);
    EXPECT_THROW(ConsoleScript::FromFile(dir.Path().string()), Orvane::Engine::FileError);
    EXPECT_THROW(ConsoleScript::FromFile(files.FullPath("missing.txt")), Orvane::Engine::FileError);
    const std::string text = "set speed 5";
    files.WriteAllBytes("ok.txt", std::vector<std::uint8_t>(text.begin(), text.end()));
    ConsoleFixture f;
    ConsoleScript script = ConsoleScript::FromFile(files.FullPath("ok.txt"));
    RunToEnd(script, f.console);
    EXPECT_EQ(f.speed, "5");
}

namespace {

// The two ends of a pipe, closed when the test is over.
struct Pipe {
    int ends[2] = {-1, -1};
    Pipe() { EXPECT_EQ(::pipe(ends), 0); }
    ~Pipe() {
        CloseWriter();
        ::close(ends[0]);
    }
    void Write(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t n = ::write(ends[1], text.data(), text.size());
            ASSERT_GT(n, 0);
            text.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    void CloseWriter() {
        if (ends[1] >= 0)
            ::close(ends[1]);
        ends[1] = -1;
    }
};

}  // namespace

// Standard input as the console reads it: lines as they come, the last one without its line end, and a
// wait that a stop request ends even when no line comes.
TEST(Console, ADescriptorGivesItsLinesAndAStopEndsTheWait) {
    {
        Pipe pipe;
        pipe.Write("set speed 4\r\n\nset speed 7");
        pipe.CloseWriter();
        ConsoleFixture f;
        ConsoleScript script = ConsoleScript::FromDescriptor("stdin", pipe.ends[0], [] { return false; });
        RunToEnd(script, f.console);
        EXPECT_EQ(script.Failure(), std::nullopt);
        EXPECT_EQ(f.speed, "7");
    }
    Pipe pipe;
    pipe.Write("set speed 3\n");
    ConsoleFixture f;
    // The stop comes once the line there is has run; the writer stays open, so only the stop ends it.
    ConsoleScript script =
        ConsoleScript::FromDescriptor("stdin", pipe.ends[0], [&] { return f.speed == "3"; });
    EXPECT_FALSE(script.Update(f.console, 0, 0.0));
    EXPECT_EQ(f.speed, "3");
    EXPECT_EQ(script.Failure(), std::nullopt);
}

// A line longer than a script may be is refused once that length has come, before the line ends.
TEST(Console, ADescriptorLineLongerThanAScriptMayBeIsRefused) {
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "with its line end" : "still coming");
        Pipe pipe;
        std::thread writer([&] {
            pipe.Write("set speed 2\n");
            pipe.Write(std::string((std::size_t{1} << 20) + 1, '#'));
            if (ended)
                pipe.Write("\nset speed 9\n");
        });
        ConsoleFixture f;
        ConsoleScript script = ConsoleScript::FromDescriptor("stdin", pipe.ends[0], [] { return false; });
        EXPECT_FALSE(script.Update(f.console, 0, 0.0));
        writer.join();
        EXPECT_EQ(script.Failure(), "stdin:2: the line is longer than 1 MiB");
        EXPECT_EQ(f.speed, "2");
    }
}

// A coordinate is judged after the cut to float: a double that is finite may not be as a float.
TEST(Console, CoordinatesMustStayFiniteAsFloats) {
    EXPECT_FLOAT_EQ(Orvane::Engine::ReadCoordinate("-2.5"), -2.5f);
    EXPECT_FLOAT_EQ(Orvane::Engine::ReadCoordinate("3e38"), 3e38f);
    for (const char* word : {"1e300", "-1e39", "inf", "nan", "1x", ""}) {
        SCOPED_TRACE(word);
        EXPECT_THROW(Orvane::Engine::ReadCoordinate(word), Orvane::Engine::ConsoleError);
    }
}
