// SPDX-License-Identifier: MIT

#pragma once

// Where the build sheet warns, in one place for the sheet, its evaluation of a core and the
// winding plan's drawing. The warnings' words say the same numbers
// (readouts/build_sheet_texts.hpp).
namespace buildsheet::limits {

// Of the window's width c a wound coil may take (two coils together on the core type): a
// wound coil bulges and must still go in.
inline constexpr long double usableWindowShare = 0.9L;
inline constexpr long double saturation = 1.6L;       // T, Bfe
inline constexpr long double currentDensity = 4.5L;   // A/mm², J of either winding
inline constexpr long double temperatureRise = 60.0L; // K, ΔT: insulation class A, 105 °C
inline constexpr long double frequency = 60.0L; // Hz; beyond it 0,5 mm steel's losses are a guess

} // namespace buildsheet::limits
