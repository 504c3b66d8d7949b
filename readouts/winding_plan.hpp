// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "readouts/build_sheet_texts.hpp"
#include "readouts/translation_mark.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The winding plan: what a person at a winding machine needs from a computed sheet, the core
// first, then each winding in the order it is wound, then what to measure once it is wound.
// The numbers it shares with the sheet's lines are the sheet's own texts.
namespace readouts {

// Every word of the plan besides symbols, numbers and SI units, in the program's own language;
// the window hands in a translated copy. "%1" stands for a leg's letter; the turns' unit is
// the sheet's.
struct PlanWords {
    std::string title = QT_TRANSLATE_NOOP("PlanWords", "Plán navíjania");
    std::string coreTitle = QT_TRANSLATE_NOOP("PlanWords", "Jadro");
    std::string lamination = QT_TRANSLATE_NOOP("PlanWords", "plech");
    std::string legWidth = QT_TRANSLATE_NOOP("PlanWords", "šírka stĺpika");
    std::string stack = QT_TRANSLATE_NOOP("PlanWords", "výška zväzku");
    std::string laminationCount = QT_TRANSLATE_NOOP("PlanWords", "plechov 0,5 mm, ⌈b·kFe / 0,5⌉");
    std::string bobbin = QT_TRANSLATE_NOOP("PlanWords", "kostra");
    std::string singleChamber = QT_TRANSLATE_NOOP("PlanWords", "jednokomorová");
    std::string twoChambers = QT_TRANSLATE_NOOP("PlanWords", "dvojkomorová");
    std::string primaryTitle = QT_TRANSLATE_NOOP("PlanWords", "1. primárne vinutie");
    std::string secondaryTitle = QT_TRANSLATE_NOOP("PlanWords", "2. sekundárne vinutie");
    std::string chamber = QT_TRANSLATE_NOOP("PlanWords", "komora kostry");
    std::string nominal = QT_TRANSLATE_NOOP("PlanWords", "drôt, menovitý priemer");
    std::string grade = QT_TRANSLATE_NOOP("PlanWords", "stupeň izolácie");
    std::string overall = QT_TRANSLATE_NOOP("PlanWords", "priemer s izoláciou");
    std::string strands = QT_TRANSLATE_NOOP("PlanWords", "paralelné vodiče");
    std::string turns = QT_TRANSLATE_NOOP("PlanWords", "závity spolu");
    std::string legTurns = QT_TRANSLATE_NOOP("PlanWords", "stĺpik %1: závity");
    std::string legLayers = QT_TRANSLATE_NOOP("PlanWords", "stĺpik %1: vrstvy");
    std::string legCut = QT_TRANSLATE_NOOP("PlanWords", "stĺpik %1: drôt 1,05·ℓ + 0,3 m");
    std::string layers = QT_TRANSLATE_NOOP("PlanWords", "vrstvy");
    std::string cut = QT_TRANSLATE_NOOP("PlanWords", "drôt 1,05·ℓ + 0,3 m");
    std::string lastLayer = QT_TRANSLATE_NOOP("PlanWords", "posledná");
    std::string seriesAiding =
        QT_TRANSLATE_NOOP("PlanWords", "Obe cievky sa zapoja do série súhlasne.");
    std::string betweenLayers = QT_TRANSLATE_NOOP("PlanWords", "izolácia medzi vrstvami");
    std::string toSecondary = QT_TRANSLATE_NOOP("PlanWords", "izolácia k sekundáru");
    std::string ownChamber = QT_TRANSLATE_NOOP("PlanWords", "žiadna: sekundár má svoju komoru");
    std::string outerWrap = QT_TRANSLATE_NOOP("PlanWords", "izolácia navrch");
    std::string outerWrapBoth = QT_TRANSLATE_NOOP("PlanWords", "izolácia navrch cez obe komory");
    std::string measureTitle = QT_TRANSLATE_NOOP("PlanWords", "Zmerať po navinutí");
    std::string primaryResistance = QT_TRANSLATE_NOOP("PlanWords", "odpor primáru pri 20 °C");
    std::string secondaryResistance = QT_TRANSLATE_NOOP("PlanWords", "odpor sekundáru pri 20 °C");
    std::string ratio = QT_TRANSLATE_NOOP("PlanWords", "pomer závitov (napätí naprázdno)");
    // A further winding: its title ("%1" its number), its tap and name, and what insulates
    // one secondary from the next.
    std::string furtherTitle = QT_TRANSLATE_NOOP("PlanWords", "%1. vinutie");
    std::string name = QT_TRANSLATE_NOOP("PlanWords", "názov");
    std::string tap = QT_TRANSLATE_NOOP("PlanWords", "stredná odbočka po");
    std::string tapJoint =
        QT_TRANSLATE_NOOP("PlanWords", "Stredná odbočka je spoj cievok oboch stĺpikov.");
    std::string toNext = QT_TRANSLATE_NOOP("PlanWords", "izolácia k ďalšiemu vinutiu");
    std::string windingResistance = QT_TRANSLATE_NOOP("PlanWords", "odpor vinutia %1 pri 20 °C");
    std::string none = "–"; // nothing of the kind, as a single layer has no insulation between

