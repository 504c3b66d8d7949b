// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// Numbers and values as design files and their messages write them, free of any locale.

QString integerText(std::int64_t value);
// A scaled integer with `decimals` digits after a point, by digits alone: (133, 2) is "1.33".
QString decimalText(std::int64_t scaled, int decimals);

// Text from a file or a file name as a message shows it: every invisible character written
// as its escape (\x1b, \u200b, \U000e0100), so a message names it and a terminal never
// receives it raw. Escapes are printable ASCII, so escaping twice changes nothing.
QString visibleText(QStringView text);
