/*
 * Writes a number as a Roman numeral by greedy subtraction, so the table must run from largest to
 * smallest.
 */
#include "Core/Utils/StringUtils.h"

namespace Orvane::Core {

std::string StringUtils::GetRoman(int32_t number) {
    std::string text;
    for (const RomanNumeral& pair : romanNumerals) {
        while (number >= pair.value) {
            text += pair.numeral;
            number -= pair.value;
        }
    }
    return text;
}

}  // namespace Orvane::Core
