// SPDX-License-Identifier: MIT

#include "chart/chart_model.hpp"

#include "chart/auto_scale.hpp"
#include "chart/axis_ticker.hpp"
#include "chart/range_zoom.hpp"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// How much wider than automatic scaling a zoomed or panned view may be.
constexpr double kMaxWidening = 1e6;

// A view without span has no width to compare with; its values give the scale instead.
double referenceWidth(AxisRange automatic) {
    if (automatic.size() > 0.0 && std::isfinite(automatic.size())) {
        return automatic.size();
    }
    return std::max({1.0, std::abs(automatic.lower), std::abs(automatic.upper)});
}

template <class T> bool changed(T& setting, const T& value) {
    if (setting == value) {
        return false;
    }
    setting = value;
    return true;
}

} // namespace

int ChartModel::addLineSeries() {
    m_lines.emplace_back();
    return lineSeriesCount() - 1;
}

int ChartModel::addPointSeries() {
    m_points.emplace_back();
    return pointSeriesCount() - 1;
}

const ChartPoint* ChartModel::point(PointRef at) const {
    if (at.series < 0 || at.series >= pointSeriesCount()) {
        return nullptr;
    }
    return pointSeries(at.series).point(at.index);
}

bool ChartModel::setSelection(std::optional<PointRef> selection) {
    return changed(m_selection, selection);
}

bool ChartModel::setView3D(bool view3D) {
    return changed(m_view3D, view3D);
}

bool ChartModel::setMaxPointsPerPage(int points) {
    return changed(m_maxPointsPerPage, std::max(0, points));
}

bool ChartModel::setAutoMargin(double share) {
    return changed(m_autoMargin, std::max(0.0, share));
}

namespace {

AxisRange widened(AxisRange range, double share) {
    if (share <= 0.0) {
        return range; // as it was, to the bit
    }
    const double room = range.size() * share;
    return {range.lower - room, range.upper + room};
}

} // namespace

AxisRange ChartModel::automaticBottomRange() const {
    ValueExtent extent;
    for (const LineSeries& s : m_lines) {
        if (s.visible()) {
            extent.add(firstPage(s.xs(), m_maxPointsPerPage));
        }
    }
    addPoints(extent, &ChartPoint::x);
    return widened(extent.range(), m_autoMargin);
}

AxisRange ChartModel::automaticLeftRange() const {
    ValueExtent extent;
    for (const LineSeries& s : m_lines) {
        if (s.visible()) {
            extent.add(s.ys());
        }
    }
    addPoints(extent, &ChartPoint::y);
    return widened(extent.range(), m_autoMargin);
}

void ChartModel::addPoints(ValueExtent& extent, double ChartPoint::*coordinate) const {
    std::vector<double> values;
    for (const PointSeries& s : m_points) {
        if (s.visible()) {
            values.clear();
            for (const ChartPoint& p : s.points()) {
                values.push_back(p.*coordinate);
            }
            extent.add(values);
        }
    }
}

AxisRange ChartModel::bottomRange() const {
    return m_zoomed ? m_fixedBottom : automaticBottomRange();
}

AxisRange ChartModel::leftRange() const {
    return m_zoomed ? m_fixedLeft : automaticLeftRange();
}

void ChartModel::setFixedView(AxisRange bottom, AxisRange left) {
    m_zoomed = true;
    m_fixedBottom = bottom;
    m_fixedLeft = left;
}

bool ChartModel::undoZoom() {
    // Fixed ranges only ever come from zooming or panning, so the state before the first
    // zoom is always automatic scaling.
    return changed(m_zoomed, false);
}

