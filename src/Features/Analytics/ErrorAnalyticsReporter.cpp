#include "Features/Analytics/ErrorAnalyticsReporter.h"

#include <cstdio>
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
    reporting = false;
}

void ErrorAnalyticsReporter::OnEnable() {
    previous_ = Engine::Log::SetSink(this);
    listening_ = true;
}

void ErrorAnalyticsReporter::OnDisable() {
    if (!listening_)
        return;
    Engine::Log::SetSink(previous_);
    listening_ = false;
}

void ErrorAnalyticsReporter::Write(Engine::LogLevel level, std::string_view line) {
    if (previous_ != nullptr) {
        previous_->Write(level, line);
    } else {
        // The engine's own sink cannot be reached while this one is installed; write as it does.
        static constexpr const char* prefixes[] = {"", "[warning] ", "[error] "};
        std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<int>(level)], static_cast<int>(line.size()),
                     line.data());
    }
    // The engine's log carries no stack traces.
    if (Engine::IsMainThread())
        HandleLog(line, {}, level);
}

}  // namespace Orvane::Features::Analytics
