#include "AppOptions.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace Orvane::App {

std::string DefaultDataDir() {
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
    int64_t frames = 0;
    double seconds = 0.0;
    int64_t seed = 0;

    CLI::App app{"Orvane: a city run by gangs", "orvane"};
    app.add_flag("--headless", options.headless, "Run without a window");
    app.add_option("--data-dir", options.dataDir, "Folder for the save file and preferences");
    auto* framesOpt =
        app.add_option("--frames", frames, "Run this many frames, then quit")->check(CLI::NonNegativeNumber);
    auto* secondsOpt = app.add_option("--seconds", seconds, "Run this many seconds of game time, then quit")
                           ->check(CLI::NonNegativeNumber);
    app.add_flag("--fast", options.fast, "Fixed time step without waiting for real time");
    auto* seedOpt = app.add_option("--seed", seed, "Seed of the random source")
                        ->check(CLI::Range(int64_t{0}, int64_t{4294967295}));
    framesOpt->excludes(secondsOpt);

    // CLI11 wants the arguments in reverse order when given as a vector.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    ParseResult result;
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        result.message = app.help();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message = std::string("orvane: ") + e.what() + "\nRun with --help for the options.";
        return result;
    }
    if (framesOpt->count() > 0)
        options.frames = frames;
    if (secondsOpt->count() > 0)
        options.seconds = seconds;
    if (seedOpt->count() > 0) {
        options.seed = static_cast<uint32_t>(seed);
        options.seedGiven = true;
    }
    if (options.dataDir.empty())
        options.dataDir = DefaultDataDir();
    result.options = options;
    return result;
}

}  // namespace Orvane::App
