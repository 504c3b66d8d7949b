// SPDX-License-Identifier: MIT

// The one ordering the search takes beyond those core_evaluation.hpp documents: with the core
// and the wires of every winding kept, the conductance of the cooling surface, losses/ΔT, does not
// grow as B rises (the build W, and so the box around core and coils, does not), so the losses'
// lower bound over a run of B divided by its value at the run's lowest B bounds ΔT from below.

#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/laminations.hpp"
#include "buildsheet/sheet_design.hpp"
#include "optimiser/grid_designs.hpp"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

TEST(CoolingOrder, ConductanceDoesNotGrowWithB) {
    // None, and heaters beside a tapped 30 V winding, and a 25 A winding with two small ones.
    const std::vector<std::vector<buildsheet::FurtherWinding>> furthers{
        {},
        {{63, 100, false, {}}, {300, 200, true, {}}},
        {{50, 2500, false, {}}, {2500, 20, true, {}}, {33, 100, false, {}}}};
    for (const bool shell : {false, true}) {
        for (const auto bobbin : {buildsheet::Bobbin::single, buildsheet::Bobbin::split}) {
            for (const auto& [Sn, further] :
                 {std::pair{10, furthers[0]}, std::pair{300, furthers[0]},
                  std::pair{5000, furthers[0]}, std::pair{50, furthers[1]},
                  std::pair{300, furthers[2]}}) {
                optimiser::Requirements r;
                r.Sn = Sn;
                r.U2 = 12;
                r.shell = shell;
                r.bobbin = bobbin;
                r.further = further;
                const auto construction = optimiser::constructionOf(r);
                const auto widths = buildsheet::laminationWidths(construction);
                for (std::size_t i = 0; i < widths.size(); i += 2) {
                    const int a = widths[i];
                    for (const int h10 : {15, 40}) {
                        const auto core = buildsheet::seriesGeometry(construction, a, 1.5L * a);
                        long double before = 0;
                        for (int B100 = 1; B100 <= 400; ++B100) {
                            const auto d = buildsheet::sheetDesign(
                                optimiser::recordAt(r, B100, h10), optimiser::choicesOf(r));
                            const auto e = buildsheet::evaluateCore(d, core);
                            if (!e.coil.wound()) {
                                break;
                            }
                            const long double conductance =
                                (e.iron.PFe + e.PCu) / e.temperatureRise;
                            if (B100 > 1) {
                                SCOPED_TRACE(testing::Message()
                                             << "Sn " << Sn << ", " << further.size()
                                             << " further, a " << a << ", h10 " << h10 << ", B100 "
                                             << B100);
                                EXPECT_LE(conductance, before * (1.0L + 1e-15L));
                            }
                            before = conductance;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
