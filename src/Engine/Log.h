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

// Sees every line after the sink has written it, on the thread that logged it.
class ILogListener {
public:
    virtual ~ILogListener() = default;
    virtual void OnLogLine(LogLevel level, std::string_view line) = 0;
};

namespace Log {
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Write(LogLevel level, std::string_view line);

// Installs a sink (nullptr restores the default) and returns the previous one.
// The sink must outlive its installation; lines may arrive from worker threads.
ILogSink* SetSink(ILogSink* sink);
// The default sink writes lines of this level and above (all of them unless set); an installed sink and
// the listeners see every line.
void SetDefaultSinkLevel(LogLevel minimum);

// Listeners are called one at a time, in the order they were added. Lines logged from inside a
// listener's callback go to the sink only, never to a listener, so a listener that logs can neither
// recurse nor deadlock. A callback may add and remove listeners (a listener removed during a line
// is not called for it, one added is called from the next line on), but must not wait for another
// thread that logs. Adding a listener twice does nothing.
void AddListener(ILogListener* listener);
// Once this returns, no call into the listener is running on another thread or will start.
// Removing a listener that is not added does nothing.
void RemoveListener(ILogListener* listener);
}  // namespace Log

}  // namespace Orvane::Engine
