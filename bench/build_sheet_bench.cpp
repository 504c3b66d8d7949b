// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"
#include "calc/design_state.hpp"
#include "tests/fixtures/starting_design.hpp"

#include <benchmark/benchmark.h>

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

} // namespace
