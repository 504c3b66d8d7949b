// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"
#include "calc/core_calc.hpp"
#include "calc/design_state.hpp"
#include "tests/fixtures/several_windings.hpp"
#include "tests/fixtures/starting_design.hpp"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <string_view>

namespace {

using buildsheet::Bobbin;
using buildsheet::BuildSheet;
using buildsheet::Construction;
using buildsheet::CoreChoice;
using buildsheet::FurtherWinding;
using buildsheet::SheetChoices;
using calc::DesignState;
using fixtures::plusMinus15;
using fixtures::withHeater;

void expectNear(long double actual, long double expected, long double tolerance) {
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected),
                static_cast<double>(tolerance));
}

// 230 V to 2 × 15 V (U2 = 30 V with a tap, Sn = 60 VA) with a 6,3 V 1 A heater winding.
// Sfe = √(60/100)·6,5·0,95 = 4,78313 cm², Uiz = √2/(2π·50·1·4,78313e-4) = 9,41136 z/V:
// N1 = 2164,61 → 2165, N2 = 282,341 → 282 (tap after 141), N3 = 6,3·9,41136 = 59,2916 → 59.
// S = 60 + 6,3·1 = 66,3 VA; I1 = 66,3/230 = 0,288261 A, D1 = √(0,288261/3,3·4/π) = 0,333496
// → 0,355 (OD 0,392), J1 = 2,91232; I2 = 2 A, D2 = 0,878442 → 0,900 (OD 0,959);
// I3 = 1 A, D3 = √(1/3,3·4/π) = 0,621152 → 0,630 (OD 0,679), A3 = 0,311725 mm²,
// J3 = 1/0,311725 = 3,20796 A/mm².
// Search: UI 30, 39 have b > 2a. UI 48 (b = 32, hw 48, 46 mm for the layers): n1 = 117,
// m1 = ⌈1083/117⌉ = 10, w1 = 4,370; n2 = 47, m2 = 3, w2 = 2,977; n3 = 67, m3 = 1, w3 = 0,679;
// 2W = 2(1 + 4,370 + 0,3 + 2,977 + 0,3 + 0,679 + 0,3) = 19,852 > 14,4. UI 60 (b = 26, 58 mm):
// n1 = 147, m1 = 8, w1 = 3,486; n2 = 60, m2 = 3, w2 = 2,977; n3 = 85, m3 = 1; 2W = 18,084 > 18
// (without winding 3, 16,126 would fit). UI 75: a = c = 25, b = ⌈478,313/23,75⌉ = 21, hw = 75,
// 73 mm: n1 = ⌊73/0,392⌋ = 186, m1 = ⌈1083/186⌉ = 6, w1 = 2,602; n2 = ⌊73/0,959⌋ = 76,
// m2 = ⌈141/76⌉ = 2, w2 = 1,968; n3 = ⌊73/0,679⌋ = 107, on a leg ⌈59/2⌉ = 30, m3 = 1,
// w3 = 0,679; W = 1 + 2,602 + 0,3 + 1,968 + 0,3 + 0,679 + 0,3 = 7,149, 2W = 14,298 ≤ 22,5,
// fill 57,192 %.
// Winding 3 lies on 1 + 2,602 + 0,3 + 1,968 + 0,3 = 6,170 mm: lm3 = 2(25 + 21) +
// 2π(6,170 + 0,3395) = 132,9004 mm; ℓ3 = 59·0,1329004 = 7,84112 m; R3 = 0,017241·7,84112/
// 0,311725 = 0,433680 Ω, R3t = 0,433680·1,21615 = 0,527420 Ω; mCu3 = 8,89·0,311725·7,84112 g
// = 21,7296 g. Winding 1 and 2: lm1 = 106,4576, lm2 = 122,6996 mm; ℓ1 = 230,4807,
// ℓ2 = 34,6013 m; R1t = 48,82448, R2t = 1,140426 Ω.
// PCu = 0,288261²·48,82448 + 2²·1,140426 + 1²·0,527420 = 9,14616 W; uR = 9,14616/66,3 =
// 13,7951 %. Pk from the pair: (60/230)²·48,82448 + 2²·1,140426 = 7,88435 W → 8 W.
// Bfe = 478,313/(25·21·0,95) = 0,959024 T; (50 + 25)(75 + 50) − 25·75 = 7500 mm²,
// mFe = 7,65·7500·21·0,95 mg = 1,14463 kg, PFe = 2,3·0,959024^2,058864·1,14463 = 2,41537 W;
// η = 66,3/(66,3 + 2,41537 + 9,14616) = 85,1512 %. Box X = 50 + 25 + 14,298, Y = 125,
// Z = 21 + 14,298 mm, 0,037453 m²: ΔT = 11,5615/(12·0,037453) = 25,724 K.
TEST(SeveralWindings, PlusMinus15WithHeaterByHand) {
    const BuildSheet sheet = buildsheet::computeBuildSheet(plusMinus15(), withHeater());
    ASSERT_EQ(sheet.further.size(), 1U);
    const buildsheet::Winding& w3 = sheet.further[0];
    EXPECT_EQ(w3.voltage, 6.3L);
    EXPECT_EQ(w3.current, 1.0L);
    EXPECT_EQ(w3.name, "žhavenie");
    EXPECT_FALSE(w3.tap);
    EXPECT_EQ(w3.turns, 59);
    EXPECT_EQ(w3.tapTurns(), 30);
    EXPECT_EQ(w3.wire.d, 0.630L);
    EXPECT_EQ(w3.wire.od, 0.679L);
    EXPECT_EQ(w3.wire.strands, 1);
    expectNear(w3.wire.J, 3.20796L, 5e-6L);
    EXPECT_EQ(w3.perLayer, 107);
    EXPECT_EQ(w3.layers, 1);
    expectNear(w3.build, 0.679L, 1e-12L);
    expectNear(w3.meanTurn, 132.9004L, 5e-5L);
    expectNear(w3.length, 7.84112L, 5e-6L);
    expectNear(w3.R20, 0.433680L, 5e-7L);
    expectNear(w3.R75, 0.527420L, 5e-7L);
    expectNear(w3.massCu, 0.0217296L, 5e-8L);

    EXPECT_TRUE(sheet.secondary.tap);
    EXPECT_EQ(sheet.secondary.turns, 282);
    EXPECT_EQ(sheet.secondary.tapTurns(), 141);
    EXPECT_EQ(sheet.primary.turns, 2165);
    expectNear(sheet.S, 66.3L, 1e-15L);
    expectNear(sheet.primary.current, 0.288261L, 5e-7L);
    EXPECT_EQ(sheet.primary.wire.d, 0.355L);
    expectNear(sheet.primary.wire.J, 2.91232L, 5e-6L);
    EXPECT_EQ(sheet.core.seriesWidth, 25);
    EXPECT_EQ(sheet.core.b, 21.0L);
    EXPECT_EQ(sheet.primary.layers, 6);
    EXPECT_EQ(sheet.secondary.layers, 2);
    expectNear(sheet.build, 7.149L, 1e-12L);
    expectNear(sheet.fill, 57.192L, 5e-4L);
    EXPECT_TRUE(sheet.fits);
    expectNear(sheet.primary.meanTurn, 106.4576L, 5e-5L);
    expectNear(sheet.secondary.meanTurn, 122.6996L, 5e-5L);
    expectNear(sheet.PCu, 9.14616L, 5e-6L);
    expectNear(sheet.uR, 13.7951L, 5e-5L);
    expectNear(sheet.pairPCu, 7.88435L, 5e-6L);
    expectNear(sheet.massCu(), sheet.primary.massCu + sheet.secondary.massCu + w3.massCu, 1e-15L);
    expectNear(sheet.PFe, 2.41537L, 5e-6L);
    expectNear(sheet.efficiency, 85.1512L, 5e-5L);
    expectNear(sheet.temperatureRise, 25.724L, 5e-4L);
    EXPECT_EQ(sheet.warnings, buildsheet::Warnings{.further = {{}}});
}

