/*
 * Turns the command line into a complete set of options, or into an exit code and a message when
 * the program should not run. CLI11 splits the arguments and writes the help; the numeric options
 * come out of it as text and go through ReadWhole and ReadSeconds, which throw BadValue with a
 * finished sentence. ParseAppOptions catches both its own errors and CLI11's and gives them one
 * form.
 */
#include "AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include <fmt/format.h>

#include "Engine/Text/Printable.h"

namespace Orvane::App {

namespace {

// A bad value, said plainly: what the option takes, or that the text is no number at all.
struct BadValue {
    std::string message;
};

// Succeeds only when the number takes up the whole text, so "5s" fails although from_chars reads
// the 5. The error code counts too: for an empty text the pointer already equals the end.
bool ParsesWhole(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ptr == end && ec == std::errc{};
}

std::string NotANumber(std::string_view option, const std::string& text) {
    return fmt::format("{}: \"{}\" is not a number", option, Engine::Printable(text));
}

// A whole number from 0 to `max`; `range` says so when the text is a number outside it.
int64_t ReadWhole(std::string_view option, const std::string& text, int64_t max, const std::string& range) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ptr == end && ec == std::errc{} && value >= 0 && value <= max)
        return value;
    // What is left is to pick the message. An integer too large for int64_t and anything that
    // reads as a double get the range message: "-1" and "2.5" are numbers, just not allowed ones.
    // "12x" fails both tests and is reported as no number.
    double number = 0.0;
    if ((ptr == end && ec == std::errc::result_out_of_range) || ParsesWhole(text, number))
        throw BadValue{range};
    throw BadValue{NotANumber(option, text)};
}

double ReadSeconds(const std::string& text) {
    double value = 0.0;
    if (!ParsesWhole(text, value))
        throw BadValue{NotANumber("--seconds", text)};
    // from_chars also reads "inf" and "nan", so they get this far. The comparison alone would let
    // NaN through, as NaN < 0.0 is false.
    if (!std::isfinite(value) || value < 0.0)
        throw BadValue{"--seconds must be a finite number of 0 or more"};
    return value;
}

}  // namespace

std::string DefaultDataDir() {
    // A variable set to an empty string counts as unset; otherwise the path would become "/orvane"
    // at the root of the file system.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/orvane";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/orvane";
    }
    return "orvane-data";
}

ParseResult ParseAppOptions(const std::vector<std::string>& args) {
    AppOptions options;
    std::string frames;
    std::string seconds;
    std::string seed;

    CLI::App app{"Orvane: a city run by gangs", "orvane"};
    app.add_flag("--headless", options.headless, "Run without a window");
    auto* dataDirOpt = app.add_option("--data-dir", options.dataDir,
                                      "Folder for the save file and preferences (default: "
                                      "$XDG_DATA_HOME/orvane, else ~/.local/share/orvane)")
                           ->type_name("DIR");
    // Read as text and checked below, so that a bad value gets a plain message.
    auto* framesOpt =
        app.add_option("--frames", frames, "Run this many frames, then quit (not with --seconds)")
            ->type_name("N");
    auto* secondsOpt = app.add_option("--seconds", seconds,
                                      "Run this many seconds of game time, then quit (not with --frames)")
                           ->type_name("S");
    app.add_flag("--fast", options.fast, "Fixed time step without waiting for real time");
    auto* seedOpt =
        app.add_option("--seed", seed, "Seed of the random source, 0 to 4294967295")->type_name("N");

    auto* scriptOpt =
        app.add_option("--script", options.script, "Run the debug console lines of FILE, then quit")
            ->type_name("FILE");
    auto* consoleOpt =
        app.add_flag("--console", options.console, "Read debug console lines from standard input");
    auto* screenshotOpt =
        app.add_option("--screenshot", options.screenshot,
                       "When the run ends (after --frames N, say), write the window's picture to FILE as PNG")
            ->type_name("FILE");
    app.add_flag("--verbose", options.verbose,
                 "Print every log line on stderr, not only warnings and errors");

    // CLI11 wants the arguments in reverse order when given as a vector.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    ParseResult result;
    // A refusal returns with options still empty, which is how the caller knows to stop.
    const auto refuse = [&](const std::string& message) {
        result.exitCode = 2;
        result.message = "orvane: " + message + "\nRun with --help for the options.";
        return result;
    };
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to stand first. The exit code
        // stays 0.
        result.message = app.help();
        return result;
    } catch (const CLI::ParseError& e) {
        return refuse(e.what());
    }
    try {
        // count() tells whether an option was given at all, which the bound string cannot:
        // --script "" and no --script both leave it empty. The first check that fails decides the
        // message.
        if (framesOpt->count() > 0 && secondsOpt->count() > 0)
            throw BadValue{"--frames and --seconds exclude each other: give one of them"};
        if (scriptOpt->count() > 0 && consoleOpt->count() > 0)
            throw BadValue{"--script and --console exclude each other: give one of them"};
        if (scriptOpt->count() > 0 && options.script.empty())
            throw BadValue{"--script must name a file, not be empty"};
        if (screenshotOpt->count() > 0 && options.screenshot.empty())
            throw BadValue{"--screenshot must name a file, not be empty"};
        if (screenshotOpt->count() > 0 && options.headless)
            throw BadValue{"--screenshot and --headless exclude each other: a picture needs the window"};
        if (dataDirOpt->count() > 0 && options.dataDir.empty())
            throw BadValue{"--data-dir must name a folder, not be empty"};
        if (framesOpt->count() > 0)
            options.frames = ReadWhole("--frames", frames, std::numeric_limits<int64_t>::max(),
                                       "--frames must be a whole number of 0 or more");
        if (secondsOpt->count() > 0)
            options.seconds = ReadSeconds(seconds);
        if (seedOpt->count() > 0) {
            // The limit is the largest uint32_t, so the cast loses nothing. seedGiven keeps --seed
            // 0 apart from no seed, as both leave seed at 0.
            options.seed = static_cast<uint32_t>(
                ReadWhole("--seed", seed, 4294967295, "--seed must be a whole number from 0 to 4294967295"));
            options.seedGiven = true;
        }
    } catch (const BadValue& bad) {
        return refuse(bad.message);
    }
    // An empty folder given by hand was refused above, so empty here means the option is missing.
    if (options.dataDir.empty())
        options.dataDir = DefaultDataDir();
    result.options = options;
    return result;
}

}  // namespace Orvane::App
