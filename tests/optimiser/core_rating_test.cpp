// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"
#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/laminations.hpp"
#include "buildsheet/sheet_design.hpp"
#include "optimiser/core_rating.hpp"
#include "optimiser/grid_designs.hpp"
#include "optimiser/rating_bound.hpp"
#include "tests/fixtures/kept_primary.hpp"
#include "tests/optimiser/search_checks.hpp"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using buildsheet::Construction;
using optimiser::Grid;
using optimiser::Limit;
using optimiser::Limits;
using optimiser::PowerRange;
using optimiser::RatedCore;
using optimiser::Rating;
using optimiser::Requirements;

Requirements requirements(int U2, bool shell) {
    Requirements r;
    r.U2 = U2;
    r.shell = shell;
    return r;
}

// The salvaged EI 96 × 32 of the fixtures, 230 V to 24 V, its primary kept.
Requirements rewound(int R1_1000, std::vector<buildsheet::FurtherWinding> further = {}) {
    Requirements r = requirements(24, true);
    r.primary = buildsheet::Primary::kept;
    r.kept = fixtures::keptOnEi96(R1_1000).kept;
    r.further = std::move(further);
    return r;
}

Grid grid(int B100Minimum, int B100Maximum, int B100Step, int h10Minimum, int h10Maximum,
          int h10Step) {
    Grid g;
    g.B100Minimum = B100Minimum;
    g.B100Maximum = B100Maximum;
    g.B100Step = B100Step;
    g.h10Minimum = h10Minimum;
    g.h10Maximum = h10Maximum;
    g.h10Step = h10Step;
    return g;
}

// The worked core of the fit: UI 90 × 30 with the flux, current density and heating limits out
// of reach, at B 1,00 and 1,20 T and h 2,5 and 4,0 A/mm².
Limits onlyTheFit() {
    Limits limits;
    limits.maxFlux = 4.0L;
    limits.maxCurrentDensity = 10.0L;
    limits.maxRise = 200.0L;
    return limits;
}
const Grid fitGrid = grid(100, 120, 20, 25, 40, 15);

// The same answer, and the same design bit for bit.
void expectSameRating(const Rating& found, const Rating& reference) {
    ASSERT_FALSE(found.cancelled);
    EXPECT_EQ(found.Sn, reference.Sn);
    EXPECT_EQ(optimiser::limitName(found.limit), optimiser::limitName(reference.limit));
    ASSERT_EQ(found.design.has_value(), reference.design.has_value());
    if (found.design) {
        optimiser_tests::expectSameCandidate(*found.design, *reference.design);
        EXPECT_EQ(found.design->regulation, reference.design->regulation);
    }
}

// UI 90 × 30 (a 30 mm, window 30 × 90 mm) for the default design, 230 V to 10 V, with B 1,00
// and 1,20 T and h 2,5 and 4,0 A/mm², the flux limit lifted to 4 T, J to 10 A/mm² and ΔT to
// 200 K, so that only the fit is left to stop it. At fixed B and h the turns fall as 1/√Sn and
// the wire's area grows as Sn, so the fill grows with Sn, in the steps of the standard wires:
//   1416 VA, B 1,20, h 4,0: 371/16 turns, 1,40 mm and 2 × 5,00 mm, fill 84,77 %: feasible
//            (Bfe 3,261 T, J 4,00 A/mm², ΔT 157,1 K); B 1,00 fills 119 %, h 2,5 130 % and more
//   1417 VA, B 1,20, h 4,0: the primary steps up to 1,60 mm, fill 90,15 %: nothing fits, and
//            from there on the fill only grows.
// The largest power is 1416 VA, and it stands nearest the fit: 84,77/90 = 0,942 against Bfe
// 3,261/4 = 0,815 and ΔT 157,1/200 = 0,785.
TEST(CoreRating, AWorkedCoreLimitedByTheFit) {
    const Limits limits = onlyTheFit();
    const Grid& g = fitGrid;
    const RatedCore core = optimiser::seriesCore(Construction::core, 30, 30);
    const Rating rating = optimiser::rate(Requirements{}, limits, core, {}, nullptr, g);
    ASSERT_TRUE(rating.feasible());
    EXPECT_EQ(*rating.Sn, 1416);
    EXPECT_EQ(rating.limit, Limit::fit);
    EXPECT_EQ(rating.design->B100, 120);
    EXPECT_EQ(rating.design->h10, 40);
    EXPECT_EQ(rating.design->wire1.d, 1.4L);
    EXPECT_NEAR(static_cast<double>(rating.design->fill), 84.77, 0.01);
    const optimiser::RatingFigures figures = optimiser::figuresOf(*rating.design, limits);
    EXPECT_EQ(figures.flux.limit, 4.0L);
    EXPECT_NEAR(static_cast<double>(figures.flux.value), 3.261, 1e-3);
    EXPECT_NEAR(static_cast<double>(figures.rise.value), 157.08, 0.01);
    EXPECT_FALSE(figures.regulation.limit.has_value());
    EXPECT_FALSE(figures.mass.limit.has_value());
    expectSameRating(rating, optimiser::rateExhaustively(Requirements{}, limits, core, {}, g));
}

