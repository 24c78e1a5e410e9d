/*
 * Turns numbers into short suffixed text, snaps figures to round steps and writes durations. The
 * compact forms share one path: a common head finishes the special cases, the decimal exponent
 * picks a thousands group, and the quotient is appended after a remembered start position. A
 * quotient that rounds up to 1000 is cut back to that position and rewritten as 1 of the next
 * group. The time strings share one buffer per thread, so each call overwrites the text of the one
 * before it.
 */
#include "Core/Utils/FloatExtension.h"

#include <cmath>
#include <type_traits>

#include "Engine/Log.h"

namespace Orvane::Core {

using Engine::PooledTextBuilder;
using Engine::TextBuilder;

namespace {

// Powers of ten as the compiler rounds the literals, so 1e23 counts as 10^23.
constexpr double kPowersOfTen[] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16,
    1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33,
    1e34, 1e35, 1e36, 1e37, 1e38, 1e39, 1e40, 1e41, 1e42, 1e43, 1e44, 1e45, 1e46, 1e47, 1e48, 1e49, 1e50,
    1e51, 1e52, 1e53, 1e54, 1e55, 1e56, 1e57, 1e58, 1e59, 1e60, 1e61, 1e62, 1e63, 1e64, 1e65, 1e66};
// Last index of kPowersOfTen; FloorLog10 clamps to it so that its table reads stay in range.
constexpr int kMaxExponent = 66;
constexpr double kPastLastSuffix = 1e66;

// One divisor per suffix in FloatExtension::digits, so the two must keep the same length and
// order.
constexpr double kGroupsDouble[] = {1e0,  1e3,  1e6,  1e9,  1e12, 1e15, 1e18, 1e21, 1e24, 1e27, 1e30,
                                    1e33, 1e36, 1e39, 1e42, 1e45, 1e48, 1e51, 1e54, 1e57, 1e60, 1e63};
constexpr float kGroupsFloat[] = {1e0f,  1e3f,  1e6f,  1e9f,  1e12f, 1e15f, 1e18f,
                                  1e21f, 1e24f, 1e27f, 1e30f, 1e33f, 1e36f};  // a float stops below 10^39

// Keeps the division in the type of the value and gives the significant digits to print for it.
template <class T>
struct Precision;
template <>
struct Precision<float> {
    static constexpr int general = 7;
    static float Group(int g) { return kGroupsFloat[g]; }
};
template <>
struct Precision<double> {
    static constexpr int general = 15;
    static double Group(int g) { return kGroupsDouble[g]; }
};

// The integer part of log10(val) for 1 <= val < 10^67, exact at the powers themselves.
int FloorLog10(double val) {
    // log10 can round across an integer, so this is only a first guess that the loops correct. For
    // a value just below 1000 whose logarithm rounds to 3, the second loop steps back to 2.
    int e = static_cast<int>(std::log10(val));
    if (e > kMaxExponent)
        e = kMaxExponent;
    while (e < kMaxExponent && val >= kPowersOfTen[e + 1])
        ++e;
    while (e > 0 && val < kPowersOfTen[e])
        --e;
    return e;
}

// Did rounding lift a quotient below 1000 to 1000 ("1000", "1000.0" or "1E+03")?
bool ReachedThousand(std::string_view text) {
    // The exponent form has a single digit before the "E", so the digit count below would miss it.
    if (text.find("E+") != std::string_view::npos)
        return true;
    size_t integerDigits = 0;
    while (integerDigits < text.size() && text[integerDigits] >= '0' && text[integerDigits] <= '9')
        ++integerDigits;
    return integerDigits >= 4;
}

// Past the suffix table the number is shown in exponent form with three digits.
void AppendPastTable(TextBuilder& b, double val) {
    b.AppendGeneral(val, 3);
}

void LogPastTable(double val) {
    PooledTextBuilder line = Engine::RentTextBuilder();
    line->AppendGeneral(val);
    Engine::Log::Error(line.View());
}

// A quotient that rounded up to 1000 of group g is 1 of the next group.
void AppendCarried(TextBuilder& b, double val, int g) {
    // A double just under 1e66 sits in group 21, the last suffix, and has no next group to carry
    // into.
    if (g + 1 < static_cast<int>(FloatExtension::digits.size())) {
        b.Append('1').Append(FloatExtension::digits[g + 1]);
    } else {
        AppendPastTable(b, val);
    }
}

// The shared head of the compact forms; false when the value is fully written.
template <class T>
bool AppendCompactHead(TextBuilder& b, T val, int lowDigits, void (*self)(TextBuilder&, T)) {
    // NaN must be caught first: it fails every comparison below and would reach FloorLog10.
    if (std::isnan(val)) {
        b.AppendGeneral(val);
        return false;
    }
    if (val == 0) {
        b.Append('0');
        return false;
    }
    // The sign is written once and the whole form then runs on the magnitude, so -1234 follows the
    // path of 1234. The caller must stop on false, or the number would be written twice.
    if (val < 0) {
        b.Append('-');
        self(b, -val);
        return false;
    }
    // FloorLog10 needs at least 1, so fractions end here without a suffix.
    if (val < 1) {
        b.AppendGeneral(val, lowDigits);
        return false;
    }
    // Infinity also ends here, which keeps it away from the integer cast in FloorLog10.
    if (static_cast<double>(val) >= kPastLastSuffix) {
        LogPastTable(val);
        AppendPastTable(b, val);
        return false;
    }
    return true;
}

// Text form: general format of the quotient, cut to 3 or 4 characters.
template <class T>
void AppendCut(TextBuilder& b, T val) {
    if (!AppendCompactHead<T>(b, val, 2, &AppendCut<T>))
        return;
    const int e = FloorLog10(val);
    const int g = e / 3;
    // The builder may already hold a minus sign, so the check and the cuts below count from here.
    const size_t start = b.Size();
    b.AppendGeneral(static_cast<T>(val / Precision<T>::Group(g)), Precision<T>::general);
    if (ReachedThousand(b.View().substr(start))) {
        b.Truncate(start);
        AppendCarried(b, val, g);
        return;
    }
    // With three integer digits, three characters drop the point and the decimals; otherwise the
    // point takes the fourth. 123456 gives "123.456" and then "123K", 12345 gives "12.345" and
    // then "12.3K".
    b.Truncate(start + (e % 3 == 2 ? 3 : 4));
    b.Append(FloatExtension::digits[g]);
}

// Builder form: whole numbers below 1000, then two, one or no decimals by the digits before the point.
template <class T>
void AppendRounded(TextBuilder& b, T val) {
    if (!AppendCompactHead<T>(b, val, 2, &AppendRounded<T>))
        return;
    const int e = FloorLog10(val);
    const int g = e / 3;
    static constexpr std::string_view kPatterns[] = {"##0.##", "##0.#", "##0"};
    // The remainder e % 3 is the number of integer digits in the quotient minus one. 12345 has e =
    // 4, so 12.345 takes "##0.#" and becomes "12.3K".
    const std::string_view pattern = e <= 2 ? "0" : kPatterns[e % 3];
    const size_t start = b.Size();
    b.AppendCustom(static_cast<T>(val / Precision<T>::Group(g)), pattern);
    // 999990 is 999.99 in group 1, which "##0" rounds to "1000"; it is rewritten as "1M".
    if (ReachedThousand(b.View().substr(start))) {
        b.Truncate(start);
        AppendCarried(b, val, g);
        return;
    }
    b.Append(FloatExtension::digits[g]);
}

void AppendNice(TextBuilder& b, float val) {
    if (!AppendCompactHead<float>(b, val, 1, &AppendNice))
        return;
    const int e = FloorLog10(val);
    const int g = e / 3;
    const size_t start = b.Size();
    // Below 1000 the value is rounded to a whole number, so 999.6 becomes "1000" and is carried to
    // "1K".
    if (e <= 2) {
        b.AppendFixed(val, 0);
    } else {
        // Three digits turn 999.9 into "1E+03", which the check below also carries.
        b.AppendGeneral(val / Precision<float>::Group(g), 3);
    }
    if (ReachedThousand(b.View().substr(start))) {
        b.Truncate(start);
        AppendCarried(b, val, g);
        return;
    }
    b.Append(FloatExtension::digits[g]);
}

template <class T>
std::string ToText(T val, void (*append)(TextBuilder&, T)) {
    PooledTextBuilder b = Engine::RentTextBuilder();
    append(*b, val);
    // The text is copied out while the handle still holds the builder, so the result does not
    // depend on the pool.
    return std::string(b.View());
}

template <class T>
PooledTextBuilder ToBuilder(T val, bool withNestedBuffer) {
    PooledTextBuilder b = Engine::RentTextBuilder();
    AppendRounded(*b, val);
    if (!withNestedBuffer)
        b.ReturnNow();
    return b;
}

// Halves to the even neighbour, whatever the floating-point rounding mode.
template <class T>
T RoundHalfEven(T x) {
    const T down = std::floor(x);
    const T rest = x - down;
    if (rest > T(0.5))
        return down + 1;
    if (rest < T(0.5))
        return down;
    // On an exact half the even neighbour wins: 2.5 gives 2 and 3.5 gives 4. Because of the floor,
    // -2.5 compares -3 and -2 and gives -2.
    return std::fmod(down, T(2)) == 0 ? down : down + 1;
}

// Divisors of the unit by leading digit 1 to 9; the step is unit / divisor.
using Divisors = int[10];
// A larger divisor means a finer step. For 1300 the unit is 1000, so the step is 50 here, 100 in
// kNormal and 200 in kStrong, giving 1300, 1300 and 1200. Entry 0 only pads the index, as the lead
// is at least 1.
constexpr Divisors kEasy = {0, 20, 10, 10, 10, 5, 5, 5, 5, 5};
constexpr Divisors kNormal = {0, 10, 10, 2, 2, 2, 1, 1, 1, 1};
constexpr Divisors kStrong = {0, 5, 2, 2, 2, 1, 1, 1, 1, 1};

template <class T>
T Circle(T val, const Divisors& divisors) {
    if (!std::isfinite(val) || val == 0)
        return val;
    // Rounding the magnitude keeps the results symmetric around zero.
    if (val < 0)
        return -Circle(-val, divisors);
    if (val < 1)
        return RoundHalfEven(val);  // lead 0: step 1
    int p = static_cast<int>(std::log10(val));
    T unit = std::pow(T(10), static_cast<T>(p));
    // log10 may land a hair off at the powers of ten; keep the lead a digit from 1 to 9.
    if (val / unit >= T(10))
        unit = std::pow(T(10), static_cast<T>(++p));
    if (val / unit < T(1))
        unit = std::pow(T(10), static_cast<T>(--p));
    const int lead = static_cast<int>(val / unit);
    const T step = unit / static_cast<T>(divisors[lead]);
    // With kNormal, 3300 has lead 3 and step 1000 / 2 = 500; 6.6 rounds to 7, which gives 3500.
    return step * RoundHalfEven(val / step);
}

// The per-thread buffer of the time strings.
TextBuilder& TimeText() {
    thread_local TextBuilder text(32);
    text.Clear();
    return text;
}

constexpr int64_t kSecondsPerDay = 86400;

}  // namespace

