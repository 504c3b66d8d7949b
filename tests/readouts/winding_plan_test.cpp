// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"
#include "readouts/build_sheet_texts.hpp"
#include "readouts/winding_plan.hpp"
#include "tests/fixtures/several_windings.hpp"
#include "tests/fixtures/starting_design.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using buildsheet::BuildSheet;
using buildsheet::SheetChoices;
using readouts::CoilPlan;
using readouts::PlanLine;
using readouts::PlanSection;
using readouts::PlanWords;
using readouts::SheetWords;
using readouts::WindingPlan;

BuildSheet sheetOf(long double k, buildsheet::Bobbin bobbin) {
    calc::DesignState s = fixtures::startingDesign();
    s.k = k;
    SheetChoices choices;
    choices.bobbin = bobbin;
    return buildsheet::computeBuildSheet(fixtures::computedDesign(s), choices);
}

WindingPlan planOf(const BuildSheet& sheet, std::string_view sep = ",") {
    return readouts::windingPlan(sheet, 1, SheetWords{}, PlanWords{}, sep);
}

// The value of the line captioned `caption`; empty when the section has none.
std::string valueOf(const PlanSection& section, std::string_view caption) {
    for (const PlanLine& line : section.lines) {
        if (line.caption == caption) {
            return line.value;
        }
    }
    return {};
}

std::vector<std::string> captions(const PlanSection& section) {
    std::vector<std::string> out;
    for (const PlanLine& line : section.lines) {
        out.push_back(line.caption);
    }
    return out;
}

// Every line that names a sheet line's symbol shows that line's value, in either separator;
// the lamination and the leg A layers (the sheet's m × n) are checked by hand.
void expectSheetsNumbers(const BuildSheet& sheet, std::string_view sep) {
    const std::vector<readouts::SheetLine> lines =
        readouts::buildSheetLines(sheet, SheetWords{}, sep);
    const auto sheetValue = [&](std::string_view symbol) {
        for (const readouts::SheetLine& line : lines) {
            if (line.symbol == symbol) {
                return line.value;
            }
        }
        return std::string();
    };
    const WindingPlan plan = planOf(sheet, sep);
    int shared = 0;
    for (const PlanSection* section : {&plan.core, &plan.primary, &plan.secondary, &plan.measure}) {
        for (const PlanLine& line : section->lines) {
            if (const std::string value = sheetValue(line.symbol); !value.empty()) {
                EXPECT_EQ(line.value, value) << line.symbol;
                ++shared;
            }
        }
    }
    EXPECT_EQ(shared, 8); // a, b, d1, d1iz, d2, d2iz, R1, R2
    EXPECT_EQ(valueOf(plan.core, PlanWords{}.lamination), sheetValue("jadro"));
    const bool twoLegs = sheet.core.construction == buildsheet::Construction::core;
    const std::string layers = twoLegs ? "stĺpik A: vrstvy" : "vrstvy";
    EXPECT_TRUE(
        valueOf(plan.primary, layers).starts_with(sheetValue("m1") + " × " + sheetValue("n1")));
    EXPECT_TRUE(
        valueOf(plan.secondary, layers).starts_with(sheetValue("m2") + " × " + sheetValue("n2")));
}

