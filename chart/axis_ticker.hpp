// SPDX-License-Identifier: MIT

#pragma once

#include "chart/axis_range.hpp"

#include <QString>
#include <span>
#include <vector>

class QFontMetricsF;

namespace chart {

// One labelled position on an axis, in data units.
struct Tick {
    double value = 0.0;
    QString text;
};

// How far apart, px, two neighbouring ticks must lie along the axis: `gap`, plus the width
// of their labels where the labels stand side by side (widths given).
struct LabelSpacing {
    double gap = 0.0;
    const QFontMetricsF* widths = nullptr;

    double forLabel(const QString& text) const;
};

// What an axis labels and where. A ticker offers candidates in ascending order; the layout
// then leaves out those whose labels would overlap.
class AxisTicker {
public:
    AxisTicker() = default;
    AxisTicker(const AxisTicker&) = default;
    AxisTicker& operator=(const AxisTicker&) = default;
    virtual ~AxisTicker() = default;

    virtual std::vector<Tick> ticks(AxisRange range, double lengthPx,
                                    const LabelSpacing& spacing) const = 0;
};

// Numbers at multiples of a round step, in "#,##0.###", as close as their labels allow.
class NumberTicker final : public AxisTicker {
public:
    NumberTicker(QString groupSeparator, QString decimalSeparator)
        : m_group(std::move(groupSeparator)), m_decimal(std::move(decimalSeparator)) {}

    QString label(double value) const;
    std::vector<Tick> ticks(AxisRange range, double lengthPx,
                            const LabelSpacing& spacing) const override;

private:
    QString m_group;
    QString m_decimal;
};

// Fixed texts at given positions, such as the labels of a series' points; those outside the
// range and the empty ones are not offered. Reads the columns it was given, which must
// outlive it.
class TextTicker final : public AxisTicker {
public:
    TextTicker(std::span<const double> positions, std::span<const QString> texts)
        : m_positions(positions), m_texts(texts) {}

    // Whether any position has a text to show.
    bool hasText() const;
    std::vector<Tick> ticks(AxisRange range, double lengthPx,
                            const LabelSpacing& spacing) const override;

private:
    std::span<const double> m_positions;
    std::span<const QString> m_texts;
};

} // namespace chart
