// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"

namespace buildsheet {

// A non-oriented electrical steel, 0,5 mm thick: its maximum specific losses at 50 Hz.
struct SteelGrade {
    const char* name;
    long double p10; // W/kg at 1,0 T
    long double p15; // W/kg at 1,5 T
};

const SteelGrade& steelGrade(Steel steel);

// Specific iron loss (W/kg) at peak flux density Bfe (T) and frequency f (Hz).
long double specificLoss(Steel steel, long double Bfe, long double f);

} // namespace buildsheet
