#pragma once

#include <string>
#include <string_view>

namespace Orvane::Engine::NumberFormat {

// Number texts for labels, with the invariant "." as decimal separator. Every rounding works on the
// exact decimal value of the binary number and takes halves away from zero (2.5 -> "3", 0.125 in two
// significant digits -> "0.13"), unlike printf, which rounds exact halves to even. A value that rounds
// to zero is written without a minus sign. Non-finite values give "NaN", "Infinity" and "-Infinity".

// General format: `digits` significant digits (1 to 99), trailing zeros dropped; exponent form
// ("1.5E+07", "1E-05") when the decimal exponent is at least `digits` or below -4.
// `digits` 0 gives the shortest text that reads back as the same number, in exponent form from 10^15
// for a double and 10^7 for a float.
void AppendGeneral(std::string& out, double value, int digits);
void AppendGeneral(std::string& out, float value, int digits);

// Fixed format: exactly `decimals` digits after the point (0 to 99).
void AppendFixed(std::string& out, double value, int decimals);

// Custom digit pattern of '0' (a digit always written) and '#' (a digit written when significant) with
// at most one '.': "0", "##0", "##0.#", "##0.##", "0.00". Throws std::invalid_argument for anything else.
// The value is first taken to `significantDigits` (15 for a double, 7 for a float) and the pattern then
// rounds those decimal digits, so that a quotient such as 1005 / 1000 (binary 1.00499999...) rounds as
// the decimal half it stands for: "##0.##" gives "1.01".
void AppendCustom(std::string& out, double value, std::string_view pattern, int significantDigits);

}  // namespace Orvane::Engine::NumberFormat
