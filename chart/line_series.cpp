// SPDX-License-Identifier: MIT

#include "chart/line_series.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace chart {

bool LineSeries::clear() {
    if (m_x.empty()) {
        return false;
    }
    m_x.clear();
    m_y.clear();
    m_labels.clear();
    m_colours.clear();
    return true;
}

void LineSeries::addXY(double x, double y, const QString& label, const QColor& colour) {
    // Callers add in order, so this is nearly always an append; an x below the last one
    // goes after any equal x already there.
    const auto position =
        m_x.empty() || !(x < m_x.back()) ? m_x.end() : std::upper_bound(m_x.begin(), m_x.end(), x);
    const auto offset = position - m_x.begin();
    m_x.insert(position, x);
    m_y.insert(m_y.begin() + offset, y);
    m_labels.insert(m_labels.begin() + offset, label);
    m_colours.insert(m_colours.begin() + offset, colour);
}

double LineSeries::xValue(int index) const {
    return validIndex(index) ? m_x[static_cast<std::size_t>(index)]
                             : std::numeric_limits<double>::quiet_NaN();
}

double LineSeries::yValue(int index) const {
    return validIndex(index) ? m_y[static_cast<std::size_t>(index)]
                             : std::numeric_limits<double>::quiet_NaN();
}

QString LineSeries::label(int index) const {
    return validIndex(index) ? m_labels[static_cast<std::size_t>(index)] : QString();
}

QColor LineSeries::colour(int index) const {
    return validIndex(index) ? m_colours[static_cast<std::size_t>(index)] : QColor();
}

bool LineSeries::setPen(const QPen& pen) {
    if (m_pen == pen) {
        return false;
    }
    m_pen = pen;
    return true;
}

bool LineSeries::setVisible(bool visible) {
    if (m_visible == visible) {
        return false;
    }
    m_visible = visible;
    return true;
}

} // namespace chart