std::string FloatExtension::Format(float val) {
    return ToText(val, &AppendCut<float>);
}
std::string FloatExtension::Format(double val) {
    return ToText(val, &AppendCut<double>);
}
PooledTextBuilder FloatExtension::Format(float val, bool withNestedBuffer) {
    return ToBuilder(val, withNestedBuffer);
}
PooledTextBuilder FloatExtension::Format(double val, bool withNestedBuffer) {
    return ToBuilder(val, withNestedBuffer);
}
std::string FloatExtension::NiceNumber(float val) {
    return ToText(val, &AppendNice);
}

PooledTextBuilder FloatExtension::Wrap(std::string_view str) {
    PooledTextBuilder b = Engine::RentTextBuilder();
    b->Append(str);
    return b;
}

float FloatExtension::CircleNumberEasy(float val) {
    return Circle(val, kEasy);
}
double FloatExtension::CircleNumberEasy(double val) {
    return Circle(val, kEasy);
}
float FloatExtension::CircleNumber(float val) {
    return Circle(val, kNormal);
}
double FloatExtension::CircleNumber(double val) {
    return Circle(val, kNormal);
}
float FloatExtension::CircleNumberStrong(float val) {
    return Circle(val, kStrong);
}
double FloatExtension::CircleNumberStrong(double val) {
    return Circle(val, kStrong);
}

