/*
 * Supplies wall-clock and monotonic time through replaceable clocks, converts ticks to and from
 * calendar dates, and measures elapsed time. Utc() and Monotonic() load an atomic override at each
 * call and fall back to the system clock when it is null. Stopwatch reads through Monotonic(), so
 * an installed manual clock drives it too. Year, month and day are worked out from a count of days
 * since 1970, with one function for each direction.
 */
#include "Engine/Clock.h"

#include <atomic>
#include <chrono>

#include <fmt/format.h>

namespace Orvane::Engine {
namespace {

// Days from 1970-01-01 to a civil date, and back (proleptic Gregorian).
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years begin in March here, which puts the leap day last, so the days before any month do not
    // depend on the year being a leap year.
    y -= m <= 2;
    // Rounds down for negative years as well, which keeps yoe within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the shifted year is 1969: era 4, yoe 369, doy 306, doe 135080, and 4 * 146097
    // + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

constexpr Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    return Civil{static_cast<int>(yoe + era * 400 + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

Civil CivilOf(DateTime t) {
    // Division truncates towards zero, so a time before 1970 that is not midnight needs one day
    // less. One tick before the epoch gives 0 - 1 = -1, which is 1969-12-31.
    const int64_t days = (t.ticks - DateTime::UnixEpochTicks) / DateTime::TicksPerDay -
                         ((t.ticks - DateTime::UnixEpochTicks) % DateTime::TicksPerDay < 0 ? 1 : 0);
    return CivilFromDays(days);
}

class SystemUtcClock final : public IUtcClock {
public:
    DateTime UtcNow() const override {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        const auto ticks =
            std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since);
        return DateTime{DateTime::UnixEpochTicks + ticks.count()};
    }
};

class SystemMonotonicClock final : public IMonotonicClock {
public:
    int64_t Nanoseconds() const override {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

const SystemUtcClock g_systemUtc;
const SystemMonotonicClock g_systemMonotonic;
std::atomic<const IUtcClock*> g_utc{nullptr};
std::atomic<const IMonotonicClock*> g_monotonic{nullptr};

}  // namespace

std::string ToIsoString(DateTime time) {
    const int64_t millis = time.ticks / DateTime::TicksPerMillisecond % 1000;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", time.Year(), time.Month(), time.Day(),
                       time.Hour(), time.Minute(), time.Second(), millis);
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    const int64_t days = DaysFromCivil(year, month, day);
    const int64_t seconds = days * 86'400 + hour * 3600 + minute * 60 + second;
    return DateTime{UnixEpochTicks + seconds * TicksPerSecond + millisecond * TicksPerMillisecond};
}

int DateTime::Year() const {
    return CivilOf(*this).year;
}
int DateTime::Month() const {
    return CivilOf(*this).month;
}
int DateTime::Day() const {
    return CivilOf(*this).day;
}

namespace Clock {

const IUtcClock& Utc() {
    const IUtcClock* clock = g_utc.load(std::memory_order_acquire);
    return clock ? *clock : g_systemUtc;
}

const IMonotonicClock& Monotonic() {
    const IMonotonicClock* clock = g_monotonic.load(std::memory_order_acquire);
    return clock ? *clock : g_systemMonotonic;
}

const IUtcClock* SetUtc(const IUtcClock* clock) {
    // The pointer is kept without ownership: an installed clock has to outlive its use. The
    // returned value can be passed back in to undo the change.
    return g_utc.exchange(clock, std::memory_order_acq_rel);
}

const IMonotonicClock* SetMonotonic(const IMonotonicClock* clock) {
    return g_monotonic.exchange(clock, std::memory_order_acq_rel);
}

}  // namespace Clock

void Stopwatch::Start() {
    // A second Start keeps the first starting time; a Start after Stop adds to what was already
    // accumulated.
    if (!running_) {
        startedAt_ = Clock::Monotonic().Nanoseconds();
        running_ = true;
    }
}

void Stopwatch::Stop() {
    if (running_) {
        // Start and Stop have to read the same clock, since a difference means something only
        // between readings with one origin.
        accumulated_ += Clock::Monotonic().Nanoseconds() - startedAt_;
        running_ = false;
    }
}

void Stopwatch::Reset() {
    accumulated_ = 0;
    running_ = false;
}

int64_t Stopwatch::ElapsedNanoseconds() const {
    return accumulated_ + (running_ ? Clock::Monotonic().Nanoseconds() - startedAt_ : 0);
}

}  // namespace Orvane::Engine
