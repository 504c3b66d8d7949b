// SPDX-License-Identifier: MIT

#pragma once

#include "chart/axis_range.hpp"
#include "chart/depth_projection.hpp"
#include "chart/scale_map.hpp"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <optional>

namespace chart {

// Data → pixels for one layout of the chart: a scale map per axis over the front plane and
// the depth projection. Built once per paint (and per mouse gesture) from the box the plot
// may occupy, the displayed ranges and the 3D setting, so the paint steps never do scale
// arithmetic of their own.
//
// In 3D the plot is an oblique box: the front plane is plotRect(), the back plane lies
// backOffset() up and to the right, each series in its own depth slot between them.
class ChartMapping {
public:
    ChartMapping() = default;
    ChartMapping(const QRect& box, AxisRange bottom, AxisRange left, bool view3D, int seriesCount);

    // Front-plane pixels of the bottom axis (left to right) and the left axis (bottom to top).
    const ScaleMap& bottomMap() const { return m_bottomMap; }
    const ScaleMap& leftMap() const { return m_leftMap; }
    bool view3D() const { return m_depth.view3D(); }

    // Front plane; in 2D simply the plot area.
    const QRect& plotRect() const { return m_plot; }
    QPoint backOffset() const { return m_depth.backOffset(); }
    QPoint seriesOffset(int seriesIndex) const { return m_depth.seriesOffset(seriesIndex); }
    QRect seriesPlane(int seriesIndex) const {
        return m_plot.translated(seriesOffset(seriesIndex));
    }

    // The pixel of a data point in its series' plane.
    QPointF toPixel(double x, double y, int seriesIndex) const;

    // As toPixel, for drawing: nothing for non-finite data, and points far outside the plot
    // pulled in to a bounded distance so QPainter never sees huge coordinates.
    std::optional<QPointF> toDrawable(double x, double y, int seriesIndex) const;

private:
    QRect m_plot;
    DepthProjection m_depth;
    ScaleMap m_bottomMap;
    ScaleMap m_leftMap;
};

} // namespace chart
