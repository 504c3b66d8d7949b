// SPDX-License-Identifier: MIT

#include "calc/core_calc.hpp"
#include "calc/design_state.hpp"
#include "calc/load_calc.hpp"
#include "tests/fixtures/starting_design.hpp"

#include <benchmark/benchmark.h>

namespace {

// What one refresh computes: core and winding, the Pk bound, the load state.
void BM_RefreshComputation(benchmark::State& state) {
    calc::DesignState s = fixtures::startingDesign();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&s);
        calc::computeCoreAndWinding(s);
        int limit = calc::PkLimit(s);
        benchmark::DoNotOptimize(limit);
        calc::computeLoadState(s);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RefreshComputation)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
