// SPDX-License-Identifier: MIT

#include "chart/axis_ticker.hpp"

#include "chart/axis_ticks.hpp"
#include "chart/number_format.hpp"

#include <QFontMetricsF>
#include <algorithm>
#include <cstddef>

namespace chart {

double LabelSpacing::forLabel(const QString& text) const {
    return widths != nullptr ? widths->horizontalAdvance(text) + gap : gap;
}

QString NumberTicker::label(double value) const {
    return formatAxisNumber(value, m_group, m_decimal);
}

std::vector<Tick> NumberTicker::ticks(AxisRange range, double lengthPx,
                                      const LabelSpacing& spacing) const {
    // The ends have the longest labels the range can produce, near enough.
    const double minSpacing =
        spacing.widths != nullptr
            ? std::max(spacing.forLabel(label(range.lower)), spacing.forLabel(label(range.upper)))
            : spacing.gap;
    std::vector<Tick> result;
    for (const double v : axisTicks(range, lengthPx, minSpacing)) {
        result.push_back({v, label(v)});
    }
    return result;
}

bool TextTicker::hasText() const {
    return std::ranges::any_of(m_texts, [](const QString& t) { return !t.isEmpty(); });
}

std::vector<Tick> TextTicker::ticks(AxisRange range, double, const LabelSpacing&) const {
    std::vector<Tick> result;
    const std::size_t n = std::min(m_positions.size(), m_texts.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (range.contains(m_positions[i]) && !m_texts[i].isEmpty()) {
            result.push_back({m_positions[i], m_texts[i]});
        }
    }
    return result;
}

} // namespace chart
