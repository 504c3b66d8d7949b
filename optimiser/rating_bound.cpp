// SPDX-License-Identifier: MIT

#include "optimiser/rating_bound.hpp"

#include "buildsheet/laminations.hpp"
#include "buildsheet/steels.hpp"
#include "buildsheet/wire_table.hpp"
#include "optimiser/grid_designs.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace optimiser {
namespace {

using buildsheet::Wire;

// A relative margin on every quotient the bounds compare: far wider than their rounding, so a
// bound is never below what the evaluation of a point computes.
constexpr long double slack = 1e-12L;
// wholeTurns rounds N + 0.5 down with a tolerance of 1e-9; turns N come from U·Uiz within it.
constexpr long double turnsTolerance = 1e-8L;
constexpr long double usableWindowShare = 0.9L;
constexpr long double fitTolerance = 1e-9L; // buildsheet::atMost's

// The same size and strands, whatever current it carries.
bool sameSize(const Wire& x, const Wire& y) {
    return x.strands == y.strands && x.d == y.d;
}

// Uiz (turns per volt) for which U·Uiz gives N whole turns, widened.
struct TurnsInterval {
    long double lo;
    long double hi;
};
TurnsInterval turnsInterval(std::int64_t N, long double U) {
    const auto n = static_cast<long double>(N);
    const long double lo = N <= 1 ? 0.0L : (n - 0.5L - turnsTolerance) / U * (1.0L - slack);
    return {lo, (n + 0.5L) / U * (1.0L + slack)};
}

int floorBound(long double bound) {
    return static_cast<int>(std::floor(std::min(bound * (1.0L + 1e-9L), 1e9L)));
}

} // namespace

PowerBound::PowerBound(const Requirements& r, const Limits& limits, const RatedCore& core,
                       const PowerRange& range, const Grid& grid)
    : r_(r), limits_(limits), core_(core), range_(range), h10Minimum_(grid.h10Minimum),
      h10Maximum_(grid.h10Maximum), h10Step_(grid.h10Step) {
    Requirements unit = r;
    unit.Sn = 1;
    const calc::DesignState s = recordAt(unit, 100, 33);
    base_ = buildsheet::sheetDesign(s, choicesOf(unit));
    p_ = s.p;
    iron_ = buildsheet::evaluateIron(base_, core.geometry);
    const buildsheet::CoreGeometry& g = core.geometry;
    fluxTurns_ =
        100.0L * std::sqrt(2.0L) * 1e4L /
        (2.0L * std::numbers::pi_v<long double> * base_.f * g.a * g.b * buildsheet::stackingFactor);
    // The cooling surface grows with the build: a coil that fits has at most this one's.
    buildsheet::CoilLayout widest;
    widest.primary.perLayer = 1;
    widest.secondary.perLayer = 1;
    widest.fits = true;
    widest.build = (usableWindowShare * g.c + fitTolerance) /
                   (base_.construction == buildsheet::Construction::shell ? 1.0L : 2.0L);
    base_.primary.turns = 1;
    base_.secondary.turns = 1;
    const buildsheet::CoreEvaluation e = buildsheet::evaluateCore(base_, g, widest, iron_);
    conductanceMax_ = (e.iron.PFe + e.PCu) / e.temperatureRise * (1.0L + slack);
}

bool PowerBound::wound(const Wire& wire) const {
    buildsheet::SheetDesign d = base_;
    d.primary.wire = wire;
    d.primary.turns = 1;
    return buildsheet::layCoil(d, core_.geometry).primary.wound();
}

