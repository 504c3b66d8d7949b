// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"
#include "readouts/build_sheet_texts.hpp"
#include "tests/fixtures/several_windings.hpp"
#include "tests/fixtures/starting_design.hpp"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using buildsheet::BuildSheet;
using buildsheet::SheetChoices;
using readouts::SheetWords;

std::vector<std::string> texts(const BuildSheet& sheet, std::string_view sep) {
    std::vector<std::string> out;
    for (const readouts::SheetLine& line : readouts::buildSheetLines(sheet, SheetWords{}, sep)) {
        out.push_back(line.text);
    }
    return out;
}

// The text of the line of `symbol`; empty when the sheet has no such line.
std::string lineOf(const BuildSheet& sheet, std::string_view symbol) {
    for (const readouts::SheetLine& line : readouts::buildSheetLines(sheet, SheetWords{}, ",")) {
        if (line.symbol == symbol) {
            return line.text;
        }
    }
    return {};
}

BuildSheet defaultSheet() {
    return buildsheet::computeBuildSheet(fixtures::computedDesign(), {});
}

// The default design's sheet, every line as the window shows it with a comma.
TEST(BuildSheetTexts, DefaultDesignLines) {
    const std::vector<std::string> expected{
        "d1 = 0,710 mm",   "d2 = 3,550 mm",   "d1iz = 0,762 mm", "d2iz = 3,635 mm",
        "J1 = 3,29 A/mm2", "J2 = 3,03 A/mm2", "jadro = UI 90",   "a = 30,0 mm",
        "b = 38,0 mm",     "c = 30,0 mm",     "hw = 90,0 mm",    "Bfe = 0,99 T",
        "lFe = 36,0 cm",   "n1 = 115 z",      "n2 = 24 z",       "m1 = 5",
        "m2 = 1",          "w = 9,2 mm",      "plnenie = 62 %",  "lm1 = 15,5 cm",
        "lm2 = 18,1 cm",   "l1 = 149,9 m",    "l2 = 7,6 m",      "R1 = 6,5287 Ω",
        "R2 = 0,0132 Ω",   "R1t = 7,9399 Ω",  "R2t = 0,0161 Ω",  "mCu = 1,196 kg",
        "mFe = 2,983 kg",  "PCu = 27,98 W",   "PFe = 6,69 W",    "η = 89,6 %",
        "ΔT = 47 K",       "uR = 9,33 %",
    };
    EXPECT_EQ(texts(defaultSheet(), ","), expected);
    EXPECT_EQ(texts(defaultSheet(), ".")[0], "d1 = 0.710 mm");
}

TEST(BuildSheetTexts, StrandsCustomCoreAndUnwoundCoil) {
    BuildSheet sheet = defaultSheet();
    sheet.secondary.wire.strands = 2;
    sheet.secondary.wire.d = 4.0L;
    sheet.core.custom = true;
    EXPECT_EQ(lineOf(sheet, "d2"), "d2 = 2 × 4,000 mm");
    EXPECT_EQ(lineOf(sheet, "jadro"), "jadro = vlastné");

    sheet.primary.perLayer = 0; // one turn wider than the window: no coil to measure
    EXPECT_EQ(lineOf(sheet, "m1"), "m1 = –");
    EXPECT_EQ(lineOf(sheet, "PCu"), "PCu = –");
    EXPECT_EQ(lineOf(sheet, "mFe"), "mFe = 2,983 kg"); // the core is there all the same
    EXPECT_EQ(lineOf(sheet, "x"), "");
}

TEST(BuildSheetTexts, WarningsInTheWindowsSeparator) {
    BuildSheet sheet = defaultSheet();
    EXPECT_TRUE(readouts::buildSheetWarnings(sheet, SheetWords{}, ",").empty());
    sheet.warnings.saturates = true;
    sheet.warnings.currentDensity = true;
    const std::vector<std::string> point = readouts::buildSheetWarnings(sheet, SheetWords{}, ".");
    ASSERT_EQ(point.size(), 2U);
    EXPECT_EQ(point[0], "Bfe je nad 1.6 T: plech sa presycuje.");
    EXPECT_EQ(point[1], "Prúdová hustota je nad 4.5 A/mm2: vinutie sa prehrieva.");
}