// The default design, UI 90, one chamber. N1 = 968 and N2 = 42 give legs of 484 + 484 and
// 21 + 21 turns. n1 = 115: m1 = ⌈484/115⌉ = 5, the last layer 484 − 4·115 = 24; n2 = 24: one
// layer of 21. lm1 = 136 + 2π(1 + 4,01/2) = 154,881 mm, ℓ = 484·0,154881 = 74,962 m per leg,
// cut 1,05·74,962 + 0,3 = 79,01 m; lm2 = 136 + 2π(1 + 4,01 + 0,3 + 3,635/2) = 180,783 mm,
// ℓ = 21·0,180783 = 3,796 m, cut 4,29 m. Laminations: b = 38 mm of steel 38·0,95 = 36,1 mm,
// ⌈36,1/0,5⌉ = ⌈72,2⌉ = 73. N1/N2 = 968/42 = 23,0476.
TEST(WindingPlan, DefaultCoreTypeByHand) {
    const BuildSheet sheet = sheetOf(2.0L, buildsheet::Bobbin::single);
    EXPECT_EQ(readouts::laminationCount(sheet.core), 73);
    const std::vector<CoilPlan> primary =
        readouts::coilPlans(sheet.primary, sheet.core.construction);
    ASSERT_EQ(primary.size(), 2U);
    EXPECT_EQ(primary[0].turns, 484);
    EXPECT_EQ(primary[1].turns, 484);
    EXPECT_EQ(primary[0].layers, 5);
    EXPECT_EQ(primary[0].lastLayer, 24);
    EXPECT_NEAR(static_cast<double>(primary[0].cut), 79.0105, 5e-4);

    const WindingPlan plan = planOf(sheet);
    EXPECT_EQ(plan.title, "Plán navíjania");
    EXPECT_EQ(plan.window, "30,0 × 90,0 mm");
    EXPECT_EQ(valueOf(plan.core, PlanWords{}.lamination), "UI 90");
    EXPECT_EQ(valueOf(plan.core, PlanWords{}.stack), "38,0 mm");
    EXPECT_EQ(valueOf(plan.core, PlanWords{}.laminationCount), "73 × U + 73 × I");
    EXPECT_EQ(valueOf(plan.core, PlanWords{}.bobbin), "jednokomorová");
    const std::vector<std::string> expected{"drôt, menovitý priemer",
                                            "stupeň izolácie",
                                            "priemer s izoláciou",
                                            "paralelné vodiče",
                                            "závity spolu",
                                            "stĺpik A: závity",
                                            "stĺpik A: vrstvy",
                                            "stĺpik A: drôt 1,05·ℓ + 0,3 m",
                                            "stĺpik B: závity",
                                            "stĺpik B: vrstvy",
                                            "stĺpik B: drôt 1,05·ℓ + 0,3 m",
                                            "Obe cievky sa zapoja do série súhlasne.",
                                            "izolácia medzi vrstvami",
                                            "izolácia k sekundáru"};
    EXPECT_EQ(captions(plan.primary), expected);
    EXPECT_EQ(valueOf(plan.primary, "závity spolu"), "968 z");
    EXPECT_EQ(valueOf(plan.primary, "stĺpik A: závity"), "484 z");
    EXPECT_EQ(valueOf(plan.primary, "stĺpik B: závity"), "484 z");
    EXPECT_EQ(valueOf(plan.primary, "stĺpik A: vrstvy"), "5 × 115 z, posledná 24 z");
    EXPECT_EQ(valueOf(plan.primary, "stĺpik A: drôt 1,05·ℓ + 0,3 m"), "79,0 m");
    EXPECT_EQ(valueOf(plan.primary, "stupeň izolácie"), "1");
    EXPECT_EQ(valueOf(plan.primary, "izolácia medzi vrstvami"), "0,05 mm");
    EXPECT_EQ(valueOf(plan.primary, "izolácia k sekundáru"), "0,3 mm");
    EXPECT_EQ(valueOf(plan.secondary, "stĺpik B: závity"), "21 z");
    EXPECT_EQ(valueOf(plan.secondary, "stĺpik A: vrstvy"), "1 × 24 z, posledná 21 z");
    EXPECT_EQ(valueOf(plan.secondary, "stĺpik B: drôt 1,05·ℓ + 0,3 m"), "4,3 m");
    EXPECT_EQ(valueOf(plan.secondary, "izolácia medzi vrstvami"), "–"); // one layer
    EXPECT_EQ(valueOf(plan.secondary, "izolácia navrch"), "0,3 mm");
    EXPECT_EQ(valueOf(plan.measure, "pomer závitov (napätí naprázdno)"), "968 / 42 = 23,048");
    const WindingPlan point = planOf(sheet, ".");
    EXPECT_EQ(valueOf(point.measure, "pomer závitov (napätí naprázdno)"), "968 / 42 = 23.048");
    EXPECT_EQ(valueOf(point.primary, "stĺpik A: drôt 1.05·ℓ + 0.3 m"), "79.0 m");
    EXPECT_EQ(valueOf(point.core, "plechov 0.5 mm, ⌈b·kFe / 0.5⌉"), "73 × U + 73 × I");
    expectSheetsNumbers(sheet, ",");
    expectSheetsNumbers(sheet, ".");
}