// The wires chooseWire gives as D rises from `from`, each with the diameters that take it, up
// to the first that cannot be wound in the window (the width of the strands side by side does
// not fall as D rises, so neither can any later one).
std::vector<PowerBound::ChainWire> PowerBound::chain(long double from) const {
    std::vector<ChainWire> wires;
    long double D = from;
    long double lower = 0.0L;
    for (;;) {
        const Wire w = buildsheet::chooseWire(D, r_.grade, 1.0L);
        if (!wound(w)) {
            return wires;
        }
        long double same = D;
        long double other = D * 1.05L;
        while (sameSize(buildsheet::chooseWire(other, r_.grade, 1.0L), w)) {
            same = other;
            other *= 1.05L;
        }
        for (int i = 0; i < 64; ++i) {
            const long double mid = same + (other - same) / 2.0L;
            (sameSize(buildsheet::chooseWire(mid, r_.grade, 1.0L), w) ? same : other) = mid;
        }
        wires.push_back({w, lower, other});
        lower = same;
        D = other;
    }
}

long double PowerBound::byCurrentDensity(const Wire& primary, const Wire& secondary) const {
    const auto U1 = static_cast<long double>(r_.U1);
    const long double J = limits_.maxCurrentDensity;
    return std::min(J * primary.area * U1, J * secondary.area * U1 / p_) * (1.0L + slack);
}

// The largest Sn any turns allow these wires. The turns start at the fewest the flux limit
// allows and stop where the fewest secondary turns of a primary count no longer fit or weigh
// too much (as for every later count), or where q alone, with the largest cooling surface a
// fitting coil has, bounds every later count below what is found.
int PowerBound::refine(const Wire& primary, const Wire& secondary) const {
    const auto U1 = static_cast<long double>(r_.U1);
    const auto U2 = static_cast<long double>(r_.U2);
    const long double cap =
        std::min(byCurrentDensity(primary, secondary), static_cast<long double>(range_.largest));
    const long double fewestUiz = fluxTurns_ / limits_.maxFlux * (1.0L - slack);
    buildsheet::SheetDesign d = base_;
    d.primary.wire = primary;
    d.secondary.wire = secondary;
    long double found = -1.0L;
    const auto heavy = [&](const buildsheet::CoreEvaluation& e) {
        return limits_.maxMass && e.mass() > *limits_.maxMass * (1.0L + slack);
    };
    const auto carried = [&](long double q) {
        long double Sn = cap;
        if (limits_.maxRegulation) {
            Sn = std::min(Sn, *limits_.maxRegulation / (100.0L * q) * (1.0L + slack));
        }
        return Sn;
    };
    for (std::int64_t N1 = buildsheet::wholeTurns(U1 * fewestUiz);; ++N1) {
        const TurnsInterval t1 = turnsInterval(N1, U1);
        const long double lo = std::max(t1.lo, fewestUiz);
        const std::int64_t fewest2 = buildsheet::wholeTurns(U2 * lo * (1.0L - slack));
        const std::int64_t most2 = buildsheet::wholeTurns(U2 * t1.hi * (1.0L + slack));
        d.primary.turns = N1;
        d.secondary.turns = fewest2;
        const buildsheet::CoilLayout first = buildsheet::layCoil(d, core_.geometry);
        if (!first.fits) {
            break;
        }
        const buildsheet::CoreEvaluation least =
            buildsheet::evaluateCore(d, core_.geometry, first, iron_);
        if (heavy(least)) {
            break;
        }
        const long double qLeast = least.PCu * (1.0L - slack);
        const long double later =
            std::min(std::sqrt(limits_.maxRise * conductanceMax_ / qLeast), carried(qLeast));
        for (std::int64_t N2 = fewest2; N2 <= most2 && lo <= t1.hi; ++N2) {
            const TurnsInterval t2 = turnsInterval(N2, U2);
            const long double from = std::max(lo, t2.lo);
            const long double to = std::min(t1.hi, t2.hi);
            if (from > to) {
                continue;
            }
            d.secondary.turns = N2;
            const buildsheet::CoilLayout coil =
                N2 == fewest2 ? first : buildsheet::layCoil(d, core_.geometry);
            if (!coil.fits) {
                break;
            }
            const buildsheet::CoreEvaluation e =
                N2 == fewest2 ? least : buildsheet::evaluateCore(d, core_.geometry, coil, iron_);
            if (heavy(e)) {
                break;
            }
            const long double q = e.PCu * (1.0L - slack);
            const long double conductance =
                (e.iron.PFe + e.PCu) / e.temperatureRise * (1.0L + slack);
            const long double leastBfe = fluxTurns_ / to * (1.0L - slack);
            const long double PFe =
                buildsheet::specificLoss(d.loss, leastBfe) * iron_.massFe * (1.0L - slack);
            const long double room = limits_.maxRise * conductance * (1.0L + slack) - PFe;
            if (room > 0.0L) {
                found = std::max(found, std::min(std::sqrt(room / q) * (1.0L + slack), carried(q)));
            }
        }
        if (found >= cap || later <= found) {
            break;
        }
    }
    return found < 0.0L ? range_.smallest - 1 : floorBound(found);
}