// The same core at B 0,50 and 0,60 T with the default limits: the flux stays low (Bfe below
// 0,7 T), and the heating stops it.
//   253 VA, B 0,60, h 4,0: 1757/76 turns, 0,63 and 3,15 mm, fill 87,79 %, ΔT 59,64 K: feasible;
//          h 2,5 does not fit (119 %), B 0,50 at h 4,0 neither (97,5 %)
//   254 VA, B 0,60, h 4,0: the same wires and fill, ΔT 60,04 K
// The largest power is 253 VA, nearest the heating: 59,64/60 = 0,994 against the fill's
// 87,79/90 = 0,975.
TEST(CoreRating, AWorkedCoreLimitedByTheHeating) {
    const Grid g = grid(50, 60, 10, 25, 40, 15);
    const RatedCore core = optimiser::seriesCore(Construction::core, 30, 30);
    const Rating rating = optimiser::rate(Requirements{}, Limits{}, core, {}, nullptr, g);
    ASSERT_TRUE(rating.feasible());
    EXPECT_EQ(*rating.Sn, 253);
    EXPECT_EQ(rating.limit, Limit::rise);
    EXPECT_EQ(rating.design->B100, 60);
    EXPECT_EQ(rating.design->h10, 40);
    EXPECT_NEAR(static_cast<double>(rating.design->rise), 59.64, 0.01);
    expectSameRating(rating, optimiser::rateExhaustively(Requirements{}, Limits{}, core, {}, g));
}

struct Case {
    const char* name;
    Requirements requirements;
    Limits limits;
    RatedCore core;
    Grid grid;
    PowerRange range;
};

