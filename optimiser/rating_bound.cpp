// SPDX-License-Identifier: MIT

#include "optimiser/rating_bound.hpp"

#include "buildsheet/kept_primary.hpp"
#include "buildsheet/laminations.hpp"
#include "buildsheet/steels.hpp"
#include "buildsheet/wire_table.hpp"
#include "calc/core_calc.hpp"
#include "optimiser/grid_designs.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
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

// Whole VA from a bound widened far beyond the rounding, rounded in double: an extended
// conversion to int changes the x87 control word each time, which the bound's loops would feel,
// and double holds these powers to 1e-16.
int floorBound(long double bound) {
    return static_cast<int>(
        std::floor(static_cast<double>(std::clamp(bound * (1.0L + 1e-9L), -1.0L, 1e9L))));
}

// The whole numbers in [lo, hi], widened by far more than the rounding of the record's D.
struct WholeRange {
    int lo;
    int hi;
};
WholeRange wholeRange(long double lo, long double hi) {
    constexpr long double within = 1e-9L;
    const auto widen = [](long double x) { return std::abs(x) * within + within; };
    return {
        static_cast<int>(std::ceil(static_cast<double>(std::clamp(lo - widen(lo), -1.0L, 1e9L)))),
        static_cast<int>(std::floor(static_cast<double>(std::clamp(hi + widen(hi), -1.0L, 1e9L))))};
}

long double volts(int U10) {
    return static_cast<long double>(U10) / 10.0L;
}

} // namespace

PowerBound::PowerBound(const Requirements& r, const Limits& limits, const RatedCore& core,
                       const PowerRange& range, const Grid& grid)
    : r_(r), limits_(limits), core_(core), range_(range), grid_(grid) {
    Requirements unit = r;
    unit.Sn = 1;
    const calc::DesignState s = recordAt(unit, 100, 33);
    base_ = buildsheet::sheetDesign(s, choicesOf(unit));
    p_ = s.p;
    F_ = base_.S - base_.Sn;
    iron_ = buildsheet::evaluateIron(base_, core.geometry);
    const buildsheet::CoreGeometry& g = core.geometry;
    fluxTurns_ =
        100.0L * std::sqrt(2.0L) * 1e4L /
        (2.0L * std::numbers::pi_v<long double> * base_.f * g.a * g.b * buildsheet::stackingFactor);
    // The cooling surface grows with the build: a coil that fits has at most this one's.
    buildsheet::CoilLayout widest;
    widest.primary.perLayer = 1;
    widest.secondary.perLayer = 1;
    widest.further.assign(base_.further.size(), buildsheet::WindingLayout{1, 0, 0.0L});
    widest.primaryKept = base_.primaryKept;
    widest.fits = true;
    widest.build = base_.primaryKept
                       ? usableWindowShare * base_.room + fitTolerance
                       : (usableWindowShare * g.c + fitTolerance) /
                             (base_.construction == buildsheet::Construction::shell ? 1.0L : 2.0L);
    base_.primary.turns = 1;
    base_.secondary.turns = 1;
    const buildsheet::CoreEvaluation e = buildsheet::evaluateCore(base_, g, widest, iron_);
    conductanceMax_ = conductanceOf(e);
}

// Over a kept primary the record's Uiz at Sn is K·100/B100 at the step nearest Uizm, with K
// its Uiz at 1,00 T, which falls as Sn rises. With x = 100·K/Uizm that step lies within
// ⌊x⌋ … ⌈x⌉, clamped to the slider's 1 … 400, so over Sn from s1 to s2 Uiz lies within
// K(s2)·100/⌈x(s1)⌉ … K(s1)·100/⌊x(s2)⌋. Elsewhere any Uiz.
PowerBound::Window PowerBound::turnsPerVoltOver(int s1, int s2) const {
    if (!base_.primaryKept) {
        return {};
    }
    constexpr long double first = 1.0L;
    constexpr long double last = 400.0L;
    const long double Uizm = buildsheet::measuredTurnsPerVolt(r_.kept);
    const auto atOneTesla = [&](int Sn) {
        Requirements at = r_;
        at.Sn = Sn;
        return recordAt(at, 100, calc::defaultH10).Uiz;
    };
    const long double K1 = atOneTesla(s1);
    const long double K2 = atOneTesla(s2);
    const long double most = std::clamp(std::floor(K2 * 100.0L / Uizm), first, last);
    const long double fewest = std::clamp(std::ceil(K1 * 100.0L / Uizm), first, last);
    return {K2 * 100.0L / fewest * (1.0L - 1e-9L), K1 * 100.0L / most * (1.0L + 1e-9L)};
}

