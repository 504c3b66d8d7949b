// SPDX-License-Identifier: MIT

#include "readouts/number_format.hpp"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace readouts {
namespace {

constexpr std::size_t fieldWidth = 3;
// "%3.0f" to "%3.3f" for the readouts; the build sheet shows resistances to 4 decimals.
constexpr int maxFixedDecimals = 4;
constexpr int generalDecimals = 14; // 15 significant digits as d.dddddddddddddde±x

// Each buffer fits the longest text its conversion can write, so to_chars always succeeds and
// only [begin, end) of a buffer is ever read.
constexpr std::size_t integerBufferSize = 1 + std::numeric_limits<std::int64_t>::digits10 + 1;
// Sign, every integer digit of the largest long double (about 4933), point, decimals.
constexpr std::size_t fixedBufferSize =
    1 + std::numeric_limits<long double>::max_exponent10 + 1 + 1 + maxFixedDecimals;
// Sign, digit, point, decimals, 'e', exponent sign and up to four exponent digits.
constexpr std::size_t generalBufferSize = 1 + 1 + 1 + generalDecimals + 1 + 1 + 4;
static_assert(std::numeric_limits<long double>::max_exponent10 < 10000);

std::string withSeparator(std::string_view digits, std::string_view separator) {
    std::string out;
    out.reserve(digits.size() + separator.size());
    for (const char c : digits) {
        if (c == '.') {
            out += separator;
        } else {
            out += c;
        }
    }
    return out;
}

std::string nonFinite(long double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-INF" : "INF";
}

} // namespace

std::string formatInteger(std::int64_t value) {
    std::array<char, integerBufferSize> buf; // not zero-filled: only what to_chars wrote is read
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    assert(ec == std::errc{});
    return {buf.data(), end};
}

std::string formatFixed(long double value, int decimals, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) {
        return nonFinite(value);
    }
    assert(decimals >= 0 && decimals <= maxFixedDecimals);
    if (value == 0.0L) {
        value = 0.0L; // a negative zero is shown without its sign
    }
    // A value rounding to zero from below keeps its sign, as "%3.2f" does ("-0,00"); the
    // chart's axis is a scale and shows "0" there.
    std::array<char, fixedBufferSize> buf; // not zero-filled: only what to_chars wrote is read
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                         std::chars_format::fixed, decimals);
    assert(ec == std::errc{});
    std::string text = withSeparator({buf.data(), end}, decimalSeparator);
    // Width counts characters, and the separator may be more than one byte.
    const std::size_t chars = static_cast<std::size_t>(end - buf.data());
    if (chars < fieldWidth) {
        text.insert(0, fieldWidth - chars, ' ');
    }
    return text;
}

std::string formatGeneral(long double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) {
        return nonFinite(value);
    }
    if (value == 0.0L) {
        return "0";
    }
    // 15 significant digits in scientific form, then laid out by hand.
    std::array<char, generalBufferSize> buf; // not zero-filled: only what to_chars wrote is read
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                         std::chars_format::scientific, generalDecimals);
    assert(ec == std::errc{});
    const std::string_view sci{buf.data(), static_cast<std::size_t>(end - buf.data())};
    const bool negative = sci.front() == '-';
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (const char c : sci.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0))) {
        if (c != '.') {
            digits += c;
        }
    }
    std::string_view expText = sci.substr(ePos + 1);
    if (expText.front() == '+') {
        expText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    std::string out = negative ? "-" : "";
    if (exponent >= 15 || exponent < -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += decimalSeparator;
            out += digits.substr(1);
        }
        out += 'E';
        out += formatInteger(exponent);
        return out;
    }
    if (exponent < 0) {
        out += '0';
        out += decimalSeparator;
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    const auto intDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intDigits) {
        out += digits;
        out.append(intDigits - digits.size(), '0');
        return out;
    }
    out += digits.substr(0, intDigits);
    out += decimalSeparator;
    out += digits.substr(intDigits);
    return out;
}

} // namespace readouts
