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

enum class Unit {
    none,
    mm,
    perMm2,
    tesla,
    cm,
    turns,
    percent,
    metre,
    ohm,
    kg,
    watt,
    kelvin,
    volt,
    ampere,
    voltAmpere
};

// Which lines an entry of the sheet gives.
enum class Lines {
    whole,    // one line of the whole sheet
    windings, // one for each winding, 1, 2, 3, …: the symbol's '#' is the winding's number
    further,  // one for each further winding, 3, 4, …
    rating,   // the whole rating, with further windings only
    taps,     // Nj/2 of each winding with a centre tap
};

struct Quantity {
    SheetGroup group;
    std::string_view symbol; // empty: the words' own symbol (jadro, plnenie)
    Unit unit;
    int decimals;
    Shown shown;
    Lines lines;
    long double (*value)(const BuildSheet&);
    long double (*ofWinding)(const Winding&);
    int further; // index of a further winding's words in furtherDescriptions
};

long double none(const BuildSheet&) {
    return 0.0L;
}

long double noWinding(const Winding&) {
    return 0.0L;
}

template <typename T> long double ld(T value) {
    return static_cast<long double>(value);
}

// The sheet's lines, in the order they are shown and copied.
// clang-format off
constexpr Quantity quantities[] = {
    {SheetGroup::wire, "d#", Unit::mm, 3, Shown::strands, Lines::windings, none, [](const Winding& w) { return w.wire.d; }, 0},
    {SheetGroup::wire, "d#iz", Unit::mm, 3, Shown::strands, Lines::windings, none, [](const Winding& w) { return w.wire.od; }, 1},
    {SheetGroup::wire, "J#", Unit::perMm2, 2, Shown::plain, Lines::windings, none, [](const Winding& w) { return w.wire.J; }, 2},
    {SheetGroup::core, {}, Unit::none, 0, Shown::lamination, Lines::whole, none, noWinding, -1},
    {SheetGroup::core, "a", Unit::mm, 1, Shown::plain, Lines::whole, [](const BuildSheet& s) { return s.core.a; }, noWinding, -1},
    {SheetGroup::core, "b", Unit::mm, 1, Shown::plain, Lines::whole, [](const BuildSheet& s) { return s.core.b; }, noWinding, -1},
    {SheetGroup::core, "c", Unit::mm, 1, Shown::plain, Lines::whole, [](const BuildSheet& s) { return s.core.c; }, noWinding, -1},
    {SheetGroup::core, "hw", Unit::mm, 1, Shown::plain, Lines::whole, [](const BuildSheet& s) { return s.core.hw; }, noWinding, -1},
    {SheetGroup::core, "Bfe", Unit::tesla, 2, Shown::plain, Lines::whole, [](const BuildSheet& s) { return s.core.Bfe; }, noWinding, -1},
    {SheetGroup::core, "lFe", Unit::cm, 1, Shown::plain, Lines::whole, [](const BuildSheet& s) { return s.core.lFe; }, noWinding, -1},
    {SheetGroup::winding, "U#", Unit::volt, 1, Shown::plain, Lines::further, none, [](const Winding& w) { return w.voltage; }, 9},
    {SheetGroup::winding, "I#", Unit::ampere, 2, Shown::plain, Lines::further, none, [](const Winding& w) { return w.current; }, 10},
    {SheetGroup::winding, "N#", Unit::turns, 0, Shown::plain, Lines::further, none, [](const Winding& w) { return ld(w.turns); }, 11},
    {SheetGroup::winding, "n#", Unit::turns, 0, Shown::plain, Lines::windings, none, [](const Winding& w) { return ld(w.perLayer); }, 3},
    {SheetGroup::winding, "m#", Unit::none, 0, Shown::coil, Lines::windings, none, [](const Winding& w) { return ld(w.layers); }, 4},
    {SheetGroup::winding, "w", Unit::mm, 1, Shown::coil, Lines::whole, [](const BuildSheet& s) { return s.build; }, noWinding, -1},
    {SheetGroup::winding, {}, Unit::percent, 0, Shown::coil, Lines::whole, [](const BuildSheet& s) { return s.fill; }, noWinding, -1},
    {SheetGroup::winding, "lm#", Unit::cm, 1, Shown::coil, Lines::windings, none, [](const Winding& w) { return w.meanTurn / 10.0L; }, 5},
    {SheetGroup::winding, "l#", Unit::metre, 1, Shown::coil, Lines::windings, none, [](const Winding& w) { return w.length; }, 6},
    {SheetGroup::winding, "S", Unit::voltAmpere, 1, Shown::plain, Lines::rating, [](const BuildSheet& s) { return s.S; }, noWinding, -1},
    {SheetGroup::winding, "N#/2", Unit::turns, 0, Shown::plain, Lines::taps, none, [](const Winding& w) { return ld(w.tapTurns()); }, -1},
    {SheetGroup::losses, "R#", Unit::ohm, 4, Shown::coil, Lines::windings, none, [](const Winding& w) { return w.R20; }, 7},
    {SheetGroup::losses, "R#t", Unit::ohm, 4, Shown::coil, Lines::windings, none, [](const Winding& w) { return w.R75; }, 8},
    {SheetGroup::losses, "mCu", Unit::kg, 3, Shown::coil, Lines::whole, [](const BuildSheet& s) { return s.massCu(); }, noWinding, -1},
    {SheetGroup::losses, "mFe", Unit::kg, 3, Shown::plain, Lines::whole, [](const BuildSheet& s) { return s.core.massFe; }, noWinding, -1},
    {SheetGroup::losses, "PCu", Unit::watt, 2, Shown::coil, Lines::whole, [](const BuildSheet& s) { return s.PCu; }, noWinding, -1},
    {SheetGroup::losses, "PFe", Unit::watt, 2, Shown::plain, Lines::whole, [](const BuildSheet& s) { return s.PFe; }, noWinding, -1},
    {SheetGroup::losses, "η", Unit::percent, 1, Shown::coil, Lines::whole, [](const BuildSheet& s) { return s.efficiency; }, noWinding, -1},
    {SheetGroup::losses, "ΔT", Unit::kelvin, 0, Shown::coil, Lines::whole, [](const BuildSheet& s) { return s.temperatureRise; }, noWinding, -1},
    {SheetGroup::losses, "uR", Unit::percent, 2, Shown::coil, Lines::whole, [](const BuildSheet& s) { return s.uR; }, noWinding, -1},
};
// clang-format on

