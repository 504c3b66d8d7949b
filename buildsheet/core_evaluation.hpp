// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "buildsheet/sheet_design.hpp"

#include <cstdint>
#include <vector>

// One design on one core: the coil's layout and fit, the iron, the copper, the losses and the
// heating at rated load and 75 °C. The build sheet shows exactly these numbers for the core it
// settles on; a search over cores calls the same functions, so what it finds is what the sheet
// shows, bit for bit.
//
// The work comes in parts a search can keep: the layout depends on the window (c, hw), the
// wires, the turns and the bobbin only, not on a or b; the iron on the core and the design's B,
// Sfe, f and steel only, not on the windings; evaluateCore joins them with the copper, which
// depends on a + b as well.
namespace buildsheet {

// The core's dimensions in mm; the construction is the design's.
struct CoreGeometry {
    long double a = 0;  // tongue (shell) or leg (core) width
    long double b = 0;  // stack height
    long double c = 0;  // window width
    long double hw = 0; // window height
};

// A series lamination of width a (mm) with stack b (mm): its window from the series' cut.
CoreGeometry seriesGeometry(Construction construction, int a, long double b);

// One winding on the bobbin; the core type counts one leg's coil, ⌈N/2⌉ turns.
struct WindingLayout {
    std::int64_t perLayer = 0; // turns in one layer; 0 when one turn is wider than its height
    std::int64_t layers = 0;
    long double build = 0; // mm, w = layers·od + (layers − 1)·0,05, 0 when not wound
    bool wound() const { return perLayer > 0; }
};

// Every winding and whether the coil goes into the window: its whole build W must be at most
// 90 % of c (2W for the two coils of the core type); over a kept primary, W of what is wound
// at most 90 % of the room it leaves. build and fill are 0, fits false, unless
// every winding is wound. The windings go on in order, the primary innermost; on two chambers
// the primary has one and winding 2, 3, … follow each other in the other.
struct CoilLayout {
    WindingLayout primary;
    WindingLayout secondary;
    std::vector<WindingLayout> further; // one for each of the design's further windings
    bool primaryKept = false;           // the primary is not laid: it is on the core already
    long double build = 0;              // mm, W; over a kept primary only what is wound
    long double fill = 0;               // %, W/c or 2W/c; W/room over a kept primary
    bool fits = false;
    bool wound() const;
};

CoilLayout layCoil(const SheetDesign& d, const CoreGeometry& core);

// The turns a layer of each winding holds: what of the layout depends on the window's height,
// the bobbin and the wires alone, not on the turns, so that a search over B keeps it.
struct LayerTurns {
    std::int64_t primary = 0;
    std::int64_t secondary = 0;
    std::vector<std::int64_t> further;
};
LayerTurns layerTurns(const SheetDesign& d, const CoreGeometry& core);

// layCoil from the layer turns of the same wires, bobbin and window, written over `coil`,
// whose storage a search reuses.
void layCoil(const SheetDesign& d, const CoreGeometry& core, const LayerTurns& perLayer,
             CoilLayout& coil);

// The iron: flux density Bfe = B·Sfe·100/(a·b·kFe), mean path, mass and loss.
struct IronEvaluation {
    long double Bfe = 0;    // T
    long double lFe = 0;    // cm
    long double massFe = 0; // kg
    long double PFe = 0;    // W
};

IronEvaluation evaluateIron(const SheetDesign& d, const CoreGeometry& core);

// The copper of one wound winding; all 0 when it is not wound.
struct WindingCopper {
    long double meanTurn = 0; // mm, lm
    long double length = 0;   // m, without leads
    long double R75 = 0;      // Ω at 75 °C
    long double massCu = 0;   // kg
};

// Everything the sheet and a search judge a core by. The current densities J1 and J2 are the
// design's (d.primary.wire.J, d.secondary.wire.J): no core changes them. PCu, efficiency and
// temperatureRise are 0 unless the coil is wound.
struct CoreEvaluation {
    CoilLayout coil;
    IronEvaluation iron;
    WindingCopper primary;
    WindingCopper secondary;
    std::vector<WindingCopper> further;
    long double PCu = 0;             // W, every winding at its rated current
    long double efficiency = 0;      // %, S/(S + PFe + PCu)
    long double temperatureRise = 0; // K, over the surface of the box around core and coils
    // kg, mCu of every winding (1, 2, 3, …) and m = mFe + mCu, summed in this order wherever
    // they are shown.
    long double massCu() const;
    long double mass() const { return iron.massFe + massCu(); }
};

// The evaluation from the parts: `coil` and `iron` must be layCoil and evaluateIron of the same
// design and core (a search may keep them between calls).
CoreEvaluation evaluateCore(const SheetDesign& d, const CoreGeometry& core, const CoilLayout& coil,
                            const IronEvaluation& iron);
// The same written over `e`, whose storage a search reuses.
void evaluateCore(const SheetDesign& d, const CoreGeometry& core, const CoilLayout& coil,
                  const IronEvaluation& iron, CoreEvaluation& e);

// The whole evaluation of a design on a core.
CoreEvaluation evaluateCore(const SheetDesign& d, const CoreGeometry& core);

// W/K from the surface of the box around core and coil to still air: ΔT is the losses over it.
// It grows with the coil's build.
long double coolingConductance(const SheetDesign& d, const CoreGeometry& core,
                               const CoilLayout& coil);

// What a search may prune by: orderings of this model, each guarded by a test over a sampled
// grid of designs, cores and both bobbins (a step is one step of a slider or 1 mm of stack).
//
// B up, with the nominal design, the wires (h) and the core kept: the whole turns of every
// winding do not rise (sheetDesign), so no winding gets more layers; W, fill, every mean turn,
// length, R75 and copper mass, and PCu do not rise; a coil that fits keeps fitting; whether it
// is wound does not change. Bfe and PFe rise strictly; mFe, lFe and every winding's J stay.
// Hence m = mFe + mCu and the material cost do not rise with B. The whole losses, η and ΔT
// follow no order in B.
//
// h up, with B and the core kept: no winding's wire thickens (chooseWire), no J falls, no
// layer holds fewer turns, a wound coil stays wound. Where no wire changes its number of
// strands, nor do layers, W, fill or copper mass rise, and a coil that fits keeps fitting;
// where one does, its one thicker wire may build higher than its strands did. The evaluation
// depends on h only through the wires, which the 100 steps of h share in far fewer sets.
// No order of PCu in h is claimed.
//
// The stack b up, with the lamination, B and the wires kept: the layout stays (it depends on
// c and hw only); Bfe and PFe fall strictly, as every grade's loss grows faster than Bfe; mFe
// rises strictly; mean turns, copper mass and PCu do not fall.
//
// The next lamination of a series, with b, B and the wires kept: a coil that is wound or fits
// still is, at no higher fill; mFe rises and Bfe falls strictly.

// Resistance (Ω) at 20 °C of `length` m of a winding's wire.
long double resistance20(const Wire& wire, long double length);

// How far (mm) from the leg a kept primary's coil ends: the window's share of one coil (c, or
// c/2 on the core type) less the room it leaves, and at least the bobbin's tube.
long double keptCoilTop(const SheetDesign& d, const CoreGeometry& core);

// A copper winding's resistance (Ω) at 75 °C from its R (Ω) at 20 °C.
long double resistance75(long double R20);

} // namespace buildsheet
