// SPDX-License-Identifier: MIT

// The reference: every point of the grid from its own record and its own sheet design, judged
// one by one, the picks and the front found by sorting. Nothing is shared with the search but
// the model and the judging of one point.

#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/sheet_design.hpp"
#include "optimiser/design_search.hpp"
#include "optimiser/extended_precision.hpp"
#include "optimiser/grid_designs.hpp"

#include <algorithm>
#include <limits>
#include <tuple>

namespace optimiser {
namespace {

// What a point is judged by; its candidate is made again for the few that are kept, so that
// the whole grid's feasible points fit in memory.
struct Point {
    PointKey key;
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

    // Every stack of every lamination for one design part at B100 and h10.
    void onEveryCore(const buildsheet::SheetDesign& d,
                     const std::vector<GridLamination>& laminations, int B100, int h10) {
        for (const GridLamination& l : laminations) {
            for (int b = l.stackMinimum; b <= l.stackMaximum; b += grid.stackStep) {
                const buildsheet::CoreEvaluation e = buildsheet::evaluateCore(
                    d,
                    buildsheet::seriesGeometry(d.construction, l.a, static_cast<long double>(b)));
                ++evaluated;
                if (meetsLimitsButMass(d, e, limits)) {
                    points.push_back({{l.a, b, B100, h10},
                                      e.mass(),
                                      e.iron.PFe + e.PCu,
                                      e.temperatureRise,
                                      costOf(e, limits)});
                }
            }
        }
    }
};

std::vector<Point> pointsMeetingLimitsButMass(const Requirements& r, const Limits& limits,
                                              const Grid& grid, std::int64_t& evaluated) {
    Gathering gathering{limits, grid, {}, 0};
    const std::vector<GridLamination> laminations = gridLaminations(r, grid);
    for (int B100 = grid.B100Minimum; B100 <= grid.B100Maximum; B100 += grid.B100Step) {
        for (int h10 = grid.h10Minimum; h10 <= grid.h10Maximum; h10 += grid.h10Step) {
            gathering.onEveryCore(buildsheet::sheetDesign(recordAt(r, B100, h10), choicesOf(r)),
                                  laminations, B100, h10);
        }
    }
    evaluated = gathering.evaluated;
    return std::move(gathering.points);
}

Candidate candidateAt(const Requirements& r, const Limits& limits, const PointKey& key) {
    const buildsheet::SheetDesign d =
        buildsheet::sheetDesign(recordAt(r, key.B100, key.h10), choicesOf(r));
    const buildsheet::CoreEvaluation e = buildsheet::evaluateCore(
        d, buildsheet::seriesGeometry(d.construction, key.a, static_cast<long double>(key.b)));
    return candidateOf(d, e, key, limits);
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
std::vector<PointKey> front(std::vector<Point> points) {
    std::sort(points.begin(), points.end(), [](const Point& x, const Point& y) {
        return std::tuple(x.mass, x.losses, x.key) < std::tuple(y.mass, y.losses, y.key);
    });
    std::vector<PointKey> kept;
    long double lowestLosses = std::numeric_limits<long double>::infinity();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        if (i > 0 && points[i - 1].mass == p.mass) {
            continue;
        }
        if (p.losses < lowestLosses) {
            kept.push_back(p.key);
            lowestLosses = p.losses;
        }
    }
    return kept;
}

} // namespace

Result exhaustive(const Requirements& requirements, const Limits& limits, const Grid& grid) {
    useExtendedPrecision();
    Result result;
    result.gridPoints = gridPointCount(requirements, grid);
    result.furtherWindings = requirements.further.size();
    std::vector<Point> points =
        pointsMeetingLimitsButMass(requirements, limits, grid, result.evaluated);
    result.maxMass = limits.maxMass;
    if (points.empty()) {
        return result;
    }
    if (!result.maxMass) {
        result.maxMass = 2.0L * best(points, Pick::lightest)->mass;
    }
    std::erase_if(points, [&](const Point& p) { return p.mass > *result.maxMass; });
    for (const Pick pick : allPicks) {
        if (const Point* p = best(points, pick); p != nullptr) {
            result.picks.at(static_cast<std::size_t>(pick)) =
                candidateAt(requirements, limits, p->key);
        }
    }
    for (const PointKey& key : front(std::move(points))) {
        result.front.push_back(candidateAt(requirements, limits, key));
    }
    return result;
}

} // namespace optimiser