// Whether one turn of the wire fits the window's height, as any winding's would.
bool PowerBound::wound(const Wire& wire) const {
    buildsheet::SheetDesign d = base_;
    d.secondary.wire = wire;
    d.secondary.turns = 1;
    return buildsheet::layCoil(d, core_.geometry).secondary.wound();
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

// Sn within J1 ≤ J (the primary carries Sn + F; a kept one is not judged) and J2 ≤ J; below
// 0 when none.
long double PowerBound::byCurrentDensity(const Wire& primary, const Wire& secondary) const {
    const auto U1 = static_cast<long double>(r_.U1);
    const long double J = limits_.maxCurrentDensity;
    const long double bySecondary = J * secondary.area * U1 / p_ * (1.0L + slack);
    return base_.primaryKept ? bySecondary
                             : std::min(J * primary.area * U1 * (1.0L + slack) - F_, bySecondary);
}

// The coefficients of PCu in Sn from the resistances of an evaluation, lowered by the margin.
PowerBound::Copper PowerBound::copperOf(const buildsheet::CoreEvaluation& e) const {
    const auto U1 = static_cast<long double>(r_.U1);
    Copper q;
    q.primary = e.primary.R75 / (U1 * U1) * (1.0L - slack);
    q.secondary = e.secondary.R75 * (p_ / U1) * (p_ / U1) * (1.0L - slack);
    for (std::size_t j = 0; j < e.further.size(); ++j) {
        const long double I = base_.further[j].current;
        q.further += e.further[j].R75 * I * I;
    }
    q.further *= 1.0L - slack;
    return q;
}

// The largest Sn whose PCu is within `room` (W): PCu grows with Sn. Below 0 when none.
long double PowerBound::byRise(const Copper& q, long double room) const {
    const long double a = q.primary + q.secondary;
    const long double b = 2.0L * q.primary * F_;
    const long double c = q.primary * F_ * F_ + q.further - room;
    if (c > 0.0L) {
        return -1.0L;
    }
    // The larger root of a·Sn² + b·Sn + c, in the form that loses no digits when c is small.
    const long double denominator = b + std::sqrt(b * b - 4.0L * a * c);
    return denominator > 0.0L ? -2.0L * c / denominator * (1.0L + slack) : 0.0L;
}

// The largest Sn whose uR = PCu/S is within its limit: the upper root in S of
// 100·PCu − limit·S, which is convex in S. Below 0 when none.
long double PowerBound::byRegulation(const Copper& q) const {
    if (!limits_.maxRegulation) {
        return std::numeric_limits<long double>::infinity();
    }
    const long double a = 100.0L * (q.primary + q.secondary);
    const long double b = 200.0L * q.secondary * F_ + *limits_.maxRegulation;
    const long double c = 100.0L * (q.secondary * F_ * F_ + q.further);
    const long double discriminant = b * b - 4.0L * a * c;
    if (discriminant < 0.0L) {
        return -1.0L;
    }
    const long double S = (b + std::sqrt(discriminant)) / (2.0L * a) * (1.0L + slack);
    return S - F_;
}

// W/K, raised by the margin.
long double PowerBound::conductanceOf(const buildsheet::CoreEvaluation& e) const {
    return buildsheet::coolingConductance(base_, core_.geometry, e.coil) * (1.0L + slack);
}

// Turns that bound a further winding's whole turns from below (fewer) or above at Uiz: wider
// than wholeTurns's rounding, and rounded in double, which holds them to far better than that.
std::int64_t PowerBound::turnsNear(long double N, bool fewer) {
    constexpr double margin = 1e-6;
    const double x = static_cast<double>(std::min(N, 1e15L)) + 0.5 + (fewer ? -margin : margin);
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::floor(x)));
}

void PowerBound::setFurtherTurns(buildsheet::SheetDesign& d, long double Uiz, bool fewer) const {
    for (std::size_t j = 0; j < d.further.size(); ++j) {
        d.further[j].turns = turnsNear(volts(d.ratings[j].U10) * Uiz, fewer);
    }
}

// One primary count's cells (N1, N2), each with the further windings' turns over its turns per
// volt [from, to]: the fewest bound the fit, the mass and the copper, the most the cooling
// surface. Whether the count goes on to the next is decided by its first cell.
struct PowerBound::Cells {
    buildsheet::SheetDesign d;    // the fewest turns of the cell
    buildsheet::SheetDesign most; // the most
    buildsheet::LayerTurns perLayer;
    buildsheet::CoilLayout coil;
    buildsheet::CoilLayout widest;
    buildsheet::CoreEvaluation e;
    long double cap = 0;
    Window window;
};