// With no further winding the pair the main window models is the whole transformer.
TEST(SeveralWindings, PlainDesignKeepsItsNumbers) {
    const DesignState s = plusMinus15();
    SheetChoices tapOnly;
    tapOnly.secondaryTap = true;
    tapOnly.secondaryName = "±15 V";
    const BuildSheet plain = buildsheet::computeBuildSheet(s, SheetChoices{});
    const BuildSheet tapped = buildsheet::computeBuildSheet(s, tapOnly);
    EXPECT_EQ(plain.pairPCu, plain.PCu);
    EXPECT_EQ(plain.S, 60.0L);
    EXPECT_EQ(plain.primary.current, calc::primaryCurrent(s));
    for (const BuildSheet* sheet : {&plain, &tapped}) {
        EXPECT_EQ(sheet->PCu, plain.PCu);
        EXPECT_EQ(sheet->build, plain.build);
        EXPECT_EQ(sheet->efficiency, plain.efficiency);
        EXPECT_EQ(sheet->temperatureRise, plain.temperatureRise);
        EXPECT_TRUE(sheet->further.empty());
    }
}

// The default 300 VA design with 100 V at 1 A more: S = 400 VA, I1 = 400/230 = 1,739130 A,
// D1 = √(1,739130/3,3·4/π) = 0,819147 → 0,900 mm instead of 0,710; winding 2 keeps its wire.
TEST(SeveralWindings, PrimaryWoundForTheWholeRating) {
    DesignState s = fixtures::computedDesign();
    SheetChoices choices;
    choices.further = {{1000, 100, false, {}}};
    const BuildSheet plain = buildsheet::computeBuildSheet(s, SheetChoices{});
    const BuildSheet sheet = buildsheet::computeBuildSheet(s, choices);
    EXPECT_EQ(sheet.S, 400.0L);
    expectNear(sheet.primary.current, 1.739130L, 5e-7L);
    EXPECT_EQ(sheet.primary.wire.d, 0.900L);
    EXPECT_EQ(sheet.secondary.wire.d, plain.secondary.wire.d);
    EXPECT_EQ(sheet.further[0].turns, 421); // 100·4,20889
    expectNear(sheet.uR, sheet.PCu / 400.0L * 100.0L, 1e-12L);
    expectNear(sheet.efficiency, 400.0L / (400.0L + sheet.PFe + sheet.PCu) * 100.0L, 1e-12L);
}

