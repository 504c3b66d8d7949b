// SPDX-License-Identifier: MIT

#pragma once

#include "chart/axis_range.hpp"

namespace chart {

// One axis, linear: a scale interval in data units onto a paint interval in pixels. The
// paint interval runs from the pixel of the scale's lower end (p1) to that of its upper end
// (p2), so the left axis is the same map with p1 at the bottom edge and p2 at the top.
class ScaleMap {
public:
    ScaleMap() = default;
    ScaleMap(AxisRange scale, double p1, double p2) : m_scale(scale), m_p1(p1), m_p2(p2) {}

    // Data value → pixel. A scale without span maps every value to the middle.
    double transform(double value) const { return m_p1 + fraction(value) * (m_p2 - m_p1); }
    // As transform, with the value pulled in to at most `lengths` paint intervals beyond
    // either end; NaN where the value has no place on the scale.
    double transformWithin(double value, double lengths) const;
    // Pixel → data value; the scale's lower end for a paint interval without length.
    double invTransform(double pixel) const;

private:
    // 0 at the scale's lower end, 1 at its upper end.
    double fraction(double value) const;

    AxisRange m_scale;
    double m_p1 = 0.0; // px
    double m_p2 = 0.0; // px
};

} // namespace chart
