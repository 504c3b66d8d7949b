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

LossCurve lossCurve(Steel steel, long double f) {
    const SteelGrade& g = steelGrade(steel);
    LossCurve curve;
    curve.p10 = g.p10;
    // The exponent that passes through both quoted points.
    curve.exponent = std::log(g.p15 / g.p10) / std::log(1.5L);
    // At 50 Hz hysteresis is about 70 % of the loss of 0,5 mm steel and grows with f; eddy
    // currents grow with f².
    const long double r = f / 50.0L;
    curve.frequencyFactor = 0.7L * r + 0.3L * r * r;
    return curve;
}

long double specificLoss(const LossCurve& curve, long double Bfe) {
    // exp(n·ln B) for B^n: the same value, several times faster than powl.
    return curve.p10 * std::exp(curve.exponent * std::log(Bfe)) * curve.frequencyFactor;
}

long double specificLoss(Steel steel, long double Bfe, long double f) {
    return specificLoss(lossCurve(steel, f), Bfe);
}

} // namespace buildsheet