// Further windings and kept primaries, each on its own core.
std::vector<Case> furtherWindingCases() {
    std::vector<Case> all;
    const Grid coarse = grid(60, 180, 40, 15, 45, 15);
    buildsheet::CustomCore custom;
    custom.a10 = 400;
    custom.b10 = 605;
    custom.c10 = 215;
    custom.hw10 = 580;
    // Further windings: their currents are the user's, so the primary carries them whatever Sn
    // is, their copper loss stays as Sn falls (and uR = PCu/S with it rises again), and their
    // turns follow B.
    Requirements heaters;
    heaters.further = {{63, 100, false, {}}, {120, 200, true, {}}};
    all.push_back({"UI90x30_two_heater_windings",
                   heaters,
                   Limits{},
                   optimiser::seriesCore(Construction::core, 30, 30),
                   coarse,
                   {}});
    Requirements anode = requirements(12, true);
    anode.further = {{2500, 10, false, {}}};
    all.push_back({"EI96x32_250V_anode_winding",
                   anode,
                   Limits{},
                   optimiser::seriesCore(Construction::shell, 32, 32),
                   grid(80, 160, 20, 20, 50, 15),
                   {}});
    Requirements chambers = requirements(24, true);
    chambers.bobbin = buildsheet::Bobbin::split;
    chambers.further = {{50, 300, false, {}}, {150, 50, false, {}}, {90, 120, true, {}}};
    all.push_back({"EI120x40_two_chambers_three_further",
                   chambers,
                   Limits{},
                   optimiser::seriesCore(Construction::shell, 40, 40),
                   coarse,
                   {}});
    Requirements loaded = requirements(12, true);
    loaded.further = {{240, 100, false, {}}};
    Limits loadedRegulation;
    loadedRegulation.maxRegulation = 10.0L;
    all.push_back({"EI78x30_24V_1A_uR_within_10",
                   loaded,
                   loadedRegulation,
                   optimiser::seriesCore(Construction::shell, 26, 30),
                   coarse,
                   {}});
    Requirements lamp = requirements(230, false);
    lamp.further = {{63, 300, false, {}}};
    Limits lampMass;
    lampMass.maxMass = 6.0L;
    all.push_back({"custom_UI_lamp_winding_mass_within_6kg",
                   lamp,
                   lampMass,
                   optimiser::customCore(custom),
                   grid(70, 170, 50, 10, 50, 20),
                   {}});
    // A kept primary: B at each Sn is the step nearest its measured turns per volt, h alone is
    // searched, its wire is neither wound nor judged, and its copper is R1's or left out.
    all.push_back({"kept_EI96x32_R1",
                   rewound(8345),
                   Limits{},
                   optimiser::seriesCore(Construction::shell, 32, 32),
                   grid(1, 1, 1, 10, 60, 5),
                   {}});
    all.push_back({"kept_EI96x32_no_R1_heater",
                   rewound(0, {{63, 100, false, {}}}),
                   Limits{},
                   optimiser::seriesCore(Construction::shell, 32, 32),
                   grid(1, 1, 1, 10, 60, 5),
                   {}});
    Requirements keptOnCoreType = requirements(12, false);
    keptOnCoreType.primary = buildsheet::Primary::kept;
    keptOnCoreType.kept = {60, 20, 500, 2500};
    all.push_back({"kept_custom_UI_12V",
                   keptOnCoreType,
                   Limits{},
                   optimiser::customCore({300, 400, 300, 900}),
                   grid(1, 1, 1, 15, 45, 15),
                   {}});
    Requirements tooMuch = requirements(12, true);
    tooMuch.further = {{120, 3000, false, {}}};
    all.push_back({"EI60x20_further_winding_too_large",
                   tooMuch,
                   Limits{},
                   optimiser::seriesCore(Construction::shell, 20, 20),
                   coarse,
                   {}});
    return all;
}

std::vector<Case> cases() {
    std::vector<Case> all;
    const Grid coarse = grid(60, 180, 40, 15, 45, 15);
    all.push_back({"UI90x30_default",
                   Requirements{},
                   Limits{},
                   optimiser::seriesCore(Construction::core, 30, 30),
                   coarse,
                   {}});
    Requirements split = requirements(12, true);
    split.bobbin = buildsheet::Bobbin::split;
    split.grade = 2;
    all.push_back({"EI96x48_two_chambers_grade_2",
                   split,
                   Limits{},
                   optimiser::seriesCore(Construction::shell, 32, 48),
                   grid(80, 160, 20, 20, 50, 15),
                   {}});
    Limits hot;
    hot.maxCurrentDensity = 6.0L;
    hot.maxRise = 90.0L;
    hot.maxFlux = 1.7L;
    all.push_back({"UI150x50_J_and_rise_raised",
                   requirements(24, false),
                   hot,
                   optimiser::seriesCore(Construction::core, 50, 50),
                   coarse,
                   {}});
    buildsheet::CustomCore custom;
    custom.a10 = 400;
    custom.b10 = 605;
    custom.c10 = 215;
    custom.hw10 = 580;
    Requirements steel = requirements(48, true);
    steel.steel = buildsheet::Steel::M400_50A;
    all.push_back({"custom_EI_M400",
                   steel,
                   Limits{},
                   optimiser::customCore(custom),
                   grid(70, 170, 50, 10, 50, 20),
                   {}});
    Limits regulated;
    regulated.maxRegulation = 6.0L;
    all.push_back({"EI60x30_uR_within_6",
                   requirements(12, true),
                   regulated,
                   optimiser::seriesCore(Construction::shell, 20, 30),
                   coarse,
                   {}});
    Limits heavy;
    heavy.maxMass = 25.0L;
    all.push_back({"UI240x160_mass_within_25kg",
                   requirements(230, false),
                   heavy,
                   optimiser::seriesCore(Construction::core, 80, 160),
                   grid(90, 150, 30, 10, 30, 10),
                   {}});
    // Where the two wires' diameters step together (√(U1/U2) a ratio of the wire table's sizes):
    // pairs that meet only at one step are bounded apart.
    all.push_back({"UI240x119_230V_to_230V",
                   requirements(230, false),
                   Limits{},
                   optimiser::seriesCore(Construction::core, 80, 119),
                   coarse,
                   {}});
    Requirements quarter = requirements(100, true);
    quarter.U1 = 400;
    all.push_back({"EI96x40_400V_to_100V",
                   quarter,
                   Limits{},
                   optimiser::seriesCore(Construction::shell, 32, 40),
                   coarse,
                   {}});
    all.push_back({"EI42x14_nothing_feasible",
                   requirements(12, true),
                   Limits{},
                   optimiser::seriesCore(Construction::shell, 14, 14),
                   coarse,
                   {}});
    all.push_back({"UI90x30_Uk_1_percent", Requirements{}, Limits{},
                   optimiser::seriesCore(Construction::core, 30, 30), coarse,
                   optimiser::powerRange(1.0L)});
    for (Case& c : furtherWindingCases()) {
        all.push_back(std::move(c));
    }
    return all;
}

