// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/sheet_design.hpp"
#include "calc/design_state.hpp"
#include "optimiser/design_search.hpp"

#include <compare>
#include <cstdint>
#include <vector>

// What the search and the exhaustive evaluation share: the record a grid point is computed
// from, the stacks of each lamination, and how a point is judged and shown.
namespace optimiser {

// A relative margin below a quotient that bounds ΔT: far wider than its rounding error.
inline constexpr long double riseBoundMargin = 1e-12L;
// How many evaluations pass between two looks at the cancellation flag (about 10 µs).
inline constexpr std::int64_t cancelCheckInterval = 128;

// The whole turns of every winding at one step of B, which the steps of h share.
struct TurnsAt {
    int B100 = 0;
    long double B = 0;
    std::int64_t N1 = 0;
    std::int64_t N2 = 0;
    std::vector<std::int64_t> further; // windings 3, 4, …
};

// The wires of every winding, with their currents, at the smallest step of h that gives them.
struct WireSet {
    int h10 = 0;
    buildsheet::WindingDesign primary;
    buildsheet::WindingDesign secondary;
    std::vector<buildsheet::WindingDesign> further;
};

// The turns at B100 for the nominal design of `s` (whose B100 and turns it overwrites), set on
// `scratch` as the sheet sets them.
TurnsAt turnsAtStep(calc::DesignState& s, buildsheet::SheetDesign& scratch, int B100);

// The wires of `d` at h10, as a set.
WireSet wireSetOf(int h10, const buildsheet::SheetDesign& d);

// Whether `d` winds every winding with the set's wires (a kept primary is not wound).
bool sameWires(const WireSet& set, const buildsheet::SheetDesign& d);

// The set's wires and currents, and the turns, written into `d` in place (no allocation once
// `d` holds its further windings).
void setWireSet(buildsheet::SheetDesign& d, const WireSet& set);
void setTurnsAt(buildsheet::SheetDesign& d, const TurnsAt& t);

// The order ties are broken in.
struct PointKey {
    int a = 0;
    int b = 0;
    int B100 = 0;
    int h10 = 0;
    friend auto operator<=>(const PointKey&, const PointKey&) = default;
};

// The record as the window computes it for the requirements at B100 and h10.
calc::DesignState recordAt(const Requirements& r, int B100, int h10);

buildsheet::SheetChoices choicesOf(const Requirements& r);

// The requirements with the primary wound: a kept primary belongs to the one core it is on, so
// a search over every core winds it.
Requirements withPrimaryWound(const Requirements& r);

// With a kept primary, the B slider step (B100) whose Uiz at the rated power Sn (VA) comes
// nearest the turns per volt its test winding measured.
int keptFluxStep(const Requirements& r, int Sn);

buildsheet::Construction constructionOf(const Requirements& r);

// The laminations of the grid, each with its stacks (whole mm).
struct GridLamination {
    int a = 0;
    int stackMinimum = 0;
    int stackMaximum = 0; // below the minimum when the grid leaves it none
};
std::vector<GridLamination> gridLaminations(const Requirements& r, const Grid& grid);

// Steps from minimum to maximum (included when on a step); 0 when the maximum is below.
int stepCount(int minimum, int maximum, int step);

std::int64_t gridPointCount(const Requirements& r, const Grid& grid);

// The grid a search over one kept core takes: its B and h steps, B fixed at keptFluxStep for
// the requirements' Sn over a kept primary, whose core's turns per volt were measured.
Grid coreGrid(const Requirements& r, const Grid& grid);

// Points of the grid on one core: its B steps by its h steps.
std::int64_t corePointCount(const Grid& grid);

bool sameWire(const buildsheet::Wire& x, const buildsheet::Wire& y);

// uR (%) of a wound point as the sheet computes it: PCu (W, every winding) over the whole rating S.
long double regulationOf(const buildsheet::SheetDesign& d, long double PCu);

// Whether the J of every winding wound (a kept primary is not) is within the limit.
bool withinCurrentDensity(const buildsheet::SheetDesign& d, const Limits& limits);

// Whether the evaluation of a point meets every limit but the mass limit.
bool meetsLimitsButMass(const buildsheet::SheetDesign& d, const buildsheet::CoreEvaluation& e,
                        const Limits& limits);

long double costOf(const buildsheet::CoreEvaluation& e, const Limits& limits);

Candidate candidateOf(const buildsheet::SheetDesign& d, const buildsheet::CoreEvaluation& e,
                      const PointKey& key, const Limits& limits);

} // namespace optimiser
