// SPDX-License-Identifier: MIT

#include "chart/chart_layout.hpp"
#include "chart/legible_colours.hpp"
#include "chart/segment_clip.hpp"
#include "chart/tchart.hpp"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

// The paint steps of TChart. Each one only reads the chart and the frame worked out for
// this paint; none of them changes state.

using chart::AxisLabel;
using chart::ChartFrame;
using chart::ChartMapping;

namespace {

const QColor kWallColour(192, 192, 192);

// Draws the runs of a line that remain after clipping each segment to the plane; a run
// only breaks where the line leaves the plane or meets a point it cannot draw.
class ClippedPolyline {
public:
    ClippedPolyline(QPainter& painter, const QRectF& bounds, std::size_t reserve)
        : m_painter(painter), m_bounds(bounds) {
        m_run.reserve(reserve);
    }
    ClippedPolyline(const ClippedPolyline&) = delete;
    ClippedPolyline& operator=(const ClippedPolyline&) = delete;
    ~ClippedPolyline() { flush(); }

    void segment(QPointF a, QPointF b) {
        if (!chart::clipSegment(a, b, m_bounds)) {
            flush();
            return;
        }
        if (m_run.empty() || m_run.back() != a) {
            flush();
            m_run.push_back(a);
        }
        m_run.push_back(b);
    }

    void flush() {
        if (m_run.size() >= 2) {
            m_painter.drawPolyline(m_run.data(), static_cast<int>(m_run.size()));
        }
        m_run.clear();
    }

private:
    QPainter& m_painter;
    QRectF m_bounds;
    std::vector<QPointF> m_run;
};

// Anti-aliasing blurs a horizontal line over three pixel rows unless its pen lies on the
// pixel grid; the points of horizontal segments are moved there, by at most half a pixel.
void snapHorizontalRuns(std::vector<std::optional<QPointF>>& points, double penWidth) {
    const long width = std::max(1L, std::lround(penWidth));
    const auto snapped = [width](double y) {
        return width % 2 == 0 ? std::round(y) : std::floor(y) + 0.5;
    };
    bool hasPrevious = false;
    double previousY = 0.0; // as mapped, before any snapping
    for (std::size_t p = 0; p < points.size(); ++p) {
        std::optional<QPointF>& point = points[p];
        if (!point) {
            hasPrevious = false;
            continue;
        }
        const double y = point->y();
        const bool flatBefore = hasPrevious && previousY == y;
        const bool flatAfter = p + 1 < points.size() && points[p + 1] && points[p + 1]->y() == y;
        hasPrevious = true;
        previousY = y;
        if (flatBefore || flatAfter) {
            point->setY(snapped(y));
        }
    }
}

} // namespace

void TChart::drawBackground(QPainter& painter, const QRect& target) const {
    // The outer 1 px border is left in this colour by the layout.
    painter.fillRect(target, palette().color(QPalette::Button));
}

void TChart::drawWalls(QPainter& painter, const ChartFrame& frame) const {
    const ChartMapping& m = frame.mapping;
    const QRectF plot(m.plotRect());
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1.0));
    if (!m.view3D()) {
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(plot);
        return;
    }
    const QPointF back(m.backOffset());
    const QPolygonF leftWall{plot.topLeft(), plot.bottomLeft(), plot.bottomLeft() + back,
                             plot.topLeft() + back};
    const QPolygonF floor{plot.bottomLeft(), plot.bottomRight(), plot.bottomRight() + back,
                          plot.bottomLeft() + back};
    painter.setBrush(kWallColour);
    painter.drawPolygon(leftWall);
    painter.drawPolygon(floor);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot.translated(back));
}

void TChart::drawGrid(QPainter& painter, const ChartFrame& frame) const {
    const ChartMapping& m = frame.mapping;
    const QRectF plane = QRectF(m.plotRect()).translated(QPointF(m.backOffset()));
    painter.setPen(
        QPen(chart::legibleGridColour(palette().color(QPalette::Button)), 1.0, Qt::DotLine));
    for (const AxisLabel& label : frame.leftLabels) {
        const double y = label.pixel + m.backOffset().y();
        // A line on the frame itself would only speckle it.
        if (y <= plane.top() + 0.5 || y >= plane.bottom() - 0.5) {
            continue;
        }
        painter.drawLine(QPointF(plane.left(), y), QPointF(plane.right(), y));
    }
}

