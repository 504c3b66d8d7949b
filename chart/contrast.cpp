// SPDX-License-Identifier: MIT

#include "chart/contrast.hpp"

#include <cmath>

namespace chart {

namespace {

constexpr int kSteps = 255;

double linearChannel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int mixedChannel(int from, int to, int step) {
    return static_cast<int>(std::lround(from + (to - from) * static_cast<double>(step) / kSteps));
}

QColor mixed(const QColor& colour, const QColor& end, int step) {
    QColor result(mixedChannel(colour.red(), end.red(), step),
                  mixedChannel(colour.green(), end.green(), step),
                  mixedChannel(colour.blue(), end.blue(), step));
    result.setAlpha(colour.alpha());
    return result;
}

// Every channel moves monotonically towards the end, so once a step reaches the ratio every
// later one does too: the first such step can be found by bisection.
QColor firstMixReaching(const QColor& colour, const QColor& end, const QColor& background,
                        double ratio) {
    int failing = 0;
    int reaching = kSteps;
    while (reaching - failing > 1) {
        const int step = (failing + reaching) / 2;
        if (contrastRatio(mixed(colour, end, step), background) >= ratio) {
            reaching = step;
        } else {
            failing = step;
        }
    }
    return mixed(colour, end, reaching);
}

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.red()) + 0.7152 * linearChannel(rgb.green()) +
           0.0722 * linearChannel(rgb.blue());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

QColor colourWithContrast(const QColor& colour, const QColor& background, double ratio,
                          ContrastShift shift) {
    const QColor rgb = colour.toRgb();
    if (contrastRatio(rgb, background) >= ratio) {
        return rgb;
    }
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const bool whiteReaches = contrastRatio(white, background) >= ratio;
    if (shift == ContrastShift::LightenOnly) {
        return whiteReaches ? firstMixReaching(rgb, white, background, ratio) : rgb;
    }
    const bool blackReaches = contrastRatio(black, background) >= ratio;
    // Moving away from the background is the smaller change; when that end cannot reach the
    // ratio, only the other one can.
    const bool lighterThanBackground = relativeLuminance(rgb) >= relativeLuminance(background);
    if (whiteReaches && (lighterThanBackground || !blackReaches)) {
        return firstMixReaching(rgb, white, background, ratio);
    }
    if (blackReaches) {
        return firstMixReaching(rgb, black, background, ratio);
    }
    QColor end =
        contrastRatio(white, background) >= contrastRatio(black, background) ? white : black;
    end.setAlpha(rgb.alpha());
    return end;
}

} // namespace chart
