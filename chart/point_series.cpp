// SPDX-License-Identifier: MIT

#include "chart/point_series.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace chart {

bool PointSeries::clear() {
    if (m_points.empty()) {
        return false;
    }
    m_points.clear();
    return true;
}

void PointSeries::add(const ChartPoint& point) {
    m_points.push_back(point);
}

bool PointSeries::setPoints(std::vector<ChartPoint> points) {
    if (m_points == points) {
        return false;
    }
    m_points = std::move(points);
    return true;
}

const ChartPoint* PointSeries::point(int index) const {
    return index >= 0 && index < count() ? &m_points[static_cast<std::size_t>(index)] : nullptr;
}

bool PointSeries::setColour(const QColor& colour) {
    if (m_colour == colour) {
        return false;
    }
    m_colour = colour;
    return true;
}

bool PointSeries::setMarkerSize(double px) {
    // Too small to see or to hit is no size; NaN would poison every distance.
    const double size = std::isfinite(px) ? std::clamp(px, 2.0, 64.0) : m_markerSize;
    if (m_markerSize == size) {
        return false;
    }
    m_markerSize = size;
    return true;
}

bool PointSeries::setVisible(bool visible) {
    if (m_visible == visible) {
        return false;
    }
    m_visible = visible;
    return true;
}

} // namespace chart
