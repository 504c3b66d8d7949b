// SPDX-License-Identifier: MIT

// The search. The grid collapses first: h acts only through the wires, so each distinct set of
// wires (one for every winding) is tried once, at the smallest h that gives it; sets in which
// any winding's current density breaks the limit go. For one lamination a, stack b and set of
// wires, B runs over an interval: from the lowest B whose coil fits (a coil that fits keeps
// fitting as B rises) to the highest whose Bfe is within the limit (Bfe rises with B). Along
// it, with the core and the wires kept, m, mCu, PCu, the build and so the cooling surface do
// not rise with B, and PFe rises; so over any run of B the endpoints bound every point between
// them:
//   m ≥ m(hi), cost ≥ cost(hi), P ≥ PFe(lo) + PCu(hi), ΔT ≥ P bound / cooling of lo,
//   uR ≥ PCu(hi)/S,
// and a run is split only while those bounds leave a point that could be feasible and change
// a pick or the front. The lightest point meeting the other limits is found first, so that
// the default mass limit is known before the rest; the stacks of a lamination stop at the
// first whose iron alone is heavier than what is looked for (mFe rises with the stack). On one
// kept core the same sweep runs over that core alone, with the mass limit only where it is set.

#include "optimiser/front_sweep.hpp"

#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/laminations.hpp"
#include "buildsheet/sheet_design.hpp"
#include "calc/core_calc.hpp"
#include "optimiser/core_rating.hpp"
#include "optimiser/extended_precision.hpp"
#include "optimiser/grid_designs.hpp"
#include "optimiser/ranking.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

namespace optimiser {
namespace {

using buildsheet::CoilLayout;
using buildsheet::CoreEvaluation;
using buildsheet::CoreGeometry;
using buildsheet::IronEvaluation;
using buildsheet::SheetDesign;

// What the bounds take from one evaluated point; the whole evaluation is the search's latest.
struct Evaluated {
    Objectives o;
    long double PFe = 0; // W
    long double PCu = 0; // W
    bool meetsLimitsButMass = false;
};

// The B interval of one lamination, stack and set of wires, as indices into the turns.
struct Run {
    int lo = 0;
    int hi = 0;
};

class Search {
public:
    Search(const Requirements& r, const Limits& limits, const std::atomic<bool>* cancel,
           const Grid& grid, const RatedCore* core);
    Result run();

private:
    enum class Phase { lightest, all };

    void sweep(Phase phase);
    void sweepLamination(Phase phase, const GridLamination& l);
    bool sweepStack(Phase phase);
    bool stackBeyondMass(Phase phase, long double massFe) const;
    void startLamination(int a, const CoreGeometry& geometry);
    void startStack(int b, long double stack);
    int lowestFitting(std::size_t w);
    int highestWithinFlux();
    const CoilLayout& coilAt(std::size_t w, int i);
    const IronEvaluation& ironAt(int i);
    const SheetDesign& designAt(std::size_t w, int i);
    // A point evaluated and offered to what is kept.
    Evaluated visit(Phase phase, std::size_t w, int i);
    Evaluated evaluate(std::size_t w, int i);
    void offer(Phase phase, std::size_t w, int i, const Evaluated& x);
    void explore(Phase phase, std::size_t w, int lo, int hi, const Evaluated& atLo,
                 const Evaluated& atHi);
    bool worthSplitting(Phase phase, std::size_t w, int lo, int hi, const Evaluated& atLo,
                        const Evaluated& atHi) const;
    PointKey keyAt(std::size_t w, int i) const {
        return {a_, b_, turns_[static_cast<std::size_t>(i)].B100, wires_[w].h10};
    }

    Requirements r_;
    Limits limits_;
    const std::atomic<bool>* cancel_;
    Grid grid_;
    std::optional<RatedCore> core_; // the one core swept; none: every lamination of the grid
    SheetDesign base_;
    // The point being judged, and the B of the iron being evaluated, each set in place on a
    // copy of base_: a design with further windings copied whole for each point would cost an
    // allocation each time.
    SheetDesign point_;
    std::size_t pointWires_ = 0; // the set of wires point_ holds
    SheetDesign ironDesign_;
    // The evaluation of the point evaluated last, written over the one before for the same
    // reason.
    CoreEvaluation evaluation_;
    std::vector<TurnsAt> turns_;
    std::vector<WireSet> wires_;
    std::optional<long double> maxMass_;
    // Phase one: the lightest point meeting the other limits.
    std::optional<Objectives> lightest_;
    PointKey lightestKey_;
    Ranking ranking_;
    std::int64_t evaluated_ = 0;
    bool cancelled_ = false;

