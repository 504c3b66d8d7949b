// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"
#include "calc/core_calc.hpp"
#include "optimiser/design_search.hpp"
#include "optimiser/grid_designs.hpp"
#include "tests/fixtures/kept_primary.hpp"
#include "tests/optimiser/search_checks.hpp"

#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <thread>
#ifdef _WIN32
#include <process.h>
#include <windows.h>
#endif
#include <vector>

namespace {

using optimiser::Candidate;
using optimiser::Grid;
using optimiser::Limits;
using optimiser::Pick;
using optimiser::Requirements;
using optimiser::Result;
using optimiser_tests::expectSameResult;
using optimiser_tests::keyOf;
using optimiser_tests::rating;

std::vector<std::string> frontKeys(const Result& result) {
    std::vector<std::string> keys;
    for (const Candidate& c : result.front) {
        keys.push_back(keyOf(c));
    }
    return keys;
}

// The default design (300 VA core type, 230 V to 10 V) on UI 75 and UI 90, stacks 30 and
// 40 mm, B 1,10 and 1,40 T, h 2,5 and 4,0 A/mm², with the default limits. The sixteen points
// (fit, Bfe in T, ΔT in K, m in kg, P in W, cost):
//   UI 75 × 30, B 1,10, h 2,5: does not fit (fill 127 %)
//   UI 75 × 30, B 1,10, h 4,0: Bfe 1,651 over the limit; m 2,44 lighter than any feasible point
//   UI 75 × 30, B 1,40:       Bfe 2,102 over (m 2,25 at h 4,0: the lightest and cheapest of all)
//   UI 75 × 40, B 1,10, h 2,5: does not fit
//   UI 75 × 40, B 1,10, h 4,0: Bfe 1,238, ΔT 61,4 over the limit
//   UI 75 × 40, B 1,40:       Bfe 1,576 over
//   UI 90 × 30, B 1,40:       Bfe 1,751 over
//   feasible:
//   #9  UI 90 × 30, B 1,10, h 2,5: m 3,7931  P 27,292  ΔT 37,74  cost 23,148
//   #10 UI 90 × 30, B 1,10, h 4,0: m 3,1940  P 35,835  ΔT 53,90  cost 15,959
//   #13 UI 90 × 40, B 1,10, h 2,5: m 4,7624  P 26,677  ΔT 33,95  cost 27,324
//   #14 UI 90 × 40, B 1,10, h 4,0: m 4,0935  P 36,518  ΔT 50,28  cost 19,296
//   #15 UI 90 × 40, B 1,40, h 2,5: m 4,3837  P 27,195  ΔT 35,64  cost 22,779
//   #16 UI 90 × 40, B 1,40, h 4,0: m 3,8906  P 35,353  ΔT 48,67  cost 16,861
// The mass limit is twice #10's 3,194 kg, which all six meet. Lightest and cheapest: #10;
// most efficient and coolest: #13. By mass the front is #10, #9 (less P), #16 and #14 are
// dominated by #9, #15 (P below #9's), #13 (P below #15's).
TEST(DesignSearch, WorkedCase) {
    Grid grid;
    grid.widths = {25, 30};
    grid.stackMinimum = 30;
    grid.stackMaximum = 40;
    grid.stackStep = 10;
    grid.B100Minimum = 110;
    grid.B100Maximum = 140;
    grid.B100Step = 30;
    grid.h10Minimum = 25;
    grid.h10Maximum = 40;
    grid.h10Step = 15;
    const Result result = optimiser::search(Requirements{}, Limits{}, nullptr, grid);
    EXPECT_EQ(result.gridPoints, 16);
    ASSERT_TRUE(result.maxMass.has_value());
    EXPECT_NEAR(static_cast<double>(*result.maxMass), 2 * 3.1940, 1e-3);
    EXPECT_EQ(keyOf(*result.pick(Pick::lightest)), "30×30 B110 h40");
    EXPECT_EQ(keyOf(*result.pick(Pick::cheapest)), "30×30 B110 h40");
    EXPECT_EQ(keyOf(*result.pick(Pick::efficient)), "30×40 B110 h25");
    EXPECT_EQ(keyOf(*result.pick(Pick::coolest)), "30×40 B110 h25");
    EXPECT_EQ(frontKeys(result), (std::vector<std::string>{"30×30 B110 h40", "30×30 B110 h25",
                                                           "30×40 B140 h25", "30×40 B110 h25"}));
    expectSameResult(result, optimiser::exhaustive(Requirements{}, Limits{}, grid));
}

struct Case {
    const char* name;
    Requirements requirements;
    Limits limits;
    Grid grid;
};

Grid reduced(std::vector<int> widths, int B100Minimum, int B100Maximum, int h10Minimum,
             int h10Maximum) {
    Grid g;
    g.widths = std::move(widths);
    g.B100Minimum = B100Minimum;
    g.B100Maximum = B100Maximum;
    g.h10Minimum = h10Minimum;
    g.h10Maximum = h10Maximum;
    return g;
}

Requirements withFurther(Requirements r, std::vector<buildsheet::FurtherWinding> further) {
    r.further = std::move(further);
    return r;
}

// Designs with further windings: a heater beside the default design's winding; a ± supply with
// a tap, a 5 V and a heater winding; six windings on two chambers; three on a core type's two
// chambers, one of them thick enough to need strands.
Requirements supplyWithHeater() {
    Requirements supply =
        withFurther(rating(60, 12, true),
                    {{300, 100, true, "±15 V"}, {50, 200, false, {}}, {63, 50, false, "heater"}});
    supply.grade = 2;
    return supply;
}

Requirements sixOnTwoChambers(Requirements r) {
    r.further = {{63, 30, false, {}},  {50, 50, true, {}},   {120, 20, false, {}},
                 {2500, 2, false, {}}, {33, 100, false, {}}, {90, 40, true, {}}};
    r.bobbin = buildsheet::Bobbin::split;
    return r;
}

std::vector<Case> withFurtherWindings() {
    std::vector<Case> all;
    all.push_back({"300 VA UI with a 6,3 V 1 A winding",
                   withFurther(Requirements{}, {{63, 100, false, {}}}), Limits{},
                   reduced({25, 30}, 80, 140, 15, 50)});
    all.push_back({"60 VA EI, grade 2, three further windings, one with a tap", supplyWithHeater(),
                   Limits{}, reduced({28, 32, 34, 36}, 110, 180, 20, 45)});
    all.push_back({"50 VA EI, two chambers, six further windings",
                   sixOnTwoChambers(rating(50, 24, true)), Limits{},
                   reduced({26, 28, 32, 34}, 120, 180, 20, 45)});
    Requirements coreType = withFurther(
        rating(200, 24, false), {{120, 1000, false, {}}, {63, 300, true, {}}, {50, 50, false, {}}});
    coreType.bobbin = buildsheet::Bobbin::split;
    Limits dense;
    dense.maxCurrentDensity = 5.5L;
    all.push_back({"200 VA UI, two chambers, three further windings, J raised", coreType, dense,
                   reduced({20, 25, 30}, 100, 210, 25, 60)});
    return all;
}

std::vector<Case> cases() {
    std::vector<Case> all;
    all.push_back({"default", Requirements{}, Limits{}, reduced({25, 30}, 80, 140, 15, 50)});
    Requirements split = rating(50, 12, true);
    split.bobbin = buildsheet::Bobbin::split;
    split.grade = 2;
    all.push_back({"50 VA EI, two chambers, grade 2", split, Limits{},
                   reduced({16, 18, 20, 22}, 60, 160, 20, 60)});
    Limits hot;
    hot.maxCurrentDensity = 6.0L;
    hot.maxRise = 80.0L;
    all.push_back({"120 VA UI, J and ΔT raised", rating(120, 12, false), hot,
                   reduced({20, 25}, 100, 180, 30, 70)});
    Limits heavy;
    heavy.maxMass = 12.0L;
    heavy.steelPrice = 1.0L;
    heavy.copperPrice = 30.0L;
    Requirements steel = rating(1000, 12, true);
    steel.steel = buildsheet::Steel::M400_50A;
    all.push_back({"1000 VA EI, M400, a mass limit and prices", steel, heavy,
                   reduced({32, 38, 45}, 100, 150, 20, 45)});
    Limits cool;
    cool.maxRise = 35.0L;
    cool.maxFlux = 1.2L;
    all.push_back({"300 VA UI, cool and low flux", Requirements{}, cool,
                   reduced({30, 34, 38}, 60, 120, 10, 40)});
    Limits regulated;
    regulated.maxRegulation = 4.0L;
    all.push_back({"300 VA UI, uR within 4 %", Requirements{}, regulated,
                   reduced({25, 30, 34}, 80, 160, 15, 50)});
    for (Case& c : withFurtherWindings()) {
        all.push_back(std::move(c));
    }
    all.push_back({"300 VA UI with a 6,3 V 1 A winding, uR within 4 %",
                   withFurther(Requirements{}, {{63, 100, false, {}}}), regulated,
                   reduced({25, 30, 34}, 80, 160, 15, 50)});
    return all;
}

TEST(DesignSearch, MatchesTheExhaustiveEvaluation) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const Result found = optimiser::search(c.requirements, c.limits, nullptr, c.grid);
        const Result reference = optimiser::exhaustive(c.requirements, c.limits, c.grid);
        EXPECT_FALSE(found.front.empty());
        EXPECT_LT(found.evaluated, reference.evaluated);
        expectSameResult(found, reference);
    }
}