class RatingAgainstTheExhaustive : public testing::TestWithParam<Case> {};

// Every Sn of the range, every B and h of a reduced grid.
TEST_P(RatingAgainstTheExhaustive, FindsTheSame) {
    const Case& c = GetParam();
    const Rating found =
        optimiser::rate(c.requirements, c.limits, c.core, c.range, nullptr, c.grid);
    const Rating reference =
        optimiser::rateExhaustively(c.requirements, c.limits, c.core, c.range, c.grid);
    expectSameRating(found, reference);
    EXPECT_LT(found.evaluated, reference.evaluated / 100);
}

INSTANTIATE_TEST_SUITE_P(CoreRating, RatingAgainstTheExhaustive, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& row) {
                             return std::string(row.param.name);
                         });

// The bound is what the rating skips by: no feasible point of the grid lies above it, for its
// set of wires or at all. It relaxes B, not h: sampled over any B (over a kept primary, the B
// of each Sn) and the steps of h of a grid bounded for them, at powers around each core's
// answer, where the bound must be close, and below it.
TEST(CoreRating, NoFeasiblePointLiesAboveTheBound) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const Rating rating =
            optimiser::rate(c.requirements, c.limits, c.core, c.range, nullptr, c.grid);
        EXPECT_GE(
            optimiser::PowerBound(c.requirements, c.limits, c.core, c.range, c.grid).overall(),
            rating.Sn.value_or(c.range.smallest - 1));
        Grid sampled = c.grid;
        sampled.h10Minimum = 5;
        sampled.h10Maximum = 80;
        sampled.h10Step = 5;
        optimiser::PowerBound bound(c.requirements, c.limits, c.core, c.range, sampled);
        const int overall = bound.overall();
        const int answer = rating.Sn.value_or(c.range.smallest);
        Requirements r = c.requirements;
        for (int Sn = std::max(c.range.smallest, answer - 40); Sn <= answer + 40; Sn += 4) {
            r.Sn = Sn;
            // Over a kept primary the one B of each Sn.
            const Grid flux = optimiser::coreGrid(r, grid(20, 300, 7, 5, 80, 5));
            for (int B100 = flux.B100Minimum; B100 <= flux.B100Maximum; B100 += flux.B100Step) {
                for (int h10 = 5; h10 <= 80; h10 += 5) {
                    const auto d = buildsheet::sheetDesign(optimiser::recordAt(r, B100, h10),
                                                           optimiser::choicesOf(r));
                    const auto e = buildsheet::evaluateCore(d, c.core.geometry);
                    if (!optimiser::meetsLimitsButMass(d, e, c.limits) ||
                        (c.limits.maxMass && e.mass() > *c.limits.maxMass)) {
                        continue;
                    }
                    SCOPED_TRACE(testing::Message()
                                 << "Sn " << Sn << ", B100 " << B100 << ", h10 " << h10);
                    EXPECT_LE(Sn, overall);
                    EXPECT_TRUE(bound.couldCarry(d, Sn));
                    EXPECT_TRUE(bound.couldCarryAt(static_cast<std::size_t>(h10 / 5 - 1), Sn));
                }
            }
        }
    }
}

