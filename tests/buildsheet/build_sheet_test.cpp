// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"
#include "calc/core_calc.hpp"
#include "calc/design_state.hpp"
#include "tests/fixtures/starting_design.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using buildsheet::BuildSheet;
using buildsheet::Construction;
using buildsheet::CoreChoice;
using buildsheet::SheetChoices;
using calc::DesignState;

DesignState computed(DesignState s) {
    calc::computeCoreAndWinding(s);
    return s;
}

DesignState defaultDesign(long double k) {
    DesignState s = fixtures::startingDesign();
    s.k = k;
    return computed(s);
}

void expectNear(long double actual, long double expected, long double tolerance) {
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected),
                static_cast<double>(tolerance));
}

// The default design, core type: D1 = 0,709406, D2 = 3,402191 mm, N1 = 968,045, N2 = 42,0889,
// Sfe = 10,6954 cm², I1 = 300/230 = 1,304348 A, I2 = 30 A.
// Wire, grade 1: 0,710 (OD 0,762) and 3,550 (OD 3,635); A1 = 0,395919, A2 = 9,897980 mm²;
// J1 = 3,2945, J2 = 3,0309 A/mm². Turns 968 and 42, on each leg 484 and 21.
// Search, b = ⌈1069,54/(0,95a)⌉: UI 30..60 have b = 113, 87, 71, 57 > 2a. UI 75: b = 46,
// hw = 75, n1 = ⌊73/0,762⌋ = 95, m1 = 6, w1 = 4,822; n2 = ⌊73/3,635⌋ = 20, m2 = 2,
// w2 = 7,320; W = 13,742, 2W = 27,484 > 22,5: does not fit. UI 90: a = c = 30, b = 38,
// hw = 90, n1 = ⌊88/0,762⌋ = 115, m1 = ⌈484/115⌉ = 5, w1 = 5·0,762 + 4·0,05 = 4,010;
// n2 = ⌊88/3,635⌋ = 24, m2 = 1, w2 = 3,635; W = 1 + 4,010 + 0,3 + 3,635 + 0,3 = 9,245,
// 2W = 18,49 ≤ 27: fits, fill 61,633 %.
// lm1 = 2·68 + 2π(1 + 2,005) = 154,8810, lm2 = 136 + 2π(1 + 4,01 + 0,3 + 1,8175) = 180,7834;
// ℓ1 = 968·0,154881 = 149,9248 m, ℓ2 = 42·0,180783 = 7,5929 m;
// R1 = 0,017241·149,9248/0,395919 = 6,52874 Ω, R2 = 0,0132259 Ω; at 75 °C ×1,21615:
// 7,93993 and 0,0160846 Ω. PCu = 1,304348²·7,93993 + 30²·0,0160846 = 27,9845 W, uR = 9,3282 %.
// Bfe = 1,0·1069,54/(30·38·0,95) = 0,98757 T; lamination (60 + 30)(90 + 60) − 30·90 =
// 10800 mm², mFe = 7,65·10800·38·0,95 mg = 2,98258 kg; n = ln(5,3/2,3)/ln 1,5 = 2,058864,
// p = 2,3·0,98757^2,058864 = 2,24153 W/kg, PFe = 6,68556 W; η = 300/334,670 = 89,6405 %.
// Box: X = 90 + 18,49 = 108,49, Y = 150, Z = 38 + 18,49 = 56,49 mm, 2(XY + XZ + YZ) =
// 0,0617512 m²; ΔT = 34,6701/(12·0,0617512) = 46,787 K.
TEST(DefaultDesign, CoreTypeByHand) {
    const BuildSheet sheet = buildsheet::computeBuildSheet(defaultDesign(2.0L), SheetChoices{});
    EXPECT_EQ(sheet.core.construction, Construction::core);
    EXPECT_FALSE(sheet.core.custom);
    EXPECT_EQ(sheet.core.seriesWidth, 30);
    EXPECT_EQ(sheet.core.b, 38.0L);
    EXPECT_EQ(sheet.core.c, 30.0L);
    EXPECT_EQ(sheet.core.hw, 90.0L);
    EXPECT_EQ(sheet.primary.wire.d, 0.710L);
    EXPECT_EQ(sheet.secondary.wire.d, 3.550L);
    expectNear(sheet.primary.wire.J, 3.2945L, 5e-5L);
    expectNear(sheet.secondary.wire.J, 3.0309L, 5e-5L);
    EXPECT_EQ(sheet.primary.turns, 968);
    EXPECT_EQ(sheet.secondary.turns, 42);
    EXPECT_EQ(sheet.primary.perLayer, 115);
    EXPECT_EQ(sheet.secondary.perLayer, 24);
    EXPECT_EQ(sheet.primary.layers, 5);
    EXPECT_EQ(sheet.secondary.layers, 1);
    expectNear(sheet.primary.build, 4.010L, 1e-12L);
    expectNear(sheet.secondary.build, 3.635L, 1e-12L);
    expectNear(sheet.build, 9.245L, 1e-12L);
    expectNear(sheet.fill, 61.6333L, 5e-5L);
    EXPECT_TRUE(sheet.fits);
    expectNear(sheet.primary.meanTurn, 154.8810L, 5e-5L);
    expectNear(sheet.secondary.meanTurn, 180.7834L, 5e-5L);
    expectNear(sheet.primary.length, 149.9248L, 5e-5L);
    expectNear(sheet.secondary.length, 7.5929L, 5e-5L);
    expectNear(sheet.primary.R20, 6.52874L, 5e-6L);
    expectNear(sheet.secondary.R20, 0.0132259L, 5e-8L);
    expectNear(sheet.primary.R75, 7.93993L, 5e-6L);
    expectNear(sheet.secondary.R75, 0.0160846L, 5e-8L);
    expectNear(sheet.PCu, 27.9845L, 5e-5L);
    expectNear(sheet.uR, 9.3282L, 5e-5L);
    expectNear(sheet.core.Bfe, 0.98757L, 5e-6L);
    expectNear(sheet.core.lFe, 36.0L, 1e-12L);
    expectNear(sheet.core.massFe, 2.98258L, 5e-6L);
    expectNear(sheet.PFe, 6.68556L, 5e-5L);
    expectNear(sheet.efficiency, 89.6405L, 5e-5L);
    expectNear(sheet.temperatureRise, 46.787L, 5e-4L);
    EXPECT_EQ(sheet.warnings, buildsheet::Warnings{});
}

