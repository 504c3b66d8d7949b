// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"

#include <span>
#include <string>
#include <string_view>

namespace buildsheet {

// Stacking factor of insulated laminations: the share of the stack that is steel.
inline constexpr long double stackingFactor = 0.95L;

// The widths a (mm) of the series laminations of a construction, ascending; the lamination
// is named after its width 3a.
std::span<const int> laminationWidths(Construction construction);

// A series lamination's name as makers stamp it: "EI 96" for the shell type's width 32 mm,
// "UI 90" for the core type's 30 mm.
std::string laminationName(Construction construction, int a);
// The kind alone: "EI" for the shell type's series, "UI" for the core type's.
std::string_view laminationKind(Construction construction);

// The series width for a requested one: the nearest not smaller, else the largest.
int seriesWidthFor(Construction construction, int requested);

// Window of a series lamination, in mm.
struct Window {
    long double c;  // width
    long double hw; // height
};
Window seriesWindow(Construction construction, long double a);

// Stack height b (mm), whole millimetres, that gives the cross-section Sfe (cm²) with width a.
long double stackHeight(long double Sfe, long double a);

// The stacks (whole mm) a series lamination of width a (mm) may be given: from ⌈a/2⌉ to 2a.
struct StackRange {
    int minimum;
    int maximum;
};
StackRange stackRange(int a);

// A chosen stack for width a brought into its range; 0 or less (none chosen) gives 0.
int seriesStack(int a, int requested);

} // namespace buildsheet
