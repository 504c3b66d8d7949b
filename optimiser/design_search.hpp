// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "calc/design_state.hpp"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

// The design optimiser: for one rating, every series lamination with every stack, every step
// of the B and h sliders, each point evaluated by the build sheet's own model (so a point
// loaded into the design shows on the sheet exactly what the search promised), and of the
// points that meet the limits the four picks and the mass–loss front.
namespace optimiser {

// What the user needs and can buy, in the design's own units; the grid varies the rest.
struct Requirements {
    int U1 = calc::defaultU1;            // V
    int U2 = calc::defaultU2;            // V
    int Sn = calc::defaultSn;            // VA, as the design evaluates it (its fallback applied)
    int f = calc::defaultF;              // Hz
    bool shell = calc::defaultK == 1.0L; // EI laminations, else UI
    int grade = 1;                       // enamel grade 1 or 2
    buildsheet::Steel steel = buildsheet::Steel::M530_50A;
    buildsheet::Bobbin bobbin = buildsheet::Bobbin::single;
    // Windings 3, 4, … as the sheet winds them after winding 2; a tap or a name changes nothing
    // the search judges.
    std::vector<buildsheet::FurtherWinding> further;
    // A primary kept on the one core a search keeps, with what was measured on it: only the
    // other windings are wound, in its room, and its loss comes from R1.
    buildsheet::Primary primary = buildsheet::Primary::wound;
    buildsheet::KeptPrimary kept{};
    friend bool operator==(const Requirements&, const Requirements&) = default;
};

// What a point must meet, and the prices of its materials (per kg, the user's currency).
// The limits and prices a search takes unless the user sets others, in the integer units the
// user sets them in: the one place for the search's defaults and the design file's.
namespace defaults {
inline constexpr int maxFlux100 = 150;         // 1/100 T
inline constexpr int maxCurrentDensity10 = 45; // 1/10 A/mm²
inline constexpr int maxRise = 60;             // K
inline constexpr int steelPrice100 = 250;      // 1/100 of the currency per kg
inline constexpr int copperPrice100 = 1200;    // 1/100 of the currency per kg
} // namespace defaults

struct Limits {
    long double maxFlux = defaults::maxFlux100 / 100.0L; // T, Bfe
    // A/mm², J of every winding
    long double maxCurrentDensity = defaults::maxCurrentDensity10 / 10.0L;
    long double maxRise = defaults::maxRise;  // K, ΔT
    std::optional<long double> maxMass;       // kg; none: twice the lightest point meeting the rest
    std::optional<long double> maxRegulation; // %, uR = PCu/S; none: no limit
    long double steelPrice = defaults::steelPrice100 / 100.0L;
    long double copperPrice = defaults::copperPrice100 / 100.0L;
    friend bool operator==(const Limits&, const Limits&) = default;
};

// The points searched. The default is the whole grid; tests restrict it.
struct Grid {
    std::vector<int> widths; // a (mm) of the construction's series; empty: every size
    int stackMinimum = 0;    // b (mm) within each width's ⌈a/2⌉ … 2a, further bounded by
    int stackMaximum = 0;    // these where positive
    int stackStep = 1;       // from the lowest stack on
    int B100Minimum = 1;     // 1/100 T
    int B100Maximum = 400;
    int B100Step = 1;
    int h10Minimum = 1; // 1/10 A/mm²
    int h10Maximum = 100;
    int h10Step = 1;
};

// A further winding of a grid point: its whole turns and its wire.
struct FurtherWound {
    std::int64_t turns = 0;
    buildsheet::Wire wire;
};

// One grid point as the build sheet shows it, with its lamination a and stack b.
struct Candidate {
    buildsheet::Construction construction = buildsheet::Construction::core;
    int a = 0;    // mm; the lamination is 3a
    int b = 0;    // mm, the stack
    int B100 = 0; // 1/100 T
    int h10 = 0;  // 1/10 A/mm²; the smallest of the steps that give these wires
    std::int64_t N1 = 0;
    std::int64_t N2 = 0;
    bool primaryKept = false; // on the core already: wire1 is the design's, not wound
    buildsheet::Wire wire1;
    buildsheet::Wire wire2;
    std::vector<FurtherWound> further; // windings 3, 4, … in the sheet's order
    long double fill = 0;              // %
    long double Bfe = 0;               // T
    long double lFe = 0;               // cm
    long double massFe = 0;            // kg
    long double massCu = 0;            // kg
    long double mass = 0;              // kg, mFe + mCu
    long double PFe = 0;               // W
    long double PCu = 0;               // W, every winding
    long double losses = 0;            // W, PFe + PCu
    long double efficiency = 0;        // %
    long double rise = 0;              // K
    long double regulation = 0;        // %, uR = PCu/S, as the sheet shows it
    long double cost = 0;              // mFe·steel price + mCu·copper price
};

enum class Pick { lightest, efficient, coolest, cheapest };
inline constexpr std::array<Pick, 4> allPicks{Pick::lightest, Pick::efficient, Pick::coolest,
                                              Pick::cheapest};

// A point is feasible when every winding is wound and the whole coil fits, Bfe, the J of every
// winding, ΔT, uR (when limited) and m are within the limits. The picks minimise m, P, ΔT and cost
// over the feasible points; the front holds every feasible point no other dominates in (m, P), one
// per distinct (m, P). Among equal values the smallest (a, b, B, h), in that order, is kept.
struct Result {
    std::vector<Candidate> front;                  // ascending mass, descending losses
    std::array<std::optional<Candidate>, 4> picks; // by Pick; none when nothing is feasible
    std::optional<long double> maxMass;            // kg, the mass limit applied
    std::int64_t gridPoints = 0;                   // points of the grid
    std::int64_t evaluated = 0;                    // points the search evaluated
    std::size_t furtherWindings = 0;               // windings 3, 4, … of the requirements
    bool cancelled = false;                        // stopped by the flag: nothing else holds
    const std::optional<Candidate>& pick(Pick p) const {
        return picks.at(static_cast<std::size_t>(p));
    }
    bool feasible() const { return !front.empty(); }
};

// The search. It prunes only by the orderings core_evaluation.hpp documents (and the tests
// guard), so its picks and front are those of `exhaustive`. It looks at `cancel` every few
// microseconds and returns, marked cancelled, once it is set. A kept primary is on one core
// (searchCore in core_front.hpp): over every core the primary is wound.
Result search(const Requirements& requirements, const Limits& limits,
              const std::atomic<bool>* cancel = nullptr, const Grid& grid = {});

// Every point of the grid evaluated, each from its own record as the window computes it; the
// reference the search is tested against. It keeps every feasible point: for reduced grids.
Result exhaustive(const Requirements& requirements, const Limits& limits, const Grid& grid = {});

} // namespace optimiser