// The default design as shell type, EI 114: one coil of 685 turns, n1 = 72, m1 = 10, the
// last layer 685 − 9·72 = 37; n2 = 15, m2 = 2, both layers full. lm1 = 191,6358 mm,
// ℓ1 = 131,2705 m, cut 1,05·131,2705 + 0,3 = 138,13 m; lm2 = 241,8699 mm, ℓ2 = 7,2561 m,
// cut 7,92 m. b = 42: ⌈42·0,95/0,5⌉ = ⌈79,8⌉ = 80 laminations.
TEST(WindingPlan, ShellTypeOneCoil) {
    const BuildSheet sheet = sheetOf(1.0L, buildsheet::Bobbin::single);
    const WindingPlan plan = planOf(sheet);
    EXPECT_EQ(valueOf(plan.core, PlanWords{}.lamination), "EI 114");
    EXPECT_EQ(valueOf(plan.core, PlanWords{}.laminationCount), "80 × E + 80 × I");
    EXPECT_EQ(valueOf(plan.primary, "vrstvy"), "10 × 72 z, posledná 37 z");
    EXPECT_EQ(valueOf(plan.primary, "drôt 1,05·ℓ + 0,3 m"), "138,1 m");
    EXPECT_EQ(valueOf(plan.secondary, "vrstvy"), "2 × 15 z, posledná 15 z");
    EXPECT_EQ(valueOf(plan.secondary, "drôt 1,05·ℓ + 0,3 m"), "7,9 m");
    EXPECT_EQ(valueOf(plan.primary, "stĺpik A: závity"), ""); // one coil on the tongue
    EXPECT_EQ(valueOf(plan.primary, "Obe cievky sa zapoja do série súhlasne."), "");
    EXPECT_EQ(valueOf(plan.measure, "pomer závitov (napätí naprázdno)"), "685 / 30 = 22,833");
    expectSheetsNumbers(sheet, ",");
}

// Two chambers on the default UI 90: chambers of (90 − 3)/2 = 43,5 mm, n1 = 57,
// m1 = ⌈484/57⌉ = 9, the last layer 484 − 8·57 = 28; n2 = 11, m2 = 2, the last 21 − 11 = 10.
// lm1 = 165,0849 mm: ℓ = 484·0,1650849 = 79,901 m, cut 84,20 m. Each winding in its own
// chamber, nothing between them, the outer wrap over both.
TEST(WindingPlan, TwoChambers) {
    const BuildSheet sheet = sheetOf(2.0L, buildsheet::Bobbin::split);
    const WindingPlan plan = planOf(sheet);
    EXPECT_EQ(valueOf(plan.core, PlanWords{}.bobbin), "dvojkomorová");
    EXPECT_EQ(valueOf(plan.primary, "komora kostry"), "1");
    EXPECT_EQ(valueOf(plan.secondary, "komora kostry"), "2");
    EXPECT_EQ(valueOf(plan.primary, "stĺpik A: vrstvy"), "9 × 57 z, posledná 28 z");
    EXPECT_EQ(valueOf(plan.primary, "stĺpik B: drôt 1,05·ℓ + 0,3 m"), "84,2 m");
    EXPECT_EQ(valueOf(plan.secondary, "stĺpik A: vrstvy"), "2 × 11 z, posledná 10 z");
    EXPECT_EQ(valueOf(plan.primary, "izolácia k sekundáru"), "žiadna: sekundár má svoju komoru");
    EXPECT_EQ(valueOf(plan.secondary, "izolácia navrch cez obe komory"), "0,3 mm");
    expectSheetsNumbers(sheet, ",");
}

// An odd N on two legs: leg B takes the smaller half and may need a layer less; one turn
// leaves leg B empty. A winding that cannot be wound has no coils.
TEST(WindingPlan, OddTurnsAndUnwoundWinding) {
    buildsheet::Winding w;
    w.turns = 231;
    w.perLayer = 58;
    w.meanTurn = 100.0L;
    const std::vector<CoilPlan> legs = readouts::coilPlans(w, buildsheet::Construction::core);
    ASSERT_EQ(legs.size(), 2U);
    EXPECT_EQ(legs[0].turns, 116);
    EXPECT_EQ(legs[0].layers, 2);
    EXPECT_EQ(legs[0].lastLayer, 58);
    EXPECT_EQ(legs[1].turns, 115);
    EXPECT_EQ(legs[1].layers, 2);
    EXPECT_EQ(legs[1].lastLayer, 57);
    w.turns = 117; // 59 on leg A in two layers, 58 on leg B in one
    EXPECT_EQ(readouts::coilPlans(w, buildsheet::Construction::core)[1].layers, 1);
    w.turns = 1;
    const std::vector<CoilPlan> one = readouts::coilPlans(w, buildsheet::Construction::core);
    EXPECT_EQ(one[1].turns, 0);
    EXPECT_EQ(one[1].layers, 0);
    EXPECT_EQ(one[1].lastLayer, 0);
    w.perLayer = 0;
    EXPECT_TRUE(readouts::coilPlans(w, buildsheet::Construction::shell).empty());

    BuildSheet sheet = sheetOf(2.0L, buildsheet::Bobbin::single);
    sheet.primary.perLayer = 0;
    EXPECT_EQ(valueOf(planOf(sheet).primary, "vrstvy"), "–");
}

