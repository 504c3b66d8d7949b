// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"

#include "buildsheet/bobbin.hpp"
#include "buildsheet/laminations.hpp"
#include "buildsheet/rounding.hpp"
#include "buildsheet/steels.hpp"
#include "buildsheet/wire_table.hpp"
#include "calc/core_calc.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

namespace buildsheet {
namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

constexpr long double usableWindowShare = 0.9L; // a wound coil bulges and must still go in
constexpr long double rho20 = 0.017241L;        // Ω·mm²/m, annealed copper
constexpr long double copperAlpha = 0.00393L;   // 1/K
constexpr long double rho75 = rho20 * (1.0L + copperAlpha * 55.0L); // Ω·mm²/m
constexpr long double copperDensity = 8.89L;                        // g/cm³
constexpr long double steelDensity = 7.65L;                         // g/cm³
constexpr long double heatTransfer = 12.0L;       // W/(m²·K), still air, convection and radiation
constexpr long double saturationLimit = 1.6L;     // T
constexpr long double currentDensityLimit = 4.5L; // A/mm²
constexpr long double temperatureRiseLimit = 60.0L; // K
constexpr long double frequencyLimit = 60.0L;       // Hz, beyond it 0,5 mm steel losses are a guess
// Far above any turn count the sliders reach; keeps every conversion to int64 defined.
constexpr long double countCeiling = 1e15L;

// What the sheet needs from the record, in its own units.
struct Design {
    Construction construction = Construction::core;
    long double Sfe = 0; // cm²
    long double B = 0;   // T
    long double f = 0;   // Hz
    long double Sn = 0;  // VA
    long double I1 = 0;  // A
    long double I2 = 0;  // A
    Winding primary;
    Winding secondary;
};

std::int64_t count(long double x) {
    return static_cast<std::int64_t>(std::clamp(x, 0.0L, countCeiling));
}

Winding unwound(long double D, long double N, int grade, long double current) {
    Winding w;
    w.wire = chooseWire(D, grade, current);
    w.turns = std::max<std::int64_t>(1, count(floorNear(N + 0.5L)));
    return w;
}

Design designOf(const calc::DesignState& s, int grade) {
    Design d;
    d.construction = s.k == 1.0L ? Construction::shell : Construction::core;
    d.Sfe = s.Sfe;
    d.B = static_cast<long double>(s.B100) / 100.0L;
    d.f = static_cast<long double>(s.f);
    d.Sn = static_cast<long double>(s.Sn);
    d.I1 = calc::primaryCurrent(s);
    d.I2 = calc::secondaryCurrent(s);
    d.primary = unwound(s.D1, s.N1, grade, d.I1);
    d.secondary = unwound(s.D2, s.N2, grade, d.I2);
    return d;
}

// Lays one winding on a bobbin in a window of height hw; the core type splits it over two legs.
void wind(Winding& w, Construction construction, Bobbin bobbin, long double hw) {
    const long double usable = windingHeight(bobbin, hw);
    const long double pitch = static_cast<long double>(w.wire.strands) * w.wire.od;
    w.perLayer = usable > 0.0L ? count(floorNear(usable / pitch)) : 0;
    w.layers = 0;
    w.build = 0.0L;
    if (!w.wound()) {
        return;
    }
    const std::int64_t onLeg = construction == Construction::shell ? w.turns : (w.turns + 1) / 2;
    w.layers = (onLeg + w.perLayer - 1) / w.perLayer;
    const auto layers = static_cast<long double>(w.layers);
    w.build = layers * w.wire.od + (layers - 1.0L) * layerInsulation;
}

// Winds both windings on the sheet's core and judges whether they go into its window.
void windCoil(BuildSheet& sheet) {
    const Core& core = sheet.core;
    wind(sheet.primary, core.construction, sheet.bobbin, core.hw);
    wind(sheet.secondary, core.construction, sheet.bobbin, core.hw);
    sheet.build = 0.0L;
    sheet.fill = 0.0L;
    sheet.fits = false;
    if (!sheet.wound()) {
        return;
    }
    if (sheet.bobbin == Bobbin::split) {
        sheet.build =
            bobbinWall + std::max(sheet.primary.build, sheet.secondary.build) + outerWrap;
    } else {
        sheet.build = bobbinWall + sheet.primary.build + windingInsulation +
                      sheet.secondary.build + outerWrap;
    }
    // In the core type the coils of both legs share the one window.
    const long double across =
        core.construction == Construction::shell ? sheet.build : 2.0L * sheet.build;
    sheet.fill = across / core.c * 100.0L;
    sheet.fits = atMost(across, usableWindowShare * core.c);
}

// A series lamination of width a, with the chosen stack (mm), or with the stack for Sfe when
// none is chosen (0).
Core seriesCore(Construction construction, int a, long double Sfe, int stack) {
    Core core;
    core.construction = construction;
    core.seriesWidth = a;
    core.a = static_cast<long double>(a);
    core.b = stack > 0 ? static_cast<long double>(stack) : stackHeight(Sfe, core.a);
    const Window window = seriesWindow(construction, core.a);
    core.c = window.c;
    core.hw = window.hw;
    return core;
}

long double tenths(int v10) {
    return static_cast<long double>(std::clamp(v10, customMinimum10, customMaximum10)) / 10.0L;
}

Core customCore(Construction construction, const CustomCore& custom) {
    Core core;
    core.construction = construction;
    core.custom = true;
    core.a = tenths(custom.a10);
    core.b = tenths(custom.b10);
    core.c = tenths(custom.c10);
    core.hw = tenths(custom.hw10);
    return core;
}

// The smallest series size whose stack is at most 2a and whose coil fits; else the largest,
// marked as not fitting.
void searchCore(BuildSheet& sheet, const Design& d) {
    const std::span<const int> widths = laminationWidths(d.construction);
    for (const int a : widths) {
        sheet.core = seriesCore(d.construction, a, d.Sfe, 0);
        if (!atMost(sheet.core.b, 2.0L * sheet.core.a)) {
            continue;
        }
        windCoil(sheet);
        if (sheet.fits) {
            return;
        }
    }
    sheet.core = seriesCore(d.construction, widths.back(), d.Sfe, 0);
    windCoil(sheet);
    sheet.fits = false;
}

void placeCoil(BuildSheet& sheet, const Design& d, const SheetChoices& choices) {
    sheet.primary = d.primary;
    sheet.secondary = d.secondary;
    sheet.bobbin = choices.bobbin;
    switch (choices.core) {
    case CoreChoice::automatic:
        searchCore(sheet, d);
        return;
    case CoreChoice::series: {
        const int a = seriesWidthFor(d.construction, choices.seriesWidth);
        sheet.core = seriesCore(d.construction, a, d.Sfe, seriesStack(a, choices.stack));
        break;
    }
    case CoreChoice::custom:
        sheet.core = customCore(d.construction, choices.custom);
        break;
    }
    windCoil(sheet);
}

// Flux density, magnetic path and iron mass of the chosen core.
void completeCore(Core& core, const Design& d) {
    const long double a = core.a;
    const long double c = core.c;
    const long double hw = core.hw;
    core.Bfe = d.B * d.Sfe * 100.0L / (a * core.b * stackingFactor);
    long double area = 0.0L; // mm², one lamination
    long double path = 0.0L; // mm
    if (core.construction == Construction::shell) {
        area = (2.0L * a + 2.0L * c) * (hw + a) - 2.0L * c * hw;
        path = 2.0L * c + 2.0L * hw + 2.0L * a;
    } else {
        area = (2.0L * a + c) * (hw + 2.0L * a) - c * hw;
        path = 2.0L * c + 2.0L * hw + 4.0L * a;
    }
    core.lFe = path / 10.0L;
    // g/cm³ × mm³ gives mg; kg wanted.
    core.massFe = steelDensity * area * core.b * stackingFactor * 1e-6L;
}

// Length, resistance and copper mass of a wound winding whose mean turn is lm (mm).
void addCopper(Winding& w, long double lm) {
    w.meanTurn = lm;
    w.length = static_cast<long double>(w.turns) * lm / 1000.0L;
    w.R20 = rho20 * w.length / w.wire.area;
    w.R75 = rho75 * w.length / w.wire.area;
    // g/cm³ × mm² × m gives g; kg wanted.
    w.massCu = copperDensity * w.wire.area * w.length / 1000.0L;
}

void addWindingCopper(BuildSheet& sheet) {
    const long double around = 2.0L * (sheet.core.a + sheet.core.b);
    const long double w1 = sheet.primary.build;
    if (sheet.primary.wound()) {
        addCopper(sheet.primary, around + 2.0L * pi * (bobbinWall + w1 / 2.0L));
    }
    if (sheet.secondary.wound()) {
        const long double w2 = sheet.secondary.build;
        // On two chambers the secondary starts on the tube as the primary does.
        const long double under =
            sheet.bobbin == Bobbin::split ? bobbinWall : bobbinWall + w1 + windingInsulation;
        addCopper(sheet.secondary, around + 2.0L * pi * (under + w2 / 2.0L));
    }
}

// Outer surface (m²) of the box around core and coils; the coils stand out of the stack by
// the build at the front and back, and in the core type beyond each leg as well.
long double coolingSurface(const BuildSheet& sheet) {
    const Core& core = sheet.core;
    const long double W = sheet.build;
    const long double Z = core.b + 2.0L * W;
    long double X = 2.0L * core.a + 2.0L * core.c;
    long double Y = core.hw + core.a;
    if (core.construction == Construction::core) {
        X = 2.0L * core.a + core.c + 2.0L * W;
        Y = core.hw + 2.0L * core.a;
    }
    return 2.0L * (X * Y + X * Z + Y * Z) * 1e-6L;
}

void addLosses(BuildSheet& sheet, const Design& d, Steel steel) {
    sheet.PFe = specificLoss(steel, sheet.core.Bfe, d.f) * sheet.core.massFe;
    if (!sheet.wound()) {
        return;
    }
    sheet.PCu = d.I1 * d.I1 * sheet.primary.R75 + d.I2 * d.I2 * sheet.secondary.R75;
    const long double losses = sheet.PFe + sheet.PCu;
    sheet.efficiency = d.Sn / (d.Sn + losses) * 100.0L;
    sheet.temperatureRise = losses / (heatTransfer * coolingSurface(sheet));
    sheet.uR = sheet.PCu / d.Sn * 100.0L;
}

void addWarnings(BuildSheet& sheet, const Design& d) {
    Warnings& w = sheet.warnings;
    w.doesNotFit = !sheet.fits;
    w.wireTooWide = !sheet.wound();
    w.saturates = sheet.core.Bfe > saturationLimit;
    w.currentDensity =
        sheet.primary.wire.J > currentDensityLimit || sheet.secondary.wire.J > currentDensityLimit;
    w.hot = sheet.temperatureRise > temperatureRiseLimit;
    w.frequency = d.f > frequencyLimit;
    w.strands = sheet.primary.wire.strands > 1 || sheet.secondary.wire.strands > 1;
}

} // namespace

BuildSheet computeBuildSheet(const calc::DesignState& s, const SheetChoices& choices) {
    const Design d = designOf(s, choices.grade);
    BuildSheet sheet;
    placeCoil(sheet, d, choices);
    completeCore(sheet.core, d);
    addWindingCopper(sheet);
    addLosses(sheet, d, choices.steel);
    addWarnings(sheet, d);
    return sheet;
}

} // namespace buildsheet
