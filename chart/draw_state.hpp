// SPDX-License-Identifier: MIT

#pragma once

#include "chart/axis_range.hpp"
#include "chart/point_series.hpp"

#include <QColor>
#include <QPen>
#include <QString>
#include <optional>
#include <vector>

namespace chart {

// What a paint of the chart depends on, apart from the widget's size, palette and font
// (Qt repaints on those by itself). Two equal states give the same picture, so a rebuild
// that brings back the same state needs no repaint.
struct SeriesDrawState {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<QString> labels;
    QPen pen;
    bool visible = true;
};

// Tooltips are not drawn; the rest of each point is.
struct PointsDrawState {
    std::vector<ChartPoint> points;
    QColor colour;
    double markerSize = 0.0;
    bool visible = true;
};

struct DrawState {
    std::vector<SeriesDrawState> series;
    std::vector<PointsDrawState> pointSeries;
    std::optional<PointRef> selection;
    bool view3D = true;
    int maxPointsPerPage = 0;
    AxisRange bottom;
    AxisRange left;
    QString title;
    QColor titleColor;
    QString bottomTitle;
    QString leftTitle;
};

// Doubles are compared bit for bit: a NaN point must not make every check a change.
bool samePicture(const DrawState& a, const DrawState& b);

} // namespace chart
