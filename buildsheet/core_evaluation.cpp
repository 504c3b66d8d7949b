// SPDX-License-Identifier: MIT

#include "buildsheet/core_evaluation.hpp"

#include "buildsheet/bobbin.hpp"
#include "buildsheet/laminations.hpp"
#include "buildsheet/rounding.hpp"
#include "buildsheet/sheet_limits.hpp"

#include <algorithm>
#include <numbers>

namespace buildsheet {
namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

constexpr long double rho20 = 0.017241L;                            // Ω·mm²/m, annealed copper
constexpr long double copperAlpha = 0.00393L;                       // 1/K
constexpr long double rho75 = rho20 * (1.0L + copperAlpha * 55.0L); // Ω·mm²/m
constexpr long double copperDensity = 8.89L;                        // g/cm³
constexpr long double steelDensity = 7.65L;                         // g/cm³
constexpr long double heatTransfer = 12.0L; // W/(m²·K), still air, convection and radiation
// Far above any layer count; keeps the conversion to int64 defined.
constexpr long double countCeiling = 1e15L;

std::int64_t count(long double x) {
    return static_cast<std::int64_t>(std::clamp(x, 0.0L, countCeiling));
}

// Turns in one layer of a winding in a window of height hw; 0 when one turn is wider.
std::int64_t turnsPerLayer(const WindingDesign& w, Bobbin bobbin, long double hw) {
    const long double usable = windingHeight(bobbin, hw);
    const long double pitch = static_cast<long double>(w.wire.strands) * w.wire.od;
    return usable > 0.0L ? count(floorNear(usable / pitch)) : 0;
}

// Lays one winding on the bobbin, perLayer turns to a layer; the core type splits it over two
// legs.
WindingLayout lay(const WindingDesign& w, Construction construction, std::int64_t perLayer) {
    WindingLayout layout;
    layout.perLayer = perLayer;
    if (!layout.wound()) {
        return layout;
    }
    const std::int64_t onLeg = construction == Construction::shell ? w.turns : (w.turns + 1) / 2;
    layout.layers = (onLeg + layout.perLayer - 1) / layout.perLayer;
    const auto layers = static_cast<long double>(layout.layers);
    layout.build = layers * w.wire.od + (layers - 1.0L) * layerInsulation;
    return layout;
}

// Length, resistance and copper mass of a wound winding whose mean turn is lm (mm).
WindingCopper copper(const WindingDesign& w, long double lm) {
    WindingCopper c;
    c.meanTurn = lm;
    c.length = static_cast<long double>(w.turns) * lm / 1000.0L;
    c.R75 = rho75 * c.length / w.wire.area;
    // g/cm³ × mm² × m gives g; kg wanted.
    c.massCu = copperDensity * w.wire.area * c.length / 1000.0L;
    return c;
}

// Outer surface (m²) of the box around core and coils; the coils stand out of the stack by
// the build W at the front and back, and in the core type beyond each leg as well.
long double coolingSurface(Construction construction, const CoreGeometry& core, long double W) {
    const long double Z = core.b + 2.0L * W;
    long double X = 2.0L * core.a + 2.0L * core.c;
    long double Y = core.hw + core.a;
    if (construction == Construction::core) {
        X = 2.0L * core.a + core.c + 2.0L * W;
        Y = core.hw + 2.0L * core.a;
    }
    return 2.0L * (X * Y + X * Z + Y * Z) * 1e-6L;
}

} // namespace

CoreGeometry seriesGeometry(Construction construction, int a, long double b) {
    CoreGeometry core;
    core.a = static_cast<long double>(a);
    core.b = b;
    const Window window = seriesWindow(construction, core.a);
    core.c = window.c;
    core.hw = window.hw;
    return core;
}

bool CoilLayout::wound() const {
    return (primaryKept || primary.wound()) && secondary.wound() &&
           std::all_of(further.begin(), further.end(),
                       [](const WindingLayout& w) { return w.wound(); });
}

long double CoreEvaluation::massCu() const {
    long double m = primary.massCu + secondary.massCu;
    for (const WindingCopper& w : further) {
        m += w.massCu;
    }
    return m;
}

LayerTurns layerTurns(const SheetDesign& d, const CoreGeometry& core) {
    LayerTurns perLayer;
    perLayer.primary = turnsPerLayer(d.primary, d.bobbin, core.hw);
    perLayer.secondary = turnsPerLayer(d.secondary, d.bobbin, core.hw);
    for (const WindingDesign& w : d.further) {
        perLayer.further.push_back(turnsPerLayer(w, d.bobbin, core.hw));
    }
    return perLayer;
}

void layCoil(const SheetDesign& d, const CoreGeometry& core, const LayerTurns& perLayer,
             CoilLayout& coil) {
    coil.primaryKept = d.primaryKept;
    coil.primary =
        d.primaryKept ? WindingLayout{} : lay(d.primary, d.construction, perLayer.primary);
    coil.secondary = lay(d.secondary, d.construction, perLayer.secondary);
    coil.further.clear();
    coil.further.reserve(d.further.size());
    for (std::size_t j = 0; j < d.further.size(); ++j) {
        coil.further.push_back(lay(d.further[j], d.construction, perLayer.further.at(j)));
    }
    coil.build = 0.0L;
    coil.fill = 0.0L;
    coil.fits = false;
    if (!coil.wound()) {
        return;
    }
    // Winding 2 and every further winding lie one over the other, insulated between.
    long double secondaries = coil.secondary.build;
    for (const WindingLayout& w : coil.further) {
        secondaries = secondaries + windingInsulation + w.build;
    }
    if (d.primaryKept) {
        // The room is measured on one leg's coil, so the core type's two coils are in it.
        coil.build = windingInsulation + secondaries + outerWrap;
        coil.fill = coil.build / d.room * 100.0L;
        coil.fits = atMost(coil.build, limits::usableWindowShare * d.room);
        return;
    }
    if (d.bobbin == Bobbin::split) {
        coil.build = bobbinWall + std::max(coil.primary.build, secondaries) + outerWrap;
    } else {
        coil.build = bobbinWall + coil.primary.build + windingInsulation + secondaries + outerWrap;
    }
    // In the core type the coils of both legs share the one window.
    const long double across =
        d.construction == Construction::shell ? coil.build : 2.0L * coil.build;
    coil.fill = across / core.c * 100.0L;
    coil.fits = atMost(across, limits::usableWindowShare * core.c);
}