// Every line says what it means, each its own words, and a legend finds them by the symbol the
// line shows, the words' own symbols in the words' language.
TEST(BuildSheetTexts, EveryLineHasItsOwnDescription) {
    const std::vector<readouts::SheetLine> lines =
        readouts::buildSheetLines(defaultSheet(), SheetWords{}, ",");
    ASSERT_EQ(lines.size(), readouts::sheetLineCount);
    std::set<std::string> seen;
    for (const readouts::SheetLine& line : lines) {
        EXPECT_FALSE(line.description.empty()) << line.symbol;
        EXPECT_TRUE(seen.insert(line.description).second) << line.symbol;
        EXPECT_EQ(readouts::sheetLineDescription(line.symbol, SheetWords{}), line.description);
    }
    EXPECT_EQ(readouts::sheetLineDescription("n1", SheetWords{}),
              "závity primárneho vinutia v jednej vrstve");
    EXPECT_EQ(readouts::sheetLineDescription("m2", SheetWords{}),
              "počet vrstiev sekundárneho vinutia (pri jadrovom vyhotovení na jednom stĺpiku)");
    // The sheet's R1 is at 20 °C, what a meter reads; R1t at the working 75 °C.
    EXPECT_NE(readouts::sheetLineDescription("R1", SheetWords{}).find("20 °C"), std::string::npos);
    EXPECT_NE(readouts::sheetLineDescription("R1t", SheetWords{}).find("75 °C"), std::string::npos);
    EXPECT_EQ(readouts::sheetLineDescription("x", SheetWords{}), "");
    EXPECT_EQ(readouts::sheetLineDescription("", SheetWords{}), "");

    SheetWords english;
    english.coreSymbol = "core";
    english.fillSymbol = "fill";
    english.descriptions.at(6) = "the laminations"; // the lamination's line, jadro
    EXPECT_EQ(readouts::sheetLineDescription("core", english), "the laminations");
    EXPECT_EQ(readouts::sheetLineDescription("jadro", english), "");
    EXPECT_EQ(readouts::sheetLineDescription("fill", english),
              readouts::sheetLineDescription("plnenie", SheetWords{}));
    const std::vector<readouts::SheetLine> translated =
        readouts::buildSheetLines(defaultSheet(), english, ",");
    EXPECT_EQ(translated.at(6).text, "core = UI 90");
    EXPECT_EQ(translated.at(6).description, "the laminations");
}

BuildSheet heaterSheet() {
    return buildsheet::computeBuildSheet(fixtures::plusMinus15(), fixtures::withHeater());
}

// 2 × 15 V with a tap and the 6,3 V 1 A heater (worked by hand in the build sheet's tests):
// winding 3's lines follow winding 2's in each group, its U, I and N open the winding group,
// S and the tap close it.
TEST(BuildSheetTexts, FurtherWindingLinesInTheirPlaces) {
    const std::vector<std::string> expected{
        "d1 = 0,355 mm",   "d2 = 0,900 mm",   "d3 = 0,630 mm",   "d1iz = 0,392 mm",
        "d2iz = 0,959 mm", "d3iz = 0,679 mm", "J1 = 2,91 A/mm2", "J2 = 3,14 A/mm2",
        "J3 = 3,21 A/mm2", "jadro = UI 75",   "a = 25,0 mm",     "b = 21,0 mm",
        "c = 25,0 mm",     "hw = 75,0 mm",    "Bfe = 0,96 T",    "lFe = 30,0 cm",
        "U3 = 6,3 V",      "I3 = 1,00 A",     "N3 = 59 z",       "n1 = 186 z",
        "n2 = 76 z",       "n3 = 107 z",      "m1 = 6",          "m2 = 2",
        "m3 = 1",          "w = 7,1 mm",      "plnenie = 57 %",  "lm1 = 10,6 cm",
        "lm2 = 12,3 cm",   "lm3 = 13,3 cm",   "l1 = 230,5 m",    "l2 = 34,6 m",
        "l3 = 7,8 m",      "S = 66,3 VA",     "N2/2 = 141 z",    "R1 = 40,1468 Ω",
        "R2 = 0,9377 Ω",   "R3 = 0,4337 Ω",   "R1t = 48,8245 Ω", "R2t = 1,1404 Ω",
        "R3t = 0,5274 Ω",  "mCu = 0,420 kg",  "mFe = 1,145 kg",  "PCu = 9,15 W",
        "PFe = 2,42 W",    "η = 85,2 %",      "ΔT = 26 K",       "uR = 13,80 %",
    };
    EXPECT_EQ(texts(heaterSheet(), ","), expected);
}

