// SPDX-License-Identifier: MIT

#pragma once

#include "calc/design_state.hpp"

#include <cstdint>

// Secondary voltage under load, from the split of the short-circuit voltage.
namespace calc {

// beta, the load as a fraction of the rated power: Pz / 100.
long double loadFactor(std::int32_t Pz);

// beta, uR, uX, then Usek.
void computeLoadState(DesignState& s);

// uR and uX alone. Where rounding (or a Pk above a limit the refresh leaves alone) puts uR
// above uk, uX is 0: the reactive part cannot be imaginary, and NaN must never reach a
// readout or the chart.
void computeShortCircuitParts(DesignState& s);

// Relative drop in percent per unit load for the record's power factor, uR and uX.
long double LoadDrop(const DesignState& s);

// U(b) = (1 − (d·b)/100)·U2, V, for load factor b.
long double loadVoltage(const DesignState& s, long double b);

// Sn·uk/100 in whole watts, truncated: the largest short-circuit losses Sn and uk allow, or 0
// where Sn·uk is below 100 (where PkLimit falls back).
std::int32_t PkBound(std::uint16_t Sn, long double uk);

// Largest whole number of watts of short-circuit losses that Sn and uk allow. When Sn·uk
// is below 100 W the rated power falls back to 300 VA (written into the record) and the
// limit is taken from that, whatever its sign.
// The refresh applies PkLimit to the Pk slider only inside the range of a 16-bit signed
// slider bound, W; above it the slider keeps the bound a larger rated power gave it.
inline constexpr std::int32_t pkLimitApplied = 32767;

std::int32_t PkLimit(DesignState& s);

} // namespace calc
