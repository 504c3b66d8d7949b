// SPDX-License-Identifier: MIT

#include "readouts/readout_texts.hpp"
#include "tests/fixtures/default_readouts.hpp"
#include "tests/fixtures/starting_design.hpp"

#include <clocale>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using calc::DesignState;
using fixtures::startingPkPosition;
using fixtures::startingUkPosition;

struct ReadoutCase {
    const char* label; // names the row; its text is the label's in the default readouts
    std::function<std::string(const DesignState&, std::string_view)> produce;
};

using namespace readouts;

// clang-format off
const ReadoutCase readoutCases[] = {
    {"Label1",  [](auto& s, auto) { return primaryVoltageText(s); }},
    {"Label2",  [](auto& s, auto) { return secondaryVoltageText(s); }},
    {"Label3",  [](auto& s, auto) { return ratedPowerText(s); }},
    {"Label4",  [](auto& s, auto sep) { return fluxDensityText(s, sep); }},
    {"Label5",  [](auto& s, auto) { return fieldStrengthText(s); }},
    {"Label6",  [](auto& s, auto) { return frequencyText(s); }},
    {"Label7",  [](auto& s, auto) { return magneticPathLengthText(s); }},
    {"Label8",  [](auto& s, auto sep) { return currentDensityText(s, sep); }},
    {"Label9",  [](auto& s, auto) { return loadPowerText(s); }},
    {"Label10", voltageRatioText},
    {"Label11", coreSectionText},
    {"Label12", [](auto& s, auto sep) { return turnsPerVoltText(s, sep); }},
    {"Label13", [](auto& s, auto sep) { return primaryTurnsText(s, sep); }},
    {"Label14", [](auto& s, auto sep) { return secondaryTurnsText(s, sep); }},
    {"Label15", magnetisingCurrentText},
    {"Label16", primaryCurrentText},
    {"Label17", secondaryCurrentText},
    {"Label18", primaryWireSectionText},
    {"Label19", secondaryWireSectionText},
    {"Label20", primaryWireDiameterText},
    {"Label21", secondaryWireDiameterText},
    {"Label22", [](auto& s, auto sep) { return powerFactorText(s, sep); }},
    {"Label23", [](auto&, auto sep) { return shortCircuitVoltageText(startingUkPosition, sep); }},
    {"Label24", [](auto&, auto) { return shortCircuitLossesText(startingPkPosition); }},
    {"Label25", secondaryVoltageUnderLoadText},
};
// clang-format on

void PrintTo(const ReadoutCase& c, std::ostream* os) {
    *os << c.label;
}

class DefaultReadout : public testing::TestWithParam<ReadoutCase> {};

TEST_P(DefaultReadout, CommaLocale) {
    EXPECT_EQ(GetParam().produce(fixtures::computedDesign(), ","),
              fixtures::defaultReadoutText(GetParam().label));
}

// The point locale differs only in the separator.
TEST_P(DefaultReadout, PointLocale) {
    std::string expected(fixtures::defaultReadoutText(GetParam().label));
    for (char& c : expected) {
        if (c == ',') {
            c = '.';
        }
    }
    EXPECT_EQ(GetParam().produce(fixtures::computedDesign(), "."), expected);
}

INSTANTIATE_TEST_SUITE_P(Default, DefaultReadout, testing::ValuesIn(readoutCases),
                         [](const auto& row) { return std::string(row.param.label); });

TEST(Readouts, IgnoreTheProcessLocale) {
    const DesignState s = fixtures::computedDesign();
    const std::string before = secondaryVoltageUnderLoadText(s, ",");
    // Qt switches the C locale at start-up; the texts must not follow it. Only a locale whose
    // point is not the C locale's can show that, so without one the test proves nothing.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "locale de_DE.UTF-8 is not available (scripts/setup generates it)";
    }
    struct RestoreC {
        ~RestoreC() { std::setlocale(LC_ALL, "C"); }
    } restore;
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(secondaryVoltageUnderLoadText(s, ","), before);
    EXPECT_EQ(magnetisingCurrentText(s, "."), "Im = 0.764 A");
}

TEST(Readouts, PowerFactorSuffixFollowsTheSign) {
    struct Case {
        std::int32_t cos100;
        const char* text;
    };
    for (const Case c : {Case{0, "Účinník záťaže cos(fi) = 0,00 ind."},
                         Case{-35, "Účinník záťaže cos(fi) = 0,35 kap."},
                         Case{-1, "Účinník záťaže cos(fi) = 0,01 kap."},
                         Case{-100, "Účinník záťaže cos(fi) = 1,00 kap."},
                         Case{100, "Účinník záťaže cos(fi) = 1,00 ind."}}) {
        DesignState s;
        s.Cos100 = c.cos100;
        EXPECT_EQ(powerFactorText(s, ","), c.text) << c.cos100;
    }
}

TEST(Readouts, FluxDensityInGeneralFormat) {
    DesignState s;
    for (const auto& [b100, text] : {std::pair{133, "Indukcia magnet. poľa B = 1,33 T"},
                                     std::pair{7, "Indukcia magnet. poľa B = 0,07 T"},
                                     std::pair{400, "Indukcia magnet. poľa B = 4 T"},
                                     std::pair{10, "Indukcia magnet. poľa B = 0,1 T"}}) {
        s.B100 = static_cast<std::uint16_t>(b100);
        EXPECT_EQ(fluxDensityText(s, ","), text);
    }
}

TEST(Readouts, NegativeVoltageUnderLoad) {
    DesignState s;
    s.Usek = -7.0L;
    EXPECT_EQ(secondaryVoltageUnderLoadText(s, ","), "Usek = -7,00 V");
}

TEST(Readouts, CaptionsAndChartLabels) {
    EXPECT_EQ(shellTypeCaption(), "Transformátor plášťový");
    EXPECT_EQ(coreTypeCaption(), "Transformátor jadrový");
    EXPECT_EQ(chartPointLabel(0, ","), "0,0 Sn");
    EXPECT_EQ(chartPointLabel(1, ","), "0,1 Sn");
    EXPECT_EQ(chartPointLabel(19, "."), "1.9 Sn");
    EXPECT_EQ(chartPointLabel(20, ","), "2,0 Sn");
}

} // namespace
