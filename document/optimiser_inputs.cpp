// SPDX-License-Identifier: MIT

#include "document/optimiser_inputs.hpp"

#include "buildsheet/kept_primary.hpp"
#include "buildsheet/laminations.hpp"
#include "document/evaluated_design.hpp"

optimiser::Requirements requirementsOf(const EvaluatedDesign& design) {
    optimiser::Requirements r;
    r.U1 = design.state.U1;
    r.U2 = design.state.U2;
    r.Sn = design.state.Sn;
    r.f = design.state.f;
    r.shell = design.shell;
    r.grade = design.sheetChoices.grade;
    r.steel = design.sheetChoices.steel;
    r.bobbin = design.sheetChoices.bobbin;
    // A tap or a name changes nothing the search judges, so editing one searches nothing anew.
    for (const buildsheet::FurtherWinding& w : design.sheetChoices.further) {
        r.further.push_back({w.U10, w.I100, false, {}});
    }
    if (buildsheet::primaryKept(design.sheetChoices)) {
        r.primary = buildsheet::Primary::kept;
        r.kept = design.sheetChoices.kept;
    }
    return r;
}

optimiser::Limits limitsOf(const OptimiserLimits& limits) {
    optimiser::Limits out;
    out.maxFlux = limits.maxFlux100 / 100.0L;
    out.maxCurrentDensity = limits.maxCurrentDensity10 / 10.0L;
    out.maxRise = limits.maxRise;
    if (limits.maxMass100 > 0) {
        out.maxMass = limits.maxMass100 / 100.0L;
    }
    if (limits.maxRegulation10 > 0) {
        out.maxRegulation = limits.maxRegulation10 / 10.0L;
    }
    out.steelPrice = limits.steelPrice100 / 100.0L;
    out.copperPrice = limits.copperPrice100 / 100.0L;
    return out;
}

std::optional<optimiser::RatedCore> ratedCoreOf(const DesignInputs& inputs) {
    const auto construction =
        inputs.shell ? buildsheet::Construction::shell : buildsheet::Construction::core;
    switch (inputs.sheet.core) {
    case buildsheet::CoreChoice::series: {
        const int a = buildsheet::seriesWidthFor(construction, inputs.sheet.seriesWidth);
        const int stack = buildsheet::seriesStack(a, inputs.sheet.stack);
        if (stack <= 0) {
            return std::nullopt;
        }
        return optimiser::seriesCore(construction, a, stack);
    }
    case buildsheet::CoreChoice::custom:
        return optimiser::customCore(inputs.sheet.custom);
    case buildsheet::CoreChoice::automatic:
        break;
    }
    return std::nullopt;
}

optimiser::PowerRange ratedPowersOf(const DesignInputs& inputs) {
    return optimiser::powerRange(static_cast<long double>(inputs.Uk10) / 10.0L);
}
