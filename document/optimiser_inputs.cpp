// SPDX-License-Identifier: MIT

#include "document/optimiser_inputs.hpp"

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
    out.steelPrice = limits.steelPrice100 / 100.0L;
    out.copperPrice = limits.copperPrice100 / 100.0L;
    return out;
}