// The order on the bobbin: on one chamber each winding lies over the one before with 0,3 mm
// between; on two the secondaries start on the tube of their own chamber.
struct OrderCase {
    const char* name;
    Construction construction;
    Bobbin bobbin;
};

class BobbinOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(BobbinOrder, WindingsFollowEachOther) {
    const OrderCase& c = GetParam();
    DesignState s = plusMinus15();
    s.k = c.construction == Construction::shell ? 1.0L : 2.0L;
    calc::computeCoreAndWinding(s);
    SheetChoices choices = withHeater();
    choices.further.push_back({120, 50, true, "12 V"});
    choices.bobbin = c.bobbin;
    choices.core = CoreChoice::custom; // room for everything, the same core for both bobbins
    choices.custom = {250, 300, 400, 800};
    const BuildSheet sheet = buildsheet::computeBuildSheet(s, choices);
    ASSERT_TRUE(sheet.wound());
    const auto& w3 = sheet.further[0];
    const auto& w4 = sheet.further[1];
    const long double w1 = sheet.primary.build;
    const long double w2 = sheet.secondary.build;
    const long double secondaries = w2 + 0.3L + w3.build + 0.3L + w4.build;
    const long double around = 2.0L * (25.0L + 30.0L);
    const long double pi = std::numbers::pi_v<long double>;
    const long double under2 = c.bobbin == Bobbin::split ? 1.0L : 1.0L + w1 + 0.3L;
    expectNear(sheet.secondary.meanTurn, around + 2.0L * pi * (under2 + w2 / 2.0L), 1e-12L);
    expectNear(w3.meanTurn, around + 2.0L * pi * (under2 + w2 + 0.3L + w3.build / 2.0L), 1e-12L);
    expectNear(w4.meanTurn,
               around + 2.0L * pi * (under2 + w2 + 0.3L + w3.build + 0.3L + w4.build / 2.0L),
               1e-12L);
    const long double W = c.bobbin == Bobbin::split ? 1.0L + std::max(w1, secondaries) + 0.3L
                                                    : 1.0L + w1 + 0.3L + secondaries + 0.3L;
    expectNear(sheet.build, W, 1e-12L);
    const std::int64_t onLeg = c.construction == Construction::shell ? w4.turns : w4.tapTurns();
    EXPECT_EQ(w4.layers, (onLeg + w4.perLayer - 1) / w4.perLayer);
    const long double across = c.construction == Construction::shell ? W : 2.0L * W;
    expectNear(sheet.fill, across / 40.0L * 100.0L, 1e-10L);
}

INSTANTIATE_TEST_SUITE_P(
    Default, BobbinOrder,
    testing::Values(OrderCase{"core_one_chamber", Construction::core, Bobbin::single},
                    OrderCase{"core_two_chambers", Construction::core, Bobbin::split},
                    OrderCase{"shell_one_chamber", Construction::shell, Bobbin::single},
                    OrderCase{"shell_two_chambers", Construction::shell, Bobbin::split}),
    [](const auto& row) { return std::string(row.param.name); });

// On UI 60 the pair fits (2W = 16,126 ≤ 18 mm), the heater's 0,3 + 0,679 mm tip it over.
TEST(SeveralWindings, FitFailsOnlyBecauseOfAFurtherWinding) {
    const DesignState s = plusMinus15();
    SheetChoices choices;
    choices.core = CoreChoice::series;
    choices.seriesWidth = 20;
    EXPECT_TRUE(buildsheet::computeBuildSheet(s, choices).fits);
    choices.further = withHeater().further;
    const BuildSheet sheet = buildsheet::computeBuildSheet(s, choices);
    expectNear(sheet.build, 9.042L, 1e-12L);
    EXPECT_FALSE(sheet.fits);
    EXPECT_EQ(sheet.warnings, (buildsheet::Warnings{.doesNotFit = true, .further = {{}}}));
}

