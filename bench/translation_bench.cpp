// SPDX-License-Identifier: MIT

#include "window/mavek.hpp"
#include "window/ui_language.hpp"

#include <benchmark/benchmark.h>

namespace {

// What the English interface adds to start-up: loading the program's and Qt's catalogues and
// installing them, once, before the first window exists.
void BM_InstallEnglish(benchmark::State& state) {
    for (auto _ : state) {
        UiTranslation translation;
        translation.install(QStringLiteral("en"));
        benchmark::DoNotOptimize(&translation);
    }
}
BENCHMARK(BM_InstallEnglish)->Repetitions(10)->ReportAggregatesOnly(true);

// The first window with the English catalogue installed against the Slovak one: its texts
// are looked up as it is made.
void BM_FirstWindow(benchmark::State& state) {
    UiTranslation translation;
    translation.install(state.range(0) == 0 ? QStringLiteral("sk") : QStringLiteral("en"));
    for (auto _ : state) {
        TForm1 form(",");
        form.FormCreate();
        form.Timer1Timer();
        benchmark::DoNotOptimize(&form);
    }
    state.SetLabel(state.range(0) == 0 ? "sk" : "en");
}
BENCHMARK(BM_FirstWindow)->Arg(0)->Arg(1)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