// A search on a thread of its own gives, bit for bit, what it gives on the first: the window
// searches on a worker thread, which Windows starts with the x87 unit rounding to 53 bits. On
// Windows the thread is made as QThread makes it (_beginthreadex; std::thread's pthreads reset
// the unit to 64 bits themselves).
TEST(DesignSearch, AWorkerThreadFindsTheSameBits) {
    struct Search {
        Case c;
        Result result;
        void run() { result = optimiser::search(c.requirements, c.limits, nullptr, c.grid); }
    };
    Search here{cases().front(), {}};
    here.run();
    Search there{cases().front(), {}};
#ifdef _WIN32
    const auto start = [](void* search) -> unsigned {
        static_cast<Search*>(search)->run();
        return 0;
    };
    const auto thread = reinterpret_cast<HANDLE>(
        _beginthreadex(nullptr, 0, start, &there, 0, nullptr)); // NOLINT(performance-no-int-to-ptr)
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
#else
    std::thread worker([&there] { there.run(); });
    worker.join();
#endif
    expectSameResult(there.result, here.result);
}

// A regulation limit takes out the points whose uR is above it, and only those: the same
// search without it shows some, and with it every point shown is within it. uR is the sheet's,
// PCu of every winding over the whole rating S.
TEST(DesignSearch, TheRegulationLimitBinds) {
    const Grid grid = reduced({25, 30, 34}, 80, 160, 15, 50);
    struct Row {
        const char* name;
        Requirements r;
        long double S; // VA
    };
    for (const Row& row : {Row{"300 VA", Requirements{}, 300.0L},
                           Row{"300 VA and 6,3 V 1 A",
                               withFurther(Requirements{}, {{63, 100, false, {}}}), 306.3L}}) {
        SCOPED_TRACE(row.name);
        const Result free = optimiser::search(row.r, Limits{}, nullptr, grid);
        ASSERT_GT(free.pick(Pick::lightest)->regulation, 4.0L);
        Limits regulated;
        regulated.maxRegulation = 4.0L;
        const Result result = optimiser::search(row.r, regulated, nullptr, grid);
        ASSERT_TRUE(result.feasible());
        std::vector<Candidate> shown = result.front;
        for (const Pick p : optimiser::allPicks) {
            shown.push_back(*result.pick(p));
        }
        for (const Candidate& c : shown) {
            SCOPED_TRACE(keyOf(c));
            EXPECT_LE(c.regulation, 4.0L);
            EXPECT_LE(std::fabs(c.regulation - c.PCu / row.S * 100.0L), 1e-12L);
        }
    }
}