CoilLayout layCoil(const SheetDesign& d, const CoreGeometry& core) {
    CoilLayout coil;
    layCoil(d, core, layerTurns(d, core), coil);
    return coil;
}

IronEvaluation evaluateIron(const SheetDesign& d, const CoreGeometry& core) {
    const long double a = core.a;
    const long double c = core.c;
    const long double hw = core.hw;
    IronEvaluation iron;
    iron.Bfe = d.B * d.Sfe * 100.0L / (a * core.b * stackingFactor);
    long double area = 0.0L; // mm², one lamination
    long double path = 0.0L; // mm
    if (d.construction == Construction::shell) {
        area = (2.0L * a + 2.0L * c) * (hw + a) - 2.0L * c * hw;
        path = 2.0L * c + 2.0L * hw + 2.0L * a;
    } else {
        area = (2.0L * a + c) * (hw + 2.0L * a) - c * hw;
        path = 2.0L * c + 2.0L * hw + 4.0L * a;
    }
    iron.lFe = path / 10.0L;
    // g/cm³ × mm³ gives mg; kg wanted.
    iron.massFe = steelDensity * area * core.b * stackingFactor * 1e-6L;
    iron.PFe = specificLoss(d.loss, iron.Bfe) * iron.massFe;
    return iron;
}

void evaluateCore(const SheetDesign& d, const CoreGeometry& core, const CoilLayout& coil,
                  const IronEvaluation& iron, CoreEvaluation& e) {
    e.coil = coil;
    e.iron = iron;
    e.primary = {};
    e.secondary = {};
    e.PCu = 0.0L;
    e.efficiency = 0.0L;
    e.temperatureRise = 0.0L;
    const long double around = 2.0L * (core.a + core.b);
    const long double w1 = coil.primary.build;
    if (coil.primary.wound()) {
        e.primary = copper(d.primary, around + 2.0L * pi * (bobbinWall + w1 / 2.0L));
    }
    // On two chambers the secondaries start on the tube as the primary does; over a kept
    // primary, on the kept coil.
    long double under =
        d.bobbin == Bobbin::split ? bobbinWall : bobbinWall + w1 + windingInsulation;
    if (d.primaryKept) {
        e.primary.R75 = d.keptR75;
        under = keptCoilTop(d, core) + windingInsulation;
    }
    if (coil.secondary.wound()) {
        const long double w2 = coil.secondary.build;
        e.secondary = copper(d.secondary, around + 2.0L * pi * (under + w2 / 2.0L));
    }
    under = under + coil.secondary.build;
    e.further.assign(d.further.size(), WindingCopper{});
    for (std::size_t j = 0; j < d.further.size(); ++j) {
        const WindingLayout& layout = coil.further.at(j);
        under = under + windingInsulation;
        if (layout.wound()) {
            e.further[j] = copper(d.further[j], around + 2.0L * pi * (under + layout.build / 2.0L));
        }
        under = under + layout.build;
    }
    if (!coil.wound()) {
        return;
    }
    const long double I1 = d.primary.current;
    const long double I2 = d.secondary.current;
    e.PCu = I1 * I1 * e.primary.R75 + I2 * I2 * e.secondary.R75;
    for (std::size_t j = 0; j < d.further.size(); ++j) {
        const long double Ij = d.further[j].current;
        e.PCu += Ij * Ij * e.further[j].R75;
    }
    const long double losses = iron.PFe + e.PCu;
    e.efficiency = d.S / (d.S + losses) * 100.0L;
    e.temperatureRise = losses / coolingConductance(d, core, coil);
}

long double coolingConductance(const SheetDesign& d, const CoreGeometry& core,
                               const CoilLayout& coil) {
    // The box stands out by the whole coil, a kept one and what is wound over it.
    const long double W = d.primaryKept ? keptCoilTop(d, core) + coil.build : coil.build;
    return heatTransfer * coolingSurface(d.construction, core, W);
}

CoreEvaluation evaluateCore(const SheetDesign& d, const CoreGeometry& core, const CoilLayout& coil,
                            const IronEvaluation& iron) {
    CoreEvaluation e;
    evaluateCore(d, core, coil, iron, e);
    return e;
}

CoreEvaluation evaluateCore(const SheetDesign& d, const CoreGeometry& core) {
    return evaluateCore(d, core, layCoil(d, core), evaluateIron(d, core));
}

long double resistance20(const Wire& wire, long double length) {
    return rho20 * length / wire.area;
}

long double keptCoilTop(const SheetDesign& d, const CoreGeometry& core) {
    const long double share = d.construction == Construction::shell ? core.c : core.c / 2.0L;
    return std::max(bobbinWall, share - d.room);
}

long double resistance75(long double R20) {
    return R20 * (1.0L + copperAlpha * 55.0L);
}

} // namespace buildsheet
