// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QLocale;

namespace chart {

// "#,##0.###": thousands grouped, at most three decimals, trailing zeros dropped. Empty for
// a value that is not finite.
QString formatAxisNumber(double value, const QString& groupSeparator,
                         const QString& decimalSeparator);

// The same with the locale's own separators.
QString formatAxisNumber(double value, const QLocale& locale);

} // namespace chart
