// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPen>
#include <QString>
#include <span>

class TChart;

namespace chart {
class LineSeries;
}

// A polyline through points kept in ascending x order. Owned by its TChart, whose model
// holds the points; every change tells the chart, which then decides whether the picture
// needs redrawing.
class TFastLineSeries {
public:
    TFastLineSeries(const TFastLineSeries&) = delete;
    TFastLineSeries& operator=(const TFastLineSeries&) = delete;
    ~TFastLineSeries() = default;

    // Removes every point and its label; the chart's axes and zoom stay as they are.
    void Clear();
    // The colour is kept with the point but the line is drawn in the series pen only.
    void AddXY(double x, double y, const QString& label, const QColor& colour);

    int Count() const;
    // Out-of-range indices give NaN, an empty label or an invalid colour.
    double XValue(int index) const;
    double YValue(int index) const;
    QString Label(int index) const;
    QColor Color(int index) const;

    void SetPen(const QPen& pen);
    QPen Pen() const;
    void SetVisible(bool visible);
    bool Visible() const;

    // Whole columns, valid until the series next changes.
    std::span<const double> xs() const;
    std::span<const double> ys() const;
    std::span<const QString> labels() const;

private:
    friend class TChart;
    TFastLineSeries(TChart& owner, int index) : m_owner(owner), m_index(index) {}

    const chart::LineSeries& points() const;
    chart::LineSeries& points();
    void changed(bool whether);

    TChart& m_owner;
    int m_index; // in the owner's model
};