// The same design as shell type: Sfe = 15,1256 cm², turns 685 and 30 (N 684,511, 29,7613).
// EI 30..84 have b > 2a (EI 84: b = ⌈1512,56/26,6⌉ = 57 > 56). EI 96: b = 50, hw = 48,
// W = 22,299 > 14,4; EI 102: b = 47, hw = 51, n1 = 64, m1 = 11, n2 = 13, m2 = 3,
// W = 1 + 8,882 + 0,3 + 11,005 + 0,3 = 21,487 > 15,3; EI 105 and EI 108 (n1 = 68, n2 = 14)
// have the same W > 15,75 and > 16,2. EI 114: a = 38, b = ⌈1512,56/36,1⌉ = 42, c = 19,
// hw = 57; n1 = ⌊55/0,762⌋ = 72, m1 = ⌈685/72⌉ = 10, w1 = 8,070; n2 = ⌊55/3,635⌋ = 15, m2 = 2,
// w2 = 7,320; W = 16,990 ≤ 17,1: fill 89,4211 %. a + b = 80 as on EI 120, so
// lm1 = 160 + 2π·5,035 = 191,6358, lm2 = 160 + 2π·13,03 = 241,8699; R1 = 5,71641,
// R2 = 0,0126392 Ω at 20 °C; PCu = 25,6616 W. Bfe = 1512,56/(38·42·0,95) = 0,997599 T;
// (76 + 38)(57 + 38) − 38·57 = 8664 mm², mFe = 2,64456 kg, p = 2,28865 W/kg,
// PFe = 6,05245 W; η = 90,4393 %. Box X = 114, Y = 95, Z = 75,98 mm, 0,0534196 m²,
// ΔT = 49,473 K.
TEST(DefaultDesign, ShellTypeByHand) {
    const BuildSheet sheet = buildsheet::computeBuildSheet(defaultDesign(1.0L), SheetChoices{});
    EXPECT_EQ(sheet.core.construction, Construction::shell);
    EXPECT_EQ(sheet.core.seriesWidth, 38);
    EXPECT_EQ(sheet.core.b, 42.0L);
    EXPECT_EQ(sheet.primary.turns, 685);
    EXPECT_EQ(sheet.secondary.turns, 30);
    EXPECT_EQ(sheet.primary.perLayer, 72);
    EXPECT_EQ(sheet.secondary.perLayer, 15);
    EXPECT_EQ(sheet.primary.layers, 10);
    EXPECT_EQ(sheet.secondary.layers, 2);
    expectNear(sheet.build, 16.990L, 1e-12L);
    expectNear(sheet.fill, 89.4211L, 5e-5L);
    expectNear(sheet.primary.R20, 5.71641L, 5e-6L);
    expectNear(sheet.secondary.R20, 0.0126392L, 5e-8L);
    expectNear(sheet.PCu, 25.6616L, 5e-5L);
    expectNear(sheet.core.Bfe, 0.997599L, 5e-6L);
    expectNear(sheet.core.lFe, 22.8L, 1e-12L);
    expectNear(sheet.core.massFe, 2.64456L, 5e-6L);
    expectNear(sheet.PFe, 6.05245L, 5e-5L);
    expectNear(sheet.efficiency, 90.4393L, 5e-5L);
    expectNear(sheet.temperatureRise, 49.473L, 5e-4L);
    EXPECT_TRUE(sheet.fits);
}