void TChart::drawSeries(QPainter& painter, const ChartFrame& frame) const {
    const ChartMapping& m = frame.mapping;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    std::vector<std::optional<QPointF>> points;
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        const TFastLineSeries& series = *m_series[i];
        if (!series.Visible() || series.Count() < 2) {
            continue;
        }
        const int index = static_cast<int>(i);
        const QRect plane = m.seriesPlane(index);
        QPen pen = series.Pen();
        pen.setColor(chart::legibleLineColour(pen.color(), palette().color(QPalette::Button)));
        // A line along an edge of the plot (the reference line at the top, the usual view)
        // is drawn whole, over the frame: the clip lets the pen out by half its width.
        const double half = std::max(pen.widthF(), 1.0) / 2.0;
        painter.setClipRect(QRectF(plane).adjusted(-half, -half, half, half));
        painter.setPen(pen);

        const auto xs = series.xs();
        const auto ys = series.ys();
        points.clear();
        for (std::size_t p = 0; p < xs.size(); ++p) {
            points.push_back(m.toDrawable(xs[p], ys[p], index));
        }
        snapHorizontalRuns(points, pen.widthF());

        // Clipping against a slightly larger rectangle keeps the pen's ends and joins out
        // of view; the painter's clip cuts the line at the edge.
        const double margin = pen.widthF() + 2.0;
        ClippedPolyline line(painter, QRectF(plane).adjusted(-margin, -margin, margin, margin),
                             points.size());
        for (std::size_t p = 1; p < points.size(); ++p) {
            if (points[p - 1] && points[p]) {
                line.segment(*points[p - 1], *points[p]);
            } else {
                line.flush();
            }
        }
    }
    painter.restore();
}

void TChart::drawAxes(QPainter& painter, const ChartFrame& frame) const {
    const QRectF plot(frame.mapping.plotRect());
    const double lineHeight = painter.fontMetrics().height();
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1.0));

    const double textRight = plot.left() - chart::kTickLength - chart::kLabelGap;
    for (const AxisLabel& label : frame.leftLabels) {
        painter.drawLine(QPointF(plot.left() - chart::kTickLength, label.pixel),
                         QPointF(plot.left(), label.pixel));
        painter.drawText(QRectF(textRight - label.width, label.pixel - lineHeight / 2.0,
                                label.width, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, label.text);
    }

    const double textTop = plot.bottom() + chart::kTickLength + 1.0;
    for (const AxisLabel& label : frame.bottomLabels) {
        painter.drawLine(QPointF(label.pixel, plot.bottom()),
                         QPointF(label.pixel, plot.bottom() + chart::kTickLength));
        painter.drawText(QRectF(label.pixel - label.width / 2.0, textTop, label.width, lineHeight),
                         Qt::AlignHCenter | Qt::AlignTop, label.text);
    }
}

void TChart::drawTitles(QPainter& painter, const ChartFrame& frame) const {
    if (!m_title.isEmpty()) {
        painter.setPen(chart::legibleTitleColour(m_titleColor, palette().color(QPalette::Button)));
        painter.drawText(frame.titleRect, Qt::AlignCenter | Qt::TextSingleLine, m_title);
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    if (!m_bottomTitle.isEmpty()) {
        painter.drawText(frame.bottomTitleRect, Qt::AlignCenter | Qt::TextSingleLine,
                         m_bottomTitle);
    }
    if (!m_leftTitle.isEmpty()) {
        const QRectF box = frame.leftTitleRect;
        painter.save();
        painter.translate(box.center());
        painter.rotate(-90.0);
        painter.drawText(QRectF(-box.height() / 2.0, -box.width() / 2.0, box.height(), box.width()),
                         Qt::AlignCenter | Qt::TextSingleLine, m_leftTitle);
        painter.restore();
    }
}

void TChart::drawRubberBand(QPainter& painter) const {
    if (!showsRubberBand()) {
        return;
    }
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1.0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(m_drag.from, m_drag.to).normalized());
}
