// SPDX-License-Identifier: MIT

#include "chart/chart_layout.hpp"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace chart {

namespace {

constexpr double kPadding = 4.0; // px, inside the 1 px border

struct Candidate {
    double x = 0.0;
    QString text;
    double width = 0.0;
};

std::vector<Tick> ticksOf(const AxisTicker* ticker, AxisRange range, double lengthPx,
                          const LabelSpacing& spacing) {
    return ticker != nullptr ? ticker->ticks(range, lengthPx, spacing) : std::vector<Tick>{};
}

std::vector<Candidate> withWidths(const std::vector<Tick>& ticks, const QFontMetricsF& metrics) {
    std::vector<Candidate> labels;
    labels.reserve(ticks.size());
    for (const Tick& t : ticks) {
        labels.push_back({t.value, t.text, metrics.horizontalAdvance(t.text)});
    }
    return labels;
}

// Left to right, a label that would touch the one drawn before it is left out.
std::vector<AxisLabel> placeBottomLabels(const std::vector<Candidate>& candidates,
                                         const ChartMapping& mapping, const QRect& target) {
    std::vector<AxisLabel> placed;
    double lastRight = -std::numeric_limits<double>::infinity();
    for (const Candidate& c : candidates) {
        const double centre = mapping.bottomMap().transform(c.x);
        const double left = centre - c.width / 2.0;
        const double right = centre + c.width / 2.0;
        if (left < lastRight + kLabelGap || left < target.left() ||
            right > target.left() + target.width()) {
            continue;
        }
        placed.push_back({centre, c.text, c.width});
        lastRight = right;
    }
    return placed;
}

QRect boxFrom(double left, double top, double right, double bottom) {
    const int l = static_cast<int>(std::lround(left));
    const int t = static_cast<int>(std::lround(top));
    return {l, t, std::max(0, static_cast<int>(std::lround(right)) - l),
            std::max(0, static_cast<int>(std::lround(bottom)) - t)};
}

} // namespace

ChartFrame layoutChart(const FrameInputs& in, const QFontMetricsF& metrics) {
    ChartFrame frame;
    frame.target = in.target;
    const double lineHeight = metrics.height();
    const double inset = 1.0 + kPadding;
    const QRectF inner = QRectF(in.target).adjusted(inset, inset, -inset, -inset);

    double top = inner.top();
    if (in.hasTitle) {
        frame.titleRect = QRectF(inner.left(), top, inner.width(), lineHeight);
        top += lineHeight + kLabelGap;
    }
    // The top left-axis label is centred on its tick and needs half a line above the box.
    top += lineHeight / 2.0;

    double bottom = inner.bottom();
    if (in.hasBottomTitle) {
        frame.bottomTitleRect =
            QRectF(inner.left(), bottom - lineHeight, inner.width(), lineHeight);
        bottom -= lineHeight + kLabelGap;
    }
    bottom -= lineHeight + kTickLength + 1.0;

    double left = inner.left();
    if (in.hasLeftTitle) {
        frame.leftTitleRect = QRectF(inner.left(), top, lineHeight, std::max(0.0, bottom - top));
        left += lineHeight + kLabelGap;
    }

    // Tick steps and label widths depend on the plot size, which depends on the label
    // widths; a first layout over the whole width settles the ticks, the final one only
    // moves the edges.
    const ChartMapping draft(boxFrom(left, top, inner.right(), bottom), in.bottom, in.left,
                             in.view3D, in.seriesCount);

    // Left labels stack one line apart whatever they say; bottom ones need their width.
    const std::vector<Tick> leftTicks = ticksOf(in.leftTicker, in.left, draft.plotRect().height(),
                                                {lineHeight + kLabelGap, nullptr});
    double widestLeft = 0.0;
    for (const Tick& tick : leftTicks) {
        AxisLabel label{0.0, tick.text, metrics.horizontalAdvance(tick.text)};
        widestLeft = std::max(widestLeft, label.width);
        frame.leftLabels.push_back(std::move(label));
    }
    left += widestLeft + kLabelGap + kTickLength;

    const std::vector<Candidate> candidates = withWidths(
        ticksOf(in.bottomTicker, in.bottom, draft.plotRect().width(), {2.0 * kLabelGap, &metrics}),
        metrics);
    double widestBottom = 0.0;
    for (const Candidate& c : candidates) {
        widestBottom = std::max(widestBottom, c.width);
    }
    // The last label is centred on the right edge; the depth of the box gives it some room.
    const double right = inner.right() - std::max(0.0, widestBottom / 2.0 - draft.backOffset().x());

    frame.mapping = ChartMapping(boxFrom(left, top, right, bottom), in.bottom, in.left, in.view3D,
                                 in.seriesCount);
    for (std::size_t i = 0; i < leftTicks.size(); ++i) {
        frame.leftLabels[i].pixel = frame.mapping.leftMap().transform(leftTicks[i].value);
    }
    frame.bottomLabels = placeBottomLabels(candidates, frame.mapping, in.target);
    return frame;
}

} // namespace chart
