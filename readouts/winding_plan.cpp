// SPDX-License-Identifier: MIT

#include "readouts/winding_plan.hpp"

#include "buildsheet/bobbin.hpp"
#include "buildsheet/laminations.hpp"
#include "buildsheet/rounding.hpp"
#include "readouts/number_format.hpp"

#include <algorithm>

namespace readouts {
namespace {

using buildsheet::BuildSheet;
using buildsheet::Construction;
using buildsheet::Winding;

// The fixed format without its padding, as the sheet's lines show numbers.
std::string number(long double value, int decimals, std::string_view sep) {
    std::string text = formatFixed(value, decimals, sep);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string millimetres(long double value, std::string_view sep) {
    return formatGeneral(value, sep) + " mm";
}

// The values of the sheet's lines by symbol, so the plan repeats them as the sheet shows them.
class SheetValues {
public:
    SheetValues(const BuildSheet& sheet, const SheetWords& words, std::string_view sep)
        : lines_(buildSheetLines(sheet, words, sep)) {}
    const std::string& operator[](std::string_view symbol) const {
        const auto it = std::find_if(lines_.begin(), lines_.end(),
                                     [&](const SheetLine& line) { return line.symbol == symbol; });
        return it->value;
    }
    PlanLine line(std::string caption, std::string symbol) const {
        std::string value = (*this)[symbol];
        return {std::move(caption), std::move(symbol), std::move(value)};
    }

private:
    std::vector<SheetLine> lines_;
};

struct PlanText {
    const BuildSheet& sheet;
    const SheetWords& sheetWords;
    const PlanWords& words;
    std::string_view sep;
    SheetValues values;

    std::string turns(std::int64_t count) const {
        return formatInteger(count) + " " + sheetWords.turnsUnit;
    }

    // "5 × 115 z, posledná 24 z"
    std::string layers(const CoilPlan& coil) const {
        if (coil.layers == 0) {
            return words.none;
        }
        return formatInteger(coil.layers) + " × " + turns(coil.perLayer) + ", " + words.lastLayer +
               " " + turns(coil.lastLayer);
    }

    PlanSection core() const {
        const bool shell = sheet.core.construction == Construction::shell;
        const std::string count = formatInteger(laminationCount(sheet.core));
        const std::string pieces = count + (shell ? " × E + " : " × U + ") + count + " × I";
        return {words.coreTitle,
                {{words.lamination, {}, values[sheetWords.coreSymbol]},
                 values.line(words.legWidth, "a"),
                 values.line(words.stack, "b"),
                 {words.laminationCount, {}, pieces},
                 {words.bobbin,
                  {},
                  sheet.bobbin == buildsheet::Bobbin::split ? words.twoChambers
                                                            : words.singleChamber}}};
    }

    std::string title(int index) const {
        if (index == 1) {
            return words.primaryTitle;
        }
        return index == 2 ? words.secondaryTitle
                          : withArgument(words.furtherTitle, formatInteger(index));
    }

    PlanSection winding(const Winding& w, int index, int grade) const {
        const std::string digit = formatInteger(index);
        const bool split = sheet.bobbin == buildsheet::Bobbin::split;
        const int last = 2 + static_cast<int>(sheet.further.size());
        PlanSection section{title(index), {}};
        std::vector<PlanLine>& lines = section.lines;
        if (!w.name.empty()) {
            lines.push_back({words.name, {}, w.name});
        }
        if (split) {
            // The primary has a chamber of its own, the secondaries share the other.
            lines.push_back({words.chamber, {}, index == 1 ? "1" : "2"});
        }
        lines.push_back(values.line(words.nominal, "d" + digit));
        lines.push_back({words.grade, {}, formatInteger(grade)});
        lines.push_back(values.line(words.overall, "d" + digit + "iz"));
        lines.push_back({words.strands, {}, formatInteger(w.wire.strands)});
        lines.push_back({words.turns, "N" + digit, turns(w.turns)});
        const std::vector<CoilPlan> coils = coilPlans(w, sheet.core.construction);
        const bool twoLegs = coils.size() == 2;
        for (std::size_t i = 0; i < coils.size(); ++i) {
            const std::string_view leg = i == 0 ? "A" : "B";
            const CoilPlan& coil = coils[i];
            if (twoLegs) {
                lines.push_back({withArgument(words.legTurns, leg), {}, turns(coil.turns)});
            }
            lines.push_back(
                {twoLegs ? withArgument(words.legLayers, leg) : words.layers, {}, layers(coil)});
            lines.push_back({twoLegs ? withArgument(words.legCut, leg) : words.cut,
                             {},
                             number(coil.cut, 1, sep) + " m"});
        }
        if (coils.empty()) {
            lines.push_back({words.layers, {}, words.none});
        }
        if (twoLegs) {
            lines.push_back({words.seriesAiding, {}, {}});
        }
        if (w.tap) {
            lines.push_back({words.tap, "N" + digit + "/2", turns(w.tapTurns())});
            if (twoLegs) {
                lines.push_back({words.tapJoint, {}, {}});
            }
        }
        const bool layered = !coils.empty() && coils.front().layers > 1;
        lines.push_back({words.betweenLayers,
                         {},
                         layered ? millimetres(buildsheet::layerInsulation, sep) : words.none});
        if (index == 1) {
            lines.push_back(
                {words.toSecondary,
                 {},
                 split ? words.ownChamber : millimetres(buildsheet::windingInsulation, sep)});
        } else if (index < last) {
            lines.push_back({words.toNext, {}, millimetres(buildsheet::windingInsulation, sep)});
        } else {
            lines.push_back({split ? words.outerWrapBoth : words.outerWrap,
                             {},
                             millimetres(buildsheet::outerWrap, sep)});
        }
        return section;
    }

    PlanLine ratio(const Winding& w, int index) const {
        const long double ratio = static_cast<long double>(sheet.primary.turns) /
                                  static_cast<long double>(std::max<std::int64_t>(w.turns, 1));
        return {words.ratio, "N1/N" + formatInteger(index),
                formatInteger(sheet.primary.turns) + " / " + formatInteger(w.turns) + " = " +
                    number(ratio, 3, sep)};
    }

    PlanSection measure() const {
        PlanSection section{words.measureTitle,
                            {values.line(words.primaryResistance, "R1"),
                             values.line(words.secondaryResistance, "R2")}};
        for (std::size_t j = 0; j < sheet.further.size(); ++j) {
            const std::string digit = formatInteger(static_cast<std::int64_t>(j) + 3);
            section.lines.push_back(
                values.line(withArgument(words.windingResistance, digit), "R" + digit));
        }
        section.lines.push_back(ratio(sheet.secondary, 2));
        for (std::size_t j = 0; j < sheet.further.size(); ++j) {
            section.lines.push_back(ratio(sheet.further[j], static_cast<int>(j) + 3));
        }
        return section;
    }
};

} // namespace

std::int64_t laminationCount(const buildsheet::Core& core) {
    const long double steel = core.b * buildsheet::stackingFactor;
    return static_cast<std::int64_t>(
        std::max(1.0L, buildsheet::ceilNear(steel / laminationThickness)));
}

std::vector<CoilPlan> coilPlans(const Winding& winding, Construction construction) {
    if (!winding.wound()) {
        return {};
    }
    std::vector<std::int64_t> turns{winding.turns};
    if (construction == Construction::core) {
        turns = {(winding.turns + 1) / 2, winding.turns / 2};
    }
    std::vector<CoilPlan> coils;
    for (const std::int64_t n : turns) {
        CoilPlan coil;
        coil.turns = n;
        coil.perLayer = winding.perLayer;
        coil.layers = (n + coil.perLayer - 1) / coil.perLayer;
        coil.lastLayer = coil.layers > 0 ? n - (coil.layers - 1) * coil.perLayer : 0;
        coil.length = static_cast<long double>(n) * winding.meanTurn / 1000.0L;
        coil.cut = cutAllowance * coil.length + leadsLength;
        coils.push_back(coil);
    }
    return coils;
}

WindingPlan windingPlan(const BuildSheet& sheet, int grade, const SheetWords& sheetWords,
                        const PlanWords& words, std::string_view sep) {
    const PlanText text{sheet, sheetWords, words, sep, SheetValues(sheet, sheetWords, sep)};
    const std::string window =
        number(sheet.core.c, 1, sep) + " × " + number(sheet.core.hw, 1, sep) + " mm";
    WindingPlan plan{words.title,
                     window,
                     text.core(),
                     text.winding(sheet.primary, 1, grade),
                     text.winding(sheet.secondary, 2, grade),
                     {},
                     text.measure()};
    for (std::size_t j = 0; j < sheet.further.size(); ++j) {
        plan.further.push_back(text.winding(sheet.further[j], static_cast<int>(j) + 3, grade));
    }
    // Some captions hold numbers ("1,05·ℓ + 0,3 m").
    std::vector<PlanSection*> sections{&plan.core, &plan.primary, &plan.secondary, &plan.measure};
    for (PlanSection& section : plan.further) {
        sections.push_back(&section);
    }
    for (PlanSection* section : sections) {
        for (PlanLine& line : section->lines) {
            line.caption = withDecimalSeparator(line.caption, sep);
        }
    }
    return plan;
}

} // namespace readouts
