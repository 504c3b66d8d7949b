// SPDX-License-Identifier: MIT

// The rating. A bound from a relaxation of the grid (rating_bound.hpp) gives an Sn above which
// nothing is feasible; from there every Sn is tried downwards, exactly, until one has a feasible
// point. Feasibility is not monotone in Sn (the standard wire steps, the steps of B), so no Sn
// is passed over on a guess: each is skipped only by the bound, per pair of wires, or tried.
// One Sn is tried as the design search tries one core: h acts only through the two wires, so
// each pair of wires is tried once at the smallest h that gives it; B runs over the interval
// where the coil fits and Bfe is within its limit, and a run of B is split only while the
// bounds its endpoints give (m ≥ m(hi), PCu ≥ PCu(hi), P ≥ PFe(lo) + PCu(hi), ΔT ≥ P bound /
// cooling of lo) leave a point that could be feasible, or better than the best found.

#include "optimiser/core_rating.hpp"

#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/laminations.hpp"
#include "buildsheet/sheet_design.hpp"
#include "calc/core_calc.hpp"
#include "calc/load_calc.hpp"
#include "optimiser/extended_precision.hpp"
#include "optimiser/grid_designs.hpp"
#include "optimiser/rating_bound.hpp"

#include <algorithm>
#include <tuple>
#include <vector>

namespace optimiser {
namespace {

using buildsheet::CoreEvaluation;
using buildsheet::SheetDesign;

struct Evaluated {
    CoreEvaluation e;
    long double losses = 0;
    bool feasible = false;
};

// What one Sn is tried for: any feasible point, or the one of least losses.
enum class Goal { any, leastLosses };

// One Sn on the kept core: its pairs of wires, its turns and iron by B, kept while it is tried.
class PowerSweep {
public:
    PowerSweep(const Requirements& r, const Limits& limits, const RatedCore& core, const Grid& grid,
               const std::atomic<bool>* cancel)
        : r_(r), limits_(limits), core_(core), grid_(grid), cancel_(cancel) {
        const int steps = stepCount(grid.B100Minimum, grid.B100Maximum, grid.B100Step);
        turns_.resize(static_cast<std::size_t>(steps));
        turnStamps_.resize(turns_.size(), 0);
        irons_.resize(turns_.size());
        ironStamps_.resize(turns_.size(), 0);
    }

    // Sets Sn and keeps the pairs of wires `keep` takes; with `withinDensity`, only those whose
    // J1 and J2 are within the limit (J does not fall as h rises, so the steps of h stop at the
    // first beyond it).
    template <typename Keep> void start(int Sn, bool withinDensity, Keep keep);
    bool anyFeasible();
    std::optional<Candidate> leastLosses();
    LimitRatios smallestRatios();
    std::int64_t evaluated() const { return evaluated_; }
    bool cancelled() const { return cancelled_; }

private:
    const TurnsAt& turnsAt(int i);
    const buildsheet::IronEvaluation& ironAt(int i);
    SheetDesign designAt(std::size_t w, int i);
    Evaluated evaluate(std::size_t w, int i);
    int lowestFitting(std::size_t w);
    int highestWithinFlux();
    PointKey keyAt(std::size_t w, int i) { return {0, 0, turnsAt(i).B100, wires_[w].h10}; }
    void offer(std::size_t w, int i, const Evaluated& x);
    bool worthSplitting(std::size_t w, int lo, int hi, const Evaluated& atLo,
                        const Evaluated& atHi);
    void explore(std::size_t w, int lo, int hi, const Evaluated& atLo, const Evaluated& atHi);
    void sweep(Goal goal);
    int count() const { return static_cast<int>(turns_.size()); }

