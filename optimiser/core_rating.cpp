// SPDX-License-Identifier: MIT

// The rating. A bound from a relaxation of the grid (rating_bound.hpp) gives an Sn above which
// nothing is feasible; from there every Sn is tried downwards, exactly, until one has a feasible
// point. Feasibility is not monotone in Sn (the standard wire steps, the steps of B), so no Sn
// is passed over on a guess: each is skipped only by the bound, per set of wires, or tried.
// One Sn is tried as the design search tries one core, every winding wound as the sheet winds
// it: h acts only through the wires, so each set of wires (one for every winding) is tried once
// at the smallest h that gives it; B runs over the interval where the coil fits and Bfe is
// within its limit, and a run of B is split only while the bounds its endpoints give (m ≥ m(hi),
// PCu ≥ PCu(hi), P ≥ PFe(lo) + PCu(hi), ΔT ≥ P bound / cooling of lo) leave a point that could
// be feasible, or better than the best found.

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

// What the pruning takes from one evaluated point; the whole evaluation is the sweep's latest.
struct Evaluated {
    long double PFe = 0;    // W
    long double PCu = 0;    // W
    long double losses = 0; // W
    long double rise = 0;   // K
    long double mass = 0;   // kg
    bool feasible = false;
};

// What one Sn is tried for: any feasible point, or the one of least losses.
enum class Goal { any, leastLosses };

// One Sn on the kept core: its sets of wires, its turns and iron by B, kept while it is tried.
// The point judged and its evaluation are written in place: a design with further windings
// copied whole for each point would cost an allocation each time.
class PowerSweep {
public:
    PowerSweep(const Requirements& r, const Limits& limits, const RatedCore& core, const Grid& grid,
               const std::atomic<bool>* cancel)
        : r_(r), limits_(limits), core_(core), grid_(grid), fluxGrid_(grid), cancel_(cancel) {
        // Over a kept primary B is the one step its measured turns per volt give at each Sn.
        const int steps = r.primary == buildsheet::Primary::kept
                              ? 1
                              : stepCount(grid.B100Minimum, grid.B100Maximum, grid.B100Step);
        turns_.resize(static_cast<std::size_t>(steps));
        turnStamps_.resize(turns_.size(), 0);
        irons_.resize(turns_.size());
        ironStamps_.resize(turns_.size(), 0);
        // A further winding's wire follows h and its own current alone, whatever Sn is.
        Requirements any = r;
        any.Sn = calc::defaultSn;
        calc::DesignState s = recordAt(any, grid.B100Minimum, grid.h10Minimum);
        SheetDesign d = buildsheet::sheetDesign(s, choicesOf(any));
        for (int h10 = grid.h10Minimum; h10 <= grid.h10Maximum; h10 += grid.h10Step) {
            s.h10 = static_cast<std::uint16_t>(h10);
            calc::computeWires(s);
            buildsheet::setWires(d, s, r.grade);
            const bool same =
                !furtherWires_.empty() &&
                std::equal(d.further.begin(), d.further.end(), furtherWires_.back().begin(),
                           furtherWires_.back().end(),
                           [](const auto& x, const auto& y) { return sameWire(x.wire, y.wire); });
            if (!same) {
                furtherWires_.push_back(d.further);
            }
            furtherAt_.push_back(furtherWires_.size() - 1);
            furtherWithin_.push_back(
                std::all_of(d.further.begin(), d.further.end(),
                            [&](const auto& w) { return w.wire.J <= limits.maxCurrentDensity; }));
        }
    }

