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
    using FromRecord = std::string (*)(const calc::DesignState&);
    using FromRecordAndSeparator = std::string (*)(const calc::DesignState&, std::string_view);
    constexpr std::array<FromRecord, 7> fromRecord{
        primaryVoltageText, secondaryVoltageText,   ratedPowerText, fieldStrengthText,
        frequencyText,      magneticPathLengthText, loadPowerText};
    constexpr std::array<FromRecordAndSeparator, 16> fromRecordAndSeparator{
        fluxDensityText,         currentDensityText,
        voltageRatioText,        coreSectionText,
        turnsPerVoltText,        primaryTurnsText,
        secondaryTurnsText,      magnetisingCurrentText,
        primaryCurrentText,      secondaryCurrentText,
        primaryWireSectionText,  secondaryWireSectionText,
        primaryWireDiameterText, secondaryWireDiameterText,
        powerFactorText,         secondaryVoltageUnderLoadText};
    const calc::DesignState s = fixtures::computedDesign();
    const std::string sep = ",";
    std::array<std::string, 27> texts;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&s);
        std::size_t i = 0;
        for (const FromRecord produce : fromRecord) {
            texts[i++] = produce(s);
        }
        for (const FromRecordAndSeparator produce : fromRecordAndSeparator) {
            texts[i++] = produce(s, sep);
        }
        texts[i++] = shortCircuitVoltageText(fixtures::startingUkPosition, sep);
        texts[i++] = shortCircuitLossesText(fixtures::startingPkPosition);
        texts[i++] = shellTypeCaption();
        texts[i] = coreTypeCaption();
        benchmark::DoNotOptimize(texts.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AllReadouts)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
