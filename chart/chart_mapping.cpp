// SPDX-License-Identifier: MIT

#include "chart/chart_mapping.hpp"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// A tenthousand plot widths is far off screen yet small enough for QPainter's fixed point.
constexpr double kFractionLimit = 1e4;

} // namespace

ChartMapping::ChartMapping(const QRect& box, AxisRange bottom, AxisRange left, bool view3D,
                           int seriesCount)
    : m_depth(box.width(), view3D, seriesCount) {
    const int back = m_depth.backOffset().x();
    m_plot = QRect(box.left(), box.top() + back, std::max(0, box.width() - back),
                   std::max(0, box.height() - back));
    m_bottomMap = ScaleMap(bottom, m_plot.left(), m_plot.left() + m_plot.width());
    // Screen y grows downwards: the lower bound is painted at the bottom edge.
    m_leftMap = ScaleMap(left, m_plot.top() + m_plot.height(), m_plot.top());
}

QPointF ChartMapping::toPixel(double x, double y, int seriesIndex) const {
    return QPointF(m_bottomMap.transform(x), m_leftMap.transform(y)) +
           QPointF(seriesOffset(seriesIndex));
}

std::optional<QPointF> ChartMapping::toDrawable(double x, double y, int seriesIndex) const {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return std::nullopt;
    }
    const double px = m_bottomMap.transformWithin(x, kFractionLimit);
    const double py = m_leftMap.transformWithin(y, kFractionLimit);
    if (std::isnan(px) || std::isnan(py)) {
        return std::nullopt;
    }
    const QPoint offset = seriesOffset(seriesIndex);
    return QPointF(px + offset.x(), py + offset.y());
}

} // namespace chart
