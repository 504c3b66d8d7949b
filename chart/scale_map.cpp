// SPDX-License-Identifier: MIT

#include "chart/scale_map.hpp"

#include <algorithm>
#include <cmath>

namespace chart {

double ScaleMap::fraction(double value) const {
    const double size = m_scale.size();
    if (!(size > 0.0) || !std::isfinite(size)) {
        return 0.5;
    }
    return (value - m_scale.lower) / size;
}

double ScaleMap::transformWithin(double value, double lengths) const {
    // A NaN fraction stays NaN through the clamp.
    return m_p1 + std::clamp(fraction(value), -lengths, lengths) * (m_p2 - m_p1);
}

double ScaleMap::invTransform(double pixel) const {
    if (m_p2 == m_p1) {
        return m_scale.lower;
    }
    return m_scale.lower + (pixel - m_p1) / (m_p2 - m_p1) * m_scale.size();
}

} // namespace chart
