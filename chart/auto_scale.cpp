// SPDX-License-Identifier: MIT

#include "chart/auto_scale.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace chart {

void ValueExtent::add(std::span<const double> values) {
    for (const double v : values) {
        if (std::isfinite(v)) {
            m_lower = std::min(m_lower, v);
            m_upper = std::max(m_upper, v);
        }
    }
}

std::span<const double> firstPage(std::span<const double> values, int pointsPerPage) {
    if (pointsPerPage <= 0) {
        return values;
    }
    return values.first(std::min(values.size(), static_cast<std::size_t>(pointsPerPage)));
}

} // namespace chart
