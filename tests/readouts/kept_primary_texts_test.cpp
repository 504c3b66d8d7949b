// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"
#include "readouts/build_sheet_texts.hpp"
#include "readouts/winding_plan.hpp"
#include "tests/fixtures/kept_primary.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using buildsheet::BuildSheet;
using readouts::SheetWords;

BuildSheet keptSheet(int R1_1000, int B100 = 112) {
    return buildsheet::computeBuildSheet(fixtures::rewoundDesign(B100),
                                         fixtures::keptOnEi96(R1_1000));
}

std::vector<std::string> texts(const BuildSheet& sheet) {
    std::vector<std::string> out;
    for (const readouts::SheetLine& line : readouts::buildSheetLines(sheet, SheetWords{}, ",")) {
        out.push_back(line.text);
    }
    return out;
}

// The rewound EI 96 of the build sheet's hand-worked case: Uizm and Bfem after lFe, of the
// primary's lines only its measured R1 and R1t, the copper lines of winding 2 alone.
TEST(KeptPrimaryTexts, LinesInTheSheetsOrder) {
    const std::vector<std::string> expected{
        "d1 = –",          "d2 = 1,400 mm", "d1iz = –",        "d2iz = 1,468 mm",  "J1 = –",
        "J2 = 2,71 A/mm2", "jadro = EI 96", "a = 32,0 mm",     "b = 32,0 mm",      "c = 16,0 mm",
        "hw = 48,0 mm",    "Bfe = 1,01 T",  "lFe = 19,2 cm",   "Uizm = 4,608 z/V", "Bfem = 1,00 T",
        "n1 = –",          "n2 = 31 z",     "m1 = –",          "m2 = 4",           "w = 6,6 mm",
        "plnenie = 83 %",  "lm1 = –",       "lm2 = 19,9 cm",   "l1 = –",           "l2 = 21,9 m",
        "R1 = 8,3450 Ω",   "R2 = 0,2453 Ω", "R1t = 10,1488 Ω", "R2t = 0,2983 Ω",   "mCu = 0,300 kg",
        "mFe = 1,429 kg",  "PCu = 7,10 W",  "PFe = 3,32 W",    "η = 90,6 %",       "ΔT = 24 K",
        "uR = 7,10 %",
    };
    EXPECT_EQ(texts(keptSheet(8345)), expected);
    const std::vector<std::string> unmeasured = texts(keptSheet(0));
    EXPECT_EQ(unmeasured.at(25), "R1 = –");
    EXPECT_EQ(unmeasured.at(27), "R1t = –");
}

// The lines that mean something else over a kept primary say so, in the words' language.
TEST(KeptPrimaryTexts, LinesDescribed) {
    const SheetWords words;
    const auto description = [&](const BuildSheet& sheet, std::string_view symbol) {
        for (const readouts::SheetLine& line : readouts::buildSheetLines(sheet, words, ",")) {
            if (line.symbol == symbol) {
                return line.description;
            }
        }
        return std::string("(none)");
    };
    const BuildSheet kept = keptSheet(8345);
    const BuildSheet wound = buildsheet::computeBuildSheet(fixtures::rewoundDesign(), {});
    EXPECT_EQ(description(kept, "Uizm"), words.measuredTurnsPerVolt);
    EXPECT_EQ(description(kept, "Bfem"), words.measuredFlux);
    EXPECT_EQ(description(kept, "R1"), words.keptResistance);
    EXPECT_EQ(description(kept, "R1t"), words.keptResistanceHot);
    EXPECT_EQ(description(kept, "w"), words.keptBuild);
    EXPECT_EQ(description(kept, "plnenie"), words.keptFill);
    EXPECT_EQ(description(kept, "mCu"), words.keptMassCu);
    EXPECT_EQ(description(wound, "Uizm"), "(none)");
    EXPECT_EQ(description(wound, "R1"), words.descriptions.at(23));
    EXPECT_EQ(readouts::sheetLineDescription("Bfem", words), words.measuredFlux);
}

// The notes in the sheet's order of warnings, numbers in the window's separator.
TEST(KeptPrimaryTexts, Notes) {
    const SheetWords words;
    struct Case {
        const char* name;
        BuildSheet sheet;
        std::vector<std::string> notes;
    };
    BuildSheet saturated = keptSheet(0, 100);
    saturated.warnings.measuredSaturates = true;
    for (const Case& c : {
             Case{"measured, on the nearest step", keptSheet(8345), {}},
             Case{"without R1", keptSheet(0), {words.primaryLossLeftOut}},
             Case{"the design's B left at 1 T, Bfem too high",
                  saturated,
                  {"Bfem je nad 1.6 T: ponechaný primár jadro presycuje.", words.turnsPerVoltDiffer,
                   words.primaryLossLeftOut}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readouts::buildSheetWarnings(c.sheet, words, "."), c.notes);
    }
}

// The plan neither winds nor measures a kept primary: it says where it lies and what its test
// gave, and winding 2 starts over it.
TEST(KeptPrimaryTexts, PlanOfTheWindingsToWind) {
    const readouts::PlanWords words;
    const readouts::WindingPlan plan =
        readouts::windingPlan(keptSheet(8345), 1, SheetWords{}, words, ",");
    const std::vector<readouts::PlanLine> primary{
        {words.kept, {}, {}},
        {words.keptRoom, {}, "8,0 mm"},
        {words.testWinding, "Uizm", "4,608 z/V"},
        {words.toSecondary, {}, "0,3 mm"},
    };
    EXPECT_EQ(plan.primary.title, words.primaryTitle);
    EXPECT_EQ(plan.primary.lines, primary);
    const std::vector<readouts::PlanLine> measure{{words.secondaryResistance, "R2", "0,2453 Ω"}};
    EXPECT_EQ(plan.measure.lines, measure);
    EXPECT_FALSE(plan.secondary.lines.empty());
}

} // namespace
