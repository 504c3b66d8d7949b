// SPDX-License-Identifier: MIT

#include "optimiser/front_csv.hpp"

#include <clocale>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using optimiser::Candidate;
using optimiser::Pick;
using optimiser::Result;

Candidate point(int a, int b, long double mass, long double losses) {
    Candidate c;
    c.construction = buildsheet::Construction::shell;
    c.a = a;
    c.b = b;
    c.B100 = 112;
    c.h10 = 35;
    c.N1 = 1042;
    c.N2 = 58;
    c.wire1 = {1, 0.45L, 0.491L, 0.159L, 3.1L};
    c.wire2 = {2, 4.0L, 4.088L, 25.13L, 3.9L};
    c.fill = 81.25L;
    c.Bfe = 1.4321L;
    c.massFe = mass - 0.5L;
    c.massCu = 0.5L;
    c.mass = mass;
    c.PFe = 1.0L / 3.0L;
    c.PCu = losses - c.PFe;
    c.losses = losses;
    c.efficiency = 95.5L;
    c.rise = 42.0L;
    c.cost = 12345.678L;
    return c;
}

// Two front points and a cheapest pick off the front.
Result sample() {
    Result r;
    r.front = {point(32, 40, 2.5L, 30.0L), point(38, 50, 4.0L, 20.0L)};
    r.picks.at(static_cast<std::size_t>(Pick::lightest)) = r.front[0];
    r.picks.at(static_cast<std::size_t>(Pick::efficient)) = r.front[1];
    r.picks.at(static_cast<std::size_t>(Pick::coolest)) = r.front[1];
    r.picks.at(static_cast<std::size_t>(Pick::cheapest)) = point(28, 56, 2.6L, 31.0L);
    return r;
}

std::vector<std::string> lines(const std::string& csv) {
    std::vector<std::string> all;
    std::size_t from = 0;
    for (std::size_t at = csv.find("\r\n"); at != std::string::npos; at = csv.find("\r\n", from)) {
        all.push_back(csv.substr(from, at - from));
        from = at + 2;
    }
    EXPECT_EQ(from, csv.size()) << "the last line ends with CRLF";
    return all;
}

TEST(FrontCsv, HeaderRowsAndLineEnds) {
    const std::string csv = optimiser::frontCsv(sample());
    const std::vector<std::string> rows = lines(csv);
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0], "pick,lamination,a,b,B,h,N1,N2,d1,d2,fill,Bfe,mFe,mCu,mass,PFe,PCu,losses,"
                       "efficiency,rise,cost");
    EXPECT_EQ(rows[1], "lightest,EI 96,32,40,1.12,3.5,1042,58,0.450,2x4.000,81.25,1.4321,2,0.5,2.5,"
                       "0.3333333333333333,29.666666666666668,30,95.5,42,12345.678");
    EXPECT_TRUE(rows[2].starts_with("efficient;coolest,EI 114,38,50,"));
    EXPECT_TRUE(rows[3].starts_with("cheapest,EI 84,28,56,"));
    EXPECT_EQ(csv.find('\n'), csv.find("\r\n") + 1);
    Result unpicked = sample();
    unpicked.picks = {};
    EXPECT_TRUE(lines(optimiser::frontCsv(unpicked)).at(1).starts_with(",EI 96,32,40,"));
    for (const std::string& row : rows) {
        EXPECT_EQ(row.find('\n'), std::string::npos);
        EXPECT_EQ(row.find('\r'), std::string::npos);
    }
}

// A custom core's points name no lamination of the series, and leave its a and b empty; a kept
// primary, not wound, has no wire.
TEST(FrontCsv, ACustomCoreHasNoLaminationAKeptPrimaryNoWire) {
    Result custom;
    custom.front = {point(0, 0, 2.5L, 30.0L)};
    custom.front[0].primaryKept = true;
    custom.picks.at(static_cast<std::size_t>(Pick::lightest)) = custom.front[0];
    EXPECT_TRUE(lines(optimiser::frontCsv(custom))
                    .at(1)
                    .starts_with("lightest,custom,,,1.12,3.5,1042,58,,2x4.000,81.25,"));
}

TEST(FrontCsv, NothingFeasibleIsTheHeaderAlone) {
    EXPECT_EQ(optimiser::frontCsv(Result{}), std::string(optimiser::csvHeader) + "\r\n");
    Result withFurther;
    withFurther.furtherWindings = 1;
    EXPECT_EQ(optimiser::frontCsv(withFurther),
              "pick,lamination,a,b,B,h,N1,N2,N3,d1,d2,d3,fill,Bfe,mFe,mCu,mass,PFe,PCu,losses,"
              "efficiency,rise,cost\r\n");
}

// Further windings put their turns after N2 and their wires after d2, each in the winding's
// order; the columns after them are where a plain design has them.
TEST(FrontCsv, FurtherWindingsInTheirColumns) {
    Result r = sample();
    r.furtherWindings = 2;
    const auto withFurther = [](Candidate c) {
        c.further = {{59, {1, 0.63L, 0.679L, 0.3117L, 3.2L}},
                     {113, {3, 1.0L, 1.062L, 2.356L, 4.2L}}};
        return c;
    };
    for (Candidate& c : r.front) {
        c = withFurther(c);
    }
    for (std::optional<Candidate>& c : r.picks) {
        c = withFurther(*c);
    }
    const std::vector<std::string> rows = lines(optimiser::frontCsv(r));
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0], "pick,lamination,a,b,B,h,N1,N2,N3,N4,d1,d2,d3,d4,fill,Bfe,mFe,mCu,mass,PFe,"
                       "PCu,losses,efficiency,rise,cost");
    EXPECT_EQ(rows[1], "lightest,EI 96,32,40,1.12,3.5,1042,58,59,113,0.450,2x4.000,0.630,3x1.000,"
                       "81.25,1.4321,2,0.5,2.5,0.3333333333333333,29.666666666666668,30,95.5,42,"
                       "12345.678");
    EXPECT_TRUE(rows[3].starts_with("cheapest,EI 84,28,56,1.12,3.5,1042,58,59,113,0.450,"));
}