    // Sets Sn and keeps the sets of wires `keep` takes, of the steps of h `step` takes; with
    // `withinDensity`, only those whose every J is within the limit (no J falls as h rises, so
    // the steps of h stop at the first beyond it).
    template <typename Step, typename Keep>
    void start(int Sn, bool withinDensity, Step step, Keep keep);
    bool anyFeasible();
    std::optional<Candidate> leastLosses();
    LimitRatios smallestRatios();
    std::int64_t evaluated() const { return evaluated_; }
    bool cancelled() const { return cancelled_; }

private:
    const TurnsAt& turnsAt(int i);
    const buildsheet::IronEvaluation& ironAt(int i);
    const SheetDesign& designAt(std::size_t w, int i);
    const buildsheet::CoilLayout& coilAt(std::size_t w, int i);
    Evaluated evaluate(std::size_t w, int i);
    int lowestFitting(std::size_t w);
    int highestWithinFlux();
    PointKey keyAt(std::size_t w, int i) { return {0, 0, turnsAt(i).B100, wires_[w].h10}; }
    Candidate candidateAt(std::size_t w, int i);
    // The point must be the one evaluated last.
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
    Grid fluxGrid_; // the steps of B at the Sn tried
    const std::atomic<bool>* cancel_;
    calc::DesignState record_;
    SheetDesign base_;
    SheetDesign point_;
    std::size_t pointWires_ = 0; // the set of wires point_ holds
    SheetDesign ironDesign_;
    SheetDesign turnsDesign_;
    buildsheet::CoilLayout coil_;
    CoreEvaluation evaluation_;
    // By step of h: the further windings' wires (as an index into furtherWires_, equal sets
    // once) and whether their J are within the limit.
    std::vector<std::vector<buildsheet::WindingDesign>> furtherWires_;
    std::vector<std::size_t> furtherAt_;
    std::vector<bool> furtherWithin_;
    std::vector<WireSet> wires_;
    std::vector<buildsheet::LayerTurns> layerTurns_; // by set of wires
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

template <typename Step, typename Keep>
void PowerSweep::start(int Sn, bool withinDensity, Step step, Keep keep) {
    ++stamp_;
    r_.Sn = Sn;
    fluxGrid_ = coreGrid(r_, grid_);
    record_ = recordAt(r_, fluxGrid_.B100Minimum, grid_.h10Minimum);
    base_ = buildsheet::sheetDesign(record_, choicesOf(r_));
    point_ = base_;
    ironDesign_ = base_;
    turnsDesign_ = base_;
    wires_.clear();
    layerTurns_.clear();
    calc::DesignState s = record_;
    SheetDesign d = base_;
    // No winding's wire thickens as h rises, so a set of wires comes back only at the next
    // steps: each is judged once, at the first step that gives it.
    buildsheet::Wire lastPrimary;
    buildsheet::Wire lastSecondary;
    std::size_t lastFurther = furtherWires_.size();
    for (std::size_t k = 0; k < furtherAt_.size(); ++k) {
        if (!step(k)) {
            continue;
        }
        const int h10 = grid_.h10Minimum + static_cast<int>(k) * grid_.h10Step;
        s.h10 = static_cast<std::uint16_t>(h10);
        calc::computeWires(s);
        buildsheet::setPairWires(d, s, r_.grade);
        // A kept primary is not wound: its wire neither counts nor makes a set of its own.
        const bool primaryWound = !d.primaryKept;
        if (withinDensity &&
            ((primaryWound && d.primary.wire.J > limits_.maxCurrentDensity) ||
             d.secondary.wire.J > limits_.maxCurrentDensity || !furtherWithin_[k])) {
            break;
        }
        if (furtherAt_[k] == lastFurther &&
            (!primaryWound || sameWire(d.primary.wire, lastPrimary)) &&
            sameWire(d.secondary.wire, lastSecondary)) {
            continue;
        }
        lastPrimary = d.primary.wire;
        lastSecondary = d.secondary.wire;
        if (furtherAt_[k] != lastFurther) {
            lastFurther = furtherAt_[k];
            std::copy(furtherWires_[lastFurther].begin(), furtherWires_[lastFurther].end(),
                      d.further.begin());
        }
        if (keep(d)) {
            wires_.push_back(wireSetOf(h10, d));
            // The layers hold what the window's height and the wires allow, whatever the turns.
            layerTurns_.push_back(buildsheet::layerTurns(d, core_.geometry));
        }
    }
    pointWires_ = wires_.size();
}

const TurnsAt& PowerSweep::turnsAt(int i) {
    const auto at = static_cast<std::size_t>(i);
    if (turnStamps_[at] != stamp_) {
        calc::DesignState s = record_;
        turns_[at] = turnsAtStep(s, turnsDesign_, fluxGrid_.B100Minimum + i * fluxGrid_.B100Step);
        turnStamps_[at] = stamp_;
    }
    return turns_[at];
}

const SheetDesign& PowerSweep::designAt(std::size_t w, int i) {
    const TurnsAt& t = turnsAt(i);
    if (pointWires_ != w) {
        setWireSet(point_, wires_[w]);
        pointWires_ = w;
    }
    setTurnsAt(point_, t);
    return point_;
}

const buildsheet::CoilLayout& PowerSweep::coilAt(std::size_t w, int i) {
    buildsheet::layCoil(designAt(w, i), core_.geometry, layerTurns_[w], coil_);
    return coil_;
}

const buildsheet::IronEvaluation& PowerSweep::ironAt(int i) {
    const auto at = static_cast<std::size_t>(i);
    if (ironStamps_[at] != stamp_) {
        // The iron sees the design's B, section, steel and construction alone.
        ironDesign_.B = turnsAt(i).B;
        irons_[at] = buildsheet::evaluateIron(ironDesign_, core_.geometry);
        ironStamps_[at] = stamp_;
    }
    return irons_[at];
}

Evaluated PowerSweep::evaluate(std::size_t w, int i) {
    const buildsheet::CoilLayout& coil = coilAt(w, i);
    const buildsheet::IronEvaluation& iron = ironAt(i);
    const SheetDesign& d = designAt(w, i);
    CoreEvaluation& e = evaluation_;
    buildsheet::evaluateCore(d, core_.geometry, coil, iron, e);
    Evaluated x;
    x.PFe = e.iron.PFe;
    x.PCu = e.PCu;
    x.losses = e.iron.PFe + e.PCu;
    x.rise = e.temperatureRise;
    x.mass = e.mass();
    x.feasible =
        meetsLimitsButMass(d, e, limits_) && (!limits_.maxMass || x.mass <= *limits_.maxMass);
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
        if (coilAt(w, mid).fits) {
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

Candidate PowerSweep::candidateAt(std::size_t w, int i) {
    Candidate c = candidateOf(designAt(w, i), evaluation_, keyAt(w, i), limits_);
    c.a = core_.seriesWidth;
    c.b = core_.seriesWidth > 0 ? static_cast<int>(core_.geometry.b) : 0;
    return c;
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
            bestCandidate_ = candidateAt(w, i);
        }
    }
}

bool PowerSweep::worthSplitting(std::size_t w, int lo, int hi, const Evaluated& atLo,
                                const Evaluated& atHi) {
    if (hi - lo < 2 || cancelled_ || (goal_ == Goal::any && found_)) {
        return false;
    }
    const long double losses = atLo.PFe + atHi.PCu;
    const long double rise = losses / (atLo.losses / atLo.rise) * (1.0L - riseBoundMargin);
    if (rise > limits_.maxRise || (limits_.maxMass && atHi.mass > *limits_.maxMass) ||
        (limits_.maxRegulation && regulationOf(base_, atHi.PCu) > *limits_.maxRegulation)) {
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

// The fill, uR and m do not rise with B, and Bfe rises: their smallest ratios for a set of
// wires are at the ends of B. ΔT follows no order in B, so between the ends a run of B is split
// only while the bound its ends give (as in explore) could lower the smallest ΔT found.
LimitRatios PowerSweep::smallestRatios() {
    LimitRatios smallest;
    const int last = count() - 1;
    std::optional<long double> coolest; // K, the smallest ΔT of a wound coil
    const auto judge = [&](std::size_t w, int i) {
        const Evaluated x = evaluate(w, i);
        keepSmallest(smallest, limitRatios(candidateAt(w, i), limits_));
        if (evaluation_.coil.wound() && (!coolest || x.rise < *coolest)) {
            coolest = x.rise;
        }
        return x;
    };
    for (std::size_t w = 0; w < wires_.size() && last >= 0 && !cancelled_; ++w) {
        const Evaluated atLo = judge(w, 0);
        if (last == 0 || !evaluation_.coil.wound()) {
            continue;
        }
        const Evaluated atHi = judge(w, last);
        const auto split = [&](auto& self, int lo, int hi, const Evaluated& x,
                               const Evaluated& y) -> void {
            const long double rise =
                (x.PFe + y.PCu) / (x.losses / x.rise) * (1.0L - riseBoundMargin);
            if (hi - lo < 2 || cancelled_ || rise >= *coolest) {
                return;
            }
            const int mid = lo + (hi - lo) / 2;
            const Evaluated atMid = judge(w, mid);
            self(self, lo, mid, x, atMid);
            self(self, mid, hi, atMid, y);
        };
        split(split, 0, last, atLo, atHi);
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

Rating rate(const Requirements& requirements, const Limits& limits, const RatedCore& core,
            const PowerRange& range, const std::atomic<bool>* cancel, const Grid& grid) {
    useExtendedPrecision();
    Rating rating;
    rating.core = core;
    rating.furtherWindings = requirements.further.size();
    PowerBound bound(requirements, limits, core, range, grid);
    PowerSweep sweep(requirements, limits, core, grid, cancel);
    const auto steps =
        static_cast<std::size_t>(stepCount(grid.h10Minimum, grid.h10Maximum, grid.h10Step));
    for (int Sn = bound.overall(); Sn >= range.smallest && !sweep.cancelled(); --Sn) {
        // An Sn for which no step of h could give wires the bound leaves open is passed over
        // without a record.
        bool open = false;
        for (std::size_t k = 0; k < steps && !open; ++k) {
            open = bound.couldCarryAt(k, Sn);
        }
        if (!open) {
            continue;
        }
        sweep.start(
            Sn, true, [&](std::size_t k) { return bound.couldCarryAt(k, Sn); },
            [&](const SheetDesign& d) { return bound.couldCarry(d, Sn); });
        if (sweep.anyFeasible()) {
            rating.Sn = Sn;
            rating.design = sweep.leastLosses();
            rating.limit = Sn == range.largest ? Limit::none
                                               : nearestLimit(limitRatios(*rating.design, limits));
            break;
        }
    }
    if (!rating.Sn && !sweep.cancelled()) {
        sweep.start(
            range.smallest, false, [](std::size_t) { return true; },
            [](const SheetDesign&) { return true; });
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
