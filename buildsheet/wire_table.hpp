// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"

#include <span>

namespace buildsheet {

// One size of round enamelled copper wire, in mm.
struct WireSize {
    long double nominal; // bare conductor diameter
    long double grade1;  // maximum overall diameter, grade 1 enamel
    long double grade2;  // maximum overall diameter, grade 2 enamel
};

// The sizes in ascending order of nominal diameter.
std::span<const WireSize> enamelledWires();

// The largest diameter of one wire, in mm; thicker windings take strands in parallel.
inline constexpr long double largestSingleWire = 5.0L;

// The wire for a calculated diameter D (mm) and enamel grade (2, else 1), carrying `current`
// (A) at rated load: the smallest size not thinner than D, in ⌈(D/5 mm)²⌉ strands beyond the
// largest single wire. For a smaller D neither its conductor area nor the width of its strands
// side by side is larger, though the one wire that replaces strands is thicker than each.
Wire chooseWire(long double D, int grade, long double current);

} // namespace buildsheet
