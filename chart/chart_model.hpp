// SPDX-License-Identifier: MIT

#pragma once

#include "chart/axis_range.hpp"
#include "chart/chart_layout.hpp"
#include "chart/draw_state.hpp"
#include "chart/label_placement.hpp"
#include "chart/line_series.hpp"
#include "chart/point_series.hpp"
#include "chart/render_context.hpp"

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QString>
#include <cstddef>
#include <deque>
#include <optional>

class QFontMetricsF;
class QPaintDevice;
class QPainter;

namespace chart {

class ValueExtent;

// A point's label as it is painted: the point, its text, and where it stands.
struct PointLabel {
    PointRef point;
    QString text;
    PlacedLabel place;
};

// The chart without a window: its series, view and titles, the axes' scaling and zoom, and
// the painting of all of it into any painter. It needs QtGui only, so a program that has
// no widgets (a PDF written from the command line) paints the chart exactly as the widget
// does. Plain value: copy it to keep a picture.
//
// Setters return whether the value changed; an equal value changes nothing.
class ChartModel {
public:
    // Series are drawn in the order added; in 3D the last one added is in front. Returns
    // the new series' index; a reference to a series stays valid as long as the model.
    int addLineSeries();
    int lineSeriesCount() const { return static_cast<int>(m_lines.size()); }
    LineSeries& lineSeries(int index) { return m_lines.at(static_cast<std::size_t>(index)); }
    const LineSeries& lineSeries(int index) const {
        return m_lines.at(static_cast<std::size_t>(index));
    }

    // Point series are drawn after every line series, over them, in the order added; in 3D
    // each has a depth slot in front of the lines'.
    int addPointSeries();
    int pointSeriesCount() const { return static_cast<int>(m_points.size()); }
    PointSeries& pointSeries(int index) { return m_points.at(static_cast<std::size_t>(index)); }
    const PointSeries& pointSeries(int index) const {
        return m_points.at(static_cast<std::size_t>(index));
    }
    const ChartPoint* point(PointRef at) const;
    // The depth slot a point series is drawn in, as ChartMapping numbers them.
    int depthIndexOfPoints(int series) const { return lineSeriesCount() + series; }
    // Where a point is drawn; nothing for a point that is missing, hidden, not finite or
    // outside the plot.
    std::optional<QPointF> pixelOf(const ChartMapping& mapping, PointRef at) const;
    // The drawn point nearest pixel, when pixel lies on its marker or within a few pixels of
    // it; of equally near ones the one drawn last, on top.
    std::optional<PointRef> pointAt(const ChartMapping& mapping, QPointF pixel) const;
    // The drawn points' labels, in the order of their series and points, each at the first
    // place around its point that covers no marker and no label placed before it.
    std::vector<PointLabel> pointLabels(const ChartMapping& mapping,
                                        const QFontMetricsF& metrics) const;

    // One point may be selected and is drawn highlighted. The selection is an index: a series
    // refilled keeps it, on whatever point then has that index; none is drawn while no point
    // has it.
    const std::optional<PointRef>& selection() const { return m_selection; }
    bool setSelection(std::optional<PointRef> selection);
    enum class Direction { Left, Right, Up, Down };
    // The point of the same series next from `from` in a direction on the screen: the
    // nearest along it, of equally near ones the nearest across, then the first added;
    // nothing at the end. From no point, the first in that direction of the first visible
    // series that has points.
    std::optional<PointRef> nextPoint(std::optional<PointRef> from, Direction direction) const;

    bool view3D() const { return m_view3D; }
    bool setView3D(bool view3D);

    // Only the first page is shown: the bottom axis ends at point number maxPointsPerPage.
    // 0 (and anything below) shows every point.
    int maxPointsPerPage() const { return m_maxPointsPerPage; }
    bool setMaxPointsPerPage(int points);

    // Room around the data in automatic scaling, as a share of each range at each end: 0 (as
    // the load chart has it) puts the extreme values on the plot's frame, where a marker and its
    // label would be cut.
    double autoMargin() const { return m_autoMargin; }
    bool setAutoMargin(double share);

    // Automatic scaling: the first page of the visible line series along x, all their points
    // in y, and every point of the visible point series, widened by the margin.
    AxisRange automaticBottomRange() const;
    AxisRange automaticLeftRange() const;
    // The ranges shown: fixed while zoomed, automatic otherwise.
    AxisRange bottomRange() const;
    AxisRange leftRange() const;
    bool isZoomed() const { return m_zoomed; }
    // Fixes both axes at these ranges until undoZoom; not checked (see acceptsView).
    void setFixedView(AxisRange bottom, AxisRange left);
    // Back to automatic scaling; false when it was not zoomed.
    bool undoZoom();
    // Whether zooming or panning may fix the axes at these ranges, for a chart painted into
    // target with the font measured on device (nullptr: the screen).
    bool acceptsView(AxisRange bottom, AxisRange left, const QRect& target,
                     const RenderContext& context, const QPaintDevice* device) const;

    const QString& title() const { return m_title; }
    bool setTitle(const QString& title);
    // An invalid colour (the default) draws the title in the palette's ButtonText.
    const QColor& titleColour() const { return m_titleColour; }
    bool setTitleColour(const QColor& colour);
    const QString& bottomAxisTitle() const { return m_bottomTitle; }
    bool setBottomAxisTitle(const QString& title);
    const QString& leftAxisTitle() const { return m_leftTitle; }
    bool setLeftAxisTitle(const QString& title);

    // Title, labels and plot laid out for target, the font measured on device (nullptr: the
    // screen); its mapping turns data into the pixels render paints them at.
    ChartFrame frame(const QRect& target, const RenderContext& context,
                     const QPaintDevice* device) const;
    // Paints the whole chart laid out for target; the font is measured on the painter's
    // device.
    void render(QPainter& painter, const QRect& target, const RenderContext& context) const;

    // What a paint depends on apart from target and context; equal states paint alike.
    DrawState drawState() const;

private:
    ChartFrame frame(const QRect& target, const RenderContext& context, const QPaintDevice* device,
                     AxisRange bottom, AxisRange left) const;
    const LineSeries* bottomLabelSource() const;
    void addPoints(ValueExtent& extent, double ChartPoint::*coordinate) const;

    std::deque<LineSeries> m_lines; // adding one moves none
    std::deque<PointSeries> m_points;
    std::optional<PointRef> m_selection;
    bool m_view3D = true;
    int m_maxPointsPerPage = 0;
    double m_autoMargin = 0.0;

    bool m_zoomed = false;
    AxisRange m_fixedBottom;
    AxisRange m_fixedLeft;

    QString m_title;
    QColor m_titleColour;
    QString m_bottomTitle;
    QString m_leftTitle;
};

} // namespace chart
