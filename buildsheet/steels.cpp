// SPDX-License-Identifier: MIT

#include "buildsheet/steels.hpp"

#include <array>
#include <cmath>
#include <cstddef>

namespace buildsheet {
namespace {

// EN 10106, maximum specific losses at 50 Hz.
constexpr std::array<SteelGrade, 3> grades{{
    {"M400-50A", 1.70L, 4.00L},
    {"M530-50A", 2.30L, 5.30L},
    {"M800-50A", 3.60L, 8.00L},
}};

} // namespace

const SteelGrade& steelGrade(Steel steel) {
    return grades.at(static_cast<std::size_t>(steel));
}

long double specificLoss(Steel steel, long double Bfe, long double f) {
    const SteelGrade& g = steelGrade(steel);
    // The exponent that passes through both quoted points.
    const long double n = std::log(g.p15 / g.p10) / std::log(1.5L);
    // At 50 Hz hysteresis is about 70 % of the loss of 0,5 mm steel and grows with f; eddy
    // currents grow with f².
    const long double r = f / 50.0L;
    // exp(n·ln B) for B^n: the same value, several times faster than powl.
    return g.p10 * std::exp(n * std::log(Bfe)) * (0.7L * r + 0.3L * r * r);
}

} // namespace buildsheet
