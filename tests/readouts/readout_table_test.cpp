// SPDX-License-Identifier: MIT

#include "readouts/readout_table.hpp"
#include "tests/fixtures/default_readouts.hpp"
#include "tests/fixtures/starting_design.hpp"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using namespace readouts;

ReadoutSources defaultSources(const calc::DesignState& s) {
    return {s,   fixtures::startingUkPosition, fixtures::startingPkPosition,
            ",", slovakReadoutWords(),         {}};
}

// Every readout of the table shows its label's text of the starting design.
TEST(ReadoutTable, EachReadoutShowsItsLabelsText) {
    const calc::DesignState s = fixtures::computedDesign();
    for (const Readout& readout : readoutTable()) {
        const std::string label = "Label" + std::to_string(readout.label);
        EXPECT_EQ(readout.row(defaultSources(s)).text(), fixtures::defaultReadoutText(label))
            << label;
    }
}

TEST(ReadoutTable, ReportRowsInReportOrderThenTheConstruction) {
    const calc::DesignState s = fixtures::computedDesign();
    const std::vector<ReadoutRow> rows = reportRows(defaultSources(s), false);
    ASSERT_EQ(rows.size(), readoutCount + 1);
    EXPECT_EQ(rows.front().text(), "Napätie prim. vinutia U = 230 V");
    EXPECT_EQ(rows.at(7).text(), "Prúdová hustota h = 3,3 A/mm2");
    EXPECT_EQ(rows.at(13).text(), "p = 23,00 ");
    EXPECT_EQ(rows.at(20).text(), "Zaťažovací výkon Pz = 100% Sn");
    EXPECT_EQ(rows.at(24).text(), "Usek = 9,30 V");
    EXPECT_EQ(rows.back().text(), "Transformátor jadrový");
    EXPECT_EQ(reportRows(defaultSources(s), true).back().text(), "Transformátor plášťový");
}

// The pieces keep the spacing the texts have: padding in the value, p's trailing space and
// Pz's "%" in the unit, the caption's spaces before the symbol.
TEST(ReadoutTable, RowsKeepTheirSpacingInTheirPieces) {
    const calc::DesignState s = fixtures::computedDesign();
    const auto row = [&](int label) { return readoutOfLabel(label)->row(defaultSources(s)); };
    EXPECT_EQ(row(5), (ReadoutRow{"Intenzita mag. poľa   ", "H", "220", " A/m"}));
    EXPECT_EQ(row(14), (ReadoutRow{"", "N2", " 42", " z"}));
    EXPECT_EQ(row(10), (ReadoutRow{"", "p", "23,00", " "}));
    EXPECT_EQ(row(9), (ReadoutRow{"Zaťažovací výkon ", "Pz", "100", "% Sn"}));
    EXPECT_EQ(row(22), (ReadoutRow{"Účinník záťaže ", "cos(fi)", "0,80", " ind."}));
    EXPECT_EQ(readoutOfLabel(26), nullptr);
}

// Each readout says what it means in words of its own, taken from the words handed in.
TEST(ReadoutTable, EachReadoutHasItsOwnDescription) {
    const ReadoutDescriptions slovak;
    std::set<std::string> seen;
    for (const Readout& readout : readoutTable()) {
        const std::string& description = readout.describedIn(slovak);
        EXPECT_FALSE(description.empty()) << readout.label;
        EXPECT_TRUE(seen.insert(description).second) << readout.label;
    }
    EXPECT_EQ(readoutOfLabel(15)->describedIn(slovak),
              "magnetizačný prúd podľa vzorca programu (s dĺžkou L v centimetroch), nie prúd "
              "naprázdno");
    EXPECT_EQ(readoutOfLabel(13)->describedIn(slovak), "počet závitov primárneho vinutia");
    ReadoutDescriptions english;
    english.coreSection = "core cross-section";
    EXPECT_EQ(readoutOfLabel(11)->describedIn(english), "core cross-section");
}

} // namespace