float FloatExtension::MakeItCute(float val) {
    // fmod of an infinity is NaN, so non-finite values are returned as they came.
    if (!std::isfinite(val))
        return val;
    // fmod keeps the sign of its first argument, so this drops to a multiple of ten toward zero:
    // 47 gives 40 and -47 gives -40.
    return val - std::fmod(val, 10.0f);
}

double FloatExtension::MakeItCute(double val) {
    if (!std::isfinite(val))
        return val;
    if (val < 0)
        return -MakeItCute(-val);
    if (val < 10)
        return std::round(val * 1.1) * 0.5;
    // Nearest multiple of five, with ties going to the even multiple: 47 gives 45, and 12.5 gives
    // 10. From 1000 upward the value is unchanged.
    if (val < 1000)
        return RoundHalfEven(val / 5) * 5;
    return val;
}

int64_t FloatExtension::TotalSeconds(Engine::DateTime dateTime) {
    return (dateTime.ticks - Engine::DateTime::UnixEpochTicks) / Engine::DateTime::TicksPerSecond;
}

int64_t FloatExtension::TotalSeconds(Engine::DateTime dateTime, int64_t seconds, int64_t days) {
    return seconds + days * kSecondsPerDay + TotalSeconds(dateTime);
}

double FloatExtension::TotalMilliseconds(Engine::DateTime dateTime, bool, bool) {
    // The division is done on integers, so any part of a millisecond is dropped before the
    // conversion to double.
    return static_cast<double>((dateTime.ticks - Engine::DateTime::UnixEpochTicks) /
                               Engine::DateTime::TicksPerMillisecond);
}