// 2 × 15 V with a tap and the 6,3 V heater on the core type: the heater is wound last, over
// winding 2, its 59 turns as 30 on leg A and 29 on leg B; the tap of winding 2 is the joint of
// its legs' coils, after 141 turns.
TEST(WindingPlan, FurtherWindingWithTapAndName) {
    const WindingPlan plan =
        planOf(buildsheet::computeBuildSheet(fixtures::plusMinus15(), fixtures::withHeater()));
    ASSERT_EQ(plan.further.size(), 1U);
    const PlanSection& heater = plan.further[0];
    EXPECT_EQ(heater.title, "3. vinutie");
    EXPECT_EQ(heater.lines.front(), (PlanLine{"názov", {}, "žhavenie"}));
    EXPECT_EQ(valueOf(heater, "drôt, menovitý priemer"), "0,630 mm");
    EXPECT_EQ(valueOf(heater, "závity spolu"), "59 z");
    EXPECT_EQ(valueOf(heater, "stĺpik A: závity"), "30 z");
    EXPECT_EQ(valueOf(heater, "stĺpik B: vrstvy"), "1 × 107 z, posledná 29 z");
    EXPECT_EQ(valueOf(heater, "izolácia navrch"), "0,3 mm");
    EXPECT_EQ(valueOf(heater, "stredná odbočka po"), "");

    EXPECT_EQ(valueOf(plan.secondary, "stredná odbočka po"), "141 z");
    EXPECT_TRUE(std::any_of(plan.secondary.lines.begin(), plan.secondary.lines.end(),
                            [](const PlanLine& l) { return l.caption == PlanWords{}.tapJoint; }));
    EXPECT_EQ(valueOf(plan.secondary, "izolácia k ďalšiemu vinutiu"), "0,3 mm");
    EXPECT_EQ(valueOf(plan.secondary, "izolácia navrch"), "");

    EXPECT_EQ(valueOf(plan.measure, "odpor vinutia 3 pri 20 °C"), "0,4337 Ω");
    EXPECT_EQ(plan.measure.lines.back(),
              (PlanLine{"pomer závitov (napätí naprázdno)", "N1/N3", "2165 / 59 = 36,695"}));
}

// On two chambers the secondaries share the second chamber, one over the other.
TEST(WindingPlan, FurtherWindingsShareTheSecondChamber) {
    buildsheet::SheetChoices choices = fixtures::withHeater();
    choices.bobbin = buildsheet::Bobbin::split;
    choices.further.push_back({120, 50, true, {}});
    calc::DesignState s = fixtures::plusMinus15();
    s.k = 1.0L;
    const WindingPlan plan =
        planOf(buildsheet::computeBuildSheet(fixtures::computedDesign(s), choices));
    ASSERT_EQ(plan.further.size(), 2U);
    EXPECT_EQ(valueOf(plan.primary, "komora kostry"), "1");
    EXPECT_EQ(valueOf(plan.primary, "izolácia k sekundáru"), "žiadna: sekundár má svoju komoru");
    for (const PlanSection* section : {&plan.secondary, &plan.further[0], &plan.further[1]}) {
        EXPECT_EQ(valueOf(*section, "komora kostry"), "2") << section->title;
    }
    EXPECT_EQ(valueOf(plan.further[0], "izolácia k ďalšiemu vinutiu"), "0,3 mm");
    EXPECT_EQ(valueOf(plan.further[1], "izolácia navrch cez obe komory"), "0,3 mm");
    // One coil on the shell type: the tap lies after ⌈N/2⌉ turns, no joint of legs.
    EXPECT_EQ(valueOf(plan.further[1], "stredná odbočka po"), "40 z"); // 12·6,65485 → 80
    EXPECT_EQ(valueOf(plan.further[1], PlanWords{}.tapJoint), "");
    EXPECT_EQ(valueOf(plan.further[1], "názov"), "");
}

} // namespace
