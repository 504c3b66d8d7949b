// SPDX-License-Identifier: MIT

#include "window/mavek.hpp"

#include <QCoreApplication>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

// The window as it idles: started, first refresh and chart done, timers held still so
// each iteration is exactly one tick of one timer with nothing changed since the last.
struct IdleForm {
    IdleForm() : form(",") {
        form.timer1().stop();
        form.timer2().stop();
        form.setBeep([] {});
        form.FormCreate();
        form.Timer1Timer();
        form.Timer2Timer();
        QCoreApplication::sendPostedEvents();
    }

    void refreshTick() { form.Timer1Timer(); }

    // Includes the chart's queued check of whether the picture changed.
    void chartTick() {
        form.Timer2Timer();
        form.timer2().stop();
        QCoreApplication::sendPostedEvents();
    }

    TForm1 form;
};

void BM_IdleRefreshTick(benchmark::State& state) {
    IdleForm idle;
    for (auto _ : state) {
        idle.refreshTick();
    }
}
BENCHMARK(BM_IdleRefreshTick)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_IdleChartTick(benchmark::State& state) {
    IdleForm idle;
    for (auto _ : state) {
        idle.chartTick();
    }
}
BENCHMARK(BM_IdleChartTick)->Repetitions(10)->ReportAggregatesOnly(true);

// The running program sleeps a whole interval between ticks, so each tick meets cold
// caches; these time one tick after such a sleep, as bench/idle sees it. The pause itself
// costs a few µs, shown alone by the empty variant.
void sleepUntimed(benchmark::State& state, unsigned long ms) {
    state.PauseTiming();
    QThread::msleep(ms);
    state.ResumeTiming();
}

void BM_EmptyTickAfterPause(benchmark::State& state) {
    for (auto _ : state) {
        sleepUntimed(state, TForm1::refreshIntervalMs);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EmptyTickAfterPause)
    ->Iterations(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

void BM_RefreshTickAfterPause(benchmark::State& state) {
    IdleForm idle;
    for (auto _ : state) {
        sleepUntimed(state, TForm1::refreshIntervalMs);
        idle.refreshTick();
    }
}
BENCHMARK(BM_RefreshTickAfterPause)
    ->Iterations(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

void BM_ChartTickAfterPause(benchmark::State& state) {
    IdleForm idle;
    for (auto _ : state) {
        sleepUntimed(state, TForm1::chartIntervalMs);
        idle.chartTick();
    }
}
BENCHMARK(BM_ChartTickAfterPause)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

} // namespace
