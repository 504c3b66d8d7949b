// SPDX-License-Identifier: MIT

#include "chart/chart_layout.hpp"
#include "chart/chart_model.hpp"
#include "chart/legible_colours.hpp"
#include "chart/segment_clip.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

// The paint steps of the chart. Each one only reads the model and the frame worked out for
// this paint; none of them changes state.

namespace chart {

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
        if (!clipSegment(a, b, m_bounds)) {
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

// One paint of a model into one painter.
class ChartPainter {
public:
    ChartPainter(QPainter& painter, const ChartModel& model, const ChartFrame& frame,
                 const QPalette& palette)
        : m_painter(painter), m_model(model), m_frame(frame),
          m_face(palette.color(QPalette::Button)), m_ink(palette.color(QPalette::ButtonText)),
          m_highlight(palette.color(QPalette::Highlight)) {}

    void drawBackground() const;
    void drawWalls() const;
    void drawGrid() const;
    void drawSeries() const;
    void drawPoints() const;
    void drawPointLabels() const;
    void drawAxes() const;
    void drawTitles() const;

private:
    QPainter& m_painter;
    const ChartModel& m_model;
    const ChartFrame& m_frame;
    QColor m_face;      // background
    QColor m_ink;       // frame, axes and their texts
    QColor m_highlight; // the selected point's ring
};

void ChartPainter::drawBackground() const {
    // The outer 1 px border is left in this colour by the layout.
    m_painter.fillRect(m_frame.target, m_face);
}

void ChartPainter::drawWalls() const {
    const ChartMapping& m = m_frame.mapping;
    const QRectF plot(m.plotRect());
    m_painter.setPen(QPen(m_ink, 1.0));
    if (!m.view3D()) {
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(plot);
        return;
    }
    const QPointF back(m.backOffset());
    const QPolygonF leftWall{plot.topLeft(), plot.bottomLeft(), plot.bottomLeft() + back,
                             plot.topLeft() + back};
    const QPolygonF floor{plot.bottomLeft(), plot.bottomRight(), plot.bottomRight() + back,
                          plot.bottomLeft() + back};
    m_painter.setBrush(kWallColour);
    m_painter.drawPolygon(leftWall);
    m_painter.drawPolygon(floor);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(plot.translated(back));
}

void ChartPainter::drawGrid() const {
    const ChartMapping& m = m_frame.mapping;
    const QRectF plane = QRectF(m.plotRect()).translated(QPointF(m.backOffset()));
    m_painter.setPen(QPen(legibleGridColour(m_face), 1.0, Qt::DotLine));
    for (const AxisLabel& label : m_frame.leftLabels) {
        const double y = label.pixel + m.backOffset().y();
        // A line on the frame itself would only speckle it.
        if (y <= plane.top() + 0.5 || y >= plane.bottom() - 0.5) {
            continue;
        }
        m_painter.drawLine(QPointF(plane.left(), y), QPointF(plane.right(), y));
    }
}

void ChartPainter::drawSeries() const {
    const ChartMapping& m = m_frame.mapping;
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setBrush(Qt::NoBrush);
    std::vector<std::optional<QPointF>> points;
    for (int index = 0; index < m_model.lineSeriesCount(); ++index) {
        const LineSeries& series = m_model.lineSeries(index);
        if (!series.visible() || series.count() < 2) {
            continue;
        }
        const QRect plane = m.seriesPlane(index);
        QPen pen = series.pen();
        pen.setColor(legibleLineColour(pen.color(), m_face));
        // A line along an edge of the plot (the reference line at the top, the usual view)
        // is drawn whole, over the frame: the clip lets the pen out by half its width.
        const double half = std::max(pen.widthF(), 1.0) / 2.0;
        m_painter.setClipRect(QRectF(plane).adjusted(-half, -half, half, half));
        m_painter.setPen(pen);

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
        ClippedPolyline line(m_painter, QRectF(plane).adjusted(-margin, -margin, margin, margin),
                             points.size());
        for (std::size_t p = 1; p < points.size(); ++p) {
            if (points[p - 1] && points[p]) {
                line.segment(*points[p - 1], *points[p]);
            } else {
                line.flush();
            }
        }
    }
    m_painter.restore();
}

void ChartPainter::drawPoints() const {
    const ChartMapping& m = m_frame.mapping;
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    for (int series = 0; series < m_model.pointSeriesCount(); ++series) {
        const PointSeries& points = m_model.pointSeries(series);
        const QColor colour = legibleLineColour(points.colour(), m_face);
        const double radius = points.markerSize() / 2.0;
        const QRectF plane(m.seriesPlane(m_model.depthIndexOfPoints(series)));
        // A point on the plot's edge keeps its whole marker.
        const double margin = radius + 2.0;
        m_painter.setClipRect(plane.adjusted(-margin, -margin, margin, margin));
        for (int index = 0; index < points.count(); ++index) {
            if (const std::optional<QPointF> at = m_model.pixelOf(m, {series, index})) {
                const bool filled = points.point(index)->marker == Marker::Filled;
                m_painter.setPen(QPen(colour, filled ? 1.0 : 1.5));
                m_painter.setBrush(filled ? QBrush(colour) : QBrush(Qt::NoBrush));
                m_painter.drawEllipse(*at, radius, radius);
            }
        }
    }
    m_painter.setClipping(false);
    drawPointLabels();
    if (const auto& selected = m_model.selection()) {
        if (const std::optional<QPointF> at = m_model.pixelOf(m, *selected)) {
            const double ring = m_model.pointSeries(selected->series).markerSize() / 2.0 + 3.0;
            m_painter.setPen(QPen(legibleLineColour(m_highlight, m_face), 2.0));
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawEllipse(*at, ring, ring);
        }
    }
    m_painter.restore();
}

void ChartPainter::drawPointLabels() const {
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    const std::vector<PointLabel> labels = m_model.pointLabels(m_frame.mapping, metrics);
    m_painter.setPen(QPen(m_ink, 1.0));
    for (const PointLabel& label : labels) {
        if (label.place.leader) {
            m_painter.drawLine(*label.place.leader);
        }
    }
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    for (const PointLabel& label : labels) {
        m_painter.drawText(label.place.box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                           label.text);
    }
}

void ChartPainter::drawAxes() const {
    const QRectF plot(m_frame.mapping.plotRect());
    const double lineHeight = m_painter.fontMetrics().height();
    m_painter.setPen(QPen(m_ink, 1.0));

    const double textRight = plot.left() - kTickLength - kLabelGap;
    for (const AxisLabel& label : m_frame.leftLabels) {
        m_painter.drawLine(QPointF(plot.left() - kTickLength, label.pixel),
                           QPointF(plot.left(), label.pixel));
        m_painter.drawText(QRectF(textRight - label.width, label.pixel - lineHeight / 2.0,
                                  label.width, lineHeight),
                           Qt::AlignRight | Qt::AlignVCenter, label.text);
    }

    const double textTop = plot.bottom() + kTickLength + 1.0;
    for (const AxisLabel& label : m_frame.bottomLabels) {
        m_painter.drawLine(QPointF(label.pixel, plot.bottom()),
                           QPointF(label.pixel, plot.bottom() + kTickLength));
        m_painter.drawText(
            QRectF(label.pixel - label.width / 2.0, textTop, label.width, lineHeight),
            Qt::AlignHCenter | Qt::AlignTop, label.text);
    }
}

void ChartPainter::drawTitles() const {
    if (!m_model.title().isEmpty()) {
        const QColor wanted = m_model.titleColour().isValid() ? m_model.titleColour() : m_ink;
        m_painter.setPen(legibleTitleColour(wanted, m_face));
        m_painter.drawText(m_frame.titleRect, Qt::AlignCenter | Qt::TextSingleLine,
                           m_model.title());
    }
    m_painter.setPen(m_ink);
    if (!m_model.bottomAxisTitle().isEmpty()) {
        m_painter.drawText(m_frame.bottomTitleRect, Qt::AlignCenter | Qt::TextSingleLine,
                           m_model.bottomAxisTitle());
    }
    if (!m_model.leftAxisTitle().isEmpty()) {
        const QRectF box = m_frame.leftTitleRect;
        m_painter.save();
        m_painter.translate(box.center());
        m_painter.rotate(-90.0);
        m_painter.drawText(
            QRectF(-box.height() / 2.0, -box.width() / 2.0, box.height(), box.width()),
            Qt::AlignCenter | Qt::TextSingleLine, m_model.leftAxisTitle());
        m_painter.restore();
    }
}

} // namespace

void ChartModel::render(QPainter& painter, const QRect& target,
                        const RenderContext& context) const {
    if (!painter.isActive()) {
        return;
    }
    painter.save();
    painter.setFont(context.font);
    const ChartFrame laidOut = frame(target, context, painter.device());
    const ChartPainter steps(painter, *this, laidOut, context.palette);
    steps.drawBackground();
    steps.drawWalls();
    steps.drawGrid();
    steps.drawSeries();
    steps.drawPoints();
    steps.drawAxes();
    steps.drawTitles();
    painter.restore();
}

} // namespace chart