// The turns of windings 1, 2, 3, …
using Turns = std::vector<std::int64_t>;

// From N, one more turn of any winding: no better fit, no lower build or mass, no winding's
// resistance lower.
void expectOneTurnMoreNeverHelps(buildsheet::SheetDesign d, const buildsheet::CoreGeometry& core,
                                 const Turns& N) {
    const auto at = [&](const Turns& turns) {
        d.primary.turns = turns[0];
        d.secondary.turns = turns[1];
        for (std::size_t j = 0; j < d.further.size(); ++j) {
            d.further[j].turns = turns[2 + j];
        }
        return buildsheet::evaluateCore(d, core);
    };
    const auto here = at(N);
    for (std::size_t k = 0; k < N.size(); ++k) {
        Turns more = N;
        ++more[k];
        const auto there = at(more);
        SCOPED_TRACE(testing::Message() << "winding " << k + 1 << " one turn more");
        EXPECT_TRUE(!there.coil.fits || here.coil.fits);
        EXPECT_GE(there.coil.build, here.coil.build);
        EXPECT_GE(there.mass(), here.mass());
        EXPECT_GE(there.primary.R75, here.primary.R75);
        EXPECT_GE(there.secondary.R75, here.secondary.R75);
        for (std::size_t j = 0; j < d.further.size(); ++j) {
            EXPECT_GE(there.further[j].R75, here.further[j].R75);
        }
    }
}

// The requirements the orderings are sampled for: both constructions, both bobbins, with and
// without further windings over winding 2, and over a kept primary (one chamber, 10 mm of room).
std::vector<Requirements> sampledRequirements() {
    using Further = std::vector<buildsheet::FurtherWinding>;
    std::vector<Requirements> all;
    for (const Further& further :
         {Further{}, Further{{63, 100, false, {}}, {2400, 20, true, {}}}}) {
        for (const bool shell : {false, true}) {
            for (const auto bobbin : {buildsheet::Bobbin::single, buildsheet::Bobbin::split}) {
                Requirements r = requirements(12, shell);
                r.Sn = 500;
                r.bobbin = bobbin;
                r.further = further;
                all.push_back(r);
            }
            Requirements kept = requirements(12, shell);
            kept.Sn = 500;
            kept.further = further;
            kept.primary = buildsheet::Primary::kept;
            kept.kept = {100, 10, 200, 1500};
            all.push_back(kept);
        }
    }
    return all;
}

// What the bound takes from the model beyond the orderings core_evaluation.hpp documents: with
// the wires and the core kept, more turns of any winding never fit better, weigh less, build
// lower or lower any winding's resistance (R75), with further windings over winding 2 or not,
// over a kept primary too.
TEST(CoreRating, MoreTurnsNeverHelpTheFitTheMassOrTheCopper) {
    for (const Requirements& r : sampledRequirements()) {
        const auto construction = optimiser::constructionOf(r);
        for (const int a : buildsheet::laminationWidths(construction)) {
            const auto core = buildsheet::seriesGeometry(construction, a, 1.0L * a);
            for (const int h10 : {10, 30, 60}) {
                const auto d = buildsheet::sheetDesign(optimiser::recordAt(r, 100, h10),
                                                       optimiser::choicesOf(r));
                // Whether a winding has a whole layer depends on its wire alone.
                if (!buildsheet::layCoil(d, core).wound()) {
                    continue;
                }
                for (std::int64_t N1 = 1; N1 < 4000; N1 += 37) {
                    Turns N{N1, 1 + N1 / 15};
                    for (const buildsheet::FurtherWinding& w : r.further) {
                        N.push_back(1 + N1 * w.U10 / 2300);
                    }
                    SCOPED_TRACE(testing::Message()
                                 << (r.primary == buildsheet::Primary::kept ? "kept, " : "") << "a "
                                 << a << ", h10 " << h10 << ", N1 " << N1);
                    expectOneTurnMoreNeverHelps(d, core, N);
                }
            }
        }
    }
}

