// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"

#include <array>
#include <string_view>

// The keys of [build-sheet] and the words of its choices, once for the reader and the writer
// (the keys of [design] are document/design_inputs.hpp's designFields).
namespace designFileKeys {

// The groups of a design file, in the file's order, and the keys outside the tables.
inline constexpr std::string_view programGroup = "MAVEK";
inline constexpr std::string_view designGroup = "design";
inline constexpr std::string_view sheetGroup = "build-sheet";
inline constexpr std::string_view optimiserGroup = "optimiser";
inline constexpr std::string_view formatKey = "format";
// [design]: the construction and the power factor's sign are words; cos holds its magnitude.
inline constexpr std::string_view constructionKey = "construction";
inline constexpr std::string_view loadKey = "load";
inline constexpr std::string_view cosKey = "cos";
// [build-sheet]: the choices of words and the lamination, which follow the grade.
inline constexpr std::string_view gradeKey = "grade";
inline constexpr std::string_view coreKey = "core";
inline constexpr std::string_view laminationKey = "lamination";
inline constexpr std::string_view stackKey = "stack";
inline constexpr std::string_view steelKey = "steel";
inline constexpr std::string_view bobbinKey = "bobbin";

// In the order of buildsheet::CoreChoice and of buildsheet::Steel.
inline constexpr std::array<std::string_view, 3> coreWords{"automatic", "series", "custom"};
inline constexpr std::array<std::string_view, 3> steelWords{"M400-50A", "M530-50A", "M800-50A"};
// In the order of buildsheet::Bobbin; a file without the key has one chamber.
inline constexpr std::array<std::string_view, 2> bobbinWords{"single", "split"};

// The first format, still written for every design that needs none of the newer keys, and
// the one that holds a chosen stack, a two-chamber bobbin or the optimiser's limits, which an
// older MAVEK would silently ignore (it refuses a newer format instead).
inline constexpr int firstFormat = 1;
inline constexpr int newerKeysFormat = 2;
// The format of a design with further windings, a centre tap or a name for winding 2.
inline constexpr int windingsFormat = 3;

// [winding-2] holds winding 2's tap and name; [winding-3] … [winding-8] the further windings,
// numbered from 3 without a gap.
inline constexpr std::string_view windingGroupPrefix = "winding-";
inline constexpr int firstFurtherWinding = 3;
inline constexpr int lastWinding = 8;
inline constexpr std::array<std::string_view, 2> tapWords{"no", "yes"};

// The lamination written when no series core was chosen: UI 90, the default design's own.
inline constexpr int placeholderLamination = 90;
// Series laminations are named after 3a; every one lies in this range.
inline constexpr int laminationMinimum = 30;
inline constexpr int laminationMaximum = 240;

// A number of [build-sheet], in tenths where decimals is 1.
struct SheetNumber {
    std::string_view key;
    int minimum;
    int maximum;
    int decimals;
    std::string_view unit;
    int& (*field)(buildsheet::SheetChoices&);
};

// In the file's order; the lamination (a name number, not a size) comes between grade and a.
// clang-format off
inline constexpr std::array<SheetNumber, 5> sheetNumbers{{
    {gradeKey, 1, 2, 0, "", [](buildsheet::SheetChoices& s) -> int& { return s.grade; }},
    {"a",  buildsheet::customMinimum10, buildsheet::customMaximum10, 1, "mm",
     [](buildsheet::SheetChoices& s) -> int& { return s.custom.a10; }},
    {"b",  buildsheet::customMinimum10, buildsheet::customMaximum10, 1, "mm",
     [](buildsheet::SheetChoices& s) -> int& { return s.custom.b10; }},
    {"c",  buildsheet::customMinimum10, buildsheet::customMaximum10, 1, "mm",
     [](buildsheet::SheetChoices& s) -> int& { return s.custom.c10; }},
    {"hw", buildsheet::customMinimum10, buildsheet::customMaximum10, 1, "mm",
     [](buildsheet::SheetChoices& s) -> int& { return s.custom.hw10; }},
}};
// clang-format on

} // namespace designFileKeys
