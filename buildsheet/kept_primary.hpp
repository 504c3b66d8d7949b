// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "calc/design_state.hpp"

#include <cstdint>

// A salvaged core with its primary kept: what the test winding tells about the core, and the
// design's flux density step that follows it.
namespace buildsheet {

// A kept primary needs a real core: a series lamination with its own stack, or a custom core.
// The automatic core and the stack that gives Sfe follow Sn instead.
bool keptPrimaryOffered(const SheetChoices& choices);

// Whether the sheet takes the primary as kept: chosen, and offered.
bool primaryKept(const SheetChoices& choices);

// The choices without measurements the sheet does not use: a primary not kept (or kept on a
// core that cannot keep it) is wound, with no measurements, as a file holds it.
void dropUnusedMeasurements(SheetChoices& choices);

// Uizm = n/U in turns per volt.
long double measuredTurnsPerVolt(const KeptPrimary& kept);

// The flux density (T) the measured turns per volt mean at f (Hz) on a core of a × b (mm):
// √2 / (2π·f·Uizm·a·b·kFe·10⁻⁶), from U = 4,44·f·N·B·S.
long double measuredFlux(long double Uizm, long double f, long double a, long double b);

// R1 (Ω) at 20 °C as measured; 0 when not.
long double keptResistance20(const KeptPrimary& kept);

// The B slider step (B100, 1 … 400) whose Uiz for the record's Sn, f and construction comes
// nearest Uizm; of two equally near, the smaller.
int nearestFluxStep(const calc::DesignState& s, long double Uizm);

// Whether the design's Uiz lies more than 1 % of Uizm from it.
bool turnsPerVoltDiffer(long double Uiz, long double Uizm);

} // namespace buildsheet
