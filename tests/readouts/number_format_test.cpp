// SPDX-License-Identifier: MIT

#include "readouts/number_format.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

using readouts::formatFixed;
using readouts::formatGeneral;
using readouts::formatInteger;

struct FixedCase {
    const char* name;
    long double value;
    int decimals;
    const char* sep;
    const char* text;
};

void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << c.name;
}

class FixedFormat : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedFormat, PadsRoundsAndSigns) {
    const auto& c = GetParam();
    EXPECT_EQ(formatFixed(c.value, c.decimals, c.sep), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedFormat,
    testing::Values(FixedCase{"two_digits_padded", 42.0889L, 0, ",", " 42"},
                    FixedCase{"one_digit_padded_twice", 5.4L, 0, ",", "  5"},
                    FixedCase{"three_digits_unpadded", 968.045L, 0, ",", "968"},
                    FixedCase{"rounds_up", 0.7636L, 3, ",", "0,764"},
                    FixedCase{"trailing_zeros_kept", 30.0L, 3, ",", "30,000"},
                    FixedCase{"point_separator", 10.6954L, 2, ".", "10.70"},
                    FixedCase{"negative", -7.0L, 2, ",", "-7,00"},
                    FixedCase{"negative_short_padded", -5.0L, 0, ",", " -5"},
                    FixedCase{"negative_zero_unsigned", -0.0L, 2, ",", "0,00"},
                    FixedCase{"rounds_to_zero_from_below", -0.001L, 2, ",", "-0,00"},
                    FixedCase{"multibyte_separator", 1.5L, 1, "\u066B", "1\u066B5"},
                    FixedCase{"large", 123456789.0L, 1, ",", "123456789,0"}),
    [](const auto& row) { return std::string(row.param.name); });

struct GeneralCase {
    const char* name;
    long double value;
    const char* sep;
    const char* text;
};

void PrintTo(const GeneralCase& c, std::ostream* os) {
    *os << c.name;
}

class GeneralFormat : public testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralFormat, FifteenDigitsTrimmed) {
    const auto& c = GetParam();
    EXPECT_EQ(formatGeneral(c.value, c.sep), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralFormat,
    testing::Values(GeneralCase{"whole", 100 / 100.0L, ",", "1"},
                    GeneralCase{"fraction", 85 / 100.0L, ",", "0,85"},
                    GeneralCase{"two_places", 133 / 100.0L, ",", "1,33"},
                    GeneralCase{"hundredths", 7 / 100.0L, ",", "0,07"},
                    GeneralCase{"top_of_range", 400 / 100.0L, ",", "4"},
                    GeneralCase{"point", 1 / 100.0L, ".", "0.01"},
                    GeneralCase{"fifteen_digits", 1.0L / 3.0L, ",", "0,333333333333333"},
                    GeneralCase{"rounds_at_fifteen", 2.0L / 3.0L, ",", "0,666666666666667"},
                    GeneralCase{"tens", 250.0L, ",", "250"},
                    GeneralCase{"negative", -2.5L, ",", "-2,5"},
                    GeneralCase{"zero", 0.0L, ",", "0"},
                    GeneralCase{"tiny_uses_exponent", 1e-6L, ",", "1E-6"},
                    GeneralCase{"small_stays_fixed", 1e-5L, ",", "0,00001"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(IntegerFormat, DigitsAndSign) {
    EXPECT_EQ(formatInteger(0), "0");
    EXPECT_EQ(formatInteger(65000), "65000");
    EXPECT_EQ(formatInteger(-100), "-100");
}

// The fault hunt and the window tests find bad values by searching readouts for "nan" and
// "inf", case-insensitive: these exact texts keep them seeing.
TEST(NumberFormat, NonFiniteNeverCrashes) {
    constexpr auto nan = std::numeric_limits<long double>::quiet_NaN();
    constexpr auto inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(formatFixed(nan, 2, ","), "NaN");
    EXPECT_EQ(formatFixed(-nan, 0, ","), "NaN");
    EXPECT_EQ(formatFixed(inf, 3, ","), "INF");
    EXPECT_EQ(formatFixed(-inf, 2, ","), "-INF");
    EXPECT_EQ(formatGeneral(inf, ","), "INF");
    EXPECT_EQ(formatGeneral(nan, ","), "NaN");
    EXPECT_FALSE(formatFixed(std::numeric_limits<long double>::max(), 3, ",").empty());
}

// The longest text each format can produce, which its buffer must hold.
TEST(NumberFormat, WidestValuesFit) {
    constexpr auto lowest = std::numeric_limits<long double>::lowest();
    const std::string fixed = formatFixed(lowest, 3, ",");
    EXPECT_EQ(fixed.size(), 1 + 4933 + 1 + 3u);
    EXPECT_EQ(fixed.substr(0, 6), "-11897");
    // The build sheet's resistances take the most decimals.
    EXPECT_EQ(formatFixed(lowest, 4, ",").size(), 1 + 4933 + 1 + 4u);
    EXPECT_EQ(formatGeneral(lowest, ","), "-1,18973149535723E4932");
    EXPECT_EQ(formatGeneral(std::numeric_limits<long double>::denorm_min(), ","),
              "3,64519953188247E-4951");
    EXPECT_EQ(formatInteger(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

} // namespace
