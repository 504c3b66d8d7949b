// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The three number formats of the readouts. The decimal separator is always passed in:
// nothing here reads the process locale, which Qt changes at start-up.
namespace readouts {

// Decimal digits with a leading minus when negative; never grouped.
std::string formatInteger(std::int64_t value);

// Rounded to 15 significant digits, trailing zeros and then a trailing separator removed
// (1.00 → "1", 0.85 → "0,85"). Exponent form only outside 1e-5 ≤ |v| < 1e15.
std::string formatGeneral(long double value, std::string_view decimalSeparator);

// "%3.<decimals>f": rounded to `decimals` (0 to 4) places, left-padded with spaces to 3
// characters, minus sign when negative.
std::string formatFixed(long double value, int decimals, std::string_view decimalSeparator);

} // namespace readouts
