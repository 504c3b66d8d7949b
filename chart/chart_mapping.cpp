#include "chart/chart_mapping.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSlotDepth = 0.02; // of the plot width, per series
constexpr double kCos45 = 0.70710678118654752;
// A tenthousand plot widths is far off screen yet small enough for QPainter's fixed point.
constexpr double kFractionLimit = 1e4;

double fraction(double value, AxisRange range) {
    const double size = range.size();
    if (!(size > 0.0) || !std::isfinite(size)) {
        return 0.5;
    }
    return (value - range.lower) / size;
}

} // namespace

ChartMapping::ChartMapping(const QRect& box, AxisRange bottom, AxisRange left, bool view3D,
                           int seriesCount)
    : m_bottom(bottom), m_left(left), m_view3D(view3D), m_seriesCount(std::max(0, seriesCount)) {
    if (view3D) {
        // The depth is a share of the front width, which is the box width less the depth:
        // solved directly rather than iterated.
        const double slotCount = std::max(1, m_seriesCount);
        const double frontWidth = box.width() / (1.0 + slotCount * kSlotDepth * kCos45);
        m_slotShift = kSlotDepth * frontWidth * kCos45;
        m_backShift = std::max(0, static_cast<int>(std::lround(slotCount * m_slotShift)));
    }
    m_plot = QRect(box.left(), box.top() + m_backShift, std::max(0, box.width() - m_backShift),
                   std::max(0, box.height() - m_backShift));
}

QPoint ChartMapping::seriesOffset(int seriesIndex) const {
    if (!m_view3D) {
        return {};
    }
    // Slot 0 is the front one and holds the last series; lines run through the slot middle.
    const int slot = std::clamp(m_seriesCount - 1 - seriesIndex, 0, std::max(0, m_seriesCount - 1));
    const int shift = static_cast<int>(std::lround((slot + 0.5) * m_slotShift));
    return {shift, -shift};
}

double ChartMapping::xFraction(double x) const {
    return fraction(x, m_bottom);
}

double ChartMapping::yFraction(double y) const {
    return fraction(y, m_left);
}

double ChartMapping::xToPixel(double x) const {
    return m_plot.left() + xFraction(x) * m_plot.width();
}

double ChartMapping::yToPixel(double y) const {
    return m_plot.top() + m_plot.height() - yFraction(y) * m_plot.height();
}

QPointF ChartMapping::toPixel(double x, double y, int seriesIndex) const {
    return QPointF(xToPixel(x), yToPixel(y)) + QPointF(seriesOffset(seriesIndex));
}

std::optional<QPointF> ChartMapping::toDrawable(double x, double y, int seriesIndex) const {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return std::nullopt;
    }
    const double fx = xFraction(x);
    const double fy = yFraction(y);
    if (std::isnan(fx) || std::isnan(fy)) {
        return std::nullopt;
    }
    const double cx = std::clamp(fx, -kFractionLimit, kFractionLimit);
    const double cy = std::clamp(fy, -kFractionLimit, kFractionLimit);
    const QPoint offset = seriesOffset(seriesIndex);
    return QPointF(m_plot.left() + cx * m_plot.width() + offset.x(),
                   m_plot.top() + m_plot.height() - cy * m_plot.height() + offset.y());
}

double ChartMapping::pixelToX(double px) const {
    if (m_plot.width() <= 0) {
        return m_bottom.lower;
    }
    return m_bottom.lower + (px - m_plot.left()) / m_plot.width() * m_bottom.size();
}

double ChartMapping::pixelToY(double py) const {
    if (m_plot.height() <= 0) {
        return m_left.lower;
    }
    return m_left.lower + (m_plot.top() + m_plot.height() - py) / m_plot.height() * m_left.size();
}
