/*
 * Expands texts such as "{0:F2}" by replacing each indexed placeholder with its argument.
 * FormatText builds a string through AppendFormat, which runs AppendChecked over the text; that
 * copies literal parts and passes each placeholder to AppendArg, and numbers go on to
 * AppendNumber. Malformed text ends in Fail, whose exception passes back through AppendFormat,
 * where the partial output is removed.
 */
#include "Engine/Text/CompositeFormat.h"

#include <fmt/format.h>
#include <charconv>

#include "Engine/Text/Printable.h"

namespace Orvane::Engine {
namespace {

[[noreturn]] void Fail(std::string_view format, size_t position, std::string_view problem) {
    throw FormatError(
        fmt::format("Bad format text \"{}\" at position {}: {}", Printable(format), position, problem));
}

// The digits after a standard format letter; `empty` when there are none.
bool ParseDigits(std::string_view digits, int empty, int& value) {
    if (digits.empty()) {
        value = empty;
        return true;
    }
    // from_chars stops at the first character that is not a digit and accepts a minus sign, so the
    // end and range checks are both needed: "2x", "-1" and "100" are refused, "05" gives 5.
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return result.ec == std::errc() && result.ptr == digits.data() + digits.size() && value >= 0 &&
           value <= 99;
}

bool IsDigitPattern(std::string_view spec) {
    // An empty spec would pass too, but AppendNumber has dealt with that case before asking.
    return spec.find_first_not_of("0#.") == std::string_view::npos;
}

void AppendNumber(TextBuilder& out, const FormatArg& arg, std::string_view spec, std::string_view format,
                  size_t position) {
    // General and custom formats get the single itself rather than its widened copy in value: 0.1f
    // as a double is about 0.10000000149, and those extra digits could show.
    const bool isSingle = arg.kind() == FormatArg::Kind::Single;
    const double value = arg.kind() == FormatArg::Kind::Integer ? static_cast<double>(arg.integer())
                         : isSingle                             ? static_cast<double>(arg.single())
                                                                : arg.real();
    if (spec.empty()) {
        if (arg.kind() == FormatArg::Kind::Integer)
            out.AppendInt(arg.integer());
        else if (isSingle)
            out.AppendGeneral(arg.single());
        else
            out.AppendGeneral(arg.real());
        return;
    }
    const char letter = spec.front();
    int digits = 0;
    if ((letter == 'F' || letter == 'f') && ParseDigits(spec.substr(1), 2, digits)) {
        out.AppendFixed(value, digits);
        return;
    }
    // A bare "G" and "G0" both give 0 digits, which keeps integers on the exact integer path; "G3"
    // sends them through the double.
    if ((letter == 'G' || letter == 'g') && ParseDigits(spec.substr(1), 0, digits)) {
        if (arg.kind() == FormatArg::Kind::Integer && digits == 0)
            out.AppendInt(arg.integer());
        else if (isSingle)
            out.AppendGeneral(arg.single(), digits);
        else
            out.AppendGeneral(value, digits);
        return;
    }
    if (IsDigitPattern(spec)) {
        try {
            if (isSingle)
                out.AppendCustom(arg.single(), spec);
            else
                out.AppendCustom(value, spec);
            return;
        } catch (const std::invalid_argument&) {
            // Reported below with the format text.
        }
    }
    Fail(format, position, fmt::format("the number format \"{}\" is not supported", Printable(spec)));
}

void AppendArg(TextBuilder& out, const FormatArg& arg, std::string_view spec, std::string_view format,
               size_t position) {
    // Text and Bool ignore the spec, so "{0:F2}" with a text argument appends the text unchanged
    // and raises no error.
    switch (arg.kind()) {
        case FormatArg::Kind::Text:
            out.Append(arg.text());
            return;
        case FormatArg::Kind::Bool:
            out.Append(arg.integer() != 0 ? std::string_view("True") : std::string_view("False"));
            return;
        case FormatArg::Kind::Integer:
        case FormatArg::Kind::Double:
        case FormatArg::Kind::Single:
            AppendNumber(out, arg, spec, format, position);
            return;
    }
}

void AppendChecked(TextBuilder& out, std::string_view format, std::span<const FormatArg> args) {
    size_t i = 0;
    while (i < format.size()) {
        const size_t brace = format.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            out.Append(format.substr(i));
            return;
        }
        out.Append(format.substr(i, brace - i));
        // Tested before anything else, so "{{" and "}}" become one literal brace and are never
        // read as a placeholder.
        const bool doubled = brace + 1 < format.size() && format[brace + 1] == format[brace];
        if (doubled) {
            out.Append(format[brace]);
            i = brace + 2;
            continue;
        }
        if (format[brace] == '}')
            Fail(format, brace, "'}' without an opening '{' (write \"}}\" for a brace)");
        // Looks for either brace, so an opening one inside a placeholder, as in "{0{1}", is an
        // error and a spec can never contain braces.
        const size_t close = format.find_first_of("{}", brace + 1);
        if (close == std::string_view::npos || format[close] != '}')
            Fail(format, brace, "'{' without its closing '}' (write \"{{\" for a brace)");
        const std::string_view inside = format.substr(brace + 1, close - brace - 1);
        // Only the first colon separates; later ones stay in the spec. Without a colon, substr
        // takes the whole text as the index.
        const size_t colon = inside.find(':');
        const std::string_view indexText = inside.substr(0, colon);
        size_t index = 0;
        // The unsigned parse takes no sign or leading space, so "{-1}" and "{ 0}" fail, and the
        // end check below refuses "{0x}".
        const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        if (indexText.empty() || parsed.ec != std::errc() ||
            parsed.ptr != indexText.data() + indexText.size())
            Fail(format, brace,
                 fmt::format("\"{{{}}}\" is not an argument index with an optional \":format\"",
                             Printable(inside)));
        // Guards the access to args below. Arguments that no placeholder names are not reported.
        if (index >= args.size())
            Fail(format, brace,
                 fmt::format("argument {} is out of range: {} argument(s) given", index, args.size()));
        const std::string_view spec =
            colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
        AppendArg(out, args[index], spec, format, brace);
        i = close + 1;
    }
}

}  // namespace

void AppendFormat(TextBuilder& out, std::string_view format, std::span<const FormatArg> args) {
    // Marks where this call's output begins, so a failure cuts back to here and keeps what the
    // builder already held.
    const size_t start = out.Size();
    try {
        AppendChecked(out, format, args);
    } catch (...) {
        out.Truncate(start);
        throw;
    }
}

std::string FormatText(std::string_view format, std::span<const FormatArg> args) {
    TextBuilder out(format.size() + 16);
    AppendFormat(out, format, args);
    // Copies the text, as the builder ends with this call.
    return std::string(out.View());
}

}  // namespace Orvane::Engine
