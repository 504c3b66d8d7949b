// SPDX-License-Identifier: MIT

#pragma once

#include "chart/axis_range.hpp"

#include <limits>
#include <span>

namespace chart {

// Automatic scaling: the smallest to the largest finite value of every column added,
// without padding; {0, 0} when none had one.
class ValueExtent {
public:
    void add(std::span<const double> values);
    AxisRange range() const {
        return m_lower <= m_upper ? AxisRange{m_lower, m_upper} : AxisRange{};
    }

private:
    double m_lower = std::numeric_limits<double>::infinity();
    double m_upper = -std::numeric_limits<double>::infinity();
};

// The first page of a column: its first pointsPerPage values, or all of them for 0.
std::span<const double> firstPage(std::span<const double> values, int pointsPerPage);

} // namespace chart
