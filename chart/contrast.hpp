// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

namespace chart {

// Contrast between two colours as WCAG 2 measures it. Alpha is ignored throughout.

// 0 for black, 1 for white, from the linearised sRGB channels.
double relativeLuminance(const QColor& colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black against white.
double contrastRatio(const QColor& a, const QColor& b);

enum class ContrastShift {
    LightenOnly, // a colour that lightening cannot help is returned as it is
    LightenOrDarken,
};

// The colour itself when it reaches ratio against background; otherwise the first mix of it
// with white (or black), in steps of 1/255, that does. The hue stays; the alpha is kept.
// When no mix can reach the ratio, the end (white or black) that comes closest.
QColor colourWithContrast(const QColor& colour, const QColor& background, double ratio,
                          ContrastShift shift);

} // namespace chart
