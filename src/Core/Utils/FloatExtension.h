#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Clock.h"
#include "Engine/Text/TextBuilderPool.h"

namespace Orvane::Core {

// Numbers to short display text, round figures for balance formulas, and durations and clock strings.
// Number texts use the invariant "." as decimal separator.
class FloatExtension {
public:
    // Thousands suffixes by the number of whole thousands groups.
    static constexpr std::array<std::string_view, 22> digits{"",   "K",  "M",  "B",  "T",  "aa", "bb", "cc",
                                                             "dd", "ee", "ff", "gg", "hh", "ii", "jj", "kk",
                                                             "ll", "mm", "nn", "oo", "pp", "qq"};

    // Compact text with cut digits: 1234 -> "1.23K", 1999 -> "1.99K", 0.123 -> "0.12".
    static std::string Format(float val);
    static std::string Format(double val);
    // Compact text with rounded digits (1999 -> "2K") in a pooled builder. With withNestedBuffer the
    // caller owns the builder until it disposes the handle; without, the builder is already back in the
    // pool and its text is valid only until the next rent on this thread.
    static Engine::PooledTextBuilder Format(float val, bool withNestedBuffer);
    static Engine::PooledTextBuilder Format(double val, bool withNestedBuffer);
    // Integers take the float forms, as whole-number amounts always have.
    template <std::integral T>
    static std::string Format(T val) {
        return Format(static_cast<float>(val));
    }
    template <std::integral T>
    static Engine::PooledTextBuilder Format(T val, bool withNestedBuffer) {
        return Format(static_cast<float>(val), withNestedBuffer);
    }

    // Compact text with three significant digits: 12.6 -> "13", 1234 -> "1.23K".
    static std::string NiceNumber(float val);

    // A pooled builder holding `str`, for callers that pass text where a builder is expected.
    static Engine::PooledTextBuilder Wrap(std::string_view str);

    // Round figures for prices and damage: the step shrinks with the leading digit.
    static float CircleNumberEasy(float val);
    static double CircleNumberEasy(double val);
    static float CircleNumber(float val);
    static double CircleNumber(double val);
    static float CircleNumberStrong(float val);
    static double CircleNumberStrong(double val);
    static float MakeItCute(float val);
    static double MakeItCute(double val);

    // Whole seconds from 1970-01-01 00:00:00 UTC, truncated toward zero.
    static int64_t TotalSeconds(Engine::DateTime dateTime);
    // seconds + days * 86400 + TotalSeconds(dateTime): the debug day and second offsets.
    static int64_t TotalSeconds(Engine::DateTime dateTime, int64_t seconds, int64_t days);
    // Whole milliseconds from 1970-01-01 00:00:00 UTC. The flags change nothing yet.
    static double TotalMilliseconds(Engine::DateTime dateTime, bool withCheat = false,
                                    bool withEventRewind = false);

    // Durations ("1 d 1 h", "2 m 5 s") and clock strings ("01:02:05", "02:05"). The text lives in a
    // buffer of the calling thread and is valid until the next time string on that thread.
    static std::string_view TimeString(int64_t newRef);
    static std::string_view TimeString(double val);
    template <std::integral T>
    static std::string_view TimeString(T newRef) {
        return TimeString(static_cast<int64_t>(newRef));
    }
    static std::string_view TimeStringS(int64_t newRef);
};

}  // namespace Orvane::Core