// Every point shown meets every limit; the lightest of all without the flux limit breaks it
// and is nowhere among them. With further windings, theirs too.
TEST(DesignSearch, APointBreakingALimitNeverRanks) {
    const Grid grid = reduced({20, 25, 30}, 60, 200, 20, 50);
    for (const Requirements& r :
         {Requirements{},
          withFurther(Requirements{}, {{63, 100, false, {}}, {120, 200, false, {}}})}) {
        SCOPED_TRACE(testing::Message() << r.further.size() << " further windings");
        Limits free;
        free.maxFlux = 4.0L;
        const Result unbounded = optimiser::search(r, free, nullptr, grid);
        const Candidate& outlaw = *unbounded.pick(Pick::lightest);
        ASSERT_GT(outlaw.Bfe, 1.5L);
        const Result result = optimiser::search(r, Limits{}, nullptr, grid);
        std::vector<Candidate> shown = result.front;
        for (const Pick p : optimiser::allPicks) {
            shown.push_back(*result.pick(p));
        }
        for (const Candidate& c : shown) {
            SCOPED_TRACE(keyOf(c));
            EXPECT_NE(keyOf(c), keyOf(outlaw));
            EXPECT_LE(c.Bfe, 1.5L);
            EXPECT_LE(c.wire1.J, 4.5L);
            EXPECT_LE(c.wire2.J, 4.5L);
            ASSERT_EQ(c.further.size(), r.further.size());
            for (const optimiser::FurtherWound& w : c.further) {
                EXPECT_LE(w.wire.J, 4.5L);
            }
            EXPECT_LE(c.rise, 60.0L);
            EXPECT_LE(c.fill, 90.0L + 1e-9L);
            EXPECT_LE(c.mass, *result.maxMass);
            EXPECT_GT(c.mass, outlaw.mass);
        }
    }
}

