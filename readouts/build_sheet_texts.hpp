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
inline constexpr std::size_t sheetLineCount = 34; // of a design without further windings
// The lines each further winding adds: dj, djiz, Jj, nj, mj, lmj, lj, Rj, Rjt, Uj, Ij, Nj.
inline constexpr std::size_t furtherLineCount = 12;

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

    // What each line means, in the lines' order (see buildSheetLines): words for a student at
    // the winding machine, without the symbol, so that a legend can set it before them.
    std::array<std::string, sheetLineCount> descriptions{
        QT_TRANSLATE_NOOP("SheetWords",
                          "menovitý priemer drôtu primárneho vinutia: holá meď, jeden vodič"),
        QT_TRANSLATE_NOOP("SheetWords",
                          "menovitý priemer drôtu sekundárneho vinutia: holá meď, jeden vodič"),
        QT_TRANSLATE_NOOP("SheetWords", "najväčší vonkajší priemer drôtu primárneho vinutia s "
                                        "izoláciou (lakom); s ním sa kladú závity"),
        QT_TRANSLATE_NOOP("SheetWords", "najväčší vonkajší priemer drôtu sekundárneho vinutia s "
                                        "izoláciou (lakom); s ním sa kladú závity"),
        QT_TRANSLATE_NOOP("SheetWords",
                          "prúdová hustota v drôte primárneho vinutia pri menovitom prúde"),
        QT_TRANSLATE_NOOP("SheetWords",
                          "prúdová hustota v drôte sekundárneho vinutia pri menovitom prúde"),
        QT_TRANSLATE_NOOP("SheetWords", "plechy jadra: EI pre plášťové, UI pre jadrové "
                                        "vyhotovenie, s celkovou šírkou plechu 3a v mm"),
        QT_TRANSLATE_NOOP(
            "SheetWords",
            "šírka stĺpika, na ktorom je cievka (pri plášťovom vyhotovení stredného)"),
        QT_TRANSLATE_NOOP("SheetWords", "výška zväzku plechov"),
        QT_TRANSLATE_NOOP("SheetWords", "šírka okna jadra, do ktorého sa vkladá cievka"),
        QT_TRANSLATE_NOOP("SheetWords",
                          "výška okna jadra; na nej ležia závity jednej vrstvy vedľa seba"),
        QT_TRANSLATE_NOOP("SheetWords", "magnetická indukcia v železe zvoleného jadra (prierez a × "
                                        "b bez izolácie medzi plechmi)"),
        QT_TRANSLATE_NOOP("SheetWords", "stredná dĺžka magnetického obvodu zvoleného jadra"),
        QT_TRANSLATE_NOOP("SheetWords", "závity primárneho vinutia v jednej vrstve"),
        QT_TRANSLATE_NOOP("SheetWords", "závity sekundárneho vinutia v jednej vrstve"),
        QT_TRANSLATE_NOOP(
            "SheetWords",
            "počet vrstiev primárneho vinutia (pri jadrovom vyhotovení na jednom stĺpiku)"),
        QT_TRANSLATE_NOOP(
            "SheetWords",
            "počet vrstiev sekundárneho vinutia (pri jadrovom vyhotovení na jednom stĺpiku)"),
        QT_TRANSLATE_NOOP("SheetWords",
                          "hrúbka celej cievky na stĺpiku: stena kostry, vinutia a izolácia"),
        QT_TRANSLATE_NOOP("SheetWords", "diel šírky okna, ktorý zaberá vinutie (pri jadrovom "
                                        "vyhotovení cievky oboch stĺpikov); zmestí sa do 90 %"),
        QT_TRANSLATE_NOOP("SheetWords", "stredná dĺžka jedného závitu primárneho vinutia"),
        QT_TRANSLATE_NOOP("SheetWords", "stredná dĺžka jedného závitu sekundárneho vinutia"),
        QT_TRANSLATE_NOOP("SheetWords",
                          "dĺžka drôtu celého primárneho vinutia, bez prídavku na vývody"),
        QT_TRANSLATE_NOOP("SheetWords",
                          "dĺžka drôtu celého sekundárneho vinutia, bez prídavku na vývody"),
        QT_TRANSLATE_NOOP("SheetWords",
                          "odpor primárneho vinutia pri 20 °C; ten ukáže ohmmeter po navinutí"),
        QT_TRANSLATE_NOOP("SheetWords",
                          "odpor sekundárneho vinutia pri 20 °C; ten ukáže ohmmeter po navinutí"),
        QT_TRANSLATE_NOOP("SheetWords", "odpor primárneho vinutia pri prevádzkovej teplote 75 °C"),
        QT_TRANSLATE_NOOP("SheetWords",
                          "odpor sekundárneho vinutia pri prevádzkovej teplote 75 °C"),
        QT_TRANSLATE_NOOP("SheetWords", "hmotnosť medi oboch vinutí"),
        QT_TRANSLATE_NOOP("SheetWords", "hmotnosť plechov jadra"),
        QT_TRANSLATE_NOOP("SheetWords", "straty vo vinutiach (v medi) pri menovitom prúde a 75 °C"),
        QT_TRANSLATE_NOOP(
            "SheetWords",
            "straty v železe jadra pri indukcii Bfe a frekvencii f pre zvolený plech"),
        QT_TRANSLATE_NOOP("SheetWords", "účinnosť pri menovitom zaťažení"),
        QT_TRANSLATE_NOOP("SheetWords",
                          "stredné oteplenie nad teplotu okolitého vzduchu pri menovitom zaťažení"),
        QT_TRANSLATE_NOOP("SheetWords", "činná zložka napätia nakrátko z odporu vinutí, PCu / Sn"),
    };

    // What a further winding's lines mean, "%1" its number: dj, djiz, Jj, nj, mj, lmj, lj, Rj,
    // Rjt, Uj, Ij, Nj.
    std::array<std::string, furtherLineCount> furtherDescriptions{
        QT_TRANSLATE_NOOP("SheetWords", "menovitý priemer drôtu vinutia %1: holá meď, jeden vodič"),
        QT_TRANSLATE_NOOP("SheetWords", "najväčší vonkajší priemer drôtu vinutia %1 s izoláciou "
                                        "(lakom); s ním sa kladú závity"),
        QT_TRANSLATE_NOOP("SheetWords", "prúdová hustota v drôte vinutia %1 pri menovitom prúde"),
        QT_TRANSLATE_NOOP("SheetWords", "závity vinutia %1 v jednej vrstve"),
        QT_TRANSLATE_NOOP("SheetWords",
                          "počet vrstiev vinutia %1 (pri jadrovom vyhotovení na jednom stĺpiku)"),
        QT_TRANSLATE_NOOP("SheetWords", "stredná dĺžka jedného závitu vinutia %1"),
        QT_TRANSLATE_NOOP("SheetWords", "dĺžka drôtu celého vinutia %1, bez prídavku na vývody"),
        QT_TRANSLATE_NOOP("SheetWords",
                          "odpor vinutia %1 pri 20 °C; ten ukáže ohmmeter po navinutí"),
        QT_TRANSLATE_NOOP("SheetWords", "odpor vinutia %1 pri prevádzkovej teplote 75 °C"),
        QT_TRANSLATE_NOOP("SheetWords", "napätie vinutia %1 naprázdno, pri odbočke celého vinutia"),
        QT_TRANSLATE_NOOP("SheetWords", "menovitý prúd vinutia %1, na ktorý je zvolený drôt"),
        QT_TRANSLATE_NOOP("SheetWords", "závity vinutia %1 spolu, z napätia a závitov na volt"),
    };
    std::string wholeRating = QT_TRANSLATE_NOOP(
        "SheetWords", "celkový výkon: Sn vinutia 2 a Uj · Ij ďalších vinutí; naň je navinutý "
                      "primár a z neho sú η a uR");
    std::string tapEven = QT_TRANSLATE_NOOP(
        "SheetWords", "závity vinutia %1 od začiatku po strednú odbočku, polovica vinutia");
    std::string tapOdd =
        QT_TRANSLATE_NOOP("SheetWords", "závity vinutia %1 od začiatku po strednú odbočku; pri "
                                        "nepárnom počte sa polovice líšia o jeden závit");
    // The copper lines of a design with further windings, which sum all of them.
    std::string massCuAll = QT_TRANSLATE_NOOP("SheetWords", "hmotnosť medi všetkých vinutí");
    std::string uRWhole = QT_TRANSLATE_NOOP(
        "SheetWords", "činná zložka napätia nakrátko z odporu všetkých vinutí, PCu / S");
    // Before a warning a further winding trips: "vinutie 3: …".
    std::string windingWarning = QT_TRANSLATE_NOOP("SheetWords", "vinutie %1: ");

    // Every translatable word above, for translating them all in one pass.
    std::vector<std::string*> texts() {
        std::vector<std::string*> all{
            &title,          &groups[0],  &groups[1],  &groups[2],     &groups[3],   &turnsUnit,
            &coreSymbol,     &fillSymbol, &customCore, &doesNotFit,    &wireTooWide, &saturates,
            &currentDensity, &hot,        &frequency,  &strands,       &wholeRating, &tapEven,
            &tapOdd,         &massCuAll,  &uRWhole,    &windingWarning};
        for (std::string& description : descriptions) {
            all.push_back(&description);
        }
        for (std::string& description : furtherDescriptions) {
            all.push_back(&description);
        }
        return all;
    }
};