// Feasibility is not monotone in Sn: on the worked core of the fit, 1272 VA has a feasible
// point, 1273 to 1355 VA have none (a wire steps up and overfills the window) and 1356 VA has
// one again (the turns fall by enough), which a search by bisection over Sn would miss.
TEST(CoreRating, FeasibilityIsNotMonotoneInSn) {
    const Limits limits = onlyTheFit();
    const Grid& g = fitGrid;
    const RatedCore core = optimiser::seriesCore(Construction::core, 30, 30);
    struct Row {
        int Sn;
        bool feasible;
    };
    for (const Row row : {Row{1272, true}, Row{1273, false}, Row{1355, false}, Row{1356, true}}) {
        SCOPED_TRACE(row.Sn);
        const PowerRange only{row.Sn, row.Sn};
        EXPECT_EQ(optimiser::rate(Requirements{}, limits, core, only, nullptr, g).feasible(),
                  row.feasible);
        EXPECT_EQ(optimiser::rateExhaustively(Requirements{}, limits, core, only, g).feasible(),
                  row.feasible);
    }
}

// With no feasible Sn the answer names the limit whose smallest ratio over every B and h at the
// smallest Sn is largest: the fit on a lamination too small for its windings, the flux when only
// a flux limit below anything the grid reaches is out of reach.
TEST(CoreRating, NothingFeasible) {
    struct Row {
        const char* name;
        Limits limits;
        RatedCore core;
        Limit failing;
    };
    Limits lowFlux;
    lowFlux.maxFlux = 0.01L;
    lowFlux.maxRise = 500.0L;
    Limits cold;
    cold.maxRise = 0.5L;
    const std::vector<Row> rows{
        {"EI 30 × 10: the fit", Limits{}, optimiser::seriesCore(Construction::shell, 10, 10),
         Limit::fit},
        {"UI 90 × 30, Bfe within 0,01 T: the flux", lowFlux,
         optimiser::seriesCore(Construction::core, 30, 30), Limit::flux},
        {"UI 90 × 30, ΔT within 0,5 K: the heating", cold,
         optimiser::seriesCore(Construction::core, 30, 30), Limit::rise},
    };
    const Grid g = grid(20, 400, 20, 5, 100, 5);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Requirements r = requirements(12, row.core.geometry.c < row.core.geometry.a);
        const Rating rating = optimiser::rate(r, row.limits, row.core, {}, nullptr, g);
        EXPECT_FALSE(rating.feasible());
        EXPECT_FALSE(rating.design.has_value());
        EXPECT_EQ(rating.limit, row.failing);
        const Rating whole = optimiser::rate(r, row.limits, row.core);
        EXPECT_FALSE(whole.feasible());
        EXPECT_EQ(whole.limit, row.failing);
    }
}

// A regulation limit below what the core reaches without it lowers the largest power, the design
// there keeps uR within it, and the limit it stands nearest is the regulation.
TEST(CoreRating, TheRegulationLimitBinds) {
    const RatedCore core = optimiser::seriesCore(Construction::shell, 32, 32);
    const Requirements r = requirements(12, true);
    const Rating free = optimiser::rate(r, Limits{}, core);
    ASSERT_TRUE(free.feasible());
    ASSERT_GT(free.design->regulation, 5.0L);
    Limits regulated;
    regulated.maxRegulation = 5.0L;
    const Rating rating = optimiser::rate(r, regulated, core);
    ASSERT_TRUE(rating.feasible());
    EXPECT_LT(*rating.Sn, *free.Sn);
    EXPECT_LE(rating.design->regulation, 5.0L);
    EXPECT_EQ(rating.limit, Limit::regulation);
    const Grid g = grid(60, 180, 40, 15, 45, 15);
    expectSameRating(optimiser::rate(r, regulated, core, {}, nullptr, g),
                     optimiser::rateExhaustively(r, regulated, core, {}, g));
}

