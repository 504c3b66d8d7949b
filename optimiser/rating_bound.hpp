// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/sheet_design.hpp"
#include "optimiser/core_rating.hpp"
#include "optimiser/design_search.hpp"

#include <cstdint>
#include <vector>

// Upper bounds on the rated power a kept core can carry, from a relaxation of the grid: any
// turns per volt instead of the steps of B, any wire diameter instead of the steps of h. What
// a point of the grid meets, the relaxed point with its turns and wires meets too, so no Sn
// above a bound has a feasible point:
//   with the turns and the wires kept, the fit, Bfe, PFe and the mass do not depend on Sn;
//   I1 and I2 are Sn/U1 and Sn·p/U1, so J = I/area, PCu = q·Sn², uR = q·Sn·100 grow with Sn;
//   ΔT = (PFe + q·Sn²)/G, with G the cooling surface's conductance.
// Bfe·Uiz is a constant of the core and f, so the turns bound Bfe from below and so PFe; more
// turns never fit better, never weigh less and never lower q.
namespace optimiser {

class PowerBound {
public:
    PowerBound(const Requirements& r, const Limits& limits, const RatedCore& core,
               const PowerRange& range, const Grid& grid);
    // No Sn above it has a feasible point on the core; below the range's smallest when none.
    int overall();
    // Whether the bound for these two wires, at any B, leaves Sn open.
    bool couldCarry(const buildsheet::Wire& primary, const buildsheet::Wire& secondary, int Sn);

private:
    struct Known {
        buildsheet::Wire primary;
        buildsheet::Wire secondary;
        int bound;
    };
    struct ChainWire {
        buildsheet::Wire wire;
        long double from = 0; // the diameters D (mm) in (from, to] that take this wire
        long double to = 0;
    };
    std::vector<ChainWire> chain(long double from) const;
    long double byCurrentDensity(const buildsheet::Wire& primary,
                                 const buildsheet::Wire& secondary) const;
    int withWires(const buildsheet::Wire& primary, const buildsheet::Wire& secondary);
    int refine(const buildsheet::Wire& primary, const buildsheet::Wire& secondary) const;
    bool wound(const buildsheet::Wire& wire) const;
    int onStep(long double D1) const;

    Requirements r_;
    Limits limits_;
    RatedCore core_;
    PowerRange range_;
    buildsheet::SheetDesign base_; // at 1 VA: PCu there is q
    buildsheet::IronEvaluation iron_;
    long double p_ = 0;              // U1/U2 as the record has it
    long double fluxTurns_ = 0;      // Bfe·Uiz, T·turns/V
    long double conductanceMax_ = 0; // W/K at the largest build that fits
    int h10Minimum_;
    int h10Maximum_;
    int h10Step_;
    std::vector<Known> known_;
};

} // namespace optimiser
