// SPDX-License-Identifier: MIT

#include "calc/core_calc.hpp"
#include "calc/design_state.hpp"
#include "calc/load_calc.hpp"
#include "readouts/readout_texts.hpp"
#include "tests/fixtures/starting_design.hpp"

#include <array>
#include <benchmark/benchmark.h>
#include <string>

namespace {

// Every readout text and both radio captions, as a refresh would rebuild them.
void BM_AllReadouts(benchmark::State& state) {
    using namespace readouts;
    using Words = ReadoutWords;
    using Produce = std::string (*)(const calc::DesignState&, std::string_view, const Words&);
    // Each as the window calls it, with the words wherever the text has any.
    constexpr std::array<Produce, 23> producers{
        [](auto& s, auto, auto& w) { return primaryVoltageText(s, w); },
        [](auto& s, auto, auto& w) { return secondaryVoltageText(s, w); },
        [](auto& s, auto, auto& w) { return ratedPowerText(s, w); },
        [](auto& s, auto, auto& w) { return fieldStrengthText(s, w); },
        [](auto& s, auto, auto& w) { return frequencyText(s, w); },
        [](auto& s, auto, auto& w) { return magneticPathLengthText(s, w); },
        [](auto& s, auto, auto& w) { return loadPowerText(s, w); },
        [](auto& s, auto sep, auto& w) { return fluxDensityText(s, sep, w); },
        [](auto& s, auto sep, auto& w) { return currentDensityText(s, sep, w); },
        [](auto& s, auto sep, auto&) { return voltageRatioText(s, sep); },
        [](auto& s, auto sep, auto&) { return coreSectionText(s, sep); },
        [](auto& s, auto sep, auto& w) { return turnsPerVoltText(s, sep, w); },
        [](auto& s, auto sep, auto& w) { return primaryTurnsText(s, sep, w); },
        [](auto& s, auto sep, auto& w) { return secondaryTurnsText(s, sep, w); },
        [](auto& s, auto sep, auto&) { return magnetisingCurrentText(s, sep); },
        [](auto& s, auto sep, auto&) { return primaryCurrentText(s, sep); },
        [](auto& s, auto sep, auto&) { return secondaryCurrentText(s, sep); },
        [](auto& s, auto sep, auto&) { return primaryWireSectionText(s, sep); },
        [](auto& s, auto sep, auto&) { return secondaryWireSectionText(s, sep); },
        [](auto& s, auto sep, auto&) { return primaryWireDiameterText(s, sep); },
        [](auto& s, auto sep, auto&) { return secondaryWireDiameterText(s, sep); },
        [](auto& s, auto sep, auto& w) { return powerFactorText(s, sep, w); },
        [](auto& s, auto sep, auto&) { return secondaryVoltageUnderLoadText(s, sep); }};
    const Words& words = slovakReadoutWords();
    const calc::DesignState s = fixtures::computedDesign();
    const std::string sep = ",";
    std::array<std::string, 27> texts;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&s);
        std::size_t i = 0;
        for (const Produce produce : producers) {
            texts[i++] = produce(s, sep, words);
        }
        texts[i++] = shortCircuitVoltageText(fixtures::startingUkPosition, sep, words);
        texts[i++] = shortCircuitLossesText(fixtures::startingPkPosition, words);
        texts[i++] = shellTypeCaption(words);
        texts[i] = coreTypeCaption(words);
        benchmark::DoNotOptimize(texts.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AllReadouts)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
