// SPDX-License-Identifier: MIT

#include "readouts/build_sheet_texts.hpp"

#include "buildsheet/laminations.hpp"
#include "readouts/number_format.hpp"

#include <cctype>

namespace readouts {
namespace {

using buildsheet::BuildSheet;
using buildsheet::Winding;

enum class Shown {
    plain,      // the number and its unit
    strands,    // "2 × 4,000 mm" when the wire is wound of parallel strands
    lamination, // a name, not a number
    coil,       // needs a coil that can be wound; a dash otherwise
};

enum class Unit { none, mm, perMm2, tesla, cm, turns, percent, metre, ohm, kg, watt, kelvin };

struct Quantity {
    SheetGroup group;
    std::string_view symbol; // empty: the words' own symbol (jadro, plnenie)
    Unit unit;
    int decimals;
    Shown shown;
    long double (*value)(const BuildSheet&);
};

// The sheet's lines, in the order they are shown and copied.
// clang-format off
constexpr Quantity quantities[] = {
    {SheetGroup::wire, "d1", Unit::mm, 3, Shown::strands, [](const BuildSheet& s) { return s.primary.wire.d; }},
    {SheetGroup::wire, "d2", Unit::mm, 3, Shown::strands, [](const BuildSheet& s) { return s.secondary.wire.d; }},
    {SheetGroup::wire, "d1iz", Unit::mm, 3, Shown::strands, [](const BuildSheet& s) { return s.primary.wire.od; }},
    {SheetGroup::wire, "d2iz", Unit::mm, 3, Shown::strands, [](const BuildSheet& s) { return s.secondary.wire.od; }},
    {SheetGroup::wire, "J1", Unit::perMm2, 2, Shown::plain, [](const BuildSheet& s) { return s.primary.wire.J; }},
    {SheetGroup::wire, "J2", Unit::perMm2, 2, Shown::plain, [](const BuildSheet& s) { return s.secondary.wire.J; }},
    {SheetGroup::core, {}, Unit::none, 0, Shown::lamination, [](const BuildSheet&) { return 0.0L; }},
    {SheetGroup::core, "a", Unit::mm, 1, Shown::plain, [](const BuildSheet& s) { return s.core.a; }},
    {SheetGroup::core, "b", Unit::mm, 1, Shown::plain, [](const BuildSheet& s) { return s.core.b; }},
    {SheetGroup::core, "c", Unit::mm, 1, Shown::plain, [](const BuildSheet& s) { return s.core.c; }},
    {SheetGroup::core, "hw", Unit::mm, 1, Shown::plain, [](const BuildSheet& s) { return s.core.hw; }},
    {SheetGroup::core, "Bfe", Unit::tesla, 2, Shown::plain, [](const BuildSheet& s) { return s.core.Bfe; }},
    {SheetGroup::core, "lFe", Unit::cm, 1, Shown::plain, [](const BuildSheet& s) { return s.core.lFe; }},
    {SheetGroup::winding, "n1", Unit::turns, 0, Shown::plain, [](const BuildSheet& s) { return static_cast<long double>(s.primary.perLayer); }},
    {SheetGroup::winding, "n2", Unit::turns, 0, Shown::plain, [](const BuildSheet& s) { return static_cast<long double>(s.secondary.perLayer); }},
    {SheetGroup::winding, "m1", Unit::none, 0, Shown::coil, [](const BuildSheet& s) { return static_cast<long double>(s.primary.layers); }},
    {SheetGroup::winding, "m2", Unit::none, 0, Shown::coil, [](const BuildSheet& s) { return static_cast<long double>(s.secondary.layers); }},
    {SheetGroup::winding, "w", Unit::mm, 1, Shown::coil, [](const BuildSheet& s) { return s.build; }},
    {SheetGroup::winding, {}, Unit::percent, 0, Shown::coil, [](const BuildSheet& s) { return s.fill; }},
    {SheetGroup::winding, "lm1", Unit::cm, 1, Shown::coil, [](const BuildSheet& s) { return s.primary.meanTurn / 10.0L; }},
    {SheetGroup::winding, "lm2", Unit::cm, 1, Shown::coil, [](const BuildSheet& s) { return s.secondary.meanTurn / 10.0L; }},
    {SheetGroup::winding, "l1", Unit::metre, 1, Shown::coil, [](const BuildSheet& s) { return s.primary.length; }},
    {SheetGroup::winding, "l2", Unit::metre, 1, Shown::coil, [](const BuildSheet& s) { return s.secondary.length; }},
    {SheetGroup::losses, "R1", Unit::ohm, 4, Shown::coil, [](const BuildSheet& s) { return s.primary.R20; }},
    {SheetGroup::losses, "R2", Unit::ohm, 4, Shown::coil, [](const BuildSheet& s) { return s.secondary.R20; }},
    {SheetGroup::losses, "R1t", Unit::ohm, 4, Shown::coil, [](const BuildSheet& s) { return s.primary.R75; }},
    {SheetGroup::losses, "R2t", Unit::ohm, 4, Shown::coil, [](const BuildSheet& s) { return s.secondary.R75; }},
    {SheetGroup::losses, "mCu", Unit::kg, 3, Shown::coil, [](const BuildSheet& s) { return s.primary.massCu + s.secondary.massCu; }},
    {SheetGroup::losses, "mFe", Unit::kg, 3, Shown::plain, [](const BuildSheet& s) { return s.core.massFe; }},
    {SheetGroup::losses, "PCu", Unit::watt, 2, Shown::coil, [](const BuildSheet& s) { return s.PCu; }},
    {SheetGroup::losses, "PFe", Unit::watt, 2, Shown::plain, [](const BuildSheet& s) { return s.PFe; }},
    {SheetGroup::losses, "η", Unit::percent, 1, Shown::coil, [](const BuildSheet& s) { return s.efficiency; }},
    {SheetGroup::losses, "ΔT", Unit::kelvin, 0, Shown::coil, [](const BuildSheet& s) { return s.temperatureRise; }},
    {SheetGroup::losses, "uR", Unit::percent, 2, Shown::coil, [](const BuildSheet& s) { return s.uR; }},
};
// clang-format on
static_assert(std::size(quantities) == sheetLineCount, "a description for every line");

std::string_view unitText(Unit unit, const SheetWords& words) {
    switch (unit) {
    case Unit::none:
        return {};
    case Unit::mm:
        return "mm";
    case Unit::perMm2:
        return "A/mm2";
    case Unit::tesla:
        return "T";
    case Unit::cm:
        return "cm";
    case Unit::turns:
        return words.turnsUnit;
    case Unit::percent:
        return "%";
    case Unit::metre:
        return "m";
    case Unit::ohm:
        return "Ω";
    case Unit::kg:
        return "kg";
    case Unit::watt:
        return "W";
    case Unit::kelvin:
        return "K";
    }
    return {};
}

// The readouts' fixed format without their padding to three characters.
std::string number(long double value, int decimals, std::string_view sep) {
    std::string text = formatFixed(value, decimals, sep);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

} // namespace

std::string withDecimalSeparator(std::string_view text, std::string_view sep) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool decimal = text[i] == ',' && i > 0 && i + 1 < text.size() &&
                             std::isdigit(static_cast<unsigned char>(text[i - 1])) != 0 &&
                             std::isdigit(static_cast<unsigned char>(text[i + 1])) != 0;
        if (decimal) {
            out += sep;
        } else {
            out += text[i];
        }
    }
    return out;
}

