// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"

#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/laminations.hpp"
#include "buildsheet/rounding.hpp"
#include "buildsheet/sheet_design.hpp"
#include "buildsheet/sheet_limits.hpp"
#include "calc/core_calc.hpp"

#include <algorithm>
#include <span>

namespace buildsheet {
namespace {

// The core the sheet settles on, with the coil laid in it.
struct Placement {
    Core core;
    CoreGeometry geometry;
    CoilLayout coil;
};

Placement seriesPlacement(const SheetDesign& d, int a, long double b) {
    Placement p;
    p.geometry = seriesGeometry(d.construction, a, b);
    p.core.seriesWidth = a;
    p.coil = layCoil(d, p.geometry);
    return p;
}

long double tenths(int v10) {
    return static_cast<long double>(std::clamp(v10, customMinimum10, customMaximum10)) / 10.0L;
}

Placement customPlacement(const SheetDesign& d, const CustomCore& custom) {
    Placement p;
    p.core.custom = true;
    p.geometry = {tenths(custom.a10), tenths(custom.b10), tenths(custom.c10), tenths(custom.hw10)};
    p.coil = layCoil(d, p.geometry);
    return p;
}

// The smallest series size whose stack for Sfe is at most 2a and whose coil fits; else the
// largest, marked as not fitting.
Placement searchCore(const SheetDesign& d) {
    const std::span<const int> widths = laminationWidths(d.construction);
    for (const int a : widths) {
        const long double b = stackHeight(d.Sfe, static_cast<long double>(a));
        if (!atMost(b, 2.0L * static_cast<long double>(a))) {
            continue;
        }
        Placement p = seriesPlacement(d, a, b);
        if (p.coil.fits) {
            return p;
        }
    }
    const int largest = widths.back();
    Placement p =
        seriesPlacement(d, largest, stackHeight(d.Sfe, static_cast<long double>(largest)));
    p.coil.fits = false;
    return p;
}

Placement placeCore(const SheetDesign& d, const SheetChoices& choices) {
    switch (choices.core) {
    case CoreChoice::series: {
        const int a = seriesWidthFor(d.construction, choices.seriesWidth);
        const int stack = seriesStack(a, choices.stack);
        const long double b = stack > 0 ? static_cast<long double>(stack)
                                        : stackHeight(d.Sfe, static_cast<long double>(a));
        return seriesPlacement(d, a, b);
    }
    case CoreChoice::custom:
        return customPlacement(d, choices.custom);
    case CoreChoice::automatic:
        break;
    }
    return searchCore(d);
}

Winding windingOf(const WindingDesign& design, const WindingLayout& layout,
                  const WindingCopper& copper) {
    Winding w;
    w.current = design.current;
    w.wire = design.wire;
    w.turns = design.turns;
    w.perLayer = layout.perLayer;
    w.layers = layout.layers;
    w.build = layout.build;
    w.meanTurn = copper.meanTurn;
    w.length = copper.length;
    if (layout.wound()) {
        w.R20 = resistance20(design.wire, copper.length);
    }
    w.R75 = copper.R75;
    w.massCu = copper.massCu;
    return w;
}

Core coreOf(const Placement& p, const SheetDesign& d, const IronEvaluation& iron) {
    Core core = p.core;
    core.construction = d.construction;
    core.a = p.geometry.a;
    core.b = p.geometry.b;
    core.c = p.geometry.c;
    core.hw = p.geometry.hw;
    core.Bfe = iron.Bfe;
    core.lFe = iron.lFe;
    core.massFe = iron.massFe;
    return core;
}

WindingWarnings warningsOf(const Winding& winding) {
    return {!winding.wound(), winding.wire.J > limits::currentDensity, winding.wire.strands > 1};
}

void addWarnings(BuildSheet& sheet, const SheetDesign& d) {
    Warnings& w = sheet.warnings;
    const WindingWarnings primary = warningsOf(sheet.primary);
    const WindingWarnings secondary = warningsOf(sheet.secondary);
    w.doesNotFit = !sheet.fits;
    w.wireTooWide = primary.wireTooWide || secondary.wireTooWide;
    w.saturates = sheet.core.Bfe > limits::saturation;
    w.currentDensity = primary.currentDensity || secondary.currentDensity;
    w.hot = sheet.temperatureRise > limits::temperatureRise;
    w.frequency = d.f > limits::frequency;
    w.strands = primary.strands || secondary.strands;
    for (const Winding& further : sheet.further) {
        w.further.push_back(warningsOf(further));
    }
}

// The short-circuit loss of the pair the main window models: the primary at Sn/U1 and winding
// 2 at I2, both as wound.
long double pairLoss(const BuildSheet& sheet, const calc::DesignState& s) {
    if (!sheet.wound()) {
        return 0.0L;
    }
    const long double I1 = calc::primaryCurrent(s);
    const long double I2 = sheet.secondary.current;
    return I1 * I1 * sheet.primary.R75 + I2 * I2 * sheet.secondary.R75;
}

// Where each character of UTF-8 text starts, or nothing when the text is not valid UTF-8.
bool nextCodePoint(std::string_view text, std::size_t& at, char32_t& c) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 1;
    char32_t value = lead;
    char32_t smallest = 0;
    if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        value = lead & 0x07U;
        smallest = 0x10000;
    } else if (lead >= 0xE0U) {
        length = 3;
        value = lead & 0x0FU;
        smallest = 0x800;
    } else if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
        value = lead & 0x1FU;
        smallest = 0x80;
    } else if (lead >= 0x80U) {
        return false;
    }
    if (at + static_cast<std::size_t>(length) > text.size()) {
        return false;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0U) != 0x80U) {
            return false;
        }
        value = (value << 6U) | (next & 0x3FU);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return false;
    }
    at += static_cast<std::size_t>(length);
    c = value;
    return true;
}