    // The lamination and stack being swept, with what is kept of them.
    int a_ = 0;
    int b_ = 0;
    CoreGeometry geometry_;
    // Kept parts, valid where their stamp is the current lamination's (or stack's): a new one
    // only moves the stamp, so nothing is cleared.
    std::vector<CoilLayout> coils_;                  // by set of wires, then B
    std::vector<buildsheet::LayerTurns> layerTurns_; // by set of wires
    std::vector<std::uint32_t> layerTurnsStamps_;
    std::vector<std::uint32_t> coilStamps_;
    std::uint32_t laminationStamp_ = 0;
    std::vector<int> lowestFitting_;    // by set of wires; −2: not known yet
    std::vector<IronEvaluation> irons_; // by B
    std::vector<std::uint32_t> ironStamps_;
    std::uint32_t stackStamp_ = 0;
};

Search::Search(const Requirements& r, const Limits& limits, const std::atomic<bool>* cancel,
               const Grid& grid, const RatedCore* core)
    : r_(r), limits_(limits), cancel_(cancel), grid_(grid), maxMass_(limits.maxMass) {
    if (core != nullptr) {
        core_ = *core;
    }
    calc::DesignState s = recordAt(r, grid.B100Minimum, grid.h10Minimum);
    base_ = buildsheet::sheetDesign(s, choicesOf(r));
    point_ = base_;
    pointWires_ = wires_.size();
    ironDesign_ = base_;
    SheetDesign d = base_;
    for (int B100 = grid.B100Minimum; B100 <= grid.B100Maximum; B100 += grid.B100Step) {
        turns_.push_back(turnsAtStep(s, d, B100));
    }
    for (int h10 = grid.h10Minimum; h10 <= grid.h10Maximum; h10 += grid.h10Step) {
        s.h10 = static_cast<std::uint16_t>(h10);
        calc::computeWires(s);
        buildsheet::setWires(d, s, r.grade);
        const bool seen = std::any_of(wires_.begin(), wires_.end(),
                                      [&](const WireSet& w) { return sameWires(w, d); });
        if (!seen && withinCurrentDensity(d, limits)) {
            wires_.push_back(wireSetOf(h10, d));
        }
    }
}

// The point at set w and turns i, written over the last one.
const SheetDesign& Search::designAt(std::size_t w, int i) {
    if (pointWires_ != w) {
        setWireSet(point_, wires_[w]);
        pointWires_ = w;
    }
    setTurnsAt(point_, turns_[static_cast<std::size_t>(i)]);
    return point_;
}

void Search::startLamination(int a, const CoreGeometry& geometry) {
    a_ = a;
    geometry_ = geometry;
    coils_.resize(wires_.size() * turns_.size());
    layerTurns_.resize(wires_.size());
    layerTurnsStamps_.resize(wires_.size(), 0);
    coilStamps_.resize(coils_.size(), 0);
    ++laminationStamp_;
    lowestFitting_.assign(wires_.size(), -2);
}

void Search::startStack(int b, long double stack) {
    b_ = b;
    geometry_.b = stack;
    irons_.resize(turns_.size());
    ironStamps_.resize(irons_.size(), 0);
    ++stackStamp_;
}

const CoilLayout& Search::coilAt(std::size_t w, int i) {
    const std::size_t at = w * turns_.size() + static_cast<std::size_t>(i);
    if (coilStamps_[at] != laminationStamp_) {
        const SheetDesign& d = designAt(w, i);
        if (layerTurnsStamps_[w] != laminationStamp_) {
            layerTurns_[w] = buildsheet::layerTurns(d, geometry_);
            layerTurnsStamps_[w] = laminationStamp_;
        }
        buildsheet::layCoil(d, geometry_, layerTurns_[w], coils_[at]);
        coilStamps_[at] = laminationStamp_;
    }
    return coils_[at];
}

const IronEvaluation& Search::ironAt(int i) {
    const auto at = static_cast<std::size_t>(i);
    if (ironStamps_[at] != stackStamp_) {
        // The iron sees the design's B, section, steel and construction alone.
        ironDesign_.B = turns_[at].B;
        irons_[at] = buildsheet::evaluateIron(ironDesign_, geometry_);
        ironStamps_[at] = stackStamp_;
    }
    return irons_[at];
}

// The coil fits from some B on, if at all: the first index where it does, or the count.
int Search::lowestFitting(std::size_t w) {
    int& known = lowestFitting_[w];
    if (known != -2) {
        return known;
    }
    int lo = 0;
    auto hi = static_cast<int>(turns_.size());
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (coilAt(w, mid).fits) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    known = lo;
    return known;
}

// Bfe rises with B: the last index within the flux limit, or −1. The estimate from Bfe's
// proportion to B is checked and moved on the sheet's own numbers.
int Search::highestWithinFlux() {
    const auto last = static_cast<int>(turns_.size()) - 1;
    const long double perTesla =
        base_.Sfe * 100.0L / (geometry_.a * geometry_.b * buildsheet::stackingFactor);
    const long double estimate =
        (limits_.maxFlux / perTesla * 100.0L - static_cast<long double>(grid_.B100Minimum)) /
        static_cast<long double>(grid_.B100Step);
    int i = static_cast<int>(std::clamp(estimate, -1.0L, static_cast<long double>(last)));
    while (i < last && ironAt(i + 1).Bfe <= limits_.maxFlux) {
        ++i;
    }
    while (i >= 0 && ironAt(i).Bfe > limits_.maxFlux) {
        --i;
    }
    return i;
}

Evaluated Search::evaluate(std::size_t w, int i) {
    const CoilLayout& coil = coilAt(w, i);
    const IronEvaluation& iron = ironAt(i);
    const SheetDesign& d = designAt(w, i);
    CoreEvaluation& e = evaluation_;
    buildsheet::evaluateCore(d, geometry_, coil, iron, e);
    Evaluated x;
    x.o = {e.mass(), e.iron.PFe + e.PCu, e.temperatureRise, costOf(e, limits_)};
    x.PFe = e.iron.PFe;
    x.PCu = e.PCu;
    x.meetsLimitsButMass = meetsLimitsButMass(d, e, limits_);
    if (++evaluated_ % cancelCheckInterval == 0 && cancel_ != nullptr &&
        cancel_->load(std::memory_order_relaxed)) {
        cancelled_ = true;
    }
    return x;
}

Evaluated Search::visit(Phase phase, std::size_t w, int i) {
    const Evaluated x = evaluate(w, i);
    offer(phase, w, i, x);
    return x;
}

// The point must be the one evaluated last: its evaluation is evaluation_.
void Search::offer(Phase phase, std::size_t w, int i, const Evaluated& x) {
    if (!x.meetsLimitsButMass || (maxMass_ && x.o.mass > *maxMass_)) {
        return;
    }
    const PointKey key = keyAt(w, i);
    if (phase == Phase::lightest) {
        if (!lightest_ || std::tie(x.o.mass, key) < std::tie(lightest_->mass, lightestKey_)) {
            lightest_ = x.o;
            lightestKey_ = key;
        }
        return;
    }
    ranking_.offer(x.o, key,
                   [&] { return candidateOf(designAt(w, i), evaluation_, key, limits_); });
}

// Whether a point strictly between lo and hi could be feasible and change what is kept.
bool Search::worthSplitting(Phase phase, std::size_t w, int lo, int hi, const Evaluated& atLo,
                            const Evaluated& atHi) const {
    if (hi - lo < 2) {
        return false;
    }
    Objectives bound;
    bound.mass = atHi.o.mass;
    bound.cost = atHi.o.cost;
    bound.losses = atLo.PFe + atHi.PCu;
    // losses/ΔT is the cooling surface's conductance, which does not grow with B.
    bound.rise = bound.losses / (atLo.o.losses / atLo.o.rise) * (1.0L - riseBoundMargin);
    // uR is PCu/S, and PCu does not rise with B.
    const bool overRegulation =
        limits_.maxRegulation && regulationOf(base_, atHi.PCu) > *limits_.maxRegulation;
    if ((maxMass_ && bound.mass > *maxMass_) || bound.rise > limits_.maxRise || overRegulation) {
        return false;
    }
    const PointKey key = keyAt(w, lo + 1);
    if (phase == Phase::lightest) {
        return !lightest_ || std::tie(bound.mass, key) < std::tie(lightest_->mass, lightestKey_);
    }
    return ranking_.couldChange(bound, key);
}

void Search::explore(Phase phase, std::size_t w, int lo, int hi, const Evaluated& atLo,
                     const Evaluated& atHi) {
    if (cancelled_ || !worthSplitting(phase, w, lo, hi, atLo, atHi)) {
        return;
    }
    const int mid = lo + (hi - lo) / 2;
    const Evaluated atMid = visit(phase, w, mid);
    explore(phase, w, lo, mid, atLo, atMid);
    explore(phase, w, mid, hi, atMid, atHi);
}

// Whether this stack's iron alone, and so every larger stack's, is heavier than any point
// that is looked for.
bool Search::stackBeyondMass(Phase phase, long double massFe) const {
    if (maxMass_ && massFe > *maxMass_) {
        return true;
    }
    return phase == Phase::lightest && lightest_ && massFe > lightest_->mass;
}

// The stack started last; false when its iron alone, and so every larger stack's, is beyond
// the mass looked for.
bool Search::sweepStack(Phase phase) {
    const int hi = highestWithinFlux();
    if (stackBeyondMass(phase, ironAt(std::max(hi, 0)).massFe)) {
        return false;
    }
    for (std::size_t w = 0; w < wires_.size() && !cancelled_; ++w) {
        const int lo = lowestFitting(w);
        if (lo > hi) {
            continue;
        }
        const Evaluated atLo = visit(phase, w, lo);
        if (lo == hi || cancelled_) {
            continue;
        }
        const Evaluated atHi = visit(phase, w, hi);
        explore(phase, w, lo, hi, atLo, atHi);
    }
    return true;
}

void Search::sweepLamination(Phase phase, const GridLamination& l) {
    startLamination(l.a, buildsheet::seriesGeometry(base_.construction, l.a, 1.0L));
    for (int b = l.stackMinimum; b <= l.stackMaximum && !cancelled_; b += grid_.stackStep) {
        startStack(b, static_cast<long double>(b));
        if (!sweepStack(phase)) {
            return;
        }
    }
}

void Search::sweep(Phase phase) {
    if (core_) {
        startLamination(core_->seriesWidth, core_->geometry);
        startStack(core_->seriesWidth > 0 ? static_cast<int>(core_->geometry.b) : 0,
                   core_->geometry.b);
        sweepStack(phase);
        return;
    }
    for (const GridLamination& l : gridLaminations(r_, grid_)) {
        if (cancelled_) {
            return;
        }
        sweepLamination(phase, l);
    }
}

Result Search::run() {
    Result result;
    result.gridPoints = core_ ? corePointCount(grid_) : gridPointCount(r_, grid_);
    result.furtherWindings = r_.further.size();
    if (!turns_.empty() && !wires_.empty()) {
        // The default mass rule compares cores: one kept core has none to compare.
        if (!maxMass_ && !core_) {
            sweep(Phase::lightest);
            if (lightest_) {
                maxMass_ = 2.0L * lightest_->mass;
            }
        }
        if ((maxMass_ || core_) && !cancelled_) {
            sweep(Phase::all);
        }
    }
    result.evaluated = evaluated_;
    result.cancelled = cancelled_;
    if (!cancelled_) {
        result.maxMass = maxMass_;
        ranking_.fill(result);
    }
    return result;
}

} // namespace

Result sweepFront(const Requirements& requirements, const Limits& limits,
                  const std::atomic<bool>* cancel, const Grid& grid, const RatedCore* core) {
    useExtendedPrecision();
    return Search(core != nullptr ? requirements : withPrimaryWound(requirements), limits, cancel,
                  grid, core)
        .run();
}

} // namespace optimiser
