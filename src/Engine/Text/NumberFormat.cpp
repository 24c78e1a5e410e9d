#include "Engine/Text/NumberFormat.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace Orvane::Engine::NumberFormat {
namespace {

constexpr int kMaxPrecision = 99;
// A double has at most 309 integer digits; fixed output adds the point and up to 100 decimals.
constexpr int kBufferSize = 512;

// A non-negative decimal 0.d1 d2 ... dn x 10^point. Leading zeros are allowed until Normalize; count 0
// is zero.
struct Decimal {
    char digits[kBufferSize];
    int count = 0;
    int point = 0;

    void Normalize() {
        int lead = 0;
        while (lead < count && digits[lead] == '0')
            ++lead;
        if (lead > 0) {
            std::memmove(digits, digits + lead, static_cast<size_t>(count - lead));
            count -= lead;
            point -= lead;
        }
        while (count > 0 && digits[count - 1] == '0')
            --count;
        if (count == 0)
            point = 0;
    }

    void Increment() {
        for (int i = count - 1; i >= 0; --i) {
            if (digits[i] != '9') {
                ++digits[i];
                return;
            }
            digits[i] = '0';
        }
        std::memmove(digits + 1, digits, static_cast<size_t>(count));
        digits[0] = '1';
        ++count;
        ++point;
    }
};

// Reads to_chars output ("1.25e-01" or "0.125") into a decimal, keeping every digit.
void Parse(const char* first, const char* last, Decimal& out) {
    out.count = 0;
    out.point = -1;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p == '.') {
            out.point = out.count;
        } else {
            out.digits[out.count++] = *p;
        }
    }
    if (out.point < 0)
        out.point = out.count;
    if (p != last) {
        int exponent = 0;
        ++p;
        if (*p == '+')
            ++p;
        std::from_chars(p, last, exponent);
        out.point = 1 + exponent;  // scientific output has one digit before the point
    }
}

// Is `value` (finite, positive) exactly halfway between two multiples of 10^-decimals?
// With value = m * 2^e, m odd, that is 2 * value * 10^decimals being an odd integer.
bool IsHalfway(double value, int decimals) {
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    uint64_t mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    const int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    exponent += zeros;
    if (decimals >= 0)
        return exponent == -(decimals + 1);
    // Rounding to a multiple of 10^s: the odd part must also hold 5^s.
    const int s = -decimals;
    if (exponent != s - 1 || s > 22)
        return false;  // 5^23 exceeds any 53-bit mantissa
    uint64_t five = 1;
    for (int i = 0; i < s; ++i)
        five *= 5;
    return mantissa % five == 0;
}

enum class Mode { Significant, Decimals };

std::to_chars_result Print(char* buffer, double value, Mode mode, int precision) {
    return mode == Mode::Significant
               ? std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::scientific, precision)
               : std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::fixed, precision);
}

// Rounds `value` (finite, non-negative) to `n` significant digits or to `n` decimals, halves away from
// zero. to_chars rounds exact halves to even, so one extra digit is printed and the last step is ours.
void Round(double value, Mode mode, int n, Decimal& out) {
    char buffer[kBufferSize];
    const int extra = mode == Mode::Significant ? n : n + 1;  // precision that prints one guard digit
    auto printed = Print(buffer, value, mode, extra);
    Parse(buffer, printed.ptr, out);
    const char guard = out.digits[--out.count];
    // Place of the last kept digit: the rounding unit is 10^-(count - point).
    const int decimals = out.count - out.point;
    if (guard > '5' || (guard == '5' && value != 0 && IsHalfway(value, decimals))) {
        out.Increment();
    } else if (guard == '5') {
        // Printed guard 5 that is not an exact half: the true remainder may lie either side of it.
        printed = Print(buffer, value, mode, extra - 1);
        Parse(buffer, printed.ptr, out);
    }
    out.Normalize();
}

void Shortest(double value, Decimal& out) {
    char buffer[kBufferSize];
    const auto printed = std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::scientific);
    Parse(buffer, printed.ptr, out);
    out.Normalize();
}

void Shortest(float value, Decimal& out) {
    char buffer[kBufferSize];
    const auto printed = std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::scientific);
    Parse(buffer, printed.ptr, out);
    out.Normalize();
}

void CheckPrecision(int precision, int least) {
    if (precision < least || precision > kMaxPrecision)
        throw std::invalid_argument("number format precision out of range");
}

