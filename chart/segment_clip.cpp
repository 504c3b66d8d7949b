// SPDX-License-Identifier: MIT

#include "chart/segment_clip.hpp"

#include <array>

namespace chart {

bool clipSegment(QPointF& a, QPointF& b, const QRectF& rect) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    // Each pair is (direction, distance to the edge) for left, right, top, bottom.
    const std::array<std::array<double, 2>, 4> edges{{
        {-dx, a.x() - rect.left()},
        {dx, rect.right() - a.x()},
        {-dy, a.y() - rect.top()},
        {dy, rect.bottom() - a.y()},
    }};
    double enter = 0.0;
    double leave = 1.0;
    for (const auto& [p, q] : edges) {
        if (p == 0.0) {
            if (q < 0.0) {
                return false;
            }
            continue;
        }
        const double t = q / p;
        if (p < 0.0) {
            if (t > leave) {
                return false;
            }
            if (t > enter) {
                enter = t;
            }
        } else {
            if (t < enter) {
                return false;
            }
            if (t < leave) {
                leave = t;
            }
        }
    }
    // Endpoints inside stay bit-identical, so consecutive segments still join exactly.
    const QPointF start = a;
    if (leave < 1.0) {
        b = QPointF(start.x() + leave * dx, start.y() + leave * dy);
    }
    if (enter > 0.0) {
        a = QPointF(start.x() + enter * dx, start.y() + enter * dy);
    }
    return true;
}

} // namespace chart
