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

// The specific loss of one steel at one frequency as a function of Bfe, its constants taken
// once: p = p10·Bfe^n·(0,7·f/50 + 0,3·(f/50)²).
struct LossCurve {
    long double p10 = 0;             // W/kg at 1,0 T and 50 Hz
    long double exponent = 0;        // n, through the steel's points at 1,0 and 1,5 T
    long double frequencyFactor = 0; // hysteresis and eddy currents at f against 50 Hz
};
LossCurve lossCurve(Steel steel, long double f);

// Specific iron loss (W/kg) at peak flux density Bfe (T) on a loss curve; increasing in Bfe,
// as every exponent of the grades exceeds 1.
long double specificLoss(const LossCurve& curve, long double Bfe);

// Specific iron loss (W/kg) at peak flux density Bfe (T) and frequency f (Hz).
long double specificLoss(Steel steel, long double Bfe, long double f);

} // namespace buildsheet