constexpr std::size_t plainLines() {
    std::size_t n = 0;
    for (const Quantity& q : quantities) {
        n += q.lines == Lines::whole ? 1U : q.lines == Lines::windings ? 2U : 0U;
    }
    return n;
}
static_assert(plainLines() == sheetLineCount, "a description for every line");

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
    case Unit::volt:
        return "V";
    case Unit::ampere:
        return "A";
    case Unit::voltAmpere:
        return "VA";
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

std::string withArgument(std::string_view text, std::string_view argument) {
    // Appended piece by piece: GCC 12 at -O3 takes std::string::replace here for an
    // overlapping copy (-Wrestrict) that cannot happen.
    const std::size_t at = text.find("%1");
    if (at == std::string_view::npos) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size() + argument.size());
    out.append(text.substr(0, at));
    out.append(argument);
    out.append(text.substr(at + 2));
    return out;
}

namespace {

// One line to show: the entry, the winding it is of (1, 2, 3, …; 0 for the whole sheet) and
// its description.
struct LinePlace {
    const Quantity& quantity;
    int winding;
    std::string description;
};

std::string symbolOf(const Quantity& q, int winding, const SheetWords& words) {
    if (q.symbol.empty()) {
        return q.shown == Shown::lamination ? words.coreSymbol : words.fillSymbol;
    }
    const std::size_t at = q.symbol.find('#');
    if (at == std::string_view::npos) {
        return std::string(q.symbol);
    }
    std::string symbol(q.symbol.substr(0, at));
    symbol += formatInteger(winding);
    symbol += q.symbol.substr(at + 1);
    return symbol;
}

// Every line of a sheet with `further` further windings, the taps of `tapped` (winding
// numbers), in order.
template <typename Visit>
void forEachLine(std::size_t further, const std::vector<int>& tapped, const SheetWords& words,
                 Visit visit) {
    std::size_t plain = 0;
    const int last = 2 + static_cast<int>(further);
    for (const Quantity& q : quantities) {
        switch (q.lines) {
        case Lines::whole:
            visit(LinePlace{q, 0, words.descriptions.at(plain++)});
            break;
        case Lines::windings:
            for (int j = 1; j <= last; ++j) {
                visit(LinePlace{q, j,
                                j <= 2 ? words.descriptions.at(plain++)
                                       : withArgument(words.furtherDescriptions.at(
                                                          static_cast<std::size_t>(q.further)),
                                                      formatInteger(j))});
            }
            break;
        case Lines::further:
            for (int j = 3; j <= last; ++j) {
                visit(LinePlace{
                    q, j,
                    withArgument(words.furtherDescriptions.at(static_cast<std::size_t>(q.further)),
                                 formatInteger(j))});
            }
            break;
        case Lines::rating:
            if (further > 0) {
                visit(LinePlace{q, 0, words.wholeRating});
            }
            break;
        case Lines::taps:
            for (const int j : tapped) {
                visit(LinePlace{q, -j, {}});
            }
            break;
        }
    }
}

const Winding& windingAt(const BuildSheet& sheet, int j) {
    if (j == 1) {
        return sheet.primary;
    }
    if (j == 2) {
        return sheet.secondary;
    }
    return sheet.further.at(static_cast<std::size_t>(j - 3));
}

std::string valueText(const Quantity& q, int j, const BuildSheet& sheet, const SheetWords& words,
                      std::string_view sep) {
    if (q.shown == Shown::lamination) {
        return laminationName(sheet.core, words);
    }
    if (q.shown == Shown::coil && !sheet.wound()) {
        return words.notWound;
    }
    std::string text;
    long double value = 0.0L;
    if (j == 0) {
        value = q.value(sheet);
    } else {
        const Winding& w = windingAt(sheet, j);
        if (const int strands = w.wire.strands; q.shown == Shown::strands && strands > 1) {
            text = formatInteger(strands) + " × ";
        }
        value = q.ofWinding(w);
    }
    text += number(value, q.decimals, sep);
    if (const std::string_view unit = unitText(q.unit, words); !unit.empty()) {
        text += ' ';
        text += unit;
    }
    return text;
}

std::vector<int> tappedWindings(const BuildSheet& sheet) {
    std::vector<int> tapped;
    for (int j = 2; j <= 2 + static_cast<int>(sheet.further.size()); ++j) {
        if (windingAt(sheet, j).tap) {
            tapped.push_back(j);
        }
    }
    return tapped;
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
    lines.reserve(sheetLineCount + furtherLineCount * sheet.further.size() + 1);
    const bool further = !sheet.further.empty();
    forEachLine(sheet.further.size(), tappedWindings(sheet), words, [&](LinePlace place) {
        const Quantity& q = place.quantity;
        // A tap's line is its winding's: its words follow whether the halves are equal.
        const int j = place.winding < 0 ? -place.winding : place.winding;
        std::string description = std::move(place.description);
        if (place.winding < 0) {
            const bool odd = windingAt(sheet, j).turns % 2 != 0;
            description = withArgument(odd ? words.tapOdd : words.tapEven, formatInteger(j));
        } else if (further && q.symbol == "mCu") {
            description = words.massCuAll;
        } else if (further && q.symbol == "uR") {
            description = words.uRWhole;
        }
        std::string symbol = symbolOf(q, j, words);
        std::string value = valueText(q, j, sheet, words, sep);
        std::string text = symbol;
        text += " = ";
        text += value;
        lines.push_back({q.group, std::move(text), std::move(symbol), std::move(value),
                         std::move(description)});
    });
    return lines;
}

std::string sheetLineDescription(std::string_view symbol, const SheetWords& words) {
    std::string found;
    forEachLine(buildsheet::furtherWindingsMaximum, {}, words, [&](LinePlace place) {
        if (found.empty() && symbolOf(place.quantity, place.winding, words) == symbol) {
            found = std::move(place.description);
        }
    });
    return found;
}

std::vector<std::string> buildSheetWarnings(const BuildSheet& sheet, const SheetWords& words,
                                            std::string_view sep) {
    using buildsheet::WindingWarnings;
    const buildsheet::Warnings& w = sheet.warnings;
    std::vector<std::string> lines;
    // Each kind once for the pair, then once for each further winding that trips it.
    const auto add = [&](bool on, const std::string& text, bool WindingWarnings::*own) {
        if (on) {
            lines.push_back(withDecimalSeparator(text, sep));
        }
        if (own == nullptr) {
            return;
        }
        for (std::size_t j = 0; j < w.further.size(); ++j) {
            if (w.further[j].*own) {
                const std::string number = formatInteger(static_cast<std::int64_t>(j) + 3);
                lines.push_back(withArgument(words.windingWarning, number) +
                                withDecimalSeparator(text, sep));
            }
        }
    };
    add(w.wireTooWide, words.wireTooWide, &WindingWarnings::wireTooWide);
    add(w.doesNotFit && sheet.wound(), words.doesNotFit, nullptr);
    add(w.saturates, words.saturates, nullptr);
    add(w.currentDensity, words.currentDensity, &WindingWarnings::currentDensity);
    add(w.hot, words.hot, nullptr);
    add(w.frequency, words.frequency, nullptr);
    add(w.strands, words.strands, &WindingWarnings::strands);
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