// The largest Sn the cell allows, below 0 when none; none either, with `fits` false, when its
// coil does not fit or weighs too much, nor does any with more turns.
long double PowerBound::cellBound(Cells& c, long double from, long double to, long double found,
                                  bool& fits) const {
    setFurtherTurns(c.d, from, true);
    buildsheet::layCoil(c.d, core_.geometry, c.perLayer, c.coil);
    buildsheet::evaluateCore(c.d, core_.geometry, c.coil, iron_, c.e);
    fits = c.coil.fits && !(limits_.maxMass && c.e.mass() > *limits_.maxMass * (1.0L + slack));
    if (!fits) {
        return -1.0L;
    }
    const Copper q = copperOf(c.e);
    // Not even the widest coil's cooling lets the cell carry more than found.
    if (carried(q, limits_.maxRise * conductanceMax_ * (1.0L + slack), c.cap) <= found) {
        return -1.0L;
    }
    long double conductance = conductanceOf(c.e);
    c.most.primary.turns = c.d.primary.turns;
    c.most.secondary.turns = c.d.secondary.turns;
    setFurtherTurns(c.most, to, false);
    const bool spans = !std::equal(c.d.further.begin(), c.d.further.end(), c.most.further.begin(),
                                   [](const auto& x, const auto& y) { return x.turns == y.turns; });
    if (spans) {
        buildsheet::layCoil(c.most, core_.geometry, c.perLayer, c.widest);
        conductance =
            c.widest.wound()
                ? buildsheet::coolingConductance(c.most, core_.geometry, c.widest) * (1.0L + slack)
                : conductanceMax_;
    }
    const long double cooled = limits_.maxRise * conductance * (1.0L + slack);
    // Without the iron's loss the cell carries no more than found: its loss is not needed.
    if (carried(q, cooled, c.cap) <= found) {
        return -1.0L;
    }
    const long double leastBfe = fluxTurns_ / to * (1.0L - slack);
    const long double PFe =
        buildsheet::specificLoss(c.d.loss, leastBfe) * iron_.massFe * (1.0L - slack);
    const long double room = cooled - PFe;
    return room > 0.0L ? carried(q, room, c.cap) : -1.0L;
}

long double PowerBound::carried(const Copper& q, long double room, long double cap) const {
    return std::min({byRise(q, room), byRegulation(q), cap});
}

// One primary count's cells, raising found. Its first cell, at the count's fewest turns,
// decides for it and every later count: they stop where it does not fit or weighs too much, and
// its copper alone, with the largest cooling surface a fitting coil has, bounds them all: done
// when that is no more than found, below when it is under atLeast (found is then that bound).
PowerBound::Next PowerBound::primaryCount(Cells& c, std::int64_t N1, long double fewestUiz,
                                          int atLeast, long double& found) const {
    const auto U1 = static_cast<long double>(r_.U1);
    const auto U2 = static_cast<long double>(r_.U2);
    const TurnsInterval t1 = turnsInterval(N1, U1);
    const long double lo = std::max(t1.lo, fewestUiz);
    const long double hi = std::min(t1.hi, c.window.most);
    if (lo > hi) {
        return Next::done;
    }
    const std::int64_t fewest2 = turnsNear(U2 * lo, true);
    const std::int64_t most2 = turnsNear(U2 * hi, false);
    const auto cell = [&](std::int64_t N2) {
        const TurnsInterval t2 = turnsInterval(N2, U2);
        return std::pair{std::max(lo, t2.lo), std::min(hi, t2.hi)};
    };
    c.d.primary.turns = N1;
    c.d.secondary.turns = fewest2;
    const auto [from, to] = cell(fewest2);
    bool fits = false;
    const long double first = cellBound(c, lo, std::max(from, to), found, fits);
    if (!fits) {
        return Next::done;
    }
    const long double later =
        carried(copperOf(c.e), limits_.maxRise * conductanceMax_ * (1.0L + slack), c.cap);
    if (later <= found) {
        return Next::done;
    }
    if (later < static_cast<long double>(atLeast)) {
        found = std::max(found, later);
        return Next::below;
    }
    if (from <= to) {
        found = std::max(found, first);
    }
    for (std::int64_t N2 = fewest2 + 1; N2 <= most2; ++N2) {
        const auto [x, y] = cell(N2);
        if (x > y) {
            continue;
        }
        c.d.secondary.turns = N2;
        const long double here = cellBound(c, x, y, found, fits);
        if (!fits) {
            break;
        }
        found = std::max(found, here);
    }
    return found >= c.cap ? Next::done : Next::on;
}

