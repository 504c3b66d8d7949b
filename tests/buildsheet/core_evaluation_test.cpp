// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"
#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/laminations.hpp"
#include "buildsheet/sheet_design.hpp"
#include "calc/core_calc.hpp"
#include "calc/design_state.hpp"
#include "tests/fixtures/starting_design.hpp"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using buildsheet::Bobbin;
using buildsheet::BuildSheet;
using buildsheet::CoreChoice;
using buildsheet::CoreEvaluation;
using buildsheet::SheetChoices;
using calc::DesignState;

// The names of the fields in which the sheet and the evaluation differ in any bit.
std::string differences(const BuildSheet& sheet, const CoreEvaluation& e, bool compareFit) {
    std::string out;
    const auto same = [&out](const char* name, auto shown, auto evaluated) {
        if (!(shown == evaluated)) {
            out += std::string(name) + " ";
        }
    };
    same("perLayer1", sheet.primary.perLayer, e.coil.primary.perLayer);
    same("perLayer2", sheet.secondary.perLayer, e.coil.secondary.perLayer);
    same("layers1", sheet.primary.layers, e.coil.primary.layers);
    same("layers2", sheet.secondary.layers, e.coil.secondary.layers);
    same("w1", sheet.primary.build, e.coil.primary.build);
    same("w2", sheet.secondary.build, e.coil.secondary.build);
    same("W", sheet.build, e.coil.build);
    same("fill", sheet.fill, e.coil.fill);
    if (compareFit) {
        same("fits", sheet.fits, e.coil.fits);
    }
    same("Bfe", sheet.core.Bfe, e.iron.Bfe);
    same("lFe", sheet.core.lFe, e.iron.lFe);
    same("mFe", sheet.core.massFe, e.iron.massFe);
    same("PFe", sheet.PFe, e.iron.PFe);
    same("lm1", sheet.primary.meanTurn, e.primary.meanTurn);
    same("lm2", sheet.secondary.meanTurn, e.secondary.meanTurn);
    same("l1", sheet.primary.length, e.primary.length);
    same("l2", sheet.secondary.length, e.secondary.length);
    same("R1", sheet.primary.R75, e.primary.R75);
    same("R2", sheet.secondary.R75, e.secondary.R75);
    same("mCu1", sheet.primary.massCu, e.primary.massCu);
    same("mCu2", sheet.secondary.massCu, e.secondary.massCu);
    same("PCu", sheet.PCu, e.PCu);
    same("eta", sheet.efficiency, e.efficiency);
    same("dT", sheet.temperatureRise, e.temperatureRise);
    return out;
}

std::vector<DesignState> designs() {
    std::vector<DesignState> all;
    for (const int Sn : {10, 50, 120, 300, 1000, 5000}) {
        for (const long double k : {1.0L, 2.0L}) {
            for (const int B100 : {40, 100, 150, 250}) {
                for (const int h10 : {8, 33, 60}) {
                    DesignState s = fixtures::startingDesign();
                    s.Sn = static_cast<std::uint16_t>(Sn);
                    s.k = k;
                    s.B100 = static_cast<std::uint16_t>(B100);
                    s.h10 = static_cast<std::uint16_t>(h10);
                    calc::computeCoreAndWinding(s);
                    all.push_back(s);
                }
            }
        }
    }
    return all;
}