// The current density limit holds for every winding: any one of them above it, and only that,
// rules the design out.
TEST(DesignSearch, EveryWindingsCurrentDensityIsLimited) {
    buildsheet::SheetDesign d;
    d.further.resize(3);
    const auto at = [](buildsheet::SheetDesign& design, int winding) -> long double& {
        if (winding == 1) {
            return design.primary.wire.J;
        }
        if (winding == 2) {
            return design.secondary.wire.J;
        }
        return design.further.at(static_cast<std::size_t>(winding - 3)).wire.J;
    };
    for (int winding = 1; winding <= 5; ++winding) {
        at(d, winding) = 4.5L;
    }
    const Limits limits;
    EXPECT_TRUE(optimiser::withinCurrentDensity(d, limits));
    for (const int winding : {1, 2, 3, 5}) {
        SCOPED_TRACE(testing::Message() << "winding " << winding);
        buildsheet::SheetDesign over = d;
        at(over, winding) = 4.51L;
        EXPECT_FALSE(optimiser::withinCurrentDensity(over, limits));
    }
}

// A pick, loaded as the sheet's series lamination and stack at its B and h, shows on the sheet
// exactly the numbers the search gave, every winding's among them, and none of its warnings
// about fit, saturation, current density or heating. The sheet's choices are set here, not
// taken from the search, so that a winding the search left out would show.
TEST(DesignSearch, APickIsWhatTheSheetShows) {
    const std::vector<buildsheet::FurtherWinding> heaters{{63, 100, false, {}},
                                                          {120, 200, true, {}}};
    const struct {
        const char* name;
        Requirements r;
    } designs[] = {
        {"120 VA UI", rating(120, 12, false)},
        {"120 VA EI", rating(120, 12, true)},
        {"300 VA UI, 6,3 V 1 A and 12 V 2 A", withFurther(Requirements{}, heaters)},
        {"120 VA EI, 6,3 V 1 A and 12 V 2 A", withFurther(rating(120, 12, true), heaters)},
    };
    for (const auto& [name, r] : designs) {
        const Result result = optimiser::search(r, Limits{});
        EXPECT_EQ(result.furtherWindings, r.further.size());
        for (const Pick p : optimiser::allPicks) {
            const Candidate& c = *result.pick(p);
            SCOPED_TRACE(testing::Message() << name << ": " << keyOf(c));
            buildsheet::SheetChoices choices;
            choices.grade = r.grade;
            choices.steel = r.steel;
            choices.bobbin = r.bobbin;
            choices.further = r.further;
            choices.core = buildsheet::CoreChoice::series;
            choices.seriesWidth = c.a;
            choices.stack = c.b;
            const buildsheet::BuildSheet sheet =
                buildsheet::computeBuildSheet(optimiser::recordAt(r, c.B100, c.h10), choices);
            EXPECT_EQ(sheet.core.b, static_cast<long double>(c.b));
            EXPECT_EQ(sheet.primary.turns, c.N1);
            EXPECT_EQ(sheet.secondary.turns, c.N2);
            EXPECT_EQ(sheet.primary.wire.d, c.wire1.d);
            EXPECT_EQ(sheet.secondary.wire.d, c.wire2.d);
            ASSERT_EQ(sheet.further.size(), c.further.size());
            for (std::size_t j = 0; j < c.further.size(); ++j) {
                EXPECT_EQ(sheet.further[j].turns, c.further[j].turns);
                EXPECT_EQ(sheet.further[j].wire.d, c.further[j].wire.d);
                EXPECT_EQ(sheet.further[j].wire.strands, c.further[j].wire.strands);
                EXPECT_EQ(sheet.further[j].wire.J, c.further[j].wire.J);
                EXPECT_FALSE(sheet.warnings.further.at(j).any());
            }
            EXPECT_EQ(sheet.fill, c.fill);
            EXPECT_EQ(sheet.core.Bfe, c.Bfe);
            EXPECT_EQ(sheet.core.massFe, c.massFe);
            EXPECT_EQ(sheet.massCu(), c.massCu);
            EXPECT_EQ(sheet.PFe, c.PFe);
            EXPECT_EQ(sheet.PCu, c.PCu);
            EXPECT_EQ(sheet.efficiency, c.efficiency);
            EXPECT_EQ(sheet.temperatureRise, c.rise);
            EXPECT_EQ(sheet.core.lFe, c.lFe);
            EXPECT_FALSE(sheet.warnings.doesNotFit);
            EXPECT_FALSE(sheet.warnings.saturates);
            EXPECT_FALSE(sheet.warnings.currentDensity);
            EXPECT_FALSE(sheet.warnings.hot);
        }
    }
}

