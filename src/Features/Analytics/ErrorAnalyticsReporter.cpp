/*
 * Passes logged errors to the event analytics service, grouped by the top of their stack trace.
 * OnEnable and OnDisable add and remove the log listener; OnLogLine forwards to HandleLog, which
 * filters and sends. An error logged during a send on the same thread stops at the per-thread
 * flag.
 */
#include "Features/Analytics/ErrorAnalyticsReporter.h"

#include <string>

#include "Engine/MainThread.h"
#include "Engine/Services/EventAnalyticsService.h"

namespace Orvane::Features::Analytics {
namespace {

// A report that logs an error itself must not be reported again.
thread_local bool reporting = false;

std::string GroupOf(std::string_view stackTrace) {
    std::string group;
    int lines = 0;
    size_t start = 0;
    // Blank lines do not count towards the 8. Without a further line feed, end becomes the size
    // and start moves past it, which ends the loop.
    while (start <= stackTrace.size() && lines < 8) {
        size_t end = stackTrace.find('\n', start);
        if (end == std::string_view::npos)
            end = stackTrace.size();
        std::string_view line = stackTrace.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty()) {
            if (lines > 0)
                group += '\n';
            group.append(line);
            ++lines;
        }
        start = end + 1;
    }
    return group;
}

}  // namespace

void ErrorAnalyticsReporter::HandleLog(std::string_view message, std::string_view stackTrace,
                                       Engine::LogLevel level) {
    if (level != Engine::LogLevel::Error || reporting)
        return;
    if (message.starts_with("[Authentication]") &&
        stackTrace.find(AuthenticationNamespace) != std::string_view::npos)
        return;
    reporting = true;
    try {
        Engine::Services::EventAnalytics().ReportError(GroupOf(stackTrace), message);
    } catch (...) {
    }
    // Reached even after a throw, since everything is caught above; a flag left set would silence
    // this thread's later errors.
    reporting = false;
}

void ErrorAnalyticsReporter::OnEnable() {
    Engine::Log::AddListener(this);
}

void ErrorAnalyticsReporter::OnDisable() {
    Engine::Log::RemoveListener(this);
}

void ErrorAnalyticsReporter::OnLogLine(Engine::LogLevel level, std::string_view line) {
    // The engine's log carries no stack traces.
    if (Engine::IsMainThread())
        HandleLog(line, {}, level);
}

}  // namespace Orvane::Features::Analytics
