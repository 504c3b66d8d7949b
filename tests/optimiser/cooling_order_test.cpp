// SPDX-License-Identifier: MIT

// The one ordering the search takes beyond those core_evaluation.hpp documents: with the core
// and the wires kept, the conductance of the cooling surface, losses/ΔT, does not grow as B
// rises (the build W, and so the box around core and coils, does not), so the losses' lower
// bound over a run of B divided by its value at the run's lowest B bounds ΔT from below.

#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/laminations.hpp"
#include "buildsheet/sheet_design.hpp"
#include "optimiser/grid_designs.hpp"

#include <gtest/gtest.h>

namespace {

TEST(CoolingOrder, ConductanceDoesNotGrowWithB) {
    for (const bool shell : {false, true}) {
        for (const auto bobbin : {buildsheet::Bobbin::single, buildsheet::Bobbin::split}) {
            for (const int Sn : {10, 300, 5000}) {
                optimiser::Requirements r;
                r.Sn = Sn;
                r.U2 = 12;
                r.shell = shell;
                r.bobbin = bobbin;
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
                                             << "Sn " << Sn << ", a " << a << ", h10 " << h10
                                             << ", B100 " << B100);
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