// A mend: zooming without bounds let a few hundred clicks show axis numbers of twenty
// digits, then float noise, then labels of a hundred digits over the plot, and many small
// rubber-band zooms left the left axis with identical labels. A view is refused when it is
// not displayable (200 % and beyond would turn the axes inside out), when it widens a range
// beyond a million times automatic scaling, or when it narrows the left range so far that
// neighbouring left labels (at most three decimals) would read the same. Only moves further
// past a limit are refused: new data may put the current view past one, and the user must
// still be able to zoom back from there.
bool ChartModel::acceptsView(AxisRange bottom, AxisRange left, const QRect& target,
                             const RenderContext& context, const QPaintDevice* device) const {
    if (!isDisplayable(bottom) || !isDisplayable(left)) {
        return false;
    }
    const AxisRange bottomNow = bottomRange();
    const AxisRange leftNow = leftRange();
    const double bottomLimit = kMaxWidening * referenceWidth(automaticBottomRange());
    const double leftLimit = kMaxWidening * referenceWidth(automaticLeftRange());
    if ((bottom.size() > bottomLimit && bottom.size() > bottomNow.size()) ||
        (left.size() > leftLimit && left.size() > leftNow.size())) {
        return false;
    }
    if (left.size() >= leftNow.size()) {
        return true;
    }
    const auto labels = frame(target, context, device, bottom, left).leftLabels;
    return std::adjacent_find(labels.begin(), labels.end(), [](const auto& a, const auto& b) {
               return a.text == b.text;
           }) == labels.end();
}

bool ChartModel::setTitle(const QString& title) {
    return changed(m_title, title);
}

bool ChartModel::setTitleColour(const QColor& colour) {
    return changed(m_titleColour, colour);
}

bool ChartModel::setBottomAxisTitle(const QString& title) {
    return changed(m_bottomTitle, title);
}

bool ChartModel::setLeftAxisTitle(const QString& title) {
    return changed(m_leftTitle, title);
}

const LineSeries* ChartModel::bottomLabelSource() const {
    for (const LineSeries& s : m_lines) {
        if (s.visible() && s.count() > 0) {
            return &s;
        }
    }
    return nullptr;
}

ChartFrame ChartModel::frame(const QRect& target, const RenderContext& context,
                             const QPaintDevice* device) const {
    return frame(target, context, device, bottomRange(), leftRange());
}

ChartFrame ChartModel::frame(const QRect& target, const RenderContext& context,
                             const QPaintDevice* device, AxisRange bottom, AxisRange left) const {
    FrameInputs in;
    in.target = target;
    in.bottom = bottom;
    in.left = left;
    in.view3D = m_view3D;
    in.seriesCount = lineSeriesCount() + pointSeriesCount();
    in.hasTitle = !m_title.isEmpty();
    in.hasBottomTitle = !m_bottomTitle.isEmpty();
    in.hasLeftTitle = !m_leftTitle.isEmpty();
    const NumberTicker numbers(context.locale.groupSeparator(), context.locale.decimalPoint());
    const LineSeries* source = bottomLabelSource();
    const TextTicker texts =
        source != nullptr ? TextTicker(source->xs(), source->labels()) : TextTicker({}, {});
    // The bottom axis shows the points' own labels; numbers only when none has one.
    in.bottomTicker = texts.hasText() ? static_cast<const AxisTicker*>(&texts) : &numbers;
    in.leftTicker = &numbers;
    return layoutChart(in, QFontMetricsF(context.font, device));
}

DrawState ChartModel::drawState() const {
    DrawState state;
    state.series.reserve(m_lines.size());
    for (const LineSeries& s : m_lines) {
        state.series.push_back({{s.xs().begin(), s.xs().end()},
                                {s.ys().begin(), s.ys().end()},
                                {s.labels().begin(), s.labels().end()},
                                s.pen(),
                                s.visible()});
    }
    state.pointSeries.reserve(m_points.size());
    for (const PointSeries& s : m_points) {
        state.pointSeries.push_back(
            {{s.points().begin(), s.points().end()}, s.colour(), s.markerSize(), s.visible()});
    }
    state.selection = m_selection;
    state.view3D = m_view3D;
    state.maxPointsPerPage = m_maxPointsPerPage;
    state.bottom = bottomRange();
    state.left = leftRange();
    state.title = m_title;
    state.titleColor = m_titleColour;
    state.bottomTitle = m_bottomTitle;
    state.leftTitle = m_leftTitle;
    return state;
}

} // namespace chart
