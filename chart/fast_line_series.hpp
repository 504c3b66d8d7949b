// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPen>
#include <QString>
#include <span>
#include <vector>

class TChart;

// A polyline through points kept in ascending x order. Owned by its TChart; every change
// tells the chart, which then decides whether the picture needs redrawing.
class TFastLineSeries {
public:
    TFastLineSeries(const TFastLineSeries&) = delete;
    TFastLineSeries& operator=(const TFastLineSeries&) = delete;
    ~TFastLineSeries() = default;

    // Removes every point and its label; the chart's axes and zoom stay as they are.
    void Clear();
    // The colour is kept with the point but the line is drawn in the series pen only.
    void AddXY(double x, double y, const QString& label, const QColor& colour);

    int Count() const { return static_cast<int>(m_x.size()); }
    // Out-of-range indices give NaN, an empty label or an invalid colour.
    double XValue(int index) const;
    double YValue(int index) const;
    QString Label(int index) const;
    QColor Color(int index) const;

    void SetPen(const QPen& pen);
    QPen Pen() const { return m_pen; }
    void SetVisible(bool visible);
    bool Visible() const { return m_visible; }

    // Whole columns for the chart's scaling and painting.
    std::span<const double> xs() const { return m_x; }
    std::span<const double> ys() const { return m_y; }
    std::span<const QString> labels() const { return m_labels; }

private:
    friend class TChart;
    explicit TFastLineSeries(TChart& owner);

    bool validIndex(int index) const { return index >= 0 && index < Count(); }

    TChart& m_owner;
    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<QString> m_labels;
    std::vector<QColor> m_colours;
    QPen m_pen{Qt::black, 1.0};
    bool m_visible = true;
};
