#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Orvane::Engine {

// A UTC instant in 100-nanosecond ticks since 0001-01-01 00:00 UTC (proleptic Gregorian calendar).
struct DateTime {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
    // Ticks of 1970-01-01 00:00 UTC.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    int64_t ticks = 0;

    static constexpr DateTime FromUnixSeconds(double seconds) {
        return DateTime{UnixEpochTicks + static_cast<int64_t>(seconds * static_cast<double>(TicksPerSecond))};
    }
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);

    // Calendar fields of the instant.
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / (3600 * TicksPerSecond) % 24); }
    int Minute() const { return static_cast<int>(ticks / (60 * TicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    // Midnight of the same UTC day.
    DateTime Date() const { return DateTime{ticks - ticks % TicksPerDay}; }

    DateTime AddSeconds(double seconds) const {
        return DateTime{ticks + static_cast<int64_t>(seconds * static_cast<double>(TicksPerSecond))};
    }
    friend constexpr auto operator<=>(DateTime, DateTime) = default;
};

// ISO-8601 with milliseconds: "2025-03-01T08:05:09.250Z".
std::string ToIsoString(DateTime time);

class IUtcClock {
public:
    virtual ~IUtcClock() = default;
    virtual DateTime UtcNow() const = 0;
};

// Monotonic time in nanoseconds from an arbitrary origin.
class IMonotonicClock {
public:
    virtual ~IMonotonicClock() = default;
    virtual int64_t Nanoseconds() const = 0;
};

// A clock that only moves when told to: tests and deterministic headless runs.
class ManualUtcClock final : public IUtcClock {
public:
    explicit ManualUtcClock(DateTime start = DateTime::FromCivil(2026, 1, 1)) : now_(start) {}
    DateTime UtcNow() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void AdvanceSeconds(double seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};

class ManualMonotonicClock final : public IMonotonicClock {
public:
    int64_t Nanoseconds() const override { return nanoseconds_; }
    void AdvanceSeconds(double seconds) { nanoseconds_ += static_cast<int64_t>(seconds * 1e9); }

private:
    int64_t nanoseconds_ = 0;
};

namespace Clock {
// The process-wide clocks; the system clocks unless replaced. Main thread only for the setters.
const IUtcClock& Utc();
const IMonotonicClock& Monotonic();
inline DateTime UtcNow() {
    return Utc().UtcNow();
}
// Install a clock (nullptr restores the system clock); returns the previous override or nullptr.
const IUtcClock* SetUtc(const IUtcClock* clock);
const IMonotonicClock* SetMonotonic(const IMonotonicClock* clock);
}  // namespace Clock

// Measures elapsed time on the process-wide monotonic clock.
class Stopwatch {
public:
    static Stopwatch StartNew() {
        Stopwatch watch;
        watch.Start();
        return watch;
    }
    void Start();
    void Stop();
    void Reset();
    void Restart() {
        Reset();
        Start();
    }
    bool IsRunning() const { return running_; }
    double ElapsedSeconds() const { return static_cast<double>(ElapsedNanoseconds()) * 1e-9; }
    double ElapsedMilliseconds() const { return static_cast<double>(ElapsedNanoseconds()) * 1e-6; }
    int64_t ElapsedNanoseconds() const;

private:
    int64_t accumulated_ = 0;
    int64_t startedAt_ = 0;
    bool running_ = false;
};

}  // namespace Orvane::Engine
