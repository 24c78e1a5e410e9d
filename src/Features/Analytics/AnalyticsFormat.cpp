/*
 * Turns a template and its typed arguments into the parameter text of an event. AppendTemplate
 * scans the template once from left to right, copies plain characters, folds doubled braces and
 * hands each valid placeholder to AppendArg, which writes by the argument's kind. Output is
 * appended, so text already in the string stays. Argument text is not scanned again, so braces
 * inside it are not taken for placeholders.
 */
#include "Features/Analytics/AnalyticsFormat.h"

#include <charconv>
#include <optional>

#include "Engine/Text/NumberFormat.h"

namespace Orvane::Features::Analytics {
namespace {

// 24 characters hold the longest value, the 20 of -9223372036854775808. The conversion writes no
// terminator, hence the end pointer.
void AppendInteger(std::string& out, int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// The decimals of an "F<k>" format; nothing for any other format.
std::optional<int> FixedDecimals(std::string_view format) {
    if (format.empty() || (format[0] != 'F' && format[0] != 'f'))
        return std::nullopt;
    if (format.size() == 1)
        return 2;  // a bare "F" means two decimals in the number formats the templates were written for
    int decimals = 0;
    const auto result = std::from_chars(format.data() + 1, format.data() + format.size(), decimals);
    // The number must fill the rest of the format: "F3" gives 3, while "F3x" stops early and
    // "F100" is above 99, so both fall back to the shortest text.
    if (result.ec != std::errc() || result.ptr != format.data() + format.size() || decimals > 99)
        return std::nullopt;
    return decimals;
}

void AppendArg(std::string& out, const AnalyticsArg& arg, std::string_view format) {
    // An empty format makes FixedDecimals return nothing, which selects the shortest text below.
    if (arg.ignoresFormat())
        format = {};
    switch (arg.kind()) {
        case AnalyticsArg::Kind::Text:
            AppendJsonEscaped(out, arg.text());
            return;
        case AnalyticsArg::Kind::Integer:
            AppendInteger(out, arg.integer());
            return;
        case AnalyticsArg::Kind::Double:
            if (const auto decimals = FixedDecimals(format))
                Engine::NumberFormat::AppendFixed(out, arg.real(), *decimals);
            else
                Engine::NumberFormat::AppendGeneral(out, arg.real(), 0);
            return;
        // The general form gets the float itself: widened to a double, 0.1f would have the
        // shortest text 0.10000000149011612.
        case AnalyticsArg::Kind::Single:
            if (const auto decimals = FixedDecimals(format))
                Engine::NumberFormat::AppendFixed(out, static_cast<double>(arg.single()), *decimals);
            else
                Engine::NumberFormat::AppendGeneral(out, arg.single(), 0);
            return;
    }
}

// The whole text must be a number: "3" passes, while "", "3 " and "x" fail.
bool ParseIndex(std::string_view text, int& index) {
    if (text.empty())
        return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), index);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

void AppendJsonEscaped(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += hex[byte >> 4];
                    out += hex[byte & 0xF];
                } else {
                    out += c;
                }
        }
    }
}

void AppendTemplate(std::string& out, std::string_view format, std::span<const AnalyticsArg> args,
                    BareIndex bareIndex) {
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            out += '}';
            // A lone closing brace is written as one, the same as a doubled pair.
            i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            out.append(format.substr(i));
            return;
        }
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        const size_t colon = inside.find(':');
        int index = -1;
        const bool hasFormat = colon != std::string_view::npos;
        // A failed parse copies the opening brace alone, so a placeholder further in is still
        // found: in "{a{0:F0}" the text before the colon is "a{0", which is no number, and the
        // scan then reaches "{0:F0}".
        const bool substitute = (hasFormat || bareIndex == BareIndex::Substitute) &&
                                ParseIndex(inside.substr(0, hasFormat ? colon : inside.size()), index);
        if (!substitute) {
            // Copied as it stands; the scan goes on after the brace.
            out += '{';
            ++i;
            continue;
        }
        // A negative number such as "{-1:F0}" does parse, but writes nothing, like one past the
        // last argument.
        if (index >= 0 && static_cast<size_t>(index) < args.size())
            AppendArg(out, args[static_cast<size_t>(index)],
                      hasFormat ? inside.substr(colon + 1) : std::string_view());
        i = close + 1;
    }
}

std::string FormatTemplate(std::string_view format, std::span<const AnalyticsArg> args) {
    std::string out;
    // The 32 extra characters are only a first guess for the arguments; longer output makes the
    // string grow.
    out.reserve(format.size() + 32);
    AppendTemplate(out, format, args);
    return out;
}

}  // namespace Orvane::Features::Analytics