bool AppendNonFinite(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

void AppendSign(std::string& out, bool negative, const Decimal& d) {
    if (negative && d.count > 0)
        out += '-';
}

// Digit at the place 10^(point - 1 - index), zero outside the stored digits.
char DigitAt(const Decimal& d, int index) {
    return index >= 0 && index < d.count ? d.digits[index] : '0';
}

void AppendIntegerPart(std::string& out, const Decimal& d, int minDigits) {
    const int integerDigits = d.count > 0 && d.point > 0 ? d.point : 0;
    for (int i = integerDigits; i < minDigits; ++i)
        out += '0';
    for (int i = 0; i < integerDigits; ++i)
        out += DigitAt(d, i);
}

// General layout of a rounded decimal; `threshold` is the exponent from which exponent form is used.
void AppendGeneralLayout(std::string& out, bool negative, const Decimal& d, int threshold) {
    if (d.count == 0) {
        out += '0';
        return;
    }
    AppendSign(out, negative, d);
    if (d.point > threshold || d.point < -3) {
        out += d.digits[0];
        if (d.count > 1) {
            out += '.';
            out.append(d.digits + 1, static_cast<size_t>(d.count - 1));
        }
        const int exponent = d.point - 1;
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            out += '0';
        char buffer[8];
        const auto printed = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
        out.append(buffer, printed.ptr);
        return;
    }
    AppendIntegerPart(out, d, 1);
    if (d.count > d.point) {
        out += '.';
        for (int i = d.point < 0 ? d.point : 0; i < 0; ++i)
            out += '0';
        for (int i = d.point > 0 ? d.point : 0; i < d.count; ++i)
            out += d.digits[i];
    }
}

template <class T>
void AppendGeneralImpl(std::string& out, T value, int digits, int shortestThreshold) {
    CheckPrecision(digits, 0);
    if (AppendNonFinite(out, value))
        return;
    Decimal d;
    if (digits == 0) {
        Shortest(std::fabs(value), d);
        AppendGeneralLayout(out, std::signbit(value), d, shortestThreshold);
    } else {
        Round(std::fabs(static_cast<double>(value)), Mode::Significant, digits, d);
        AppendGeneralLayout(out, std::signbit(value), d, digits);
    }
}

}  // namespace

void AppendGeneral(std::string& out, double value, int digits) {
    AppendGeneralImpl(out, value, digits, 15);
}

void AppendGeneral(std::string& out, float value, int digits) {
    AppendGeneralImpl(out, value, digits, 7);
}

void AppendFixed(std::string& out, double value, int decimals) {
    CheckPrecision(decimals, 0);
    if (AppendNonFinite(out, value))
        return;
    Decimal d;
    Round(std::fabs(value), Mode::Decimals, decimals, d);
    AppendSign(out, std::signbit(value), d);
    AppendIntegerPart(out, d, 1);
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i)
            out += DigitAt(d, d.point + i);
    }
}

void AppendCustom(std::string& out, double value, std::string_view pattern, int significantDigits) {
    CheckPrecision(significantDigits, 1);
    const size_t dot = pattern.find('.');
    const std::string_view integerPattern = pattern.substr(0, dot);
    const std::string_view fractionPattern = dot == std::string_view::npos ? "" : pattern.substr(dot + 1);
    if (pattern.find_first_not_of("#0.") != std::string_view::npos ||
        fractionPattern.find('.') != std::string_view::npos || fractionPattern.size() > kMaxPrecision)
        throw std::invalid_argument("unsupported custom number pattern");
    const size_t firstZero = integerPattern.find('0');
    const int minInteger =
        firstZero == std::string_view::npos ? 0 : static_cast<int>(integerPattern.size() - firstZero);
    const size_t lastZero = fractionPattern.rfind('0');
    const int minFraction = lastZero == std::string_view::npos ? 0 : static_cast<int>(lastZero + 1);
    const int maxFraction = static_cast<int>(fractionPattern.size());

    if (AppendNonFinite(out, value))
        return;
    Decimal d;
    Round(std::fabs(value), Mode::Significant, significantDigits, d);
    // The pattern rounds the already rounded decimal digits, so a decimal half is a half.
    const int keep = d.point + maxFraction;
    if (keep < d.count) {
        const bool up = keep >= 0 && d.digits[keep] >= '5';
        if (keep <= 0) {
            d.count = 0;
            d.point = -maxFraction + 1;
            if (up)
                d.digits[d.count++] = '1';
        } else {
            d.count = keep;
            if (up)
                d.Increment();
        }
        d.Normalize();
    }
    AppendSign(out, std::signbit(value), d);
    AppendIntegerPart(out, d, minInteger);
    int fraction = maxFraction;
    while (fraction > minFraction && DigitAt(d, d.point + fraction - 1) == '0')
        --fraction;
    if (fraction > 0) {
        out += '.';
        for (int i = 0; i < fraction; ++i)
            out += DigitAt(d, d.point + i);
    }
}

}  // namespace Orvane::Engine::NumberFormat
