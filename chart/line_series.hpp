// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPen>
#include <QString>
#include <span>
#include <vector>

namespace chart {

// A polyline's points, kept in ascending x order with a label and a colour each, and the
// pen it is drawn in. The setters say whether anything changed.
class LineSeries {
public:
    // Removes every point and its label.
    bool clear();
    // The colour is kept with the point but the line is drawn in the series pen only.
    void addXY(double x, double y, const QString& label, const QColor& colour);

    int count() const { return static_cast<int>(m_x.size()); }
    // Out-of-range indices give NaN, an empty label or an invalid colour.
    double xValue(int index) const;
    double yValue(int index) const;
    QString label(int index) const;
    QColor colour(int index) const;

    bool setPen(const QPen& pen);
    const QPen& pen() const { return m_pen; }
    bool setVisible(bool visible);
    bool visible() const { return m_visible; }

    std::span<const double> xs() const { return m_x; }
    std::span<const double> ys() const { return m_y; }
    std::span<const QString> labels() const { return m_labels; }

private:
    bool validIndex(int index) const { return index >= 0 && index < count(); }

    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<QString> m_labels;
    std::vector<QColor> m_colours;
    QPen m_pen{Qt::black, 1.0};
    bool m_visible = true;
};

} // namespace chart
