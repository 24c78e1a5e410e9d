#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Orvane::Features::Analytics {

// One argument of a parameter template, typed so that numbers are written without boxing: a text, an
// integer (plain digits), a double or a float (fixed decimals by the placeholder's "F<k>", the
// shortest text when it has none).
class AnalyticsArg {
public:
    enum class Kind : uint8_t { Text, Integer, Double, Single };

    AnalyticsArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
    AnalyticsArg(const char* text) : kind_(Kind::Text), text_(text) {}
    AnalyticsArg(const std::string& text) : kind_(Kind::Text), text_(text) {}
    template <std::integral T>
    AnalyticsArg(T value) : kind_(Kind::Integer), integer_(static_cast<int64_t>(value)) {}
    AnalyticsArg(double value) : kind_(Kind::Double), real_(value) {}
    AnalyticsArg(float value) : kind_(Kind::Single), single_(value) {}
    // A float written in its shortest text whatever the placeholder's format.
    static AnalyticsArg Shortest(float value) {
        AnalyticsArg arg(value);
        arg.ignoreFormat_ = true;
        return arg;
    }

    Kind kind() const { return kind_; }
    std::string_view text() const { return text_; }
    int64_t integer() const { return integer_; }
    double real() const { return real_; }
    float single() const { return single_; }
    bool ignoresFormat() const { return ignoreFormat_; }

private:
    Kind kind_;
    std::string_view text_;
    int64_t integer_ = 0;
    double real_ = 0.0;
    float single_ = 0.0f;
    bool ignoreFormat_ = false;
};

// Appends `text` as the inside of a JSON string: quotes, backslashes and control characters escaped,
// so that designer or outside text can never break the object it goes into.
void AppendJsonEscaped(std::string& out, std::string_view text);

// How a placeholder without a format ("{3}") is treated.
enum class BareIndex : uint8_t { Substitute, CopyUnchanged };

// Writes a composite format text: "{{" -> "{", "}}" -> "}", "{n:fmt}" -> argument n. Texts are
// JSON-escaped (every template puts its placeholders inside JSON strings). An index without an argument
// writes nothing. A placeholder that is not "n" or "n:fmt" with a whole number n is copied unchanged.
void AppendTemplate(std::string& out, std::string_view format, std::span<const AnalyticsArg> args,
                    BareIndex bareIndex = BareIndex::Substitute);

std::string FormatTemplate(std::string_view format, std::span<const AnalyticsArg> args);

}  // namespace Orvane::Features::Analytics
