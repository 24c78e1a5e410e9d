#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane::Core {

class StringUtils {
public:
    struct RomanNumeral {
        int32_t value;
        std::string_view numeral;
    };
    // No D or M: tiers never get that high, and hundreds simply repeat "C".
    static constexpr std::array<RomanNumeral, 9> romanNumerals{
        {{100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}}};

    // Tier and rarity numbers as Roman numerals; 0 and negatives give empty text.
    static std::string GetRoman(int32_t number);
};

}  // namespace Orvane::Core
