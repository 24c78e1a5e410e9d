#include "Engine/Services/AnalyticsLog.h"
#include "Engine/Runtime/Runtime.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <utility>

#include "Engine/Clock.h"
#include "Engine/Files.h"
#include "Engine/Log.h"

namespace Orvane::Engine {
namespace {

struct State {
    FileWriter file;
    std::string directory;  // of the open file
    std::string line;       // reused, so that steady logging does not allocate per line
    bool failing = false;   // an error has been logged and nothing has been written since
};

// The current game's journal.
State& S() {
    return Runtime::Slot<State>();
}

void Fail(State& s, std::string_view what) {
    // Set first: the error line may come back here through a listener that reports errors.
    const bool logged = std::exchange(s.failing, true);
    if (!logged)
        Log::Error(what);
}

// Opens the journal of the current data directory, reopening when the directory changed.
bool Open(State& s) {
    try {
        const Files& files = Files::Persistent();
        if (s.file.IsOpen() && files.Directory() == s.directory)
            return true;
        AnalyticsLog::Close();
        s.file = files.OpenAppend(AnalyticsLog::FileName);
        s.directory = files.Directory();
        return true;
    } catch (const std::exception& error) {
        Fail(s, fmt::format("Analytics journal unavailable: {}", error.what()));
        return false;
    }
}

}  // namespace

void AnalyticsLog::Append(std::string_view json) {
    State& s = S();
    if (!Open(s))
        return;
    s.line.assign(json);
    s.line += '\n';
    // Each line is flushed at once, so the writer hands it to the OS in one append write. After a
    // short write (a full disk) the writer keeps the rest of the line and the next flush finishes it
    // first, so no torn line is left behind once the disk has room again.
    try {
        s.file.Write(s.line);
        s.file.Flush();
    } catch (const std::exception& error) {
        Fail(s, fmt::format("Analytics journal cannot be written: {}", error.what()));
        return;
    }
    s.failing = false;
}

std::string AnalyticsLog::TimeStamp() {
    return ToIsoString(Clock::UtcNow());
}

void AnalyticsLog::Close() {
    State& s = S();
    s.directory.clear();
    try {
        s.file.Close();
    } catch (const std::exception& error) {
        Fail(s, fmt::format("Analytics journal cannot be closed: {}", error.what()));
    }
}

}  // namespace Orvane::Engine