// The default core-type design on two chambers, automatic core. Each leg's bobbin holds 484
// and 21 turns in chambers of (hw − 3)/2. UI 75: (75 − 3)/2 = 36, n1 = ⌊36/0,762⌋ = 47,
// m1 = 11, w1 = 8,882; n2 = ⌊36/3,635⌋ = 9, m2 = 3, w2 = 11,005; W = 1 + 11,005 + 0,3 =
// 12,305, 2W = 24,61 > 22,5. UI 90: (90 − 3)/2 = 43,5, n1 = ⌊43,5/0,762⌋ = 57,
// m1 = ⌈484/57⌉ = 9, w1 = 9·0,762 + 8·0,05 = 7,258; n2 = ⌊43,5/3,635⌋ = 11, m2 = 2,
// w2 = 7,320; W = 1 + 7,320 + 0,3 = 8,620, 2W = 17,24 ≤ 27: fill 57,4667 %.
// Both turns start on the tube: lm1 = 136 + 2π(1 + 3,629) = 165,0849, lm2 = 136 +
// 2π(1 + 3,66) = 165,2796; ℓ1 = 159,8021 m, ℓ2 = 6,94175 m; R1 = 6,95887, R2 = 0,0120916 Ω at
// 20 °C, 8,46303 and 0,0147052 Ω at 75 °C; PCu = 1,304348²·8,46303 + 30²·0,0147052 =
// 27,6330 W, uR = 9,2110 %. The core is the one-chamber UI 90: PFe = 6,68556 W,
// η = 300/334,3186 = 89,7348 %. Box X = 90 + 17,24 = 107,24, Y = 150, Z = 55,24 mm,
// 0,0605919 m²; ΔT = 34,3186/(12·0,0605919) = 47,199 K. mCu = 0,562459 + 0,610825 kg.
TEST(TwoChambers, CoreTypeByHand) {
    SheetChoices choices;
    choices.bobbin = buildsheet::Bobbin::split;
    const BuildSheet sheet = buildsheet::computeBuildSheet(defaultDesign(2.0L), choices);
    EXPECT_EQ(sheet.bobbin, buildsheet::Bobbin::split);
    EXPECT_EQ(sheet.core.seriesWidth, 30);
    EXPECT_EQ(sheet.core.b, 38.0L);
    EXPECT_EQ(sheet.primary.perLayer, 57);
    EXPECT_EQ(sheet.secondary.perLayer, 11);
    EXPECT_EQ(sheet.primary.layers, 9);
    EXPECT_EQ(sheet.secondary.layers, 2);
    expectNear(sheet.primary.build, 7.258L, 1e-12L);
    expectNear(sheet.secondary.build, 7.320L, 1e-12L);
    expectNear(sheet.build, 8.620L, 1e-12L);
    expectNear(sheet.fill, 57.4667L, 5e-5L);
    EXPECT_TRUE(sheet.fits);
    expectNear(sheet.primary.meanTurn, 165.0849L, 5e-5L);
    expectNear(sheet.secondary.meanTurn, 165.2796L, 5e-5L);
    expectNear(sheet.primary.length, 159.8021L, 5e-5L);
    expectNear(sheet.secondary.length, 6.94175L, 5e-6L);
    expectNear(sheet.primary.R20, 6.95887L, 5e-6L);
    expectNear(sheet.secondary.R20, 0.0120916L, 5e-8L);
    expectNear(sheet.primary.R75, 8.46303L, 5e-6L);
    expectNear(sheet.secondary.R75, 0.0147052L, 5e-8L);
    expectNear(sheet.primary.massCu, 0.562459L, 5e-7L);
    expectNear(sheet.secondary.massCu, 0.610825L, 5e-7L);
    expectNear(sheet.PCu, 27.6330L, 5e-5L);
    expectNear(sheet.uR, 9.2110L, 5e-5L);
    expectNear(sheet.PFe, 6.68556L, 5e-5L);
    expectNear(sheet.efficiency, 89.7348L, 5e-5L);
    expectNear(sheet.temperatureRise, 47.199L, 5e-4L);
    EXPECT_EQ(sheet.warnings, buildsheet::Warnings{});
}

