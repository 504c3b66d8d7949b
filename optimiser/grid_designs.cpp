// SPDX-License-Identifier: MIT

#include "optimiser/grid_designs.hpp"

#include "buildsheet/kept_primary.hpp"
#include "buildsheet/laminations.hpp"
#include "calc/core_calc.hpp"

#include <algorithm>
#include <span>

namespace optimiser {

calc::DesignState recordAt(const Requirements& r, int B100, int h10) {
    calc::DesignState s;
    calc::applyDefaults(s);
    s.U1 = static_cast<std::uint16_t>(r.U1);
    s.U2 = static_cast<std::uint16_t>(r.U2);
    s.Sn = static_cast<std::uint16_t>(r.Sn);
    s.f = static_cast<std::uint16_t>(r.f);
    s.k = r.shell ? 1.0L : 2.0L;
    s.B100 = static_cast<std::uint16_t>(B100);
    s.h10 = static_cast<std::uint16_t>(h10);
    calc::computeCoreAndWinding(s);
    return s;
}

buildsheet::SheetChoices choicesOf(const Requirements& r) {
    buildsheet::SheetChoices choices;
    choices.grade = r.grade;
    choices.steel = r.steel;
    choices.bobbin = r.bobbin;
    choices.further = r.further;
    choices.primary = r.primary;
    choices.kept = r.kept;
    if (r.primary == buildsheet::Primary::kept) {
        // A kept primary needs a core of its own; which one is the search's, not the choices'.
        choices.core = buildsheet::CoreChoice::custom;
    }
    return choices;
}

Requirements withPrimaryWound(const Requirements& r) {
    Requirements wound = r;
    wound.primary = buildsheet::Primary::wound;
    wound.kept = {};
    return wound;
}

int keptFluxStep(const Requirements& r, int Sn) {
    Requirements at = r;
    at.Sn = Sn;
    // Uiz follows B, Sn, f and the construction alone, so any h gives the same record's Uiz.
    return buildsheet::nearestFluxStep(recordAt(at, calc::defaultB100, calc::defaultH10),
                                       buildsheet::measuredTurnsPerVolt(r.kept));
}

buildsheet::Construction constructionOf(const Requirements& r) {
    return r.shell ? buildsheet::Construction::shell : buildsheet::Construction::core;
}

std::vector<GridLamination> gridLaminations(const Requirements& r, const Grid& grid) {
    std::vector<GridLamination> laminations;
    for (const int a : buildsheet::laminationWidths(constructionOf(r))) {
        if (!grid.widths.empty() &&
            std::find(grid.widths.begin(), grid.widths.end(), a) == grid.widths.end()) {
            continue;
        }
        const buildsheet::StackRange range = buildsheet::stackRange(a);
        GridLamination lamination{a, range.minimum, range.maximum};
        if (grid.stackMinimum > 0) {
            lamination.stackMinimum = std::max(lamination.stackMinimum, grid.stackMinimum);
        }
        if (grid.stackMaximum > 0) {
            lamination.stackMaximum = std::min(lamination.stackMaximum, grid.stackMaximum);
        }
        laminations.push_back(lamination);
    }
    return laminations;
}

int stepCount(int minimum, int maximum, int step) {
    return maximum < minimum ? 0 : (maximum - minimum) / step + 1;
}

std::int64_t gridPointCount(const Requirements& r, const Grid& grid) {
    std::int64_t stacks = 0;
    for (const GridLamination& l : gridLaminations(r, grid)) {
        stacks += stepCount(l.stackMinimum, l.stackMaximum, grid.stackStep);
    }
    return stacks * corePointCount(grid);
}

Grid coreGrid(const Requirements& r, const Grid& grid) {
    Grid g = grid;
    if (r.primary == buildsheet::Primary::kept) {
        g.B100Minimum = keptFluxStep(r, r.Sn);
        g.B100Maximum = g.B100Minimum;
        g.B100Step = 1;
    }
    return g;
}

std::int64_t corePointCount(const Grid& grid) {
    const std::int64_t fluxSteps = stepCount(grid.B100Minimum, grid.B100Maximum, grid.B100Step);
    return fluxSteps * stepCount(grid.h10Minimum, grid.h10Maximum, grid.h10Step);
}

bool sameWire(const buildsheet::Wire& x, const buildsheet::Wire& y) {
    return x.strands == y.strands && x.d == y.d && x.od == y.od && x.area == y.area && x.J == y.J;
}

TurnsAt turnsAtStep(calc::DesignState& s, buildsheet::SheetDesign& scratch, int B100) {
    s.B100 = static_cast<std::uint16_t>(B100);
    calc::computeTurnsPerVolt(s);
    calc::computePrimaryTurns(s);
    calc::computeSecondaryTurns(s);
    buildsheet::setTurns(scratch, s);
    TurnsAt t{B100, scratch.B, scratch.primary.turns, scratch.secondary.turns, {}};
    t.further.reserve(scratch.further.size());
    for (const buildsheet::WindingDesign& w : scratch.further) {
        t.further.push_back(w.turns);
    }
    return t;
}

WireSet wireSetOf(int h10, const buildsheet::SheetDesign& d) {
    return {h10, d.primary, d.secondary, d.further};
}

bool sameWires(const WireSet& set, const buildsheet::SheetDesign& d) {
    // A kept primary is not wound: its wire does not make a set of its own.
    return (d.primaryKept || sameWire(set.primary.wire, d.primary.wire)) &&
           sameWire(set.secondary.wire, d.secondary.wire) &&
           std::equal(set.further.begin(), set.further.end(), d.further.begin(), d.further.end(),
                      [](const buildsheet::WindingDesign& x, const buildsheet::WindingDesign& y) {
                          return sameWire(x.wire, y.wire);
                      });
}

void setWireSet(buildsheet::SheetDesign& d, const WireSet& set) {
    d.primary = set.primary;
    d.secondary = set.secondary;
    std::copy(set.further.begin(), set.further.end(), d.further.begin());
}

void setTurnsAt(buildsheet::SheetDesign& d, const TurnsAt& t) {
    d.B = t.B;
    d.primary.turns = t.N1;
    d.secondary.turns = t.N2;
    for (std::size_t j = 0; j < t.further.size(); ++j) {
        d.further[j].turns = t.further[j];
    }
}

long double regulationOf(const buildsheet::SheetDesign& d, long double PCu) {
    return PCu / d.S * 100.0L;
}

bool withinCurrentDensity(const buildsheet::SheetDesign& d, const Limits& limits) {
    const auto within = [&](const buildsheet::WindingDesign& w) {
        return w.wire.J <= limits.maxCurrentDensity;
    };
    // A kept primary's wire is not wound, so not judged, as the sheet warns of none.
    return (d.primaryKept || within(d.primary)) && within(d.secondary) &&
           std::all_of(d.further.begin(), d.further.end(), within);
}

bool meetsLimitsButMass(const buildsheet::SheetDesign& d, const buildsheet::CoreEvaluation& e,
                        const Limits& limits) {
    return e.coil.fits && e.iron.Bfe <= limits.maxFlux && withinCurrentDensity(d, limits) &&
           e.temperatureRise <= limits.maxRise &&
           (!limits.maxRegulation || regulationOf(d, e.PCu) <= *limits.maxRegulation);
}

long double costOf(const buildsheet::CoreEvaluation& e, const Limits& limits) {
    return e.iron.massFe * limits.steelPrice + e.massCu() * limits.copperPrice;
}

Candidate candidateOf(const buildsheet::SheetDesign& d, const buildsheet::CoreEvaluation& e,
                      const PointKey& key, const Limits& limits) {
    Candidate c;
    c.construction = d.construction;
    c.a = key.a;
    c.b = key.b;
    c.B100 = key.B100;
    c.h10 = key.h10;
    c.N1 = d.primary.turns;
    c.N2 = d.secondary.turns;
    c.primaryKept = d.primaryKept;
    c.wire1 = d.primary.wire;
    c.wire2 = d.secondary.wire;
    for (const buildsheet::WindingDesign& w : d.further) {
        c.further.push_back({w.turns, w.wire});
    }
    c.fill = e.coil.fill;
    c.Bfe = e.iron.Bfe;
    c.lFe = e.iron.lFe;
    c.massFe = e.iron.massFe;
    c.massCu = e.massCu();
    c.mass = e.mass();
    c.PFe = e.iron.PFe;
    c.PCu = e.PCu;
    c.losses = e.iron.PFe + e.PCu;
    c.efficiency = e.efficiency;
    c.rise = e.temperatureRise;
    c.regulation = e.coil.wound() ? regulationOf(d, e.PCu) : 0.0L;
    c.cost = costOf(e, limits);
    return c;
}

} // namespace optimiser
