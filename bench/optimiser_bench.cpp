// SPDX-License-Identifier: MIT

#include "buildsheet/laminations.hpp"
#include "optimiser/core_front.hpp"
#include "optimiser/core_rating.hpp"
#include "optimiser/design_search.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>

namespace {

// The default design and the 230 V to 12 V ratings, each in both constructions.
optimiser::Requirements requirementsFor(int Sn, bool shell) {
    optimiser::Requirements r;
    r.Sn = Sn;
    r.U2 = Sn == 300 ? 10 : 12;
    r.shell = shell;
    return r;
}

// One whole search after another, with the counts of the last.
void searchEach(benchmark::State& state, const optimiser::Requirements& r) {
    const optimiser::Limits limits;
    std::int64_t evaluated = 0;
    std::int64_t gridPoints = 0;
    for (auto _ : state) {
        const optimiser::Result result = optimiser::search(r, limits);
        evaluated = result.evaluated;
        gridPoints = result.gridPoints;
        benchmark::DoNotOptimize(result);
    }
    state.counters["evaluated"] = static_cast<double>(evaluated);
    state.counters["grid"] = static_cast<double>(gridPoints);
}

void BM_OptimiserSearch(benchmark::State& state) {
    searchEach(state, requirementsFor(static_cast<int>(state.range(0)), state.range(1) != 0));
}
BENCHMARK(BM_OptimiserSearch)
    ->ArgNames({"Sn", "shell"})
    ->ArgsProduct({{50, 120, 300, 1000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The default design with further windings of 6,3 V 1 A and 12,0 V 2 A.
void BM_OptimiserSearchFurtherWindings(benchmark::State& state) {
    optimiser::Requirements r = requirementsFor(300, false);
    r.further = {{63, 100, false, {}}, {120, 200, false, {}}};
    searchEach(state, r);
}
BENCHMARK(BM_OptimiserSearchFurtherWindings)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The exhaustive evaluation of the same grid, measured on a slice of flux densities (every
// lamination, stack and current density at 8 of the 400 steps of B) and scaled to the whole
// grid: the whole takes minutes per design. The time reported is the whole grid's estimate.
void BM_OptimiserExhaustive(benchmark::State& state) {
    const optimiser::Requirements r =
        requirementsFor(static_cast<int>(state.range(0)), state.range(1) != 0);
    const optimiser::Limits limits;
    constexpr int sliceSteps = 8;
    optimiser::Grid slice;
    slice.B100Minimum = 100;
    slice.B100Maximum = 100 + sliceSteps - 1;
    const auto whole = static_cast<double>(optimiser::search(r, limits).gridPoints);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const optimiser::Result result = optimiser::exhaustive(r, limits, slice);
        benchmark::DoNotOptimize(result);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count() * whole / static_cast<double>(result.gridPoints));
        state.counters["sampled"] = static_cast<double>(result.gridPoints);
    }
    state.counters["grid"] = whole;
}
BENCHMARK(BM_OptimiserExhaustive)
    ->ArgNames({"Sn", "shell"})
    ->ArgsProduct({{50, 120, 300, 1000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

optimiser::Requirements ratingFor(int U2, bool shell) {
    optimiser::Requirements r;
    r.U2 = U2;
    r.shell = shell;
    return r;
}

// The rating of one series core: the default UI 90 × 30, an EI 96 × 32, the slowest cores of
// the sweep below (UI 240 × 119 wound 230 V to 230 V, EI 192 × 101 for 12 V) and a core too
// small for anything (EI 30 × 10, every B and h judged at 10 VA).
void BM_CoreRating(benchmark::State& state) {
    const bool shell = state.range(2) != 0;
    const optimiser::Requirements r = ratingFor(static_cast<int>(state.range(3)), shell);
    const optimiser::RatedCore core = optimiser::seriesCore(
        shell ? buildsheet::Construction::shell : buildsheet::Construction::core,
        static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const optimiser::Limits limits;
    std::int64_t evaluated = 0;
    int Sn = 0;
    for (auto _ : state) {
        const optimiser::Rating rating = optimiser::rate(r, limits, core);
        evaluated = rating.evaluated;
        Sn = rating.Sn.value_or(0);
        benchmark::DoNotOptimize(rating);
    }
    state.counters["Sn"] = Sn;
    state.counters["evaluated"] = static_cast<double>(evaluated);
}
BENCHMARK(BM_CoreRating)
    ->ArgNames({"a", "b", "shell", "U2"})
    ->Args({30, 30, 0, 10})
    ->Args({32, 32, 1, 12})
    ->Args({80, 119, 0, 230})
    ->Args({64, 101, 1, 12})
    ->Args({10, 10, 1, 12})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Every series lamination with every stack of its range, once each: the time reported is the
// slowest rating of them all (230 V to 12 V, and to 230 V).
void BM_CoreRatingSlowestSeriesCore(benchmark::State& state) {
    const bool shell = state.range(0) != 0;
    const optimiser::Requirements r = ratingFor(static_cast<int>(state.range(1)), shell);
    const auto construction =
        shell ? buildsheet::Construction::shell : buildsheet::Construction::core;
    const optimiser::Limits limits;
    for (auto _ : state) {
        double slowest = 0;
        int cores = 0;
        for (const int a : buildsheet::laminationWidths(construction)) {
            const buildsheet::StackRange stacks = buildsheet::stackRange(a);
            for (int b = stacks.minimum; b <= stacks.maximum; ++b) {
                const auto start = std::chrono::steady_clock::now();
                const optimiser::Rating rating =
                    optimiser::rate(r, limits, optimiser::seriesCore(construction, a, b));
                benchmark::DoNotOptimize(rating);
                const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
                slowest = std::max(slowest, took.count());
                ++cores;
            }
        }
        state.SetIterationTime(slowest);
        state.counters["cores"] = cores;
    }
}
BENCHMARK(BM_CoreRatingSlowestSeriesCore)
    ->ArgNames({"shell", "U2"})
    ->ArgsProduct({{0, 1}, {12, 230}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

struct SlowestCore {
    double seconds = 0;
    int a = 0;
    int b = 0;
};

// The front and the picks of the rating on every series lamination with every stack, timed.
SlowestCore slowestCoreFront(const optimiser::Requirements& r,
                             buildsheet::Construction construction) {
    const optimiser::Limits limits;
    SlowestCore slowest;
    for (const int a : buildsheet::laminationWidths(construction)) {
        const buildsheet::StackRange stacks = buildsheet::stackRange(a);
        for (int b = stacks.minimum; b <= stacks.maximum; ++b) {
            const auto start = std::chrono::steady_clock::now();
            const optimiser::Result result =
                optimiser::searchCore(r, limits, optimiser::seriesCore(construction, a, b));
            benchmark::DoNotOptimize(result);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            if (took.count() > slowest.seconds) {
                slowest = {took.count(), a, b};
            }
        }
    }
    return slowest;
}

// The front and the picks of one rating on one kept core, every series lamination with every
// stack of its range once each: the time reported is the slowest of them all (230 V to 10 V at
// 300 VA, to 12 V at 50 and 1000 VA).
void BM_CoreFrontSlowestSeriesCore(benchmark::State& state) {
    const bool shell = state.range(1) != 0;
    const optimiser::Requirements r = requirementsFor(static_cast<int>(state.range(0)), shell);
    for (auto _ : state) {
        const SlowestCore slowest = slowestCoreFront(r, shell ? buildsheet::Construction::shell
                                                              : buildsheet::Construction::core);
        state.SetIterationTime(slowest.seconds);
        state.counters["a"] = slowest.a;
        state.counters["b"] = slowest.b;
    }
}
BENCHMARK(BM_CoreFrontSlowestSeriesCore)
    ->ArgNames({"Sn", "shell"})
    ->ArgsProduct({{50, 300, 1000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
