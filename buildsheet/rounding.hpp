// SPDX-License-Identifier: MIT

#pragma once

#include <cmath>

// Floors, ceilings and comparisons that forgive rounding error: a quotient that should be a
// whole number, or a build that should equal its bound, must not fall to the next step.
namespace buildsheet {

inline constexpr long double nearTolerance = 1e-9L;

// Shifting by the tolerance lands a value just short of a whole number on it; one just past
// it already floors (or ceils) there.
inline long double floorNear(long double x) {
    return std::floor(x + nearTolerance);
}

inline long double ceilNear(long double x) {
    return std::ceil(x - nearTolerance);
}

inline bool atMost(long double x, long double bound) {
    return x <= bound + nearTolerance;
}

} // namespace buildsheet
