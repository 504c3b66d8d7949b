// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// The short-circuit losses' bound in the sliders' units, in one place for the live design,
// the design file's checks and the optimiser's load.

// uk (%) as the Uk slider's position (1/10 %) gives it.
long double ukOfPosition(int Uk10);

// A slider's position as a 16-bit field of the record stores it: its low 16 bits.
std::uint16_t stored16(int position);

// PkBound of a rated power Sn (VA) and the Uk slider at Uk10: Sn·uk/100 truncated, 0 where
// Sn·uk is below 100 (where PkLimit falls back to 300 VA).
int pkBound(int Sn, int Uk10);

// The largest Pk (W) the window's Pk slider holds for a rated power Sn (VA) and the Uk slider
// at Uk10 (1/10 %): the bound of Sn and Uk where the refresh applies it (at least 1 W), and
// above that what the largest rated power gave the slider at this Uk.
int heldPkMaximum(int Sn, int Uk10);
