// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"

#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/laminations.hpp"
#include "buildsheet/rounding.hpp"
#include "buildsheet/sheet_design.hpp"
#include "buildsheet/sheet_limits.hpp"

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

void addWarnings(BuildSheet& sheet, const SheetDesign& d) {
    Warnings& w = sheet.warnings;
    w.doesNotFit = !sheet.fits;
    w.wireTooWide = !sheet.wound();
    w.saturates = sheet.core.Bfe > limits::saturation;
    w.currentDensity = sheet.primary.wire.J > limits::currentDensity ||
                       sheet.secondary.wire.J > limits::currentDensity;
    w.hot = sheet.temperatureRise > limits::temperatureRise;
    w.frequency = d.f > limits::frequency;
    w.strands = sheet.primary.wire.strands > 1 || sheet.secondary.wire.strands > 1;
}

} // namespace

BuildSheet computeBuildSheet(const calc::DesignState& s, const SheetChoices& choices) {
    const SheetDesign d = sheetDesign(s, choices);
    const Placement p = placeCore(d, choices);
    const CoreEvaluation e = evaluateCore(d, p.geometry, p.coil, evaluateIron(d, p.geometry));
    BuildSheet sheet;
    sheet.primary = windingOf(d.primary, e.coil.primary, e.primary);
    sheet.secondary = windingOf(d.secondary, e.coil.secondary, e.secondary);
    sheet.core = coreOf(p, d, e.iron);
    sheet.bobbin = d.bobbin;
    sheet.build = e.coil.build;
    sheet.fill = e.coil.fill;
    sheet.fits = e.coil.fits;
    sheet.PFe = e.iron.PFe;
    sheet.PCu = e.PCu;
    sheet.efficiency = e.efficiency;
    sheet.temperatureRise = e.temperatureRise;
    if (sheet.wound()) {
        sheet.uR = sheet.PCu / d.Sn * 100.0L;
    }
    addWarnings(sheet, d);
    return sheet;
}

} // namespace buildsheet