// Every series lamination with stacks across its range, on both bobbins: what the sheet shows
// for a chosen lamination and stack is what a search evaluates for it, bit for bit, and the
// evaluation from kept parts is the whole one.
TEST(CoreEvaluation, SheetShowsTheEvaluationOfItsCore) {
    for (const DesignState& s : designs()) {
        for (const Bobbin bobbin : {Bobbin::single, Bobbin::split}) {
            SheetChoices choices;
            choices.bobbin = bobbin;
            choices.grade = s.h10 == 8 ? 2 : 1;
            const buildsheet::SheetDesign d = buildsheet::sheetDesign(s, choices);
            choices.core = CoreChoice::series;
            for (const int a : buildsheet::laminationWidths(d.construction)) {
                const buildsheet::StackRange range = buildsheet::stackRange(a);
                for (int b = range.minimum; b <= range.maximum; b += 7) {
                    SCOPED_TRACE(testing::Message()
                                 << "Sn " << s.Sn << ", k " << s.k << ", B100 " << s.B100
                                 << ", h10 " << s.h10 << ", a " << a << ", b " << b);
                    choices.seriesWidth = a;
                    choices.stack = b;
                    const BuildSheet sheet = buildsheet::computeBuildSheet(s, choices);
                    const buildsheet::CoreGeometry core =
                        buildsheet::seriesGeometry(d.construction, a, static_cast<long double>(b));
                    const CoreEvaluation whole = buildsheet::evaluateCore(d, core);
                    EXPECT_EQ(differences(sheet, whole, true), "");
                    const CoreEvaluation parts = buildsheet::evaluateCore(
                        d, core, buildsheet::layCoil(d, core), buildsheet::evaluateIron(d, core));
                    EXPECT_EQ(differences(sheet, parts, true), "");
                }
            }
        }
    }
}

// The automatic core too; its last resort is marked as not fitting whatever its fill.
TEST(CoreEvaluation, AutomaticCoreIsEvaluatedAsShown) {
    for (const DesignState& s : designs()) {
        const SheetChoices choices;
        const BuildSheet sheet = buildsheet::computeBuildSheet(s, choices);
        const buildsheet::CoreGeometry core{sheet.core.a, sheet.core.b, sheet.core.c,
                                            sheet.core.hw};
        const CoreEvaluation e =
            buildsheet::evaluateCore(buildsheet::sheetDesign(s, choices), core);
        EXPECT_EQ(differences(sheet, e, false), "") << "Sn " << s.Sn << ", k " << s.k;
        EXPECT_TRUE(!sheet.fits || e.coil.fits);
    }
}

TEST(SheetDesign, TurnsAndWiresAsTheSheetShowsThem) {
    const DesignState s = fixtures::computedDesign();
    SheetChoices choices;
    choices.grade = 2;
    choices.steel = buildsheet::Steel::M400_50A;
    const buildsheet::SheetDesign d = buildsheet::sheetDesign(s, choices);
    const BuildSheet sheet = buildsheet::computeBuildSheet(s, choices);
    EXPECT_EQ(d.primary.turns, sheet.primary.turns);
    EXPECT_EQ(d.secondary.turns, sheet.secondary.turns);
    EXPECT_EQ(d.primary.wire.od, sheet.primary.wire.od);
    EXPECT_EQ(d.secondary.wire.J, sheet.secondary.wire.J);
    EXPECT_EQ(d.B, 1.0L);
    // Set from records of other B100 and h10, it is the design part of those records.
    DesignState other = s;
    other.B100 = 137;
    other.h10 = 52;
    calc::computeCoreAndWinding(other);
    buildsheet::SheetDesign set = d;
    buildsheet::setTurns(set, other);
    buildsheet::setWires(set, other, 2);
    const buildsheet::SheetDesign direct = buildsheet::sheetDesign(other, choices);
    EXPECT_EQ(set.B, direct.B);
    EXPECT_EQ(set.primary.turns, direct.primary.turns);
    EXPECT_EQ(set.secondary.turns, direct.secondary.turns);
    EXPECT_EQ(set.primary.wire.d, direct.primary.wire.d);
    EXPECT_EQ(set.secondary.wire.area, direct.secondary.wire.area);
    EXPECT_EQ(set.primary.wire.J, direct.primary.wire.J);
    EXPECT_NE(set.primary.turns, d.primary.turns);
    EXPECT_NE(set.primary.wire.d, d.primary.wire.d);
    EXPECT_EQ(buildsheet::wholeTurns(0.0L), 1);
    EXPECT_EQ(buildsheet::wholeTurns(41.5L), 42);
    EXPECT_EQ(buildsheet::wholeTurns(41.5L - 1e-12L), 42);
    EXPECT_EQ(buildsheet::wholeTurns(1e30L), 1'000'000'000'000'000);
}

} // namespace