// A core is rated with every winding the sheet winds: further windings take their share of the
// window, the copper and the primary's current, so the same core carries less at winding 2,
// and the design found winds each of them as the sheet would at its B and h.
TEST(CoreRating, TheFurtherWindingsAreWound) {
    const Grid g = grid(50, 60, 10, 25, 40, 15);
    const RatedCore core = optimiser::seriesCore(Construction::core, 30, 30);
    Requirements r;
    r.further = {{63, 100, false, {}}, {120, 200, true, {}}};
    const Rating rating = optimiser::rate(r, Limits{}, core, {}, nullptr, g);
    ASSERT_TRUE(rating.feasible());
    EXPECT_EQ(rating.furtherWindings, 2U);
    const Rating pair = optimiser::rate(Requirements{}, Limits{}, core, {}, nullptr, g);
    ASSERT_TRUE(pair.feasible());
    EXPECT_LT(*rating.Sn, *pair.Sn);
    const optimiser::Candidate& c = *rating.design;
    r.Sn = *rating.Sn;
    const auto d =
        buildsheet::sheetDesign(optimiser::recordAt(r, c.B100, c.h10), optimiser::choicesOf(r));
    ASSERT_EQ(c.further.size(), 2U);
    for (std::size_t j = 0; j < 2; ++j) {
        EXPECT_EQ(c.further[j].turns, d.further[j].turns);
        EXPECT_EQ(c.further[j].wire.d, d.further[j].wire.d);
    }
    EXPECT_EQ(c.wire1.d, d.primary.wire.d);
    expectSameRating(rating, optimiser::rateExhaustively(r, Limits{}, core, {}, g));
}

// Over a kept primary the rating's design is at the B step nearest the measured turns per volt
// for its own Sn, and its primary is not wound: the current density it stands on is winding 2's,
// and the primary's copper mass is left out.
TEST(CoreRating, AKeptPrimaryFixesBAtEachSn) {
    const RatedCore core = optimiser::seriesCore(Construction::shell, 32, 32);
    const Requirements r = rewound(8345);
    const Rating rating = optimiser::rate(r, Limits{}, core);
    ASSERT_TRUE(rating.feasible());
    EXPECT_EQ(rating.design->B100, optimiser::keptFluxStep(r, *rating.Sn));
    EXPECT_TRUE(rating.design->primaryKept);
    EXPECT_EQ(optimiser::figuresOf(*rating.design, Limits{}).currentDensity.value,
              rating.design->wire2.J);
    Requirements at = r;
    at.Sn = *rating.Sn;
    const auto d = buildsheet::sheetDesign(optimiser::recordAt(at, rating.design->B100, 30),
                                           optimiser::choicesOf(at));
    EXPECT_EQ(buildsheet::evaluateCore(d, core.geometry).primary.massCu, 0.0L);
    const Rating wound = optimiser::rate(requirements(24, true), Limits{}, core);
    ASSERT_TRUE(wound.feasible());
    EXPECT_NE(*rating.Sn, *wound.Sn);
}

// The current density a design stands on is the largest of every winding's, a further
// winding's included and a kept primary's left out.
TEST(CoreRating, TheLargestCurrentDensityOfEveryWinding) {
    optimiser::Candidate c;
    c.fill = 50.0L;
    c.wire1.J = 2.0L;
    c.wire2.J = 3.0L;
    c.further = {{10, {}}, {20, {}}};
    c.further[0].wire.J = 1.0L;
    c.further[1].wire.J = 4.0L;
    Limits limits;
    limits.maxCurrentDensity = 5.0L;
    EXPECT_EQ(optimiser::figuresOf(c, limits).currentDensity.value, 4.0L);
    const optimiser::LimitRatios ratios = optimiser::limitRatios(c, limits);
    EXPECT_EQ(ratios.at(static_cast<std::size_t>(Limit::currentDensity)), 0.8L);
    // A kept primary is not wound: its wire's J is the design's, not the core's to carry.
    c.wire1.J = 9.0L;
    c.primaryKept = true;
    EXPECT_EQ(optimiser::figuresOf(c, limits).currentDensity.value, 4.0L);
}

