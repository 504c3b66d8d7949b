// SPDX-License-Identifier: MIT

#include "buildsheet/laminations.hpp"

#include "buildsheet/rounding.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace buildsheet {
namespace {

// EI laminations of the waste-free cut, EI 30 to EI 240: the sizes of the makers' EI
// lamination tables and of the independent lists of standard EI laminations, EI 102, 108, 114
// and 126 among them, as real parts use them.
constexpr std::array<int, 23> eiWidths{10, 14, 16, 18, 20, 22, 25, 26, 28, 32, 34, 35,
                                       36, 38, 40, 42, 45, 50, 56, 60, 64, 70, 80};

// UI laminations: UI 30 to UI 240.
constexpr std::array<int, 14> uiWidths{10, 13, 16, 20, 25, 30, 34, 38, 40, 44, 50, 60, 70, 80};

} // namespace

std::span<const int> laminationWidths(Construction construction) {
    if (construction == Construction::shell) {
        return eiWidths;
    }
    return uiWidths;
}

int seriesWidthFor(Construction construction, int requested) {
    const std::span<const int> widths = laminationWidths(construction);
    const auto it = std::lower_bound(widths.begin(), widths.end(), requested);
    return it == widths.end() ? widths.back() : *it;
}

Window seriesWindow(Construction construction, long double a) {
    // EI: tongue a, window half a wide and one and a half high; UI: window as wide as a leg.
    if (construction == Construction::shell) {
        return {0.5L * a, 1.5L * a};
    }
    return {a, 3.0L * a};
}

long double stackHeight(long double Sfe, long double a) {
    // At least one lamination's worth, also for a record whose Sfe is not computed yet.
    return std::max(1.0L, ceilNear(Sfe * 100.0L / (a * stackingFactor)));
}

StackRange stackRange(int a) {
    return {(a + 1) / 2, 2 * a};
}

int seriesStack(int a, int requested) {
    if (requested <= 0) {
        return 0;
    }
    const StackRange range = stackRange(a);
    return std::clamp(requested, range.minimum, range.maximum);
}

std::string laminationName(Construction construction, int a) {
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), 3 * a).ptr;
    return std::string(laminationKind(construction)) + ' ' + std::string(digits.data(), end);
}

std::string_view laminationKind(Construction construction) {
    return construction == Construction::shell ? "EI" : "UI";
}

} // namespace buildsheet
