#include "bench/starting_design.hpp"
#include "calc/core_calc.hpp"
#include "calc/design_state.hpp"
#include "calc/load_calc.hpp"
#include "readouts/readout_texts.hpp"

#include <array>
#include <benchmark/benchmark.h>
#include <string>

namespace {

// Every readout text and both radio captions, as a refresh would rebuild them.
void BM_AllReadouts(benchmark::State& state) {
    using namespace readouts;
    const calc::DesignState s = computedDesign();
    const std::string sep = ",";
    constexpr int ukPosition = 100;
    constexpr int pkPosition = 4;
    std::array<std::string, 27> texts;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&s);
        texts[0] = label1Text(s);
        texts[1] = label2Text(s);
        texts[2] = label3Text(s);
        texts[3] = label4Text(s, sep);
        texts[4] = label5Text(s);
        texts[5] = label6Text(s);
        texts[6] = label7Text(s);
        texts[7] = label8Text(s, sep);
        texts[8] = label9Text(s);
        texts[9] = label10Text(s, sep);
        texts[10] = label11Text(s, sep);
        texts[11] = label12Text(s, sep);
        texts[12] = label13Text(s, sep);
        texts[13] = label14Text(s, sep);
        texts[14] = label15Text(s, sep);
        texts[15] = label16Text(s, sep);
        texts[16] = label17Text(s, sep);
        texts[17] = label18Text(s, sep);
        texts[18] = label19Text(s, sep);
        texts[19] = label20Text(s, sep);
        texts[20] = label21Text(s, sep);
        texts[21] = label22Text(s, sep);
        texts[22] = label23Text(ukPosition, sep);
        texts[23] = label24Text(pkPosition);
        texts[24] = label25Text(s, sep);
        texts[25] = radioButton1Caption();
        texts[26] = radioButton2Caption();
        benchmark::DoNotOptimize(texts.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AllReadouts)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
