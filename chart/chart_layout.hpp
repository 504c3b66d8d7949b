// SPDX-License-Identifier: MIT

#pragma once

#include "chart/axis_range.hpp"
#include "chart/axis_ticker.hpp"
#include "chart/chart_mapping.hpp"

#include <QRect>
#include <QRectF>
#include <QString>
#include <vector>

class QFontMetricsF;

namespace chart {

inline constexpr double kTickLength = 4.0; // px
inline constexpr double kLabelGap = 3.0;   // px, between a label and its neighbours

// One axis label: its position along the axis (front plane, px), its text and its width.
struct AxisLabel {
    double pixel = 0.0;
    QString text;
    double width = 0.0;
};

// Everything the paint steps read, worked out before the first pixel is drawn.
struct ChartFrame {
    QRect target;
    ChartMapping mapping;
    std::vector<AxisLabel> leftLabels;
    std::vector<AxisLabel> bottomLabels;
    QRectF titleRect;
    QRectF bottomTitleRect;
    QRectF leftTitleRect; // unrotated box; the title runs bottom to top inside it
};

struct FrameInputs {
    QRect target;
    AxisRange bottom;
    AxisRange left;
    bool view3D = true;
    int seriesCount = 0;
    bool hasTitle = false;
    bool hasBottomTitle = false;
    bool hasLeftTitle = false;
    // What each axis labels; an axis without a ticker has no labels. Both must outlive the
    // call.
    const AxisTicker* bottomTicker = nullptr;
    const AxisTicker* leftTicker = nullptr;
};

// Places title, axis labels and plot box inside the target and builds the mapping.
ChartFrame layoutChart(const FrameInputs& in, const QFontMetricsF& metrics);

} // namespace chart
