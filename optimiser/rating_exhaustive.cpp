// SPDX-License-Identifier: MIT

// The reference rating: every Sn from the largest down, every B and h of the grid each from its
// own record and its own sheet design with every winding, until an Sn has a point within the
// limits; over a kept primary every h at the one B of each Sn. Nothing is
// shared with the rating but the model and the judging of one point.

#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/sheet_design.hpp"
#include "optimiser/core_rating.hpp"
#include "optimiser/extended_precision.hpp"
#include "optimiser/grid_designs.hpp"

#include <algorithm>
#include <limits>

namespace optimiser {
namespace {

struct Point {
    buildsheet::SheetDesign d;
    buildsheet::CoreEvaluation e;
    PointKey key;
};

// Over a kept primary B is the step its measured turns per volt give at r's Sn.
template <typename Visit>
void everyPoint(const Requirements& r, const RatedCore& core, const Grid& grid, Visit visit) {
    const Grid flux = coreGrid(r, grid);
    for (int B100 = flux.B100Minimum; B100 <= flux.B100Maximum; B100 += flux.B100Step) {
        for (int h10 = grid.h10Minimum; h10 <= grid.h10Maximum; h10 += grid.h10Step) {
            Point p;
            p.d = buildsheet::sheetDesign(recordAt(r, B100, h10), choicesOf(r));
            p.e = buildsheet::evaluateCore(p.d, core.geometry);
            p.key = {core.seriesWidth, core.seriesWidth > 0 ? static_cast<int>(core.geometry.b) : 0,
                     B100, h10};
            visit(p);
        }
    }
}

bool withinLimits(const Point& p, const Limits& limits) {
    return meetsLimitsButMass(p.d, p.e, limits) &&
           (!limits.maxMass || p.e.mass() <= *limits.maxMass);
}

// The limit whose smallest ratio over every point is largest.
Limit failingLimit(const Requirements& r, const Limits& limits, const RatedCore& core,
                   const Grid& grid, std::int64_t& evaluated) {
    LimitRatios smallest;
    everyPoint(r, core, grid, [&](const Point& p) {
        ++evaluated;
        keepSmallest(smallest, limitRatios(candidateOf(p.d, p.e, p.key, limits), limits));
    });
    return nearestLimit(smallest);
}

} // namespace

Rating rateExhaustively(const Requirements& requirements, const Limits& limits,
                        const RatedCore& core, const PowerRange& range, const Grid& grid) {
    useExtendedPrecision();
    Rating rating;
    rating.core = core;
    rating.furtherWindings = requirements.further.size();
    Requirements r = requirements;
    for (int Sn = range.largest; Sn >= range.smallest; --Sn) {
        r.Sn = Sn;
        std::optional<Candidate> best;
        everyPoint(r, core, grid, [&](const Point& p) {
            ++rating.evaluated;
            const long double losses = p.e.iron.PFe + p.e.PCu;
            if (withinLimits(p, limits) && (!best || losses < best->losses)) {
                best = candidateOf(p.d, p.e, p.key, limits);
            }
        });
        if (best) {
            rating.Sn = Sn;
            rating.design = best;
            rating.limit =
                Sn == range.largest ? Limit::none : nearestLimit(limitRatios(*best, limits));
            return rating;
        }
    }
    r.Sn = range.smallest;
    rating.limit = failingLimit(r, limits, core, grid, rating.evaluated);
    return rating;
}

} // namespace optimiser
