// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"
#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/sheet_design.hpp"
#include "optimiser/core_front.hpp"
#include "optimiser/core_rating.hpp"
#include "optimiser/grid_designs.hpp"
#include "tests/fixtures/kept_primary.hpp"
#include "tests/optimiser/search_checks.hpp"

#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using buildsheet::Construction;
using optimiser::Candidate;
using optimiser::Grid;
using optimiser::Limits;
using optimiser::Pick;
using optimiser::RatedCore;
using optimiser::Requirements;
using optimiser::Result;
using optimiser_tests::expectSameResult;
using optimiser_tests::rating;

Grid steps(int B100Minimum, int B100Maximum, int h10Minimum, int h10Maximum) {
    Grid g;
    g.B100Minimum = B100Minimum;
    g.B100Maximum = B100Maximum;
    g.h10Minimum = h10Minimum;
    g.h10Maximum = h10Maximum;
    return g;
}

// The salvaged EI 96 × 32 of the fixtures, 230 V to 24 V at 100 VA, its primary kept.
Requirements rewound(int R1_1000, std::vector<buildsheet::FurtherWinding> further = {}) {
    Requirements r = rating(100, 24, true);
    r.primary = buildsheet::Primary::kept;
    r.kept = fixtures::keptOnEi96(R1_1000).kept;
    r.further = std::move(further);
    return r;
}