// The middle wall and the halved height: a window that one chamber winds may take no turn in
// two, and a winding's layer holds the turns of its own chamber only.
TEST(TwoChambers, WindowTooLowForTwoChambers) {
    SheetChoices choices;
    choices.core = CoreChoice::custom;
    choices.custom = {250, 450, 400, 40}; // hw = 4 mm: 2 mm on one chamber, 0,5 mm in each of two
    const DesignState s = defaultDesign(2.0L);
    const BuildSheet single = buildsheet::computeBuildSheet(s, choices);
    EXPECT_EQ(single.primary.perLayer, 2);
    choices.bobbin = buildsheet::Bobbin::split;
    const BuildSheet split = buildsheet::computeBuildSheet(s, choices);
    EXPECT_EQ(split.primary.perLayer, 0);
    EXPECT_FALSE(split.wound());
    EXPECT_TRUE(split.warnings.wireTooWide);
    EXPECT_EQ(split.build, 0.0L);
}

TEST(CoreChoices, SeriesSizeTooSmallIsKeptAndMarked) {
    SheetChoices choices;
    choices.core = CoreChoice::series;
    choices.seriesWidth = 25;
    const BuildSheet sheet = buildsheet::computeBuildSheet(defaultDesign(2.0L), choices);
    EXPECT_EQ(sheet.core.seriesWidth, 25);
    EXPECT_EQ(sheet.core.b, 46.0L);
    expectNear(sheet.fill, 2.0L * 13.742L / 25.0L * 100.0L, 1e-10L);
    EXPECT_FALSE(sheet.fits);
    EXPECT_TRUE(sheet.warnings.doesNotFit);
    EXPECT_FALSE(sheet.warnings.wireTooWide);
    EXPECT_GT(sheet.PCu, 0.0L);
}

TEST(CoreChoices, SeriesWidthOutsideTheSeriesTakesNextSize) {
    SheetChoices choices;
    choices.core = CoreChoice::series;
    choices.seriesWidth = 27;
    EXPECT_EQ(buildsheet::computeBuildSheet(defaultDesign(2.0L), choices).core.seriesWidth, 30);
    EXPECT_EQ(buildsheet::computeBuildSheet(defaultDesign(1.0L), choices).core.seriesWidth, 28);
}

// UI 90 with a 60 mm stack instead of the 38 mm that gives Sfe: Bfe = 1069,54/(30·60·0,95)
// = 0,625462 T, mFe = 7,65·10800·60·0,95 mg = 4,70934 kg; the window, hence the build, stays.
TEST(CoreChoices, SeriesWithChosenStack) {
    const DesignState s = defaultDesign(2.0L);
    SheetChoices choices;
    choices.core = CoreChoice::series;
    choices.seriesWidth = 30;
    const BuildSheet fromSfe = buildsheet::computeBuildSheet(s, choices);
    choices.stack = 60;
    const BuildSheet sheet = buildsheet::computeBuildSheet(s, choices);
    EXPECT_EQ(sheet.core.seriesWidth, 30);
    EXPECT_EQ(sheet.core.b, 60.0L);
    expectNear(sheet.core.Bfe, 0.625462L, 5e-6L);
    expectNear(sheet.core.massFe, 4.70934L, 5e-6L);
    EXPECT_EQ(sheet.build, fromSfe.build);
    EXPECT_EQ(sheet.fill, fromSfe.fill);
    expectNear(sheet.primary.meanTurn, fromSfe.primary.meanTurn + 2.0L * 22.0L, 1e-12L);
    EXPECT_LT(sheet.PFe, fromSfe.PFe);
    EXPECT_GT(sheet.PCu, fromSfe.PCu);
}