namespace {

const Winding& windingOf(const BuildSheet& sheet, std::string_view symbol) {
    return symbol[1] == '1' ? sheet.primary : sheet.secondary;
}

std::string valueText(const Quantity& q, const BuildSheet& sheet, const SheetWords& words,
                      std::string_view sep) {
    if (q.shown == Shown::lamination) {
        return laminationName(sheet.core, words);
    }
    if (q.shown == Shown::coil && !sheet.wound()) {
        return words.notWound;
    }
    std::string text;
    if (q.shown == Shown::strands) {
        if (const int strands = windingOf(sheet, q.symbol).wire.strands; strands > 1) {
            text = formatInteger(strands) + " × ";
        }
    }
    text += number(q.value(sheet), q.decimals, sep);
    if (const std::string_view unit = unitText(q.unit, words); !unit.empty()) {
        text += ' ';
        text += unit;
    }
    return text;
}

std::string_view symbolText(const Quantity& q, const SheetWords& words) {
    if (!q.symbol.empty()) {
        return q.symbol;
    }
    return q.shown == Shown::lamination ? words.coreSymbol : words.fillSymbol;
}

} // namespace

std::string laminationName(const buildsheet::Core& core, const SheetWords& words) {
    if (core.custom) {
        return words.customCore;
    }
    return buildsheet::laminationName(core.construction, core.seriesWidth);
}

std::vector<SheetLine> buildSheetLines(const BuildSheet& sheet, const SheetWords& words,
                                       std::string_view sep) {
    std::vector<SheetLine> lines;
    lines.reserve(std::size(quantities));
    for (std::size_t i = 0; i < std::size(quantities); ++i) {
        const Quantity& q = quantities[i];
        std::string symbol(symbolText(q, words));
        std::string value = valueText(q, sheet, words, sep);
        std::string text = symbol;
        text += " = ";
        text += value;
        lines.push_back({q.group, std::move(text), std::move(symbol), std::move(value),
                         words.descriptions.at(i)});
    }
    return lines;
}

std::string sheetLineDescription(std::string_view symbol, const SheetWords& words) {
    for (std::size_t i = 0; i < std::size(quantities); ++i) {
        if (symbolText(quantities[i], words) == symbol) {
            return words.descriptions.at(i);
        }
    }
    return {};
}

std::vector<std::string> buildSheetWarnings(const BuildSheet& sheet, const SheetWords& words,
                                            std::string_view sep) {
    const buildsheet::Warnings& w = sheet.warnings;
    std::vector<std::string> lines;
    for (const auto& [on, text] :
         {std::pair{w.wireTooWide, &words.wireTooWide},
          std::pair{w.doesNotFit && !w.wireTooWide, &words.doesNotFit},
          std::pair{w.saturates, &words.saturates},
          std::pair{w.currentDensity, &words.currentDensity}, std::pair{w.hot, &words.hot},
          std::pair{w.frequency, &words.frequency}, std::pair{w.strands, &words.strands}}) {
        if (on) {
            lines.push_back(withDecimalSeparator(*text, sep));
        }
    }
    return lines;
}

std::vector<ReadoutRow> buildSheetRows(const BuildSheet& sheet, const SheetWords& words,
                                       std::string_view sep) {
    std::vector<ReadoutRow> rows{wordsRow(words.title)};
    for (SheetLine& line : buildSheetLines(sheet, words, sep)) {
        rows.push_back({{}, std::move(line.symbol), std::move(line.value), {}});
    }
    for (std::string& warning : buildSheetWarnings(sheet, words, sep)) {
        rows.push_back(wordsRow(std::move(warning)));
    }
    return rows;
}

} // namespace readouts