    // Every translatable word above, for translating them all in one pass.
    std::array<std::string*, 39> texts() {
        return {&title,
                &coreTitle,
                &lamination,
                &legWidth,
                &stack,
                &laminationCount,
                &bobbin,
                &singleChamber,
                &twoChambers,
                &primaryTitle,
                &secondaryTitle,
                &chamber,
                &nominal,
                &grade,
                &overall,
                &strands,
                &turns,
                &legTurns,
                &legLayers,
                &legCut,
                &layers,
                &cut,
                &lastLayer,
                &seriesAiding,
                &betweenLayers,
                &toSecondary,
                &ownChamber,
                &outerWrap,
                &outerWrapBoth,
                &measureTitle,
                &primaryResistance,
                &secondaryResistance,
                &ratio,
                &furtherTitle,
                &name,
                &tap,
                &tapJoint,
                &toNext,
                &windingResistance};
    }
};

// Laminations are stamped of 0,5 mm steel, every steel the sheet offers.
inline constexpr long double laminationThickness = 0.5L; // mm
inline constexpr long double cutAllowance = 1.05L;       // of the coil's wire length
inline constexpr long double leadsLength = 0.3L;         // m per coil, both leads

// Laminations in the stack: ⌈b·kFe / 0,5 mm⌉, each an E or U with its I.
std::int64_t laminationCount(const buildsheet::Core& core);

// One coil of a winding: the whole winding on the shell type, one leg's part on the core type.
struct CoilPlan {
    std::int64_t turns = 0;
    std::int64_t layers = 0;
    std::int64_t perLayer = 0;  // turns in a full layer
    std::int64_t lastLayer = 0; // turns in the last layer, perLayer when it is full
    long double length = 0;     // m, the coil's turns times the mean turn
    long double cut = 0;        // m, 1,05·length + 0,3
};

// The coils of a wound winding: one on the shell type; leg A with ⌈N/2⌉ and leg B with ⌊N/2⌋
// turns on the core type. Empty when the winding cannot be wound.
std::vector<CoilPlan> coilPlans(const buildsheet::Winding& winding,
                                buildsheet::Construction construction);

// One line: what it is, the sheet's symbol where it has one, the value with its unit. A line
// with an empty value is words alone.
struct PlanLine {
    std::string caption;
    std::string symbol; // "d1", "R2", "N1/N2"; empty where there is none
    std::string value;
    friend bool operator==(const PlanLine&, const PlanLine&) = default;
};

struct PlanSection {
    std::string title;
    std::vector<PlanLine> lines;
};

struct WindingPlan {
    std::string title;
    std::string window; // "30,0 × 90,0 mm": c × hw as the sheet shows them, for the drawing
    PlanSection core;
    PlanSection primary;
    PlanSection secondary;
    std::vector<PlanSection> further; // windings 3, 4, … in the order they are wound
    PlanSection measure;
};

// The plan for a computed sheet, the enamel grade the sheet chose its wires in, the sheet's
// and the plan's words and the window's decimal separator. A line whose symbol is a sheet
// line's has that line's value.
WindingPlan windingPlan(const buildsheet::BuildSheet& sheet, int grade,
                        const SheetWords& sheetWords, const PlanWords& words, std::string_view sep);

} // namespace readouts
