// SPDX-License-Identifier: MIT

#include "calc/core_calc.hpp"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace calc {
namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

long double ext(std::uint16_t v) {
    return static_cast<long double>(v);
}

} // namespace

void computeCoreSection(DesignState& s) {
    s.Sfe = (std::sqrt(ext(s.Sn) / (ext(s.f) * s.k)) * 6.5L) * 0.95L;
}

void computeTurnsPerVolt(DesignState& s) {
    // √2 is taken at run time, not as a rounded literal.
    const long double sqrt2 = std::sqrt(2.0L);
    s.Uiz = 1.0L / ((pi * 2.0L * ext(s.f) * (ext(s.B100) / 100.0L) * (s.Sfe / 10000.0L)) / sqrt2);
}

void computePrimaryTurns(DesignState& s) {
    s.N1 = ext(s.U1) * s.Uiz;
}

void computeSecondaryTurns(DesignState& s) {
    s.p = ext(s.U1) / ext(s.U2);
    s.N2 = (ext(s.U1) / s.p) * s.Uiz;
}

void computeMagnetisingCurrent(DesignState& s) {
    // M is a 32-bit product (at most 2 × 1000 × 200); L stays in centimetres.
    const std::int32_t M = 2 * std::int32_t{s.H} * std::int32_t{s.L};
    s.Im = pi * static_cast<long double>(M) * ext(s.f) * (ext(s.B100) / 100.0L) *
           (s.Sfe / 10000.0L) / s.N1;
}

void computeWireSections(DesignState& s) {
    const long double h = ext(s.h10) / 10.0L;
    s.S1 = 1.0L / (h / (ext(s.Sn) / ext(s.U1)));
    // Sn/U2 directly, not I2: the two differ once U1/U2 is not exact.
    s.S2 = 1.0L / (h / (ext(s.Sn) / ext(s.U2)));
}

void computeWireDiameters(DesignState& s) {
    s.D1 = std::sqrt(s.S1 * 4.0L / pi);
    s.D2 = std::sqrt(s.S2 * 4.0L / pi);
}

void computeWires(DesignState& s) {
    computeWireSections(s);
    computeWireDiameters(s);
}

void computeCoreAndWinding(DesignState& s) {
    computeCoreSection(s);
    computeTurnsPerVolt(s);
    computePrimaryTurns(s);
    computeSecondaryTurns(s);
    computeMagnetisingCurrent(s);
    computeWires(s);
}

long double primaryCurrent(const DesignState& s) {
    return ext(s.Sn) / ext(s.U1);
}

long double secondaryCurrent(const DesignState& s) {
    return (ext(s.Sn) / ext(s.U1)) * s.p;
}

} // namespace calc