// The largest Sn any turns allow these wires (the primary's, winding 2's, then the further
// windings'), from the fewest turns the flux limit allows up, until a count says the rest can
// carry no more; exact unless it stopped below `atLeast`.
PowerBound::Known PowerBound::refine(const std::vector<Wire>& wires, int atLeast,
                                     const Window& window) const {
    Cells c;
    c.window = window;
    c.cap =
        std::min(byCurrentDensity(wires[0], wires[1]), static_cast<long double>(range_.largest));
    if (c.cap < 0.0L) {
        return {range_.smallest - 1, true};
    }
    const long double fewestUiz =
        std::max(fluxTurns_ / limits_.maxFlux * (1.0L - slack), window.fewest);
    c.d = base_;
    c.d.primary.wire = wires[0];
    c.d.secondary.wire = wires[1];
    for (std::size_t j = 0; j < c.d.further.size(); ++j) {
        c.d.further[j].wire = wires[2 + j];
    }
    // The layers hold what the window's height and the wires allow, whatever the turns.
    c.perLayer = buildsheet::layerTurns(c.d, core_.geometry);
    c.most = c.d;
    long double found = -1.0L;
    Next next = Next::on;
    for (std::int64_t N1 = buildsheet::wholeTurns(static_cast<long double>(r_.U1) * fewestUiz);
         next == Next::on; ++N1) {
        next = primaryCount(c, N1, fewestUiz, atLeast, found);
    }
    return {found < 0.0L ? range_.smallest - 1 : floorBound(found), next == Next::done};
}

PowerBound::Known PowerBound::withWires(const std::vector<Wire>& wires, int atLeast,
                                        const Window& window) {
    probe_.clear();
    for (const Wire& w : wires) {
        probe_.emplace_back(w.strands, w.d);
    }
    if (base_.primaryKept) {
        // Not wound, a kept primary's wire changes nothing the bound judges.
        probe_.front() = {0, 0.0L};
    }
    // The turns per volt it is bounded over, after the wires.
    probe_.emplace_back(0, window.fewest);
    probe_.emplace_back(0, window.most);
    auto at = known_.find(probe_);
    if (at == known_.end()) {
        at = known_.emplace(probe_, refine(wires, atLeast, window)).first;
    } else if (!at->second.exact && at->second.bound >= atLeast) {
        // Asked again below where it stopped: exact now, so that the Sn below do not each
        // start it over.
        at->second = refine(wires, range_.smallest, window);
    }
    return at->second;
}

bool PowerBound::couldCarry(const buildsheet::SheetDesign& d, int Sn) {
    if (floorBound(byCurrentDensity(d.primary.wire, d.secondary.wire)) < Sn) {
        return false;
    }
    wires_.assign({d.primary.wire, d.secondary.wire});
    for (const buildsheet::WindingDesign& w : d.further) {
        wires_.push_back(w.wire);
    }
    return withWires(wires_, Sn, turnsPerVoltOver(Sn, Sn)).bound >= Sn;
}

// D² = 4·I/(π·h): the primary's I is (Sn + F)/U1, winding 2's Sn/U2. The pairs a step of h
// gives as Sn rises, each with the whole Sn it is given at, in ascending Sn.
void PowerBound::pairsAt(int h10, std::size_t further, std::vector<Given>& given) const {
    const long double h = static_cast<long double>(h10) / 10.0L;
    const long double perD1 =
        std::numbers::pi_v<long double> * static_cast<long double>(r_.U1) * h / 4.0L;
    const long double perD2 =
        std::numbers::pi_v<long double> * static_cast<long double>(r_.U2) * h / 4.0L;
    const auto powers = [&](const ChainWire& w, long double perD, long double F) {
        return std::pair{perD * w.from * w.from * (1.0L - slack) - F,
                         perD * w.to * w.to * (1.0L + slack) - F};
    };
    if (base_.primaryKept) {
        // A kept primary's wire is not wound: winding 2's alone gives the Sn.
        for (std::size_t j = 0; j < chain_.size(); ++j) {
            const auto [lo, hi] = powers(chain_[j], perD2, 0.0L);
            const WholeRange whole =
                wholeRange(std::max(lo, static_cast<long double>(range_.smallest)),
                           std::min(hi, static_cast<long double>(range_.largest)));
            const int cap =
                std::min(whole.hi, floorBound(byCurrentDensity(chain_[j].wire, chain_[j].wire)));
            if (whole.lo <= cap) {
                given.push_back({j, j, further, whole.lo, cap});
            }
        }
        return;
    }
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < chain_.size() && j < chain_.size()) {
        const auto [lo1, hi1] = powers(chain_[i], perD1, F_);
        const auto [lo2, hi2] = powers(chain_[j], perD2, 0.0L);
        const WholeRange whole =
            wholeRange(std::max({lo1, lo2, static_cast<long double>(range_.smallest)}),
                       std::min({hi1, hi2, static_cast<long double>(range_.largest)}));
        const int cap =
            std::min(whole.hi, floorBound(byCurrentDensity(chain_[i].wire, chain_[j].wire)));
        if (whole.lo <= cap) {
            given.push_back({i, j, further, whole.lo, cap});
        }
        if (hi1 < hi2) {
            ++i;
        } else {
            ++j;
        }
    }
}

