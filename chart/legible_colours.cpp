// SPDX-License-Identifier: MIT

#include "chart/legible_colours.hpp"

#include "chart/contrast.hpp"

namespace chart {

namespace {

constexpr double kTextContrast = 4.5;
constexpr double kGraphicContrast = 3.0;

} // namespace

QColor legibleTitleColour(const QColor& wanted, const QColor& background) {
    return colourWithContrast(wanted, background, kTextContrast, ContrastShift::LightenOrDarken);
}

QColor legibleLineColour(const QColor& wanted, const QColor& background) {
    // Only ever lightened, so light faces keep the lines exactly as given, though lime
    // reaches only about 1.2 : 1 on the default face.
    return colourWithContrast(wanted, background, kGraphicContrast, ContrastShift::LightenOnly);
}

QColor legibleGridColour(const QColor& background) {
    // The grey already has about 3 : 1 on the light default face and on #353535; only faces
    // near mid grey move it. A dotted hairline needs that much to be seen at all.
    return colourWithContrast(QColor(128, 128, 128), background, kGraphicContrast,
                              ContrastShift::LightenOrDarken);
}

} // namespace chart
