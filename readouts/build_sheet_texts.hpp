// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "readouts/readout_row.hpp"
#include "readouts/translation_mark.hpp"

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

// Every word the sheet's lines and warnings are made of besides symbols, numbers and SI units,
// in the program's own language; the window hands in a translated copy.
struct SheetWords {
    std::string title = QT_TRANSLATE_NOOP("SheetWords", "Podklady na navinutie");
    std::array<std::string, sheetGroupCount> groups{
        QT_TRANSLATE_NOOP("SheetWords", "Vodiče: lakovaný medený drôt"),
        QT_TRANSLATE_NOOP("SheetWords", "Jadro: plechy a zväzok"),
        QT_TRANSLATE_NOOP("SheetWords", "Vinutie na kostre cievky"),
        QT_TRANSLATE_NOOP("SheetWords", "Odpory, straty a oteplenie"),
    };
    std::string turnsUnit = QT_TRANSLATE_NOOP("SheetWords", "z");        // turns
    std::string coreSymbol = QT_TRANSLATE_NOOP("SheetWords", "jadro");   // the lamination's name
    std::string fillSymbol = QT_TRANSLATE_NOOP("SheetWords", "plnenie"); // share of the window
    std::string customCore = QT_TRANSLATE_NOOP("SheetWords", "vlastné"); // the user's own core
    std::string notWound = "–"; // a value that needs a coil which cannot be wound
    std::string doesNotFit =
        QT_TRANSLATE_NOOP("SheetWords", "Vinutie sa do okna nezmestí (viac ako 90 % šírky okna).");
    std::string wireTooWide =
        QT_TRANSLATE_NOOP("SheetWords", "Závit je širší ako výška okna: vinutie sa nedá navinúť.");
    std::string saturates =
        QT_TRANSLATE_NOOP("SheetWords", "Bfe je nad 1,6 T: plech sa presycuje.");
    std::string currentDensity =
        QT_TRANSLATE_NOOP("SheetWords", "Prúdová hustota je nad 4,5 A/mm2: vinutie sa prehrieva.");
    std::string hot =
        QT_TRANSLATE_NOOP("SheetWords", "Oteplenie je nad 60 K (izolácia triedy A, 105 °C).");
    std::string frequency =
        QT_TRANSLATE_NOOP("SheetWords", "Frekvencia je nad 60 Hz: straty v železe sú len odhad.");
    std::string strands =
        QT_TRANSLATE_NOOP("SheetWords", "Drôt nad 5 mm: vinie sa viac paralelných vodičov.");

    // Every translatable word above, for translating them all in one pass.
    std::array<std::string*, 16> texts() {
        return {&title,          &groups[0],  &groups[1],  &groups[2],  &groups[3],   &turnsUnit,
                &coreSymbol,     &fillSymbol, &customCore, &doesNotFit, &wireTooWide, &saturates,
                &currentDensity, &hot,        &frequency,  &strands};
    }
};

struct SheetLine {
    SheetGroup group;
    std::string text;   // symbol + " = " + value
    std::string symbol; // "d1", or the words' own ("jadro", "plnenie")
    std::string value;  // the number (or name, or dash) with its unit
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

// The sheet as a report's section: its title, a row per line, then a row per warning.
std::vector<ReadoutRow> buildSheetRows(const buildsheet::BuildSheet& sheet, const SheetWords& words,
                                       std::string_view sep);

// The text with each comma between two digits (a decimal one, "1,6 T") made `sep`; other
// commas are the words' own.
std::string withDecimalSeparator(std::string_view text, std::string_view sep);

// The lamination's name: "EI 75", "UI 90", or the word for a custom core.
std::string laminationName(const buildsheet::Core& core, const SheetWords& words);

} // namespace readouts
