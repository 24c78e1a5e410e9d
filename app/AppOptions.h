#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::App {

struct AppOptions {
    bool headless = false;
    std::string dataDir;  // the per-user data folder unless given
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    bool fast = false;  // fixed step, no waiting for real time
    uint32_t seed = 0;
    bool seedGiven = false;
    std::string script;      // debug console lines to run, one a line; empty for none
    bool console = false;    // the same lines read from standard input
    std::string screenshot;  // a PNG of the window's last frame, written when the run ends; empty for none
    bool verbose = false;    // every log line on stderr, not only warnings and errors
};

struct ParseResult {
    std::optional<AppOptions> options;  // empty when the program should exit
    int exitCode = 0;                   // 0 after --help, 2 on a bad command line
    std::string message;                // what to print (help on stdout, errors on stderr)
};

ParseResult ParseAppOptions(const std::vector<std::string>& args);

// $XDG_DATA_HOME/orvane, else ~/.local/share/orvane, else ./orvane-data.
std::string DefaultDataDir();

}  // namespace Orvane::App
