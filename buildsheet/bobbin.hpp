// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"

// The bobbin and the insulation the windings are laid with, in mm; the sheet's build and the
// drawing of the window both follow them.
namespace buildsheet {

inline constexpr long double bobbinWall = 1.0L;        // tb: tube, flanges and chamber wall
inline constexpr long double layerInsulation = 0.05L;  // between two layers of one winding
inline constexpr long double windingInsulation = 0.3L; // between primary and secondary
inline constexpr long double outerWrap = 0.3L;         // to, over the last winding

// Height (mm) a winding's layers take on a window of height hw: between the two flanges on one
// chamber, in its own chamber of (hw − 3·tb)/2 on two. May be zero or negative for a window
// too low for any bobbin.
inline long double windingHeight(Bobbin bobbin, long double hw) {
    if (bobbin == Bobbin::split) {
        return (hw - 3.0L * bobbinWall) / 2.0L;
    }
    return hw - 2.0L * bobbinWall;
}

} // namespace buildsheet
