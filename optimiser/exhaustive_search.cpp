// SPDX-License-Identifier: MIT

// The reference: every point of the grid from its own record and its own sheet design, judged
// one by one, the picks and the front found by sorting. Nothing is shared with the search but
// the model and the judging of one point.

#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/sheet_design.hpp"
#include "optimiser/core_front.hpp"
#include "optimiser/design_search.hpp"
#include "optimiser/extended_precision.hpp"
#include "optimiser/grid_designs.hpp"

#include <algorithm>
#include <limits>
#include <tuple>

namespace optimiser {
namespace {

// A core of the grid with the a and b its points are keyed by.
struct KeyedCore {
    int a = 0;
    int b = 0;
    buildsheet::CoreGeometry geometry;
};

// What a point is judged by; its candidate is made again for the few that are kept, so that
// the whole grid's feasible points fit in memory.
struct Point {
    PointKey key;
    std::size_t core; // into the cores searched
    long double mass;
    long double losses;
    long double rise;
    long double cost;
};

// The points meeting all limits but the mass limit, gathered over the grid.
struct Gathering {
    const Limits& limits;
    const Grid& grid;
    std::vector<Point> points;
    std::int64_t evaluated = 0;

    // Every core for one design part at B100 and h10.
    void onEveryCore(const buildsheet::SheetDesign& d, const std::vector<KeyedCore>& cores,
                     int B100, int h10) {
        for (std::size_t i = 0; i < cores.size(); ++i) {
            const KeyedCore& core = cores[i];
            const buildsheet::CoreEvaluation e = buildsheet::evaluateCore(d, core.geometry);
            ++evaluated;
            if (meetsLimitsButMass(d, e, limits)) {
                points.push_back({{core.a, core.b, B100, h10},
                                  i,
                                  e.mass(),
                                  e.iron.PFe + e.PCu,
                                  e.temperatureRise,
                                  costOf(e, limits)});
            }
        }
    }
};

std::vector<Point> pointsMeetingLimitsButMass(const Requirements& r, const Limits& limits,
                                              const Grid& grid, const std::vector<KeyedCore>& cores,
                                              std::int64_t& evaluated) {
    Gathering gathering{limits, grid, {}, 0};
    for (int B100 = grid.B100Minimum; B100 <= grid.B100Maximum; B100 += grid.B100Step) {
        for (int h10 = grid.h10Minimum; h10 <= grid.h10Maximum; h10 += grid.h10Step) {
            gathering.onEveryCore(buildsheet::sheetDesign(recordAt(r, B100, h10), choicesOf(r)),
                                  cores, B100, h10);
        }
    }
    evaluated = gathering.evaluated;
    return std::move(gathering.points);
}

Candidate candidateAt(const Requirements& r, const Limits& limits, const Point& p,
                      const std::vector<KeyedCore>& cores) {
    const buildsheet::SheetDesign d =
        buildsheet::sheetDesign(recordAt(r, p.key.B100, p.key.h10), choicesOf(r));
    const buildsheet::CoreEvaluation e = buildsheet::evaluateCore(d, cores.at(p.core).geometry);
    return candidateOf(d, e, p.key, limits);
}

long double valueOf(const Point& c, Pick pick) {
    switch (pick) {
    case Pick::lightest:
        return c.mass;
    case Pick::efficient:
        return c.losses;
    case Pick::coolest:
        return c.rise;
    case Pick::cheapest:
        break;
    }
    return c.cost;
}

const Point* best(const std::vector<Point>& points, Pick pick) {
    const auto it =
        std::min_element(points.begin(), points.end(), [&](const Point& x, const Point& y) {
            return std::tuple(valueOf(x, pick), x.key) < std::tuple(valueOf(y, pick), y.key);
        });
    return it == points.end() ? nullptr : &*it;
}

// Sorted by m, then P, then the key: the first of each mass is the one a point of that mass
// must be to stay undominated, and it is when its P is below every lighter point's.
std::vector<Point> front(std::vector<Point> points) {
    std::sort(points.begin(), points.end(), [](const Point& x, const Point& y) {
        return std::tuple(x.mass, x.losses, x.key) < std::tuple(y.mass, y.losses, y.key);
    });
    std::vector<Point> kept;
    long double lowestLosses = std::numeric_limits<long double>::infinity();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        if (i > 0 && points[i - 1].mass == p.mass) {
            continue;
        }
        if (p.losses < lowestLosses) {
            kept.push_back(p);
            lowestLosses = p.losses;
        }
    }
    return kept;
}

// The picks and the front over the cores; with `defaultMassRule` and no mass limit, the mass
// limit is twice the lightest point's.
Result exhaustiveOver(const Requirements& requirements, const Limits& limits, const Grid& grid,
                      const std::vector<KeyedCore>& cores, bool defaultMassRule) {
    useExtendedPrecision();
    Result result;
    result.furtherWindings = requirements.further.size();
    std::vector<Point> points =
        pointsMeetingLimitsButMass(requirements, limits, grid, cores, result.evaluated);
    result.maxMass = limits.maxMass;
    if (points.empty()) {
        return result;
    }
    if (!result.maxMass && defaultMassRule) {
        result.maxMass = 2.0L * best(points, Pick::lightest)->mass;
    }
    if (result.maxMass) {
        std::erase_if(points, [&](const Point& p) { return p.mass > *result.maxMass; });
    }
    for (const Pick pick : allPicks) {
        if (const Point* p = best(points, pick); p != nullptr) {
            result.picks.at(static_cast<std::size_t>(pick)) =
                candidateAt(requirements, limits, *p, cores);
        }
    }
    for (const Point& p : front(std::move(points))) {
        result.front.push_back(candidateAt(requirements, limits, p, cores));
    }
    return result;
}

} // namespace

Result exhaustive(const Requirements& asked, const Limits& limits, const Grid& grid) {
    const Requirements requirements = withPrimaryWound(asked);
    std::vector<KeyedCore> cores;
    for (const GridLamination& l : gridLaminations(requirements, grid)) {
        for (int b = l.stackMinimum; b <= l.stackMaximum; b += grid.stackStep) {
            cores.push_back({l.a, b,
                             buildsheet::seriesGeometry(constructionOf(requirements), l.a,
                                                        static_cast<long double>(b))});
        }
    }
    Result result = exhaustiveOver(requirements, limits, grid, cores, true);
    result.gridPoints = gridPointCount(requirements, grid);
    return result;
}

Result exhaustiveCore(const Requirements& requirements, const Limits& limits, const RatedCore& core,
                      const Grid& grid) {
    const Grid g = coreGrid(requirements, grid);
    const int b = core.seriesWidth > 0 ? static_cast<int>(core.geometry.b) : 0;
    Result result =
        exhaustiveOver(requirements, limits, g, {{core.seriesWidth, b, core.geometry}}, false);
    result.gridPoints = corePointCount(g);
    return result;
}

} // namespace optimiser
