#include "Engine/Services/AnalyticsLog.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <string>

#include "Engine/Clock.h"
#include "Engine/Files.h"
#include "Engine/Log.h"

namespace Orvane::Engine {
namespace {

struct State {
    int fd = -1;
    std::string path;
    std::string line;      // reused, so that steady logging does not allocate per line
    bool failing = false;  // an error has been logged and nothing has been written since
};

State& S() {
    static State state;
    return state;
}

void Fail(State& s, const std::string& what) {
    if (!s.failing)
        Log::Error(what);
    s.failing = true;
}

// Opens the journal of the current data directory, reopening when the directory changed.
bool Open(State& s) {
    std::string path;
    try {
        path = Files::Persistent().FullPath(AnalyticsLog::FileName);
    } catch (const std::exception& error) {
        Fail(s, fmt::format("Analytics journal unavailable: {}", error.what()));
        return false;
    }
    if (s.fd >= 0 && path == s.path)
        return true;
    AnalyticsLog::Close();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail(s, fmt::format("Analytics journal {} cannot be opened: {}", path, std::strerror(errno)));
        return false;
    }
    s.fd = fd;
    s.path = std::move(path);
    return true;
}

}  // namespace

void AnalyticsLog::Append(std::string_view json) {
    State& s = S();
    if (!Open(s))
        return;
    s.line.assign(json);
    s.line += '\n';
    // O_APPEND puts the whole line at the end in one step; a short write (a full disk) is finished
    // or reported, never left as a torn line without saying so.
    const char* data = s.line.data();
    size_t left = s.line.size();
    while (left > 0) {
        const ssize_t written = ::write(s.fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            Fail(s, fmt::format("Analytics journal {} cannot be written: {}", s.path, std::strerror(errno)));
            return;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    s.failing = false;
}

std::string AnalyticsLog::TimeStamp() {
    const DateTime now = Clock::UtcNow();
    const int64_t millis = now.ticks / 10000 % 1000;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", now.Year(), now.Month(), now.Day(),
                       now.Hour(), now.Minute(), now.Second(), millis);
}

void AnalyticsLog::Close() {
    State& s = S();
    if (s.fd >= 0)
        ::close(s.fd);
    s.fd = -1;
    s.path.clear();
}

}  // namespace Orvane::Engine