// A kept primary is on one core: a search over every core winds it, as the design's own core
// is searched with it kept (core_front).
TEST(DesignSearch, AKeptPrimaryIsWoundOverEveryCore) {
    Requirements kept = rating(100, 24, true);
    kept.primary = buildsheet::Primary::kept;
    kept.kept = fixtures::keptOnEi96().kept;
    const Grid grid = reduced({28, 32}, 90, 130, 20, 45);
    expectSameResult(optimiser::search(kept, Limits{}, nullptr, grid),
                     optimiser::search(rating(100, 24, true), Limits{}, nullptr, grid));
    expectSameResult(optimiser::exhaustive(kept, Limits{}, grid),
                     optimiser::exhaustive(rating(100, 24, true), Limits{}, grid));
}

// A 65 kVA design at 1 Hz needs a section no lamination of the series has with a flux it
// could wind: nothing is feasible, and the answer says so without a pick or a front.
TEST(DesignSearch, NothingFeasible) {
    Requirements r = rating(65000, 12, false);
    r.f = 1;
    const Result result = optimiser::search(r, Limits{});
    EXPECT_FALSE(result.cancelled);
    EXPECT_FALSE(result.feasible());
    EXPECT_TRUE(result.front.empty());
    for (const Pick p : optimiser::allPicks) {
        EXPECT_FALSE(result.pick(p).has_value());
    }
    Limits cold;
    cold.maxRise = 1.0L;
    const Grid grid = reduced({25, 30}, 80, 140, 15, 50);
    EXPECT_FALSE(optimiser::search(Requirements{}, cold, nullptr, grid).feasible());
    EXPECT_FALSE(optimiser::exhaustive(Requirements{}, cold, grid).feasible());
}

// A set flag stops the search within its first look at it, with nothing to show.
TEST(DesignSearch, Cancellation) {
    const std::atomic<bool> cancel{true};
    const Result result = optimiser::search(rating(1000, 12, true), Limits{}, &cancel);
    EXPECT_TRUE(result.cancelled);
    EXPECT_LE(result.evaluated, 128);
    EXPECT_TRUE(result.front.empty());
    EXPECT_FALSE(result.pick(Pick::lightest).has_value());
    const std::atomic<bool> go{false};
    EXPECT_FALSE(optimiser::search(rating(1000, 12, true), Limits{}, &go).cancelled);
}

// The whole grid, as a check to run by hand (minutes): --gtest_also_run_disabled_tests.
TEST(DesignSearch, DISABLED_WholeGridMatchesTheExhaustiveEvaluation) {
    for (const Requirements& r : {rating(300, 10, false), rating(50, 12, true)}) {
        expectSameResult(optimiser::search(r, Limits{}), optimiser::exhaustive(r, Limits{}));
    }
}

// The same with further windings, each design a test of its own so that they can run side by
// side (two or three minutes each): the default design with 6,3 V 1 A and 12 V 2 A, a 60 VA ±
// supply with a tap, a 5 V and a heater winding, and six windings on a two-chamber core type.
class WholeGridWithFurtherWindings : public testing::TestWithParam<Case> {};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

TEST_P(WholeGridWithFurtherWindings, MatchesTheExhaustiveEvaluation) {
    const Case& c = GetParam();
    expectSameResult(optimiser::search(c.requirements, c.limits),
                     optimiser::exhaustive(c.requirements, c.limits));
}

std::vector<Case> wholeGridsWithFurtherWindings() {
    return {
        {"default_with_two",
         withFurther(Requirements{}, {{63, 100, false, {}}, {120, 200, false, {}}}), Limits{},
         Grid{}},
        {"supply_with_a_tap", supplyWithHeater(), Limits{}, Grid{}},
        {"six_on_two_chambers", sixOnTwoChambers(rating(100, 24, false)), Limits{}, Grid{}},
    };
}

INSTANTIATE_TEST_SUITE_P(DISABLED_Slow, WholeGridWithFurtherWindings,
                         testing::ValuesIn(wholeGridsWithFurtherWindings()),
                         [](const testing::TestParamInfo<Case>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
