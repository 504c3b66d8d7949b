// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The lines of the build sheet: "symbol = value unit", grouped, in the window's decimal
// separator. Pure functions over a computed sheet; the words come from the caller, so the
// window can hand in translated ones and this folder stays free of any toolkit.
namespace readouts {

enum class SheetGroup { wire, core, winding, losses };
inline constexpr std::size_t sheetGroupCount = 4;

// Every word the sheet's lines and warnings are made of besides symbols, numbers and SI units.
struct SheetWords {
    std::string title = "Podklady na navinutie";
    std::array<std::string, sheetGroupCount> groups{
        "Vodiče: lakovaný medený drôt",
        "Jadro: plechy a zväzok",
        "Vinutie na kostre cievky",
        "Odpory, straty a oteplenie",
    };
    std::string turnsUnit = "z";        // turns
    std::string coreSymbol = "jadro";   // the lamination's name
    std::string fillSymbol = "plnenie"; // share of the window the coil takes
    std::string customCore = "vlastné"; // a core of the user's own dimensions
    std::string notWound = "–";         // a value that needs a coil which cannot be wound
    std::string doesNotFit = "Vinutie sa do okna nezmestí (viac ako 90 % šírky okna).";
    std::string wireTooWide = "Závit je širší ako výška okna: vinutie sa nedá navinúť.";
    std::string saturates = "Bfe je nad 1,6 T: plech sa presycuje.";
    std::string currentDensity = "Prúdová hustota je nad 4,5 A/mm2: vinutie sa prehrieva.";
    std::string hot = "Oteplenie je nad 60 K (izolácia triedy A, 105 °C).";
    std::string frequency = "Frekvencia je nad 60 Hz: straty v železe sú len odhad.";
    std::string strands = "Drôt nad 5 mm: vinie sa viac paralelných vodičov.";
};

struct SheetLine {
    SheetGroup group;
    std::string text;
};

// One line per quantity, in the sheet's order: d1, d2, d1iz, d2iz, J1, J2; jadro, a, b, c, hw,
// Bfe, lFe; n1, n2, m1, m2, w, plnenie, lm1, lm2, l1, l2; R1, R2, R1t, R2t, mCu, mFe, PCu,
// PFe, η, ΔT, uR.
std::vector<SheetLine> buildSheetLines(const buildsheet::BuildSheet& sheet, const SheetWords& words,
                                       std::string_view sep);

// The warnings that apply, one short line each, in a fixed order; the decimal commas of their
// numbers become `sep`.
std::vector<std::string> buildSheetWarnings(const buildsheet::BuildSheet& sheet,
                                            const SheetWords& words, std::string_view sep);

// The lamination's name: "EI 75", "UI 90", or the word for a custom core.
std::string laminationName(const buildsheet::Core& core, const SheetWords& words);

} // namespace readouts