    Requirements r_;
    Limits limits_;
    RatedCore core_;
    Grid grid_;
    const std::atomic<bool>* cancel_;
    calc::DesignState record_;
    SheetDesign base_;
    std::vector<WirePair> wires_;
    std::vector<TurnsAt> turns_;
    std::vector<std::uint32_t> turnStamps_;
    std::vector<buildsheet::IronEvaluation> irons_;
    std::vector<std::uint32_t> ironStamps_;
    std::uint32_t stamp_ = 0;
    Goal goal_ = Goal::any;
    bool found_ = false;
    std::optional<std::tuple<long double, PointKey>> best_;
    std::optional<Candidate> bestCandidate_;
    std::int64_t evaluated_ = 0;
    bool cancelled_ = false;
};

template <typename Keep> void PowerSweep::start(int Sn, bool withinDensity, Keep keep) {
    ++stamp_;
    r_.Sn = Sn;
    record_ = recordAt(r_, grid_.B100Minimum, grid_.h10Minimum);
    base_ = buildsheet::sheetDesign(record_, choicesOf(r_));
    wires_.clear();
    calc::DesignState s = record_;
    SheetDesign d = base_;
    for (int h10 = grid_.h10Minimum; h10 <= grid_.h10Maximum; h10 += grid_.h10Step) {
        s.h10 = static_cast<std::uint16_t>(h10);
        calc::computeWires(s);
        buildsheet::setWires(d, s, r_.grade);
        if (withinDensity && (d.primary.wire.J > limits_.maxCurrentDensity ||
                              d.secondary.wire.J > limits_.maxCurrentDensity)) {
            break;
        }
        const bool seen = std::any_of(wires_.begin(), wires_.end(), [&](const WirePair& w) {
            return sameWire(w.primary.wire, d.primary.wire) &&
                   sameWire(w.secondary.wire, d.secondary.wire);
        });
        if (!seen && keep(d.primary.wire, d.secondary.wire)) {
            wires_.push_back({h10, d.primary, d.secondary});
        }
    }
}

const TurnsAt& PowerSweep::turnsAt(int i) {
    const auto at = static_cast<std::size_t>(i);
    if (turnStamps_[at] != stamp_) {
        calc::DesignState s = record_;
        s.B100 = static_cast<std::uint16_t>(grid_.B100Minimum + i * grid_.B100Step);
        calc::computeTurnsPerVolt(s);
        calc::computePrimaryTurns(s);
        calc::computeSecondaryTurns(s);
        SheetDesign d = base_;
        buildsheet::setTurns(d, s);
        turns_[at] = {s.B100, d.B, d.primary.turns, d.secondary.turns};
        turnStamps_[at] = stamp_;
    }
    return turns_[at];
}

SheetDesign PowerSweep::designAt(std::size_t w, int i) {
    const TurnsAt& t = turnsAt(i);
    SheetDesign d = base_;
    d.B = t.B;
    if (w < wires_.size()) {
        d.primary = wires_[w].primary;
        d.secondary = wires_[w].secondary;
    }
    d.primary.turns = t.N1;
    d.secondary.turns = t.N2;
    return d;
}

const buildsheet::IronEvaluation& PowerSweep::ironAt(int i) {
    const auto at = static_cast<std::size_t>(i);
    if (ironStamps_[at] != stamp_) {
        irons_[at] = buildsheet::evaluateIron(designAt(wires_.size(), i), core_.geometry);
        ironStamps_[at] = stamp_;
    }
    return irons_[at];
}

Evaluated PowerSweep::evaluate(std::size_t w, int i) {
    const SheetDesign d = designAt(w, i);
    Evaluated x;
    x.e = buildsheet::evaluateCore(d, core_.geometry, buildsheet::layCoil(d, core_.geometry),
                                   ironAt(i));
    x.losses = x.e.iron.PFe + x.e.PCu;
    x.feasible =
        meetsLimitsButMass(d, x.e, limits_) && (!limits_.maxMass || x.e.mass() <= *limits_.maxMass);
    if (++evaluated_ % cancelCheckInterval == 0 && cancel_ != nullptr &&
        cancel_->load(std::memory_order_relaxed)) {
        cancelled_ = true;
    }
    return x;
}

// A coil that fits keeps fitting as B rises: the first index where it does, or the count.
int PowerSweep::lowestFitting(std::size_t w) {
    int lo = 0;
    int hi = count();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const SheetDesign d = designAt(w, mid);
        if (buildsheet::layCoil(d, core_.geometry).fits) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

// Bfe rises with B: the last index within the flux limit, or −1.
int PowerSweep::highestWithinFlux() {
    int lo = -1;
    int hi = count() - 1;
    while (lo < hi) {
        const int mid = hi - (hi - lo) / 2;
        if (ironAt(mid).Bfe <= limits_.maxFlux) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo;
}

void PowerSweep::offer(std::size_t w, int i, const Evaluated& x) {
    if (!x.feasible) {
        return;
    }
    found_ = true;
    if (goal_ == Goal::leastLosses) {
        const auto ranked = std::make_tuple(x.losses, keyAt(w, i));
        if (!best_ || ranked < *best_) {
            best_ = ranked;
            bestCandidate_ = candidateOf(designAt(w, i), x.e, keyAt(w, i), limits_);
            bestCandidate_->a = core_.seriesWidth;
            bestCandidate_->b = core_.seriesWidth > 0 ? static_cast<int>(core_.geometry.b) : 0;
        }
    }
}

bool PowerSweep::worthSplitting(std::size_t w, int lo, int hi, const Evaluated& atLo,
                                const Evaluated& atHi) {
    if (hi - lo < 2 || cancelled_ || (goal_ == Goal::any && found_)) {
        return false;
    }
    const long double losses = atLo.e.iron.PFe + atHi.e.PCu;
    const long double rise =
        losses / (atLo.losses / atLo.e.temperatureRise) * (1.0L - riseBoundMargin);
    if (rise > limits_.maxRise || (limits_.maxMass && atHi.e.mass() > *limits_.maxMass) ||
        (limits_.maxRegulation && regulationOf(base_, atHi.e.PCu) > *limits_.maxRegulation)) {
        return false;
    }
    return goal_ == Goal::any || !best_ || std::make_tuple(losses, keyAt(w, lo + 1)) < *best_;
}

void PowerSweep::explore(std::size_t w, int lo, int hi, const Evaluated& atLo,
                         const Evaluated& atHi) {
    if (!worthSplitting(w, lo, hi, atLo, atHi)) {
        return;
    }
    const int mid = lo + (hi - lo) / 2;
    const Evaluated atMid = evaluate(w, mid);
    offer(w, mid, atMid);
    explore(w, lo, mid, atLo, atMid);
    explore(w, mid, hi, atMid, atHi);
}

void PowerSweep::sweep(Goal goal) {
    goal_ = goal;
    found_ = false;
    best_.reset();
    bestCandidate_.reset();
    const int hi = highestWithinFlux();
    for (std::size_t w = 0; w < wires_.size() && !cancelled_; ++w) {
        if (goal_ == Goal::any && found_) {
            return;
        }
        const int lo = lowestFitting(w);
        if (lo > hi) {
            continue;
        }
        const Evaluated atLo = evaluate(w, lo);
        offer(w, lo, atLo);
        if (lo == hi) {
            continue;
        }
        const Evaluated atHi = evaluate(w, hi);
        offer(w, hi, atHi);
        explore(w, lo, hi, atLo, atHi);
    }
}

bool PowerSweep::anyFeasible() {
    sweep(Goal::any);
    return found_ && !cancelled_;
}

std::optional<Candidate> PowerSweep::leastLosses() {
    sweep(Goal::leastLosses);
    return bestCandidate_;
}

LimitRatios PowerSweep::smallestRatios() {
    LimitRatios smallest;
    for (std::size_t w = 0; w < wires_.size() && !cancelled_; ++w) {
        for (int i = 0; i < count() && !cancelled_; ++i) {
            const Evaluated x = evaluate(w, i);
            keepSmallest(
                smallest,
                limitRatios(candidateOf(designAt(w, i), x.e, keyAt(w, i), limits_), limits_));
        }
    }
    return smallest;
}

} // namespace

RatedCore seriesCore(buildsheet::Construction construction, int a, int b) {
    return {buildsheet::seriesGeometry(construction, a, static_cast<long double>(b)), a};
}

RatedCore customCore(const buildsheet::CustomCore& custom) {
    const auto mm = [](int v10) {
        return static_cast<long double>(
                   std::clamp(v10, buildsheet::customMinimum10, buildsheet::customMaximum10)) /
               10.0L;
    };
    return {{mm(custom.a10), mm(custom.b10), mm(custom.c10), mm(custom.hw10)}, 0};
}

PowerRange powerRange(long double uk) {
    PowerRange range;
    while (range.smallest < range.largest &&
           calc::PkBound(static_cast<std::uint16_t>(range.smallest), uk) < 1) {
        ++range.smallest;
    }
    return range;
}

Requirements ratedPair(const Requirements& requirements) {
    Requirements r = requirements;
    r.further.clear();
    return r;
}

Rating rate(const Requirements& requirements, const Limits& limits, const RatedCore& core,
            const PowerRange& range, const std::atomic<bool>* cancel, const Grid& grid) {
    useExtendedPrecision();
    Rating rating;
    rating.core = core;
    const Requirements r = ratedPair(requirements);
    PowerBound bound(r, limits, core, range, grid);
    PowerSweep sweep(r, limits, core, grid, cancel);
    for (int Sn = bound.overall(); Sn >= range.smallest && !sweep.cancelled(); --Sn) {
        sweep.start(Sn, true, [&](const buildsheet::Wire& w1, const buildsheet::Wire& w2) {
            return bound.couldCarry(w1, w2, Sn);
        });
        if (sweep.anyFeasible()) {
            rating.Sn = Sn;
            rating.design = sweep.leastLosses();
            rating.limit = Sn == range.largest ? Limit::none
                                               : nearestLimit(limitRatios(*rating.design, limits));
            break;
        }
    }
    if (!rating.Sn && !sweep.cancelled()) {
        sweep.start(range.smallest, false,
                    [](const buildsheet::Wire&, const buildsheet::Wire&) { return true; });
        rating.limit = nearestLimit(sweep.smallestRatios());
    }
    rating.evaluated = sweep.evaluated();
    rating.cancelled = sweep.cancelled();
    if (rating.cancelled) {
        rating.Sn.reset();
        rating.design.reset();
        rating.limit = Limit::none;
    }
    return rating;
}

} // namespace optimiser