// The mass limit applies where it is set and nowhere else: without one the rating is what it
// is with a limit far above any design.
TEST(CoreRating, TheMassLimitOnlyWhereSet) {
    const RatedCore core = optimiser::seriesCore(Construction::core, 30, 30);
    const Rating free = optimiser::rate(Requirements{}, Limits{}, core);
    ASSERT_TRUE(free.feasible());
    Limits loose;
    loose.maxMass = 1000.0L;
    EXPECT_EQ(optimiser::rate(Requirements{}, loose, core).Sn, free.Sn);
    Limits tight;
    tight.maxMass = free.design->mass * 0.9L;
    const Rating rating = optimiser::rate(Requirements{}, tight, core);
    ASSERT_TRUE(rating.feasible());
    EXPECT_LE(rating.design->mass, *tight.maxMass);
    EXPECT_LE(*rating.Sn, *free.Sn);
}

// The rated powers: from 10 VA, or where Sn × Uk / 100 first reaches 1 W, to 65 000 VA.
TEST(CoreRating, PowerRange) {
    struct Row {
        long double uk;
        int smallest;
    };
    for (const Row row :
         {Row{10.0L, 10}, Row{25.0L, 10}, Row{5.0L, 20}, Row{1.0L, 100}, Row{0.3L, 334}}) {
        SCOPED_TRACE(static_cast<double>(row.uk));
        const PowerRange range = optimiser::powerRange(row.uk);
        EXPECT_EQ(range.smallest, row.smallest);
        EXPECT_EQ(range.largest, 65000);
    }
}

// A core that carries the slider's largest power stands nearest no limit.
TEST(CoreRating, TheLargestPowerStandsNearNoLimit) {
    buildsheet::CustomCore huge;
    huge.a10 = 3000;
    huge.b10 = 3000;
    huge.c10 = 2000;
    huge.hw10 = 5000;
    const Rating rating =
        optimiser::rate(requirements(230, true), Limits{}, optimiser::customCore(huge));
    ASSERT_TRUE(rating.feasible());
    EXPECT_EQ(*rating.Sn, 65000);
    EXPECT_EQ(rating.limit, Limit::none);
}

// A set flag stops the rating within its first look at it, with nothing to show.
TEST(CoreRating, Cancellation) {
    const std::atomic<bool> cancel{true};
    const Rating rating =
        optimiser::rate(requirements(12, true), Limits{},
                        optimiser::seriesCore(Construction::shell, 10, 10), {}, &cancel);
    EXPECT_TRUE(rating.cancelled);
    EXPECT_FALSE(rating.feasible());
    EXPECT_LE(rating.evaluated, 128);
}

// Whole grids, as a check to run by hand (minutes): --gtest_also_run_disabled_tests. The
// exhaustive evaluation takes about 25 ms an Sn on the whole grid, so it runs from 50 VA below
// each answer to 1000 VA above it (beyond any gap the bound leaves); the default suite covers
// every Sn of the range on reduced grids.
TEST(CoreRating, DISABLED_WholeGridMatchesTheExhaustiveEvaluation) {
    struct Row {
        Requirements requirements;
        RatedCore core;
    };
    const std::vector<Row> rows{
        {Requirements{}, optimiser::seriesCore(Construction::core, 30, 30)},
        {requirements(12, true), optimiser::seriesCore(Construction::shell, 32, 32)},
        {requirements(24, true), optimiser::seriesCore(Construction::shell, 20, 10)},
    };
    for (const Row& row : rows) {
        const Rating rating = optimiser::rate(row.requirements, Limits{}, row.core);
        ASSERT_TRUE(rating.feasible());
        const PowerRange around{std::max(10, *rating.Sn - 50), *rating.Sn + 1000};
        expectSameRating(optimiser::rate(row.requirements, Limits{}, row.core, around),
                         optimiser::rateExhaustively(row.requirements, Limits{}, row.core, around));
    }
}

} // namespace
