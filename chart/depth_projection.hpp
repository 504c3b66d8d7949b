// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>

namespace chart {

// The oblique 45° projection of the 3D view. Every series has its own depth slot 2 % of the
// front plane's width deep; the series added last sits in the front slot. In 2D every shift
// is zero.
class DepthProjection {
public:
    DepthProjection() = default;
    // boxWidth: px for the front plane and the depth together.
    DepthProjection(int boxWidth, bool view3D, int seriesCount);

    bool view3D() const { return m_view3D; }
    // Shift from the front plane to the back wall.
    QPoint backOffset() const { return {m_backShift, -m_backShift}; }
    // Shift from the front plane to the plane a series is drawn in.
    QPoint seriesOffset(int seriesIndex) const;

private:
    bool m_view3D = false;
    int m_seriesCount = 0;
    double m_slotShift = 0.0; // px, along x and y, per depth slot
    int m_backShift = 0;      // px
};

} // namespace chart
