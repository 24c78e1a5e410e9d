#pragma once

#include <string_view>

namespace Orvane::Engine {

enum class LogLevel { Info, Warning, Error };

// Where log lines go. The default sink writes to stderr; tests install a capturing sink.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

namespace Log {
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Write(LogLevel level, std::string_view line);

// Installs a sink (nullptr restores the default) and returns the previous one.
// The sink must outlive its installation; lines may arrive from worker threads.
ILogSink* SetSink(ILogSink* sink);
}  // namespace Log

}  // namespace Orvane::Engine