// A stack outside ⌈a/2⌉ … 2a is brought to its end; the automatic and custom cores ignore it.
TEST(CoreChoices, ChosenStackKeptWithinRange) {
    const DesignState s = defaultDesign(2.0L);
    SheetChoices choices;
    choices.core = CoreChoice::series;
    choices.seriesWidth = 25;
    choices.stack = 1;
    EXPECT_EQ(buildsheet::computeBuildSheet(s, choices).core.b, 13.0L);
    choices.stack = 51;
    EXPECT_EQ(buildsheet::computeBuildSheet(s, choices).core.b, 50.0L);
    choices.stack = -5;
    EXPECT_EQ(buildsheet::computeBuildSheet(s, choices).core.b, 46.0L);
    choices.core = CoreChoice::automatic;
    choices.stack = 20;
    EXPECT_EQ(buildsheet::computeBuildSheet(s, choices).core.b, 38.0L);
    choices.core = CoreChoice::custom;
    EXPECT_EQ(buildsheet::computeBuildSheet(s, choices).core.b, 45.0L);
}

TEST(CoreChoices, CustomDimensionsClampedToLimits) {
    SheetChoices choices;
    choices.core = CoreChoice::custom;
    choices.custom = {0, 300, 60000, 1000};
    const BuildSheet sheet = buildsheet::computeBuildSheet(defaultDesign(1.0L), choices);
    EXPECT_TRUE(sheet.core.custom);
    EXPECT_EQ(sheet.core.seriesWidth, 0);
    EXPECT_EQ(sheet.core.construction, Construction::shell);
    EXPECT_EQ(sheet.core.a, 1.0L);
    EXPECT_EQ(sheet.core.b, 30.0L);
    EXPECT_EQ(sheet.core.c, 500.0L);
    EXPECT_EQ(sheet.core.hw, 100.0L);
    expectNear(sheet.core.Bfe, 1.0L * 1512.56L / (1.0L * 30.0L * 0.95L), 5e-3L);
}

// A window no higher than the two bobbin walls takes no turn: nothing that needs the coil
// is computed, and the sheet says why.
TEST(CoreChoices, WindowTooLowLeavesCoilUnwound) {
    SheetChoices choices;
    choices.core = CoreChoice::custom;
    choices.custom = {250, 450, 125, 20};
    const BuildSheet sheet = buildsheet::computeBuildSheet(defaultDesign(2.0L), choices);
    for (const buildsheet::Winding& w : {sheet.primary, sheet.secondary}) {
        EXPECT_EQ(w.perLayer, 0);
        EXPECT_EQ(w.layers, 0);
        EXPECT_EQ(w.build, 0.0L);
        EXPECT_EQ(w.meanTurn, 0.0L);
        EXPECT_EQ(w.length, 0.0L);
        EXPECT_EQ(w.R75, 0.0L);
        EXPECT_EQ(w.massCu, 0.0L);
    }
    EXPECT_FALSE(sheet.wound());
    EXPECT_FALSE(sheet.fits);
    EXPECT_EQ(sheet.build, 0.0L);
    EXPECT_EQ(sheet.fill, 0.0L);
    EXPECT_EQ(sheet.PCu, 0.0L);
    EXPECT_EQ(sheet.efficiency, 0.0L);
    EXPECT_EQ(sheet.temperatureRise, 0.0L);
    EXPECT_EQ(sheet.uR, 0.0L);
    EXPECT_GT(sheet.PFe, 0.0L);
    EXPECT_TRUE(sheet.warnings.wireTooWide);
    EXPECT_TRUE(sheet.warnings.doesNotFit);
}

