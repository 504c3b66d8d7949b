// SPDX-License-Identifier: MIT

#include "chart/fast_line_series.hpp"

#include "chart/line_series.hpp"
#include "chart/tchart.hpp"

const chart::LineSeries& TFastLineSeries::points() const {
    return m_owner.m_model.lineSeries(m_index);
}

chart::LineSeries& TFastLineSeries::points() {
    return m_owner.m_model.lineSeries(m_index);
}

void TFastLineSeries::changed(bool whether) {
    if (whether) {
        m_owner.scheduleCheck();
    }
}

void TFastLineSeries::Clear() {
    changed(points().clear());
}

void TFastLineSeries::AddXY(double x, double y, const QString& label, const QColor& colour) {
    points().addXY(x, y, label, colour);
    changed(true);
}

int TFastLineSeries::Count() const {
    return points().count();
}

double TFastLineSeries::XValue(int index) const {
    return points().xValue(index);
}

double TFastLineSeries::YValue(int index) const {
    return points().yValue(index);
}

QString TFastLineSeries::Label(int index) const {
    return points().label(index);
}

QColor TFastLineSeries::Color(int index) const {
    return points().colour(index);
}

void TFastLineSeries::SetPen(const QPen& pen) {
    changed(points().setPen(pen));
}

QPen TFastLineSeries::Pen() const {
    return points().pen();
}

void TFastLineSeries::SetVisible(bool visible) {
    changed(points().setVisible(visible));
}

bool TFastLineSeries::Visible() const {
    return points().visible();
}

std::span<const double> TFastLineSeries::xs() const {
    return points().xs();
}

std::span<const double> TFastLineSeries::ys() const {
    return points().ys();
}

std::span<const QString> TFastLineSeries::labels() const {
    return points().labels();
}