TEST(FrontCsv, QuotesWhereRfc4180AsksIt) {
    EXPECT_EQ(optimiser::csvField("EI 96"), "EI 96");
    EXPECT_EQ(optimiser::csvField("a,b"), "\"a,b\"");
    EXPECT_EQ(optimiser::csvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(optimiser::csvField("two\r\nlines"), "\"two\r\nlines\"");
    EXPECT_EQ(optimiser::csvField("semi;colon"), "semi;colon");
    EXPECT_EQ(optimiser::csvField(""), "");
}

// The rating's header and its one row: the core in mm with one decimal, the lamination named
// as the sheet names it or "custom"; nothing feasible is the header alone.
TEST(FrontCsv, RatingRow) {
    optimiser::Rating rating;
    rating.core = optimiser::seriesCore(buildsheet::Construction::shell, 32, 40);
    rating.Sn = 812;
    rating.design = point(32, 40, 2.5L, 30.0L);
    rating.design->regulation = 2.75L;
    rating.limit = optimiser::Limit::currentDensity;
    const std::vector<std::string> rows = lines(optimiser::ratingCsv(rating));
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0], "lamination,a,b,c,hw,Sn,B,h,N1,N2,d1,d2,fill,Bfe,mass,losses,efficiency,"
                       "rise,regulation,limit");
    EXPECT_EQ(rows[1], "EI 96,32.0,40.0,16.0,48.0,812,1.12,3.5,1042,58,0.450,2x4.000,81.25,1.4321,"
                       "2.5,30,95.5,42,2.75,current-density");
    buildsheet::CustomCore custom;
    custom.a10 = 255;
    custom.b10 = 401;
    custom.c10 = 125;
    custom.hw10 = 375;
    rating.core = optimiser::customCore(custom);
    rating.limit = optimiser::Limit::none;
    EXPECT_TRUE(
        lines(optimiser::ratingCsv(rating)).at(1).starts_with("custom,25.5,40.1,12.5,37.5,812,"));
    EXPECT_TRUE(lines(optimiser::ratingCsv(rating)).at(1).ends_with(",none"));
    rating.Sn.reset();
    rating.design.reset();
    EXPECT_EQ(optimiser::ratingCsv(rating), std::string(optimiser::ratingCsvHeader) + "\r\n");
}

// With further windings the rating puts their turns and wires where the front does, in the
// header even when nothing is feasible.
TEST(FrontCsv, RatingRowWithFurtherWindings) {
    optimiser::Rating rating;
    rating.core = optimiser::seriesCore(buildsheet::Construction::shell, 32, 40);
    rating.Sn = 640;
    rating.furtherWindings = 2;
    rating.design = point(32, 40, 2.5L, 30.0L);
    rating.design->further = {{59, {1, 0.63L, 0.679L, 0.3117L, 3.2L}},
                              {113, {3, 1.0L, 1.062L, 2.356L, 4.2L}}};
    rating.design->regulation = 2.75L;
    rating.limit = optimiser::Limit::fit;
    const std::vector<std::string> rows = lines(optimiser::ratingCsv(rating));
    ASSERT_EQ(rows.size(), 2U);
    const std::string header = "lamination,a,b,c,hw,Sn,B,h,N1,N2,N3,N4,d1,d2,d3,d4,fill,Bfe,mass,"
                               "losses,efficiency,rise,regulation,limit";
    EXPECT_EQ(rows[0], header);
    EXPECT_EQ(rows[1], "EI 96,32.0,40.0,16.0,48.0,640,1.12,3.5,1042,58,59,113,0.450,2x4.000,0.630,"
                       "3x1.000,81.25,1.4321,2.5,30,95.5,42,2.75,fit");
    rating.Sn.reset();
    rating.design.reset();
    EXPECT_EQ(optimiser::ratingCsv(rating), header + "\r\n");
}

// A locale whose decimal separator is a comma changes not one byte.
TEST(FrontCsv, TheSameInEveryLocale) {
    optimiser::Rating rating;
    rating.core = optimiser::seriesCore(buildsheet::Construction::core, 30, 30);
    rating.Sn = 480;
    rating.design = point(30, 30, 3.5L, 22.5L);
    const std::string before = optimiser::frontCsv(sample()) + optimiser::ratingCsv(rating);
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool commaLocale = false;
    for (const char* name : {"sk_SK.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr && *std::localeconv()->decimal_point == ',') {
            commaLocale = true;
            break;
        }
    }
    const std::string after = optimiser::frontCsv(sample()) + optimiser::ratingCsv(rating);
    std::setlocale(LC_ALL, previous.c_str());
    if (!commaLocale) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(before.find("1,12"), std::string::npos);
}

} // namespace
