// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QString>
#include <span>
#include <vector>

namespace chart {

enum class Marker {
    Filled,
    Hollow, // the outline only, as for a point that stands out from the others
};

// One marked point: where it is, the text drawn beside it (none when empty) and the text
// its tooltip shows (none when empty).
struct ChartPoint {
    double x = 0.0;
    double y = 0.0;
    QString label;
    Marker marker = Marker::Filled;
    QString toolTip;

    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// A point of a chart: which point series, which point in it.
struct PointRef {
    int series = 0;
    int index = 0;

    friend bool operator==(const PointRef&, const PointRef&) = default;
};

// Points drawn as markers, unconnected, in the order added; a point's index is its place
// in that order. The setters say whether anything changed.
class PointSeries {
public:
    bool clear();
    void add(const ChartPoint& point);
    // All points at once, as a search hands over its result.
    bool setPoints(std::vector<ChartPoint> points);

    int count() const { return static_cast<int>(m_points.size()); }
    std::span<const ChartPoint> points() const { return m_points; }
    // Out-of-range indices give nothing.
    const ChartPoint* point(int index) const;

    const QColor& colour() const { return m_colour; }
    bool setColour(const QColor& colour);
    // Across, px.
    double markerSize() const { return m_markerSize; }
    bool setMarkerSize(double px);
    bool visible() const { return m_visible; }
    bool setVisible(bool visible);

private:
    std::vector<ChartPoint> m_points;
    QColor m_colour{Qt::black};
    double m_markerSize = 7.0;
    bool m_visible = true;
};

} // namespace chart