// A further winding that trips a warning has its own entry; the primary's and winding 2's
// stay clear.
struct FurtherWarningCase {
    const char* name;
    FurtherWinding winding;
    buildsheet::WindingWarnings expected;
};

class FurtherWarnings : public testing::TestWithParam<FurtherWarningCase> {};

TEST_P(FurtherWarnings, NameTheWinding) {
    const FurtherWarningCase& c = GetParam();
    SheetChoices choices;
    choices.core = CoreChoice::custom;
    choices.custom = {400, 400, 1200, 600}; // 58 mm for the layers
    choices.further = {{63, 100, false, {}}, c.winding};
    const BuildSheet sheet = buildsheet::computeBuildSheet(plusMinus15(), choices);
    ASSERT_EQ(sheet.warnings.further.size(), 2U);
    EXPECT_EQ(sheet.warnings.further[0], buildsheet::WindingWarnings{});
    EXPECT_EQ(sheet.warnings.further[1], c.expected);
    EXPECT_FALSE(sheet.warnings.wireTooWide);
    EXPECT_FALSE(sheet.warnings.currentDensity);
    EXPECT_FALSE(sheet.warnings.strands);
    EXPECT_EQ(sheet.wound(), !c.expected.wireTooWide);
}

INSTANTIATE_TEST_SUITE_P(
    Default, FurtherWarnings,
    testing::Values(
        FurtherWarningCase{"clear", {50, 200, false, {}}, {}},
        // 0,25 A: D = 0,3106 → 0,315 mm, J = 3,208 A/mm²; 1 A in 0,630 mm is the heater's.
        FurtherWarningCase{"clear_thin", {2400, 25, true, {}}, {}},
        // 200 A: D = 8,784 mm, ⌈(8,784/5)²⌉ = 4 strands of 4,5 mm, J = 3,144 A/mm².
        FurtherWarningCase{"strands", {50, 20000, false, {}}, {.strands = true}},
        // 1000 A: 20 strands of 4,5 mm side by side are 91,8 mm, more than 58 mm.
        FurtherWarningCase{
            "not_wound", {50, 100000, false, {}}, {.wireTooWide = true, .strands = true}}),
    [](const auto& row) { return std::string(row.param.name); });

// At 4,6 A/mm² asked, J = 4,6·(D/d)² is over 4,5 only in a wire whose D lies just below its
// size. Winding 3, 0,89 A: D = 0,49633 → 0,500 mm, J = 4,5327. Winding 4, 0,11 A: D = 0,17449
// → 0,180 mm, J = 4,3227. The primary, S = 60 + 8,9 + 0,11 = 69,01 VA: I1 = 0,300043 A,
// D1 = 0,28818 → 0,315 mm, J1 = 3,8501; winding 2: D2 = 0,74403 → 0,800 mm, J2 = 3,9789.
TEST(SeveralWindings, CurrentDensityWarningOfOneWinding) {
    DesignState s = plusMinus15();
    s.h10 = 46;
    calc::computeCoreAndWinding(s);
    SheetChoices choices;
    choices.further = {{100, 89, false, {}}, {10, 11, false, {}}};
    const BuildSheet sheet = buildsheet::computeBuildSheet(s, choices);
    expectNear(sheet.further[0].wire.J, 4.5327L, 5e-5L);
    expectNear(sheet.further[1].wire.J, 4.3227L, 5e-5L);
    expectNear(sheet.primary.wire.J, 3.8501L, 5e-5L);
    EXPECT_FALSE(sheet.warnings.currentDensity);
    EXPECT_TRUE(sheet.warnings.further[0].currentDensity);
    EXPECT_FALSE(sheet.warnings.further[1].currentDensity);
}

struct NameCase {
    const char* name;
    std::string_view text;
    bool valid;
};

class WindingNames : public testing::TestWithParam<NameCase> {};

TEST_P(WindingNames, OneTo24CharactersWithoutControls) {
    EXPECT_EQ(buildsheet::validWindingName(GetParam().text), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Default, WindingNames,
    testing::Values(NameCase{"empty", "", false}, NameCase{"one", "a", true},
                    NameCase{"slovak", "žhavenie", true}, NameCase{"markup", "<b>anóda</b>", true},
                    NameCase{"24_letters", "čččččččččččččččččččččččč", true},
                    NameCase{"25_letters", "ččččččččččččččččččččččččč", false},
                    NameCase{"tab", "a\tb", false}, NameCase{"newline", "a\n", false},
                    NameCase{"delete", "a\x7f", false}, NameCase{"c1", "a\xc2\x85", false},
                    NameCase{"truncated", "a\xc5", false}, NameCase{"overlong", "\xc0\xaf", false},
                    NameCase{"surrogate", "\xed\xa0\x80", false},
                    NameCase{"emoji", "\xf0\x9f\x94\x8c", true}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