std::string_view FloatExtension::TimeString(int64_t newRef) {
    TextBuilder& b = TimeText();
    const int64_t d = newRef / kSecondsPerDay;
    const int64_t h = newRef % kSecondsPerDay / 3600;
    const int64_t m = newRef / 60 % 60;
    const int64_t s = newRef % 60;
    // The largest nonzero unit picks the form, and smaller units beyond the second are dropped:
    // 90061 gives "1 d 1 h" and 3725 gives "1 h 2 m".
    if (d != 0) {
        b.AppendInt(d).Append(" d ").AppendInt(h).Append(" h");
    } else if (h != 0) {
        b.AppendInt(h).Append(" h");
        if (m > 0)
            b.Append(' ').AppendInt(m).Append(" m");
    } else if (m != 0) {
        b.AppendInt(m).Append(" m ").AppendInt(s).Append(" s");
    } else {
        b.AppendInt(s).Append(" s");
    }
    return b.View();
}

std::string_view FloatExtension::TimeString(double val) {
    TextBuilder& b = TimeText();
    // Rounds up, so 0.2 still shows "1 s". Seconds are not split into larger units: 90.5 gives "91
    // s".
    b.AppendGeneral(std::ceil(val)).Append(" s");
    return b.View();
}

std::string_view FloatExtension::TimeStringS(int64_t newRef) {
    TextBuilder& b = TimeText();
    // Whole days are dropped, so 90061 shows as "01:01:01". Minutes and seconds can come straight
    // from newRef because a day is a whole number of hours.
    const int64_t t = newRef % kSecondsPerDay;
    const int64_t m = newRef / 60 % 60;
    const int64_t s = newRef % 60;
    // Tens and units are written separately to keep the leading zero; the hour part is left out
    // when it is 0.
    if (t / 3600 != 0)
        b.AppendInt(t / 36000).AppendInt(t / 3600 % 10).Append(':');
    b.AppendInt(m / 10).AppendInt(m % 10).Append(':').AppendInt(s / 10).AppendInt(s % 10);
    return b.View();
}

}  // namespace Orvane::Core
