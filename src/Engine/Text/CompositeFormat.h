#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Text/TextBuilder.h"

namespace Orvane::Engine {

// A composite format text that cannot be written: an index without an argument, a brace without its
// partner, a placeholder that is not "{n}" or "{n:format}", a number format we do not write.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// One argument of a composite format, held by value or by view so that nothing is boxed. A text is
// viewed, not copied: it must outlive the call.
class FormatArg {
public:
    enum class Kind : uint8_t { Text, Integer, Double, Single, Bool };

    FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const char* text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}
    FormatArg(bool value) : kind_(Kind::Bool), integer_(value ? 1 : 0) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
        : kind_(Kind::Integer), integer_(static_cast<int64_t>(value)) {}
    FormatArg(double value) : kind_(Kind::Double), real_(value) {}
    FormatArg(float value) : kind_(Kind::Single), single_(value) {}

    Kind kind() const { return kind_; }
    std::string_view text() const { return text_; }
    int64_t integer() const { return integer_; }
    double real() const { return real_; }
    float single() const { return single_; }

private:
    Kind kind_;
    std::string_view text_;
    int64_t integer_ = 0;
    double real_ = 0.0;
    float single_ = 0.0f;
};

// Appends `format` with "{{" written as "{", "}}" as "}" and "{n}" or "{n:format}" as argument n.
// Numbers take "F<k>", "G<k>" or a digit pattern of '0', '#' and one '.' ("0", "##0.##"), as
// NumberFormat writes them; without a format an integer is plain digits and a double or a float its
// shortest text. Booleans read True and False; a text ignores the format. Throws FormatError for a bad
// format, leaving `out` as it was. Nothing allocates once `out` has the capacity.
void AppendFormat(TextBuilder& out, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
TextBuilder& AppendFormat(TextBuilder& out, std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        AppendFormat(out, format, std::span<const FormatArg>());
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        AppendFormat(out, format, std::span<const FormatArg>(list));
    }
    return out;
}

// The formatted text as a new string, for texts built once (a log line, an error message).
std::string FormatText(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatText(format, std::span<const FormatArg>());
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatText(format, std::span<const FormatArg>(list));
    }
}

}  // namespace Orvane::Engine
