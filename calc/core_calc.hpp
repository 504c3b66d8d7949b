// SPDX-License-Identifier: MIT

#pragma once

#include "calc/design_state.hpp"

// Core and winding data. Each step reads what the earlier steps stored; the refresh cycle
// runs them one by one between readout rebuilds, so they are exposed separately. Every
// formula keeps its written operation order, because the shown digits depend on it.
namespace calc {

void computeCoreSection(DesignState& s);        // Sfe
void computeTurnsPerVolt(DesignState& s);       // Uiz
void computePrimaryTurns(DesignState& s);       // N1
void computeSecondaryTurns(DesignState& s);     // p, N2
void computeMagnetisingCurrent(DesignState& s); // Im
void computeWireSections(DesignState& s);       // S1, S2
void computeWireDiameters(DesignState& s);      // D1, D2

// Wire sections then diameters, as the current-density slider needs them.
void computeWires(DesignState& s);

// Every step from the core section to the wire diameters; `k` must already be set.
void computeCoreAndWinding(DesignState& s);

long double primaryCurrent(const DesignState& s);   // A, I1 = Sn/U1
long double secondaryCurrent(const DesignState& s); // A, I2 = (Sn/U1)·p

} // namespace calc