int PowerBound::withWires(const Wire& primary, const Wire& secondary) {
    for (const Known& k : known_) {
        if (sameSize(k.primary, primary) && sameSize(k.secondary, secondary)) {
            return k.bound;
        }
    }
    const int bound = refine(primary, secondary);
    known_.push_back({primary, secondary, bound});
    return bound;
}

bool PowerBound::couldCarry(const Wire& primary, const Wire& secondary, int Sn) {
    if (floorBound(byCurrentDensity(primary, secondary)) < Sn) {
        return false;
    }
    return withWires(primary, secondary) >= Sn;
}

// A pair of wires whose diameters meet only at one shared step (a step of one winding's wire
// that falls on a step of the other's, as with U1 = U2) comes from a record only where its D1
// is that step's to within rounding: at the few Sn (if any) that make Sn/h this diameter's for
// an h of the grid. The largest of them bounds the pair.
int PowerBound::onStep(long double D1) const {
    constexpr long double within = 1e-8L;
    const long double section = D1 * D1 * std::numbers::pi_v<long double> / 4.0L; // mm²
    int largest = range_.smallest - 1;
    for (int h10 = h10Minimum_; h10 <= h10Maximum_; h10 += h10Step_) {
        const long double Sn =
            section * static_cast<long double>(r_.U1) * static_cast<long double>(h10) / 10.0L;
        const long double whole = std::ceil(Sn * (1.0L - within));
        if (whole <= Sn * (1.0L + within) && whole >= static_cast<long double>(range_.smallest) &&
            whole <= static_cast<long double>(range_.largest)) {
            largest = std::max(largest, static_cast<int>(whole));
        }
    }
    return largest;
}

int PowerBound::overall() {
    // The secondary's D is the primary's times √(U1/U2) wherever both come from one record.
    const long double ratio =
        std::sqrt(static_cast<long double>(r_.U1) / static_cast<long double>(r_.U2));
    const std::vector<ChainWire> primaries = chain(1e-3L);
    const std::vector<ChainWire> secondaries = chain(1e-3L * ratio);
    struct Pair {
        const Wire* primary;
        const Wire* secondary;
        long double byDensity;
    };
    std::vector<Pair> pairs;
    int bound = range_.smallest - 1;
    for (const ChainWire& w1 : primaries) {
        for (const ChainWire& w2 : secondaries) {
            // The secondary's diameters both wires allow, widened by the rounding.
            const long double from = std::max(w1.from * ratio, w2.from) * (1.0L - slack);
            const long double to = std::min(w1.to * ratio, w2.to) * (1.0L + slack);
            if (to < from) {
                continue;
            }
            if (to - from > 1e-9L * to) {
                pairs.push_back({&w1.wire, &w2.wire, byCurrentDensity(w1.wire, w2.wire)});
            } else {
                bound = std::max(bound, std::min(onStep(from / ratio),
                                                 floorBound(byCurrentDensity(w1.wire, w2.wire))));
            }
        }
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const Pair& x, const Pair& y) { return x.byDensity > y.byDensity; });
    for (const Pair& pair : pairs) {
        if (floorBound(pair.byDensity) <= bound || bound >= range_.largest) {
            break;
        }
        bound = std::max(bound, withWires(*pair.primary, *pair.secondary));
    }
    return std::min(bound, range_.largest);
}

} // namespace optimiser
