#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane::Engine {

// A growable text buffer for labels built every frame. Clear keeps the capacity, so a warmed-up
// builder appends without allocating. Number appends follow NumberFormat (invariant ".", halves away
// from zero).
class TextBuilder {
public:
    TextBuilder() = default;
    explicit TextBuilder(size_t capacity) { text_.reserve(capacity); }

    std::string_view View() const { return text_; }
    const char* CStr() const { return text_.c_str(); }
    size_t Size() const { return text_.size(); }
    size_t Capacity() const { return text_.capacity(); }
    bool Empty() const { return text_.empty(); }

    void Clear() { text_.clear(); }
    // Drops everything after the first `size` characters.
    void Truncate(size_t size) {
        if (size < text_.size())
            text_.resize(size);
    }
    void Reserve(size_t capacity) { text_.reserve(capacity); }

    TextBuilder& Append(std::string_view text) {
        text_.append(text);
        return *this;
    }
    TextBuilder& Append(char c) {
        text_ += c;
        return *this;
    }
    TextBuilder& AppendInt(int64_t value);
    // General format, "G<digits>"; 0 is the shortest text that reads back as the same number.
    TextBuilder& AppendGeneral(double value, int digits = 0);
    TextBuilder& AppendGeneral(float value, int digits = 0);
    // Fixed format, "F<decimals>".
    TextBuilder& AppendFixed(double value, int decimals);
    // Custom digit pattern such as "0", "##0" or "##0.##", on 15 significant digits of a double and 7
    // of a float.
    TextBuilder& AppendCustom(double value, std::string_view pattern);
    TextBuilder& AppendCustom(float value, std::string_view pattern);

private:
    std::string text_;
};

}  // namespace Orvane::Engine
