#pragma once

#include "chart/axis_range.hpp"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <optional>

// Data → pixels for one layout of the chart. Built once per paint (and per mouse gesture)
// from the box the plot may occupy, the displayed ranges and the 3D setting, so the paint
// steps never do scale arithmetic of their own.
//
// In 3D the plot is an oblique box at 45°: the front plane is plotRect(), the back plane
// lies backOffset() up and to the right. Every series has its own depth slot 2 % of the
// plot width deep; the series added last sits in the front slot.
class ChartMapping {
public:
    ChartMapping() = default;
    ChartMapping(const QRect& box, AxisRange bottom, AxisRange left, bool view3D, int seriesCount);

    AxisRange bottom() const { return m_bottom; }
    AxisRange left() const { return m_left; }
    bool view3D() const { return m_view3D; }
    int seriesCount() const { return m_seriesCount; }

    // Front plane; in 2D simply the plot area.
    const QRect& plotRect() const { return m_plot; }
    // Shift from the front plane to the back wall.
    QPoint backOffset() const { return {m_backShift, -m_backShift}; }
    // Shift from the front plane to the plane a series is drawn in.
    QPoint seriesOffset(int seriesIndex) const;
    QRect seriesPlane(int seriesIndex) const {
        return m_plot.translated(seriesOffset(seriesIndex));
    }

    // Front-plane pixel of a data value. A range without span maps to the middle.
    double xToPixel(double x) const;
    double yToPixel(double y) const;
    QPointF toPixel(double x, double y, int seriesIndex) const;

    // As toPixel, for drawing: nothing for non-finite data, and points far outside the plot
    // pulled in to a bounded distance so QPainter never sees huge coordinates.
    std::optional<QPointF> toDrawable(double x, double y, int seriesIndex) const;

    // Front-plane pixel → data value, for mouse zoom and pan.
    double pixelToX(double px) const;
    double pixelToY(double py) const;

private:
    double xFraction(double x) const;
    double yFraction(double y) const;

    QRect m_plot;
    AxisRange m_bottom;
    AxisRange m_left;
    bool m_view3D = false;
    int m_seriesCount = 0;
    double m_slotShift = 0.0; // px, along x and y, per depth slot
    int m_backShift = 0;      // px
};