// 10 VA at 65000 V: a billion turns fit on no lamination of the series.
TEST(CoreChoices, AutomaticFallsBackToLargestWhenNothingFits) {
    DesignState s = fixtures::startingDesign();
    s.U1 = 65000;
    s.Sn = 10;
    s.B100 = 1;
    s.f = 1;
    s = computed(s);
    const BuildSheet sheet = buildsheet::computeBuildSheet(s, SheetChoices{});
    EXPECT_EQ(sheet.core.seriesWidth, 80);
    EXPECT_FALSE(sheet.fits);
    EXPECT_TRUE(sheet.warnings.doesNotFit);
    EXPECT_EQ(sheet.primary.turns, std::llround(s.N1));
    EXPECT_GT(sheet.primary.turns, 1'000'000'000);
}

TEST(SheetChoices, GradeAndSteel) {
    const DesignState s = defaultDesign(2.0L);
    SheetChoices choices;
    choices.core = CoreChoice::series;
    choices.seriesWidth = 30;
    const BuildSheet grade1 = buildsheet::computeBuildSheet(s, choices);
    choices.grade = 2;
    const BuildSheet grade2 = buildsheet::computeBuildSheet(s, choices);
    EXPECT_EQ(grade2.primary.wire.od, 0.789L);
    EXPECT_EQ(grade2.secondary.wire.od, 3.679L);
    EXPECT_GT(grade2.build, grade1.build);
    choices.grade = 1;
    choices.steel = buildsheet::Steel::M800_50A;
    const BuildSheet m800 = buildsheet::computeBuildSheet(s, choices);
    EXPECT_EQ(m800.core.Bfe, grade1.core.Bfe);
    EXPECT_GT(m800.PFe, grade1.PFe);
    EXPECT_EQ(m800.PCu, grade1.PCu);
}

struct WarningCase {
    const char* name;
    std::uint16_t B100;
    std::uint16_t f;   // Hz
    std::uint16_t h10; // 1/10 A/mm²
    int seriesWidth;   // 0 for the automatic core
    buildsheet::Warnings expected;
};

void PrintTo(const WarningCase& c, std::ostream* os) {
    *os << c.name;
}

class SheetWarnings : public testing::TestWithParam<WarningCase> {};

TEST_P(SheetWarnings, EachRaisedByItsCause) {
    const WarningCase& c = GetParam();
    DesignState s = fixtures::startingDesign();
    s.B100 = c.B100;
    s.f = c.f;
    s.h10 = c.h10;
    SheetChoices choices;
    if (c.seriesWidth > 0) {
        choices.core = CoreChoice::series;
        choices.seriesWidth = c.seriesWidth;
    }
    EXPECT_EQ(buildsheet::computeBuildSheet(computed(s), choices).warnings, c.expected);
}

using W = buildsheet::Warnings;

INSTANTIATE_TEST_SUITE_P(
    Default, SheetWarnings,
    testing::Values(WarningCase{"none", 100, 50, 33, 0, W{}},
                    WarningCase{"does_not_fit", 100, 50, 33, 25, W{.doesNotFit = true}},
                    // The core is sized for B = 1,7 T.
                    WarningCase{"saturates", 170, 50, 33, 0, W{.saturates = true}},
                    // 6 A/mm² asked, 5,3 in the primary wire; UI 150 sheds the heat.
                    WarningCase{"current_density", 100, 50, 60, 50, W{.currentDensity = true}},
                    // 4 A/mm² on the UI 75 the automatic core then takes: 62 K.
                    WarningCase{"hot", 100, 50, 40, 0, W{.hot = true}},
                    WarningCase{"frequency_60_is_fine", 100, 60, 33, 0, W{}},
                    WarningCase{"frequency", 100, 61, 33, 0, W{.frequency = true}},
                    // 0,3 A/mm²: D2 = 6,2 mm takes two strands.
                    WarningCase{"strands", 100, 50, 3, 0, W{.strands = true}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SheetWarnings, WireWiderThanWindow) {
    DesignState s = fixtures::startingDesign();
    s.Sn = 65000;
    s.U2 = 1;
    s.h10 = 1;
    s = computed(s);
    ASSERT_GT(s.D2, 800.0L);
    const BuildSheet sheet = buildsheet::computeBuildSheet(s, SheetChoices{});
    EXPECT_EQ(sheet.secondary.perLayer, 0);
    EXPECT_TRUE(sheet.warnings.wireTooWide);
    EXPECT_TRUE(sheet.warnings.strands);
    EXPECT_EQ(sheet.core.seriesWidth, 80);
}

void expectFinite(const BuildSheet& sheet) {
    const std::array<long double, 8> sheetFields{
        sheet.build,           sheet.fill, sheet.PCu,     sheet.PFe, sheet.efficiency,
        sheet.temperatureRise, sheet.uR,   sheet.core.Bfe};
    for (const long double v : sheetFields) {
        EXPECT_TRUE(std::isfinite(v));
    }
    const buildsheet::Core& core = sheet.core;
    for (const long double v : {core.a, core.b, core.c, core.hw, core.lFe, core.massFe}) {
        EXPECT_TRUE(std::isfinite(v));
    }
    for (const buildsheet::Winding& w : {sheet.primary, sheet.secondary}) {
        for (const long double v : {w.wire.d, w.wire.od, w.wire.area, w.wire.J, w.build, w.meanTurn,
                                    w.length, w.R20, w.R75, w.massCu}) {
            EXPECT_TRUE(std::isfinite(v));
        }
        EXPECT_GE(w.turns, 1);
    }
}

std::array<SheetChoices, 6> everyCoreChoice(int grade, buildsheet::Bobbin bobbin) {
    std::array<SheetChoices, 6> all{};
    for (SheetChoices& c : all) {
        c.grade = grade;
        c.bobbin = bobbin;
    }
    all[1].core = CoreChoice::series;
    all[1].seriesWidth = 10;
    all[1].stack = 1;
    all[2].core = CoreChoice::series;
    all[2].seriesWidth = 80;
    all[2].stack = 1000;
    all[3].core = CoreChoice::custom;
    all[3].custom = {buildsheet::customMinimum10, buildsheet::customMinimum10,
                     buildsheet::customMinimum10, buildsheet::customMinimum10};
    all[4].core = CoreChoice::custom;
    all[4].custom = {buildsheet::customMaximum10, buildsheet::customMaximum10,
                     buildsheet::customMaximum10, buildsheet::customMaximum10};
    all[5].core = CoreChoice::custom;
    all[5].steel = buildsheet::Steel::M400_50A;
    return all;
}

// Every corner of the main sliders, both constructions, every kind of core, both grades and
// both bobbins.
TEST(ExtremeDesigns, EveryFieldFinite) {
    for (unsigned corner = 0; corner < 1024U; ++corner) {
        const auto pick = [corner](unsigned bit, std::uint16_t low, std::uint16_t high) {
            return (corner >> bit & 1U) != 0 ? high : low;
        };
        DesignState s = fixtures::startingDesign();
        s.U1 = pick(0, 1, 65000);
        s.U2 = pick(1, 1, 10000);
        s.Sn = pick(2, 10, 65000);
        s.B100 = pick(3, 1, 400);
        s.f = pick(4, 1, 400);
        s.h10 = pick(5, 1, 100);
        s.H = pick(6, 1, 1000);
        s.L = pick(6, 1, 200);
        s.k = (corner >> 7 & 1U) != 0 ? 2.0L : 1.0L;
        s = computed(s);
        const int grade = (corner >> 8 & 1U) != 0 ? 2 : 1;
        const auto bobbin =
            (corner >> 9 & 1U) != 0 ? buildsheet::Bobbin::split : buildsheet::Bobbin::single;
        for (const SheetChoices& choices : everyCoreChoice(grade, bobbin)) {
            SCOPED_TRACE(testing::Message()
                         << "corner " << corner << ", core " << static_cast<int>(choices.core));
            const BuildSheet sheet = buildsheet::computeBuildSheet(s, choices);
            expectFinite(sheet);
            EXPECT_EQ(sheet.wound(), !sheet.warnings.wireTooWide);
            EXPECT_EQ(sheet.fits, !sheet.warnings.doesNotFit);
        }
    }
}

// The sheet may be opened before the first refresh has computed anything (Sfe and N are 0).
TEST(ExtremeDesigns, RecordNotYetComputedIsFinite) {
    DesignState s = fixtures::startingDesign();
    s.k = 2.0L;
    for (const SheetChoices& choices : everyCoreChoice(1, buildsheet::Bobbin::split)) {
        expectFinite(buildsheet::computeBuildSheet(s, choices));
    }
}

} // namespace
