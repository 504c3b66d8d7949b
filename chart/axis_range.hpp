// SPDX-License-Identifier: MIT

#pragma once

namespace chart {

// Span of one axis in data units. The chart only ever makes ranges with lower <= upper;
// lower == upper is a real case (a flat series) and the mapping handles it.
struct AxisRange {
    double lower = 0.0;
    double upper = 0.0;

    constexpr double size() const { return upper - lower; }
    // Halves first so two huge bounds cannot overflow.
    constexpr double center() const { return lower / 2.0 + upper / 2.0; }
    constexpr bool contains(double value) const { return value >= lower && value <= upper; }

    friend constexpr bool operator==(const AxisRange&, const AxisRange&) = default;
};

} // namespace chart