// Every step of h with the pairs it gives; a step whose further wires break the current density
// or cannot be wound gives none.
void PowerBound::findGiven() {
    if (!givenAt_.empty()) {
        return;
    }
    chain_ = chain(1e-3L);
    Requirements unit = r_;
    unit.Sn = 1;
    calc::DesignState s = recordAt(unit, 100, grid_.h10Minimum);
    buildsheet::SheetDesign d = base_;
    std::vector<Wire> further;
    for (int h10 = grid_.h10Minimum; h10 <= grid_.h10Maximum; h10 += grid_.h10Step) {
        givenAt_.emplace_back();
        s.h10 = static_cast<std::uint16_t>(h10);
        calc::computeWires(s);
        buildsheet::setWires(d, s, r_.grade);
        const bool usable = std::all_of(d.further.begin(), d.further.end(), [&](const auto& w) {
            return w.wire.J <= limits_.maxCurrentDensity && wound(w.wire);
        });
        if (!usable) {
            continue;
        }
        further.clear();
        for (const buildsheet::WindingDesign& w : d.further) {
            further.push_back(w.wire);
        }
        if (furtherSets_.empty() ||
            !std::equal(further.begin(), further.end(), furtherSets_.back().begin(),
                        furtherSets_.back().end(), sameSize)) {
            furtherSets_.push_back(further);
        }
        pairsAt(h10, furtherSets_.size() - 1, givenAt_.back());
    }
}

// What the turns let the set of a given pair carry, asked at least for atLeast: kept with the
// pair, so that a step of h is judged without a look-up.
int PowerBound::carriedBy(Given& g, int atLeast) {
    if (!g.known || (!g.known->exact && g.known->bound >= atLeast)) {
        setWires_.assign({chain_[g.primary].wire, chain_[g.secondary].wire});
        setWires_.insert(setWires_.end(), furtherSets_[g.further].begin(),
                         furtherSets_[g.further].end());
        g.known = withWires(setWires_, atLeast, turnsPerVoltOver(g.lo, g.cap));
    }
    return std::min(g.cap, g.known->bound);
}

bool PowerBound::couldCarryAt(std::size_t step, int Sn) {
    findGiven();
    std::vector<Given>& given = givenAt_.at(step);
    // In ascending Sn: the first pair given up to Sn or beyond.
    auto at = std::partition_point(given.begin(), given.end(),
                                   [&](const Given& g) { return g.cap < Sn; });
    for (; at != given.end() && at->lo <= Sn; ++at) {
        if (carriedBy(*at, Sn) >= Sn) {
            return true;
        }
    }
    return false;
}

int PowerBound::overall() {
    findGiven();
    std::vector<Given*> all;
    for (std::vector<Given>& given : givenAt_) {
        for (Given& g : given) {
            all.push_back(&g);
        }
    }
    std::sort(all.begin(), all.end(),
              [](const Given* x, const Given* y) { return x->cap > y->cap; });
    int bound = range_.smallest - 1;
    for (Given* g : all) {
        if (g->cap <= bound || bound >= range_.largest) {
            break;
        }
        // A set the turns cannot carry as far as the least Sn that gives it carries nothing.
        const int carried = carriedBy(*g, std::max(g->lo, bound + 1));
        if (carried >= g->lo) {
            bound = std::max(bound, carried);
        }
    }
    return std::min(bound, range_.largest);
}

} // namespace optimiser
