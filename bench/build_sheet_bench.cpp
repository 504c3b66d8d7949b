// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"
#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/laminations.hpp"
#include "buildsheet/sheet_design.hpp"
#include "calc/core_calc.hpp"
#include "calc/design_state.hpp"
#include "tests/fixtures/starting_design.hpp"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The sheet the window recomputes on every refresh: the default design, automatic core.
void BM_BuildSheet(benchmark::State& state) {
    const calc::DesignState s = fixtures::computedDesign();
    const buildsheet::SheetChoices choices;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&s);
        buildsheet::BuildSheet sheet = buildsheet::computeBuildSheet(s, choices);
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_BuildSheet)->Repetitions(10)->ReportAggregatesOnly(true);

// One grid point of a design search through the whole sheet: UI 90 with a chosen stack.
void BM_BuildSheetSeriesStack(benchmark::State& state) {
    const calc::DesignState s = fixtures::computedDesign();
    buildsheet::SheetChoices choices;
    choices.core = buildsheet::CoreChoice::series;
    choices.seriesWidth = 30;
    choices.stack = 40;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&s);
        buildsheet::BuildSheet sheet = buildsheet::computeBuildSheet(s, choices);
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_BuildSheetSeriesStack)->Repetitions(10)->ReportAggregatesOnly(true);

// A slice of a search's grid for the default design: 8 flux densities × 4 current densities,
// each series lamination with 8 stacks across its range.
struct GridSlice {
    std::vector<buildsheet::SheetDesign> designs;
    std::vector<buildsheet::CoreGeometry> cores;
};

GridSlice gridSlice() {
    GridSlice slice;
    const buildsheet::SheetChoices choices;
    for (const int B100 : {60, 80, 100, 110, 120, 130, 140, 150}) {
        for (const int h10 : {20, 30, 40, 50}) {
            calc::DesignState s = fixtures::startingDesign();
            s.k = 2.0L;
            s.B100 = static_cast<std::uint16_t>(B100);
            s.h10 = static_cast<std::uint16_t>(h10);
            calc::computeCoreAndWinding(s);
            slice.designs.push_back(buildsheet::sheetDesign(s, choices));
        }
    }
    const buildsheet::Construction construction = slice.designs.front().construction;
    for (const int a : buildsheet::laminationWidths(construction)) {
        const buildsheet::StackRange range = buildsheet::stackRange(a);
        for (int i = 0; i < 8; ++i) {
            const int b = range.minimum + (range.maximum - range.minimum) * i / 7;
            slice.cores.push_back(
                buildsheet::seriesGeometry(construction, a, static_cast<long double>(b)));
        }
    }
    return slice;
}

// Time per grid point of the evaluation a search runs, every part computed.
void BM_EvaluateCore(benchmark::State& state) {
    const GridSlice slice = gridSlice();
    std::size_t design = 0;
    std::size_t core = 0;
    for (auto _ : state) {
        buildsheet::CoreEvaluation e =
            buildsheet::evaluateCore(slice.designs[design], slice.cores[core]);
        benchmark::DoNotOptimize(e);
        if (++core == slice.cores.size()) {
            core = 0;
            design = design + 1 == slice.designs.size() ? 0 : design + 1;
        }
    }
}
BENCHMARK(BM_EvaluateCore)->Repetitions(10)->ReportAggregatesOnly(true);

// The same points with the iron and the coil's layout kept from earlier calls, as a search may
// keep them: the iron for each core and B, the layout for each window, wire and turns.
void BM_EvaluateCoreFromParts(benchmark::State& state) {
    const GridSlice slice = gridSlice();
    std::vector<buildsheet::CoilLayout> coils;
    std::vector<buildsheet::IronEvaluation> irons;
    for (const buildsheet::SheetDesign& d : slice.designs) {
        for (const buildsheet::CoreGeometry& g : slice.cores) {
            coils.push_back(buildsheet::layCoil(d, g));
            irons.push_back(buildsheet::evaluateIron(d, g));
        }
    }
    std::size_t design = 0;
    std::size_t core = 0;
    std::size_t point = 0;
    for (auto _ : state) {
        buildsheet::CoreEvaluation e = buildsheet::evaluateCore(
            slice.designs[design], slice.cores[core], coils[point], irons[point]);
        benchmark::DoNotOptimize(e);
        ++point;
        if (++core == slice.cores.size()) {
            core = 0;
            if (++design == slice.designs.size()) {
                design = 0;
                point = 0;
            }
        }
    }
}
BENCHMARK(BM_EvaluateCoreFromParts)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_EvaluateIron(benchmark::State& state) {
    const GridSlice slice = gridSlice();
    std::size_t core = 0;
    for (auto _ : state) {
        buildsheet::IronEvaluation e =
            buildsheet::evaluateIron(slice.designs.front(), slice.cores[core]);
        benchmark::DoNotOptimize(e);
        core = core + 1 == slice.cores.size() ? 0 : core + 1;
    }
}
BENCHMARK(BM_EvaluateIron)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_LayCoil(benchmark::State& state) {
    const GridSlice slice = gridSlice();
    std::size_t core = 0;
    for (auto _ : state) {
        buildsheet::CoilLayout coil = buildsheet::layCoil(slice.designs.front(), slice.cores[core]);
        benchmark::DoNotOptimize(coil);
        core = core + 1 == slice.cores.size() ? 0 : core + 1;
    }
}
BENCHMARK(BM_LayCoil)->Repetitions(10)->ReportAggregatesOnly(true);

// The core-independent part, once per flux and current density a search tries.
void BM_SheetDesign(benchmark::State& state) {
    const calc::DesignState s = fixtures::computedDesign();
    const buildsheet::SheetChoices choices;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&s);
        buildsheet::SheetDesign d = buildsheet::sheetDesign(s, choices);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_SheetDesign)->Repetitions(10)->ReportAggregatesOnly(true);

// What a search over B changes on the design part for each B100, and over h for each h10.
void BM_SetTurnsAndWires(benchmark::State& state) {
    const calc::DesignState s = fixtures::computedDesign();
    buildsheet::SheetDesign d = buildsheet::sheetDesign(s, buildsheet::SheetChoices{});
    for (auto _ : state) {
        benchmark::DoNotOptimize(&s);
        buildsheet::setTurns(d, s);
        buildsheet::setWires(d, s, 1);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_SetTurnsAndWires)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