struct SheetLine {
    SheetGroup group;
    std::string text;        // symbol + " = " + value
    std::string symbol;      // "d1", or the words' own ("jadro", "plnenie")
    std::string value;       // the number (or name, or dash) with its unit
    std::string description; // what the line means, from the words (its tooltip, its legend)
};

// One line per quantity, in the sheet's order: d1, d2, d1iz, d2iz, J1, J2; jadro, a, b, c, hw,
// Bfe, lFe; n1, n2, m1, m2, w, plnenie, lm1, lm2, l1, l2; R1, R2, R1t, R2t, mCu, mFe, PCu,
// PFe, η, ΔT, uR. A further winding j adds its line after winding j − 1's in each of the
// groups (d1, d2, d3, …, d1iz, d2iz, d3iz, …); its Uj, Ij and Nj open the winding group (U3,
// U4, …, I3, …, N3, …), and the whole rating S and the taps' Nj/2 close it.
std::vector<SheetLine> buildSheetLines(const buildsheet::BuildSheet& sheet, const SheetWords& words,
                                       std::string_view sep);

// What the line of `symbol` means, in the words' language: "n1" gives "závity primárneho
// vinutia v jednej vrstve", "n3" "závity vinutia 3 v jednej vrstve". The lamination's and the
// fill's symbols are the words' own (coreSymbol, fillSymbol, translated as they are). Empty
// for a symbol the sheet lacks and for the taps' lines, whose words depend on the turns.
std::string sheetLineDescription(std::string_view symbol, const SheetWords& words);

// `text` with its "%1" made `argument`: a winding's number, a leg's letter.
std::string withArgument(std::string_view text, std::string_view argument);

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
