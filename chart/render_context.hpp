// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QLocale>
#include <QPalette>

namespace chart {

// What a paint of the chart takes from where it is shown rather than from the chart: the
// colours of its face and frame (Button, ButtonText), the font of its texts and the locale
// of its numbers. A widget passes its own; a program without widgets the application's.
struct RenderContext {
    QPalette palette;
    QFont font{QStringLiteral("Arial"), 8};
    QLocale locale;
};

} // namespace chart
