// SPDX-License-Identifier: MIT

#pragma once

#include "chart/axis_range.hpp"

#include <cmath>

namespace chart {

// Percent zoom about the middle: 110 keeps the central 80 %, 90 widens to 120 %.
constexpr AxisRange zoomedByPercent(AxisRange range, double percent) {
    const double d = range.size() * (percent - 100.0) / 100.0;
    return {range.lower + d, range.upper - d};
}

// Step t (0..1) of an animated change of view.
constexpr AxisRange interpolated(AxisRange from, AxisRange to, double t) {
    return {from.lower + (to.lower - from.lower) * t, from.upper + (to.upper - from.upper) * t};
}

// A range the chart may display: finite and not inverted.
inline bool isDisplayable(AxisRange range) {
    return std::isfinite(range.lower) && std::isfinite(range.upper) && range.lower <= range.upper;
}

} // namespace chart
