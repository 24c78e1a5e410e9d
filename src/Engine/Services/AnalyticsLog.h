#pragma once

#include <string>
#include <string_view>

namespace Orvane::Engine {

// The journal of the local analytics services: "analytics.jsonl" in the persistent data directory, one
// JSON object per line. Each line goes to the OS in one append write as it is logged, so a crash of
// the game loses no line that was logged, and a frame waits for no more than that write. Main thread only.
class AnalyticsLog {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";

    AnalyticsLog() = delete;

    // Appends `json` (one JSON object without a line break) and a line feed. A file that cannot be
    // opened or written is logged as an error (once until it works again). A line the OS did not take
    // whole waits in the writer's buffer (up to FileWriter::BufferSize bytes with the lines after it)
    // and goes out first with the next line that can be written; what does not fit is dropped.
    static void Append(std::string_view json);
    // The current UTC time as ISO-8601 with milliseconds: "2025-03-01T08:05:09.250Z".
    static std::string TimeStamp();
    // Closes the file; the next line opens it again (in the data directory of that moment).
    static void Close();
};

}  // namespace Orvane::Engine
