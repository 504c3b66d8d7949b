// SPDX-License-Identifier: MIT

#include "calc/load_calc.hpp"

#include <cmath>
#include <limits>

namespace calc {
namespace {

// Truncation toward zero, defined for every long double: out-of-range values saturate and
// NaN gives 0, so the conversion can never be undefined.
std::int32_t truncToInt32(long double v) {
    constexpr long double lo = static_cast<long double>(std::numeric_limits<std::int32_t>::min());
    constexpr long double hi = static_cast<long double>(std::numeric_limits<std::int32_t>::max());
    if (std::isnan(v)) {
        return 0;
    }
    if (v <= lo) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (v >= hi) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(std::trunc(v));
}

} // namespace

void computeShortCircuitParts(DesignState& s) {
    s.uR = (s.Pk / static_cast<long double>(s.Sn)) * 100.0L;
    const long double square = s.uk * s.uk - s.uR * s.uR;
    s.uX = square > 0.0L ? std::sqrt(square) : 0.0L;
}

long double loadFactor(std::int32_t Pz) {
    return static_cast<long double>(Pz) / 100.0L;
}

void computeLoadState(DesignState& s) {
    s.beta = loadFactor(s.Pz);
    computeShortCircuitParts(s);
    s.Usek = loadVoltage(s, s.beta);
}

long double LoadDrop(const DesignState& s) {
    const long double c = std::fabs(static_cast<long double>(s.Cos100) / 100.0L);
    const long double sine = std::sqrt(1.0L - c * c);
    if (s.Cos100 < 0) {
        return s.uR * c - sine * s.uX;
    }
    return sine * s.uX + s.uR * c;
}

long double loadVoltage(const DesignState& s, long double b) {
    const long double d = LoadDrop(s);
    return (1.0L - (d * b) / 100.0L) * static_cast<long double>(s.U2);
}

std::int32_t PkBound(std::uint16_t Sn, long double uk) {
    return truncToInt32((static_cast<long double>(Sn) * uk) / 100.0L);
}

std::int32_t PkLimit(DesignState& s) {
    const std::int32_t r = PkBound(s.Sn, s.uk);
    if (r > 0) {
        return r;
    }
    s.Sn = 300;
    return PkBound(s.Sn, s.uk);
}

} // namespace calc
