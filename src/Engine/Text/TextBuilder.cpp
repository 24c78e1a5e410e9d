/*
 * Appends numbers straight into the builder's own string, leaving rounding and layout of real
 * numbers to NumberFormat.
 */
#include "Engine/Text/TextBuilder.h"

#include <charconv>

#include "Engine/Text/NumberFormat.h"

namespace Orvane::Engine {

TextBuilder& TextBuilder::AppendInt(int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion always fits.
    char buffer[24];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, printed.ptr);
    return *this;
}

TextBuilder& TextBuilder::AppendGeneral(double value, int digits) {
    NumberFormat::AppendGeneral(text_, value, digits);
    return *this;
}

TextBuilder& TextBuilder::AppendGeneral(float value, int digits) {
    NumberFormat::AppendGeneral(text_, value, digits);
    return *this;
}

TextBuilder& TextBuilder::AppendFixed(double value, int decimals) {
    NumberFormat::AppendFixed(text_, value, decimals);
    return *this;
}

TextBuilder& TextBuilder::AppendCustom(double value, std::string_view pattern) {
    NumberFormat::AppendCustom(text_, value, pattern, 15);
    return *this;
}

TextBuilder& TextBuilder::AppendCustom(float value, std::string_view pattern) {
    // Seven digits hide the tail that widening exposes: 0.1f becomes 0.10000000149 as a double,
    // but rounds back to 0.1 before the pattern applies.
    NumberFormat::AppendCustom(text_, value, pattern, 7);
    return *this;
}

}  // namespace Orvane::Engine
