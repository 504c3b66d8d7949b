// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "buildsheet/steels.hpp"
#include "calc/design_state.hpp"

#include <cstdint>
#include <vector>

// What the build sheet takes from the design before any core is chosen: the turns, the wire
// and the currents of each winding, the flux density, the steel's loss curve. It is the same
// for every core, so a search over cores takes it once per design.
namespace buildsheet {

struct WindingDesign {
    Wire wire;               // the standard wire for the winding's D, grade and current
    std::int64_t turns = 0;  // whole turns, as the window shows N; at least 1
    long double current = 0; // A at rated load
};

struct SheetDesign {
    Construction construction = Construction::core;
    Bobbin bobbin = Bobbin::single;
    long double Sfe = 0; // cm², the section the record was computed for
    long double B = 0;   // T, B100/100
    long double f = 0;   // Hz
    long double Sn = 0;  // VA, winding 2's
    long double S = 0;   // VA, the whole rating: Sn + Σ Uj·Ij of the further windings
    LossCurve loss;      // the chosen steel at f
    WindingDesign primary;
    WindingDesign secondary;
    std::vector<FurtherWinding> ratings; // the further windings as chosen
    std::vector<WindingDesign> further;  // and as designed, one for each rating
    // A kept primary (keptPrimaryOffered): not laid, its copper not counted but for its loss,
    // the others wound in the room it leaves, on one chamber.
    bool primaryKept = false;
    long double room = 0;    // mm, across the build; one leg's on a core-type core
    long double keptR75 = 0; // Ω, R1 at 75 °C; 0 when not measured
};

// The whole turns of a winding of N turns, as the window rounds them; at least one, and
// bounded so that any N converts.
std::int64_t wholeTurns(long double N);

// The design part of the sheet for the record as the refresh leaves it: N1 and N2 (which
// follow B100 alone for a given U1, U2, Sn, f and construction), D1 and D2 (which follow h10
// alone), Sfe and k, and the choices' grade, steel and bobbin. For one nominal design the whole
// turns do not rise as B100 rises, and the wires do not thicken as h10 rises (chooseWire).
SheetDesign sheetDesign(const calc::DesignState& s, const SheetChoices& choices);

// The whole rating S = Sn + Σ Uj·Ij (VA) of winding 2's Sn and the further windings.
long double wholeRating(long double Sn, const std::vector<FurtherWinding>& further);

// What sheetDesign takes from the record's B100, N1 and N2 (and Uiz, for the further windings'
// Nj = (Uj10/10)·Uiz): B and the whole turns. A search
// over B for one nominal design (U1, U2, Sn, f, k) sets them on one SheetDesign from a record
// computed for each B100, the rest kept.
void setTurns(SheetDesign& d, const calc::DesignState& s);

// What sheetDesign takes from the record's D1 and D2 (and h10): the wires of the grade (2, else
// 1), with the currents. The primary carries S/U1: with further windings its D is formed from
// it as the record forms D1 from Sn/U1; each further winding's D from its Ij the same way. The
// same for a search over h10, from a record computed for each h10.
void setWires(SheetDesign& d, const calc::DesignState& s, int grade);

// The part of setWires for the primary and winding 2. A further winding's wire follows h and
// its own Ij alone, so a search over Sn at one h keeps it and sets only these.
void setPairWires(SheetDesign& d, const calc::DesignState& s, int grade);

} // namespace buildsheet
