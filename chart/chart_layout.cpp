#include "chart/chart_layout.hpp"

#include "chart/axis_ticks.hpp"
#include "chart/number_format.hpp"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

constexpr double kPadding = 4.0; // px, inside the 1 px border

struct Candidate {
    double x = 0.0;
    QString text;
    double width = 0.0;
};

bool hasText(std::span<const QString> texts) {
    return std::ranges::any_of(texts, [](const QString& t) { return !t.isEmpty(); });
}

std::vector<Candidate> withWidths(std::vector<Candidate> labels, const QFontMetricsF& metrics) {
    for (Candidate& c : labels) {
        c.width = metrics.horizontalAdvance(c.text);
    }
    return labels;
}

// Labels of the points on display; the axis itself decides later which of them fit.
std::vector<Candidate> textCandidates(const FrameInputs& in, const QFontMetricsF& metrics) {
    std::vector<Candidate> labels;
    const std::size_t n = std::min(in.labelX.size(), in.labelText.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (in.bottom.contains(in.labelX[i]) && !in.labelText[i].isEmpty()) {
            labels.push_back({in.labelX[i], in.labelText[i], 0.0});
        }
    }
    return withWidths(std::move(labels), metrics);
}

std::vector<Candidate> numberCandidates(const FrameInputs& in, const QFontMetricsF& metrics,
                                        double lengthPx) {
    const auto format = [&](double v) {
        return formatAxisNumber(v, in.groupSeparator, in.decimalSeparator);
    };
    const double widest = std::max(metrics.horizontalAdvance(format(in.bottom.lower)),
                                   metrics.horizontalAdvance(format(in.bottom.upper)));
    std::vector<Candidate> labels;
    for (const double v : axisTicks(in.bottom, lengthPx, widest + 2.0 * kLabelGap)) {
        labels.push_back({v, format(v), 0.0});
    }
    return withWidths(std::move(labels), metrics);
}

// Left to right, a label that would touch the one drawn before it is left out.
std::vector<AxisLabel> placeBottomLabels(const std::vector<Candidate>& candidates,
                                         const ChartMapping& mapping, const QRect& target) {
    std::vector<AxisLabel> placed;
    double lastRight = -std::numeric_limits<double>::infinity();
    for (const Candidate& c : candidates) {
        const double centre = mapping.xToPixel(c.x);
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

    const std::vector<double> leftTicks =
        axisTicks(in.left, draft.plotRect().height(), lineHeight + kLabelGap);
    double widestLeft = 0.0;
    for (const double v : leftTicks) {
        AxisLabel label{0.0, formatAxisNumber(v, in.groupSeparator, in.decimalSeparator), 0.0};
        label.width = metrics.horizontalAdvance(label.text);
        widestLeft = std::max(widestLeft, label.width);
        frame.leftLabels.push_back(std::move(label));
    }
    left += widestLeft + kLabelGap + kTickLength;

    const std::vector<Candidate> candidates =
        hasText(in.labelText) ? textCandidates(in, metrics)
                              : numberCandidates(in, metrics, draft.plotRect().width());
    double widestBottom = 0.0;
    for (const Candidate& c : candidates) {
        widestBottom = std::max(widestBottom, c.width);
    }
    // The last label is centred on the right edge; the depth of the box gives it some room.
    const double right = inner.right() - std::max(0.0, widestBottom / 2.0 - draft.backOffset().x());

    frame.mapping = ChartMapping(boxFrom(left, top, right, bottom), in.bottom, in.left, in.view3D,
                                 in.seriesCount);
    for (std::size_t i = 0; i < leftTicks.size(); ++i) {
        frame.leftLabels[i].pixel = frame.mapping.yToPixel(leftTicks[i]);
    }
    frame.bottomLabels = placeBottomLabels(candidates, frame.mapping, in.target);
    return frame;
}
