// SPDX-License-Identifier: MIT

#include "buildsheet/laminations.hpp"
#include "optimiser/core_front.hpp"
#include "optimiser/core_rating.hpp"
#include "optimiser/design_search.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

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

// Further windings on the core: two heaters (6,3 V 1 A and 12,0 V 2 A), or six windings (the
// heaters, 5,0 V 3 A, 15,0 V 0,5 A, 9,0 V 1,2 A with a tap and a 250 V 0,1 A anode winding,
// whose turns span several per volt of the primary).
std::vector<buildsheet::FurtherWinding> furtherWindings(std::int64_t count) {
    std::vector<buildsheet::FurtherWinding> all{{63, 100, false, {}}, {120, 200, false, {}},
                                                {50, 300, false, {}}, {150, 50, false, {}},
                                                {90, 120, true, {}},  {2500, 10, false, {}}};
    all.resize(static_cast<std::size_t>(count));
    return all;
}

// The rating of one series core: the default UI 90 × 30, an EI 96 × 32, the slowest cores of
// the sweep below (UI 240 × 119 wound 230 V to 230 V, EI 192 × 101 for 12 V) and a core too
// small for anything (EI 30 × 10, every B and h judged at 10 VA); then with further windings,
// the first two with the heaters and the slowest of the sweep below (UI 240 × 128 wound 230 V
// to 230 V with six, UI 240 × 111 for 12 V with six, UI 240 × 144 for 230 V with the heaters).
void BM_CoreRating(benchmark::State& state) {
    const bool shell = state.range(2) != 0;
    optimiser::Requirements r = ratingFor(static_cast<int>(state.range(3)), shell);
    r.further = furtherWindings(state.range(4));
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
    ->ArgNames({"a", "b", "shell", "U2", "further"})
    ->Args({30, 30, 0, 10, 0})
    ->Args({32, 32, 1, 12, 0})
    ->Args({80, 119, 0, 230, 0})
    ->Args({64, 101, 1, 12, 0})
    ->Args({10, 10, 1, 12, 0})
    ->Args({30, 30, 0, 10, 2})
    ->Args({32, 32, 1, 12, 2})
    ->Args({80, 128, 0, 230, 6})
    ->Args({80, 111, 0, 12, 6})
    ->Args({80, 144, 0, 230, 2})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Every series lamination with every stack of its range, once each: the time reported is the
// slowest rating of them all (230 V to 12 V, and to 230 V), with no further windings, the two
// heaters or all six. On a shared machine a rating now and then waits for the processor, so
// the slowest few are timed again and each keeps its best time; the counters name the slowest.
template <typename RequirementsOf>
void slowestSeriesCore(benchmark::State& state, RequirementsOf requirementsOf) {
    const bool shell = state.range(0) != 0;
    const auto construction =
        shell ? buildsheet::Construction::shell : buildsheet::Construction::core;
    const optimiser::Limits limits;
    const auto timed = [&](int a, int b) {
        const optimiser::RatedCore core = optimiser::seriesCore(construction, a, b);
        const optimiser::Requirements r = requirementsOf(core);
        const auto start = std::chrono::steady_clock::now();
        const optimiser::Rating rating = optimiser::rate(r, limits, core);
        benchmark::DoNotOptimize(rating);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        return took.count();
    };
    struct Timed {
        double seconds;
        int a;
        int b;
    };
    for (auto _ : state) {
        std::vector<Timed> all;
        for (const int a : buildsheet::laminationWidths(construction)) {
            const buildsheet::StackRange stacks = buildsheet::stackRange(a);
            for (int b = stacks.minimum; b <= stacks.maximum; ++b) {
                all.push_back({timed(a, b), a, b});
            }
        }
        constexpr std::size_t retimed = 8;
        std::partial_sort(all.begin(), all.begin() + retimed, all.end(),
                          [](const Timed& x, const Timed& y) { return x.seconds > y.seconds; });
        for (std::size_t i = 0; i < retimed; ++i) {
            for (int again = 0; again < 3; ++again) {
                all[i].seconds = std::min(all[i].seconds, timed(all[i].a, all[i].b));
            }
        }
        const Timed slowest =
            *std::max_element(all.begin(), all.begin() + retimed,
                              [](const Timed& x, const Timed& y) { return x.seconds < y.seconds; });
        state.SetIterationTime(slowest.seconds);
        state.counters["cores"] = static_cast<double>(all.size());
        state.counters["a"] = slowest.a;
        state.counters["b"] = slowest.b;
    }
}
void BM_CoreRatingSlowestSeriesCore(benchmark::State& state) {
    optimiser::Requirements r = ratingFor(static_cast<int>(state.range(1)), state.range(0) != 0);
    r.further = furtherWindings(state.range(2));
    slowestSeriesCore(state, [&](const optimiser::RatedCore&) { return r; });
}
BENCHMARK(BM_CoreRatingSlowestSeriesCore)
    ->ArgNames({"shell", "U2", "further"})
    ->ArgsProduct({{0, 1}, {12, 230}, {0, 2, 6}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The same over a kept primary: on each core a test winding of 10 turns that reads 1,20 T at
// 50 Hz, room for a quarter of the window's width, R1 1 Ω; B then follows Sn at the step
// nearest the measured turns per volt and only h is searched.
void BM_CoreRatingSlowestKeptPrimary(benchmark::State& state) {
    optimiser::Requirements r = ratingFor(static_cast<int>(state.range(1)), state.range(0) != 0);
    r.further = furtherWindings(state.range(2));
    r.primary = buildsheet::Primary::kept;
    slowestSeriesCore(state, [&](const optimiser::RatedCore& core) {
        const buildsheet::CoreGeometry& g = core.geometry;
        const long double Uizm =
            std::sqrt(2.0L) / (2.0L * std::numbers::pi_v<long double> * 50.0L * 1.2L * g.a * g.b *
                               buildsheet::stackingFactor * 1e-6L);
        const auto volts100 = std::lround(100.0L * 10.0L / Uizm);
        optimiser::Requirements kept = r;
        kept.kept = {static_cast<int>(g.c * 10.0L / 4.0L), 10,
                     static_cast<int>(std::clamp(volts100, 1L, 100000L)), 1000};
        return kept;
    });
}
BENCHMARK(BM_CoreRatingSlowestKeptPrimary)
    ->ArgNames({"shell", "U2", "further"})
    ->ArgsProduct({{0, 1}, {12, 230}, {0, 6}})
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