constexpr std::size_t windingNameMaximum = 24; // characters

} // namespace

bool BuildSheet::wound() const {
    return primary.wound() && secondary.wound() &&
           std::all_of(further.begin(), further.end(), [](const Winding& w) { return w.wound(); });
}

long double BuildSheet::massCu() const {
    long double m = primary.massCu + secondary.massCu;
    for (const Winding& w : further) {
        m += w.massCu;
    }
    return m;
}

bool validWindingName(std::string_view name) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < name.size(); ++characters) {
        char32_t c = 0;
        if (!nextCodePoint(name, at, c) || c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            return false;
        }
    }
    return characters >= 1 && characters <= windingNameMaximum;
}

BuildSheet computeBuildSheet(const calc::DesignState& s, const SheetChoices& choices) {
    const SheetDesign d = sheetDesign(s, choices);
    const Placement p = placeCore(d, choices);
    const CoreEvaluation e = evaluateCore(d, p.geometry, p.coil, evaluateIron(d, p.geometry));
    BuildSheet sheet;
    sheet.primary = windingOf(d.primary, e.coil.primary, e.primary);
    sheet.primary.voltage = static_cast<long double>(s.U1);
    sheet.secondary = windingOf(d.secondary, e.coil.secondary, e.secondary);
    sheet.secondary.voltage = static_cast<long double>(s.U2);
    sheet.secondary.tap = choices.secondaryTap;
    sheet.secondary.name = choices.secondaryName;
    for (std::size_t j = 0; j < d.further.size(); ++j) {
        Winding w = windingOf(d.further[j], e.coil.further.at(j), e.further.at(j));
        w.voltage = static_cast<long double>(d.ratings[j].U10) / 10.0L;
        w.tap = d.ratings[j].tap;
        w.name = d.ratings[j].name;
        sheet.further.push_back(std::move(w));
    }
    sheet.core = coreOf(p, d, e.iron);
    sheet.bobbin = d.bobbin;
    sheet.S = d.S;
    sheet.build = e.coil.build;
    sheet.fill = e.coil.fill;
    sheet.fits = e.coil.fits;
    sheet.PFe = e.iron.PFe;
    sheet.PCu = e.PCu;
    sheet.efficiency = e.efficiency;
    sheet.temperatureRise = e.temperatureRise;
    if (sheet.wound()) {
        sheet.uR = sheet.PCu / d.S * 100.0L;
    }
    sheet.pairPCu = pairLoss(sheet, s);
    addWarnings(sheet, d);
    return sheet;
}

} // namespace buildsheet