struct Case {
    const char* name;
    Requirements requirements;
    Limits limits;
    RatedCore core;
    Grid grid;
    bool feasible = true;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

Limits massWithin(long double kg) {
    Limits limits;
    limits.maxMass = kg;
    return limits;
}

std::vector<Case> cases() {
    Requirements supply = rating(60, 12, true);
    supply.further = {{300, 100, true, {}}, {50, 200, false, {}}, {63, 50, false, {}}};
    supply.grade = 2;
    supply.bobbin = buildsheet::Bobbin::split;
    Requirements keptOnCoreType = rating(200, 12, false);
    keptOnCoreType.primary = buildsheet::Primary::kept;
    keptOnCoreType.kept = {60, 20, 500, 0};
    Requirements lowLoss = rating(100, 12, true);
    lowLoss.steel = buildsheet::Steel::M400_50A;
    return {
        {"EI96x40_150VA_to_24V", rating(150, 24, true), Limits{},
         optimiser::seriesCore(Construction::shell, 32, 40), Grid{}},
        {"UI90x40_default", Requirements{}, Limits{},
         optimiser::seriesCore(Construction::core, 30, 40), steps(60, 180, 15, 60)},
        {"custom_EI_M400", lowLoss, Limits{}, optimiser::customCore({250, 450, 125, 375}), Grid{}},
        {"EI96x48_three_further_on_two_chambers", supply, Limits{},
         optimiser::seriesCore(Construction::shell, 32, 48), Grid{}},
        {"UI90x40_mass_within_4kg", Requirements{}, massWithin(4.0L),
         optimiser::seriesCore(Construction::core, 30, 40), steps(60, 180, 15, 60)},
        {"EI42x14_1000VA_nothing_feasible", rating(1000, 24, true), Limits{},
         optimiser::seriesCore(Construction::shell, 14, 14), steps(40, 200, 10, 80), false},
        {"kept_EI96x32_R1", rewound(8345), Limits{},
         optimiser::seriesCore(Construction::shell, 32, 32), Grid{}},
        {"kept_EI96x32_no_R1_heater", rewound(0, {{63, 100, false, {}}}), Limits{},
         optimiser::seriesCore(Construction::shell, 32, 32), Grid{}},
        {"kept_custom_UI", keptOnCoreType, Limits{}, optimiser::customCore({300, 400, 300, 900}),
         Grid{}},
    };
}

// Over a kept primary every point the search evaluates is the sheet's own, on the whole grid: the
// fill over the room, the primary's loss from R1 at 75 °C (or none without it), no primary copper
// mass.
TEST(CoreFront, KeptPrimaryPointsAreWhatTheSheetShows) {
    const struct {
        const char* name;
        int R1_1000;
        std::vector<buildsheet::FurtherWinding> further;
    } cases[] = {
        {"R1 measured", 8345, {}},
        {"without R1, a 6,3 V heater", 0, {{63, 100, false, {}}}},
    };
    for (const auto& [name, R1_1000, further] : cases) {
        SCOPED_TRACE(name);
        buildsheet::SheetChoices choices = fixtures::keptOnEi96(R1_1000);
        choices.further = further;
        const Requirements r = rewound(R1_1000, further);
        EXPECT_EQ(optimiser::keptFluxStep(r, r.Sn), 112);
        const Result result = optimiser::searchCore(
            r, Limits{},
            optimiser::seriesCore(Construction::shell, choices.seriesWidth, choices.stack));
        ASSERT_TRUE(result.feasible());
        for (const Candidate& c : result.front) {
            SCOPED_TRACE(optimiser_tests::keyOf(c));
            const buildsheet::BuildSheet sheet =
                buildsheet::computeBuildSheet(optimiser::recordAt(r, c.B100, c.h10), choices);
            ASSERT_TRUE(sheet.primaryKept);
            EXPECT_EQ(sheet.fill, sheet.build / sheet.room * 100.0L);
            EXPECT_EQ(sheet.primary.massCu, 0.0L);
            EXPECT_EQ(sheet.primary.R75, buildsheet::resistance75(R1_1000 / 1000.0L));
            EXPECT_EQ(sheet.secondary.turns, c.N2);
            EXPECT_EQ(sheet.secondary.wire.d, c.wire2.d);
            ASSERT_EQ(sheet.further.size(), c.further.size());
            EXPECT_EQ(sheet.fill, c.fill);
            EXPECT_EQ(sheet.core.Bfe, c.Bfe);
            EXPECT_EQ(sheet.massCu(), c.massCu);
            EXPECT_EQ(sheet.PFe, c.PFe);
            EXPECT_EQ(sheet.PCu, c.PCu);
            EXPECT_EQ(sheet.uR, c.regulation);
            EXPECT_EQ(sheet.efficiency, c.efficiency);
            EXPECT_EQ(sheet.temperatureRise, c.rise);
        }
    }
}

class CoreFront : public testing::TestWithParam<Case> {};

// The search on one core gives what every point of its grid evaluated gives, bit for bit,
// evaluating fewer points where anything is feasible.
TEST_P(CoreFront, MatchesTheExhaustiveEvaluation) {
    const Case& c = GetParam();
    const Result found = optimiser::searchCore(c.requirements, c.limits, c.core, nullptr, c.grid);
    const Result reference = optimiser::exhaustiveCore(c.requirements, c.limits, c.core, c.grid);
    ASSERT_EQ(found.feasible(), c.feasible);
    expectSameResult(found, reference);
    EXPECT_EQ(found.maxMass, c.limits.maxMass); // no default rule on one core
    if (!c.feasible) {
        return;
    }
    EXPECT_LT(found.evaluated, reference.evaluated);
    const bool kept = c.requirements.primary == buildsheet::Primary::kept;
    const optimiser::Grid grid = optimiser::coreGrid(c.requirements, c.grid);
    EXPECT_EQ(found.gridPoints, static_cast<std::int64_t>(grid.B100Maximum - grid.B100Minimum + 1) *
                                    (grid.h10Maximum - grid.h10Minimum + 1));
    const int keptStep = optimiser::keptFluxStep(c.requirements, c.requirements.Sn);
    for (const Candidate& p : found.front) {
        SCOPED_TRACE(optimiser_tests::keyOf(p));
        EXPECT_EQ(p.a, c.core.seriesWidth);
        EXPECT_EQ(p.b, c.core.seriesWidth > 0 ? static_cast<int>(c.core.geometry.b) : 0);
        if (kept) {
            EXPECT_EQ(p.B100, keptStep);
        }
        if (c.limits.maxMass) {
            EXPECT_LE(p.mass, *c.limits.maxMass);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CoreFront, CoreFront, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& row) {
                             return std::string(row.param.name);
                         });

// With a mass limit set, the search over every core, its grid narrowed to one lamination and
// stack, judges that core's points as the search on the core alone does.
TEST(CoreFront, JudgedAsTheSearchOverEveryCoreJudges) {
    Requirements heated = rating(150, 24, true);
    heated.further = {{63, 100, false, {}}};
    const struct {
        const char* name;
        Requirements r;
        int a;
        int b;
    } cores[] = {
        {"UI 90 × 40", Requirements{}, 30, 40},
        {"EI 96 × 40, 6,3 V 1 A", heated, 32, 40},
    };
    for (const auto& [name, r, a, b] : cores) {
        SCOPED_TRACE(name);
        Grid grid = steps(60, 180, 15, 60);
        grid.widths = {a};
        grid.stackMinimum = b;
        grid.stackMaximum = b;
        const Limits limits = massWithin(5.0L);
        const Result narrowed = optimiser::search(r, limits, nullptr, grid);
        ASSERT_TRUE(narrowed.feasible());
        expectSameResult(
            optimiser::searchCore(
                r, limits,
                optimiser::seriesCore(r.shell ? Construction::shell : Construction::core, a, b),
                nullptr, grid),
            narrowed);
    }
}

// The mass limit on one core applies only where it is set. Unset, the front keeps points far
// heavier than twice the lightest would allow were there cores to compare; set, it cuts the
// front at the limit and no lower.
TEST(CoreFront, TheMassLimitOnlyWhereSet) {
    const RatedCore core = optimiser::seriesCore(Construction::core, 30, 40);
    const Grid grid = steps(60, 180, 15, 60);
    const Result free = optimiser::searchCore(Requirements{}, Limits{}, core, nullptr, grid);
    ASSERT_GE(free.front.size(), 3U);
    EXPECT_FALSE(free.maxMass.has_value());
    const long double middle = free.front[free.front.size() / 2].mass;
    const Result limited =
        optimiser::searchCore(Requirements{}, massWithin(middle), core, nullptr, grid);
    EXPECT_EQ(limited.maxMass, middle);
    ASSERT_EQ(limited.front.size(), free.front.size() / 2 + 1);
    EXPECT_EQ(limited.front.back().mass, middle);
    EXPECT_EQ(limited.pick(Pick::lightest)->mass, free.pick(Pick::lightest)->mass);
}

// A kept primary is not wound again, so its wire's current density is not judged, as the
// sheet warns of none: a limit below J1 and above the rest still leaves points.
TEST(CoreFront, AKeptPrimarysWireIsNotJudged) {
    const Requirements r = rewound(8345);
    const RatedCore core = optimiser::seriesCore(Construction::shell, 32, 32);
    const int B100 = optimiser::keptFluxStep(r, r.Sn);
    std::optional<int> h10;
    Limits limits;
    for (int h = 10; h <= 60 && !h10; ++h) {
        const buildsheet::SheetDesign d =
            buildsheet::sheetDesign(optimiser::recordAt(r, B100, h), optimiser::choicesOf(r));
        if (d.primary.wire.J > d.secondary.wire.J && buildsheet::layCoil(d, core.geometry).fits) {
            h10 = h;
            limits.maxCurrentDensity = (d.primary.wire.J + d.secondary.wire.J) / 2.0L;
        }
    }
    ASSERT_TRUE(h10.has_value());
    const Grid grid = steps(1, 400, *h10, *h10);
    const Result result = optimiser::searchCore(r, limits, core, nullptr, grid);
    ASSERT_TRUE(result.feasible());
    EXPECT_GT(result.front.front().wire1.J, limits.maxCurrentDensity);
    expectSameResult(result, optimiser::exhaustiveCore(r, limits, core, grid));
}

// A set flag stops the search within its first look at it, with nothing to show.
TEST(CoreFront, Cancellation) {
    const RatedCore core = optimiser::seriesCore(Construction::shell, 32, 40);
    const std::atomic<bool> cancel{true};
    const Result result = optimiser::searchCore(rating(150, 24, true), Limits{}, core, &cancel);
    EXPECT_TRUE(result.cancelled);
    EXPECT_LE(result.evaluated, 128);
    EXPECT_TRUE(result.front.empty());
    EXPECT_FALSE(result.pick(Pick::lightest).has_value());
}

} // namespace