// Every line has its words, each its own; a further winding's name its number, a tap's say
// whether the halves are equal.
TEST(BuildSheetTexts, FurtherLinesDescribed) {
    BuildSheet sheet = heaterSheet();
    sheet.further[0].tap = true; // 59 turns: halves of 30 and 29
    const std::vector<readouts::SheetLine> lines =
        readouts::buildSheetLines(sheet, SheetWords{}, ",");
    std::set<std::string> seen;
    for (const readouts::SheetLine& line : lines) {
        EXPECT_FALSE(line.description.empty()) << line.symbol;
        EXPECT_TRUE(seen.insert(line.description).second) << line.symbol;
    }
    const auto description = [&](std::string_view symbol) {
        for (const readouts::SheetLine& line : lines) {
            if (line.symbol == symbol) {
                return line.description;
            }
        }
        return std::string();
    };
    EXPECT_EQ(description("n3"), "závity vinutia 3 v jednej vrstve");
    EXPECT_EQ(readouts::sheetLineDescription("n3", SheetWords{}), description("n3"));
    EXPECT_EQ(readouts::sheetLineDescription("R8t", SheetWords{}),
              "odpor vinutia 8 pri prevádzkovej teplote 75 °C");
    EXPECT_EQ(readouts::sheetLineDescription("R9t", SheetWords{}), "");
    EXPECT_EQ(description("N2/2"),
              "závity vinutia 2 od začiatku po strednú odbočku, polovica vinutia");
    EXPECT_NE(description("N3/2").find("o jeden závit"), std::string::npos);
    EXPECT_EQ(description("mCu"), "hmotnosť medi všetkých vinutí");
    EXPECT_EQ(lineOf(sheet, "N3/2"), "N3/2 = 30 z");
}

// A tap alone adds its line and nothing else; the whole rating needs a further winding.
TEST(BuildSheetTexts, TapWithoutFurtherWindings) {
    SheetChoices choices;
    choices.secondaryTap = true;
    const std::vector<std::string> plain =
        texts(buildsheet::computeBuildSheet(fixtures::plusMinus15(), {}), ",");
    std::vector<std::string> tapped =
        texts(buildsheet::computeBuildSheet(fixtures::plusMinus15(), choices), ",");
    ASSERT_EQ(tapped.size(), plain.size() + 1);
    EXPECT_EQ(tapped.at(23), "N2/2 = 141 z");
    tapped.erase(tapped.begin() + 23);
    EXPECT_EQ(tapped, plain);
}

// A warning the pair trips keeps its words; each further winding that trips one says which.
TEST(BuildSheetTexts, WarningsNameTheFurtherWinding) {
    BuildSheet sheet = heaterSheet();
    sheet.further.push_back(sheet.further[0]);
    sheet.warnings.further = {{.currentDensity = true}, {.currentDensity = true, .strands = true}};
    sheet.warnings.currentDensity = true;
    EXPECT_EQ(readouts::buildSheetWarnings(sheet, SheetWords{}, "."),
              (std::vector<std::string>{
                  "Prúdová hustota je nad 4.5 A/mm2: vinutie sa prehrieva.",
                  "vinutie 3: Prúdová hustota je nad 4.5 A/mm2: vinutie sa prehrieva.",
                  "vinutie 4: Prúdová hustota je nad 4.5 A/mm2: vinutie sa prehrieva.",
                  "vinutie 4: Drôt nad 5 mm: vinie sa viac paralelných vodičov."}));
    // A winding that cannot be wound says so, not that the coil does not fit.
    sheet.warnings = {.doesNotFit = true, .further = {{.wireTooWide = true}, {}}};
    sheet.further[0].perLayer = 0;
    EXPECT_EQ(readouts::buildSheetWarnings(sheet, SheetWords{}, ","),
              std::vector<std::string>{
                  "vinutie 3: Závit je širší ako výška okna: vinutie sa nedá navinúť."});
    EXPECT_EQ(lineOf(sheet, "lm2"), "lm2 = –");
}

} // namespace
