// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/sheet_design.hpp"
#include "optimiser/core_rating.hpp"
#include "optimiser/design_search.hpp"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// Upper bounds on the rated power a kept core can carry, from a relaxation of the grid: any
// turns per volt instead of the steps of B. What a point of the grid meets, the relaxed point
// with its turns and wires meets too, so no Sn above a bound has a feasible point:
//   with the turns and the wires kept, the fit, Bfe, PFe and the mass do not depend on Sn;
//   the primary carries the whole rating, I1 = (Sn + F)/U1 with F = Σ Uj·Ij of the further
//   windings, and winding 2 I2 = Sn·p/U1, so J1 and J2 grow with Sn;
//   each further winding's Ij is the user's, not Sn's: its wire (D from Ij/h), J and copper
//   loss Rj·Ij² stay put as Sn moves, and bound nothing but through the fit, the mass and C;
//   PCu = A·(Sn + F)² + B·Sn² + C, with C = Σ Rj·Ij², grows with Sn, and so does
//   ΔT = (PFe + PCu)/G, with G the cooling surface's conductance;
//   uR = PCu/S does not: C/S falls as Sn rises, so uR within its limit holds over an interval
//   of Sn (uR·S is convex in S), and only the interval's upper end bounds Sn.
// Bfe·Uiz is a constant of the core and f, so the turns bound Bfe from below and so PFe; more
// turns of any winding never fit better, never weigh less and never lower any resistance, and
// the cooling surface grows with the build. The wires come from h: at each step of h every
// further winding's wire is fixed, and each pair of the primary's and winding 2's wires is
// given over one interval of Sn, which bounds it too.
// Over a kept primary B is no longer free: at each Sn it is the step whose Uiz comes nearest
// the measured one, so the relaxed turns per volt need only span the Uiz those steps give over
// the powers bounded (a narrow window about Uizm where the steps are fine). The bound holds as
// it does for any B: every point of the kept grid is a point of the relaxation, whose fit,
// mass, copper and cooling are judged the same way; the kept primary is not laid, its copper
// is R1's fixed resistance at the whole rating's current (A = R75/U1², none without R1) and
// its wire is neither wound nor judged, so it bounds no Sn by its J nor by its diameter.
namespace optimiser {

class PowerBound {
public:
    PowerBound(const Requirements& r, const Limits& limits, const RatedCore& core,
               const PowerRange& range, const Grid& grid);
    // No Sn above it has a feasible point on the core; below the range's smallest when none.
    int overall();
    // Whether the bound for the wires of `d` (every winding's), at any B, leaves Sn open.
    bool couldCarry(const buildsheet::SheetDesign& d, int Sn);
    // Whether the bound leaves Sn open for some set of wires the step-th step of h of the grid
    // could give at Sn: where not, no design of that step needs its wires chosen.
    bool couldCarryAt(std::size_t step, int Sn);

private:
    // The loss of copper as Sn moves, PCu = primary·(Sn + F)² + secondary·Sn² + further (W).
    struct Copper {
        long double primary = 0;   // W/VA²
        long double secondary = 0; // W/VA²
        long double further = 0;   // W
    };
    struct ChainWire {
        buildsheet::Wire wire;
        long double from = 0; // the diameters D (mm) in (from, to] that take this wire
        long double to = 0;
    };
    // What the turns let a set of wires carry: exact, or only known to be below the `atLeast`
    // it was asked for.
    struct Known {
        int bound = 0; // VA
        bool exact = false;
    };
    // A pair of the chain's wires at a step of h, with the further windings' set there, the
    // whole Sn that give it and what its set carries once asked.
    struct Given {
        std::size_t primary;
        std::size_t secondary;
        std::size_t further; // into furtherSets_
        int lo;
        int cap;
        std::optional<Known> known{};
    };
    // The turns per volt a point can have: any, or over a kept primary what its measured Uiz
    // gives at the powers bounded.
    struct Window {
        long double fewest = 0;
        long double most = std::numeric_limits<long double>::infinity();
    };
    struct Cells;
    using WireSizes = std::vector<std::pair<int, long double>>; // strands and d, by winding
    std::vector<ChainWire> chain(long double from) const;
    void findGiven();
    void pairsAt(int h10, std::size_t further, std::vector<Given>& given) const;
    int carriedBy(Given& g, int atLeast);
    long double byCurrentDensity(const buildsheet::Wire& primary,
                                 const buildsheet::Wire& secondary) const;
    Copper copperOf(const buildsheet::CoreEvaluation& e) const;
    long double byRise(const Copper& q, long double room) const;
    long double byRegulation(const Copper& q) const;
    long double carried(const Copper& q, long double room, long double cap) const;
    long double conductanceOf(const buildsheet::CoreEvaluation& e) const;
    static std::int64_t turnsNear(long double N, bool fewer);
    void setFurtherTurns(buildsheet::SheetDesign& d, long double Uiz, bool fewer) const;
    long double cellBound(Cells& c, long double from, long double to, long double found,
                          bool& fits) const;
    enum class Next { on, done, below };
    Next primaryCount(Cells& c, std::int64_t N1, long double fewestUiz, int atLeast,
                      long double& found) const;
    // The bound of the wires, exact at least where it reaches atLeast.
    Known withWires(const std::vector<buildsheet::Wire>& wires, int atLeast, const Window& window);
    Known refine(const std::vector<buildsheet::Wire>& wires, int atLeast,
                 const Window& window) const;
    bool wound(const buildsheet::Wire& wire) const;
    Window turnsPerVoltOver(int s1, int s2) const;

    Requirements r_;
    Limits limits_;
    RatedCore core_;
    PowerRange range_;
    Grid grid_;
    buildsheet::SheetDesign base_; // at 1 VA
    buildsheet::IronEvaluation iron_;
    long double p_ = 0;              // U1/U2 as the record has it
    long double F_ = 0;              // VA, the further windings' Σ Uj·Ij
    long double fluxTurns_ = 0;      // Bfe·Uiz, T·turns/V
    long double conductanceMax_ = 0; // W/K at the largest build that fits
    std::vector<ChainWire> chain_;   // the wires as D rises, for every winding
    std::vector<std::vector<buildsheet::Wire>> furtherSets_;
    std::vector<std::vector<Given>> givenAt_; // by step of h
    std::map<WireSizes, Known> known_;
    WireSizes probe_;                        // the key looked up last, kept to spare an allocation
    std::vector<buildsheet::Wire> wires_;    // the same for the wires of couldCarry
    std::vector<buildsheet::Wire> setWires_; // and of a given pair
};

} // namespace optimiser
