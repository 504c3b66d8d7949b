// SPDX-License-Identifier: MIT

#include "chart/fast_line_series.hpp"

#include "chart/tchart.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>

TFastLineSeries::TFastLineSeries(TChart& owner) : m_owner(owner) {}

void TFastLineSeries::Clear() {
    if (m_x.empty()) {
        return;
    }
    m_x.clear();
    m_y.clear();
    m_labels.clear();
    m_colours.clear();
    m_owner.seriesChanged();
}

void TFastLineSeries::AddXY(double x, double y, const QString& label, const QColor& colour) {
    // Callers add in order, so this is nearly always an append; an x below the last one
    // goes after any equal x already there.
    const auto position =
        m_x.empty() || !(x < m_x.back()) ? m_x.end() : std::upper_bound(m_x.begin(), m_x.end(), x);
    const auto offset = position - m_x.begin();
    m_x.insert(position, x);
    m_y.insert(m_y.begin() + offset, y);
    m_labels.insert(m_labels.begin() + offset, label);
    m_colours.insert(m_colours.begin() + offset, colour);
    m_owner.seriesChanged();
}

double TFastLineSeries::XValue(int index) const {
    return validIndex(index) ? m_x[static_cast<std::size_t>(index)]
                             : std::numeric_limits<double>::quiet_NaN();
}

double TFastLineSeries::YValue(int index) const {
    return validIndex(index) ? m_y[static_cast<std::size_t>(index)]
                             : std::numeric_limits<double>::quiet_NaN();
}

QString TFastLineSeries::Label(int index) const {
    return validIndex(index) ? m_labels[static_cast<std::size_t>(index)] : QString();
}

QColor TFastLineSeries::Color(int index) const {
    return validIndex(index) ? m_colours[static_cast<std::size_t>(index)] : QColor();
}

void TFastLineSeries::SetPen(const QPen& pen) {
    m_owner.changeSetting(m_pen, pen);
}

void TFastLineSeries::SetVisible(bool visible) {
    m_owner.changeSetting(m_visible, visible);
}
