// SPDX-License-Identifier: MIT

#pragma once

#include "chart/axis_range.hpp"

#include <vector>

namespace chart {

// Smallest step of the form 1, 2 or 5 × 10^k not below rawStep; 0 when rawStep is not a
// positive finite number or the step would overflow.
double niceStep(double rawStep);

// Tick values at multiples of a round step within range, at least minSpacingPx apart on an
// axis lengthPx long. A range without span gets a single tick at its value, so a flat
// series still has its level labelled.
std::vector<double> axisTicks(AxisRange range, double lengthPx, double minSpacingPx);

} // namespace chart
