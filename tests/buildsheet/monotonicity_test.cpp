// SPDX-License-Identifier: MIT

// The orderings a design search prunes by, over a sampled grid of designs (some with further
// windings), cores and both bobbins: each step of a slider compared with the one before it.

#include "buildsheet/build_sheet.hpp"
#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/laminations.hpp"
#include "buildsheet/sheet_design.hpp"
#include "calc/core_calc.hpp"
#include "calc/design_state.hpp"
#include "tests/fixtures/starting_design.hpp"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using buildsheet::Bobbin;
using buildsheet::CoreEvaluation;
using buildsheet::CoreGeometry;
using buildsheet::FurtherWinding;
using buildsheet::SheetDesign;
using buildsheet::WindingDesign;
using calc::DesignState;

// The nominal data a search keeps; B100 and h10 are its variables.
struct Nominal {
    std::uint16_t U1;
    std::uint16_t U2;
    std::uint16_t Sn;
    std::uint16_t f;
    long double k;
    std::vector<FurtherWinding> further{};
};

std::vector<Nominal> nominals() {
    // Heaters beside a ± supply with its tap; six windings from 0,2 A to 25 A.
    const std::vector<FurtherWinding> two{{63, 100, false, {}}, {300, 200, true, {}}};
    const std::vector<FurtherWinding> six{{63, 30, false, {}},  {50, 2500, false, {}},
                                          {2500, 20, true, {}}, {120, 200, false, {}},
                                          {33, 100, false, {}}, {90, 40, true, {}}};
    std::vector<Nominal> all;
    for (const long double k : {1.0L, 2.0L}) {
        all.push_back({230, 12, 10, 50, k});
        all.push_back({230, 24, 50, 50, k});
        all.push_back({230, 10, 300, 50, k});
        all.push_back({400, 115, 1000, 60, k});
        all.push_back({230, 6, 5000, 50, k});
        all.push_back({230, 30, 60, 50, k, two});
        all.push_back({230, 10, 300, 50, k, six});
    }
    return all;
}

SheetDesign designAt(const Nominal& n, int B100, int h10, Bobbin bobbin) {
    DesignState s = fixtures::startingDesign();
    s.U1 = n.U1;
    s.U2 = n.U2;
    s.Sn = n.Sn;
    s.f = n.f;
    s.k = n.k;
    s.B100 = static_cast<std::uint16_t>(B100);
    s.h10 = static_cast<std::uint16_t>(h10);
    calc::computeCoreAndWinding(s);
    buildsheet::SheetChoices choices;
    choices.bobbin = bobbin;
    choices.further = n.further;
    return buildsheet::sheetDesign(s, choices);
}

buildsheet::Construction constructionOf(const Nominal& n) {
    return n.k == 1.0L ? buildsheet::Construction::shell : buildsheet::Construction::core;
}

// A few laminations of the series, each with its shortest, a middle and its tallest stack.
std::vector<CoreGeometry> sampledCores(buildsheet::Construction construction) {
    std::vector<CoreGeometry> cores;
    const auto widths = buildsheet::laminationWidths(construction);
    for (std::size_t i = 0; i < widths.size(); i += 3) {
        const int a = widths[i];
        const buildsheet::StackRange range = buildsheet::stackRange(a);
        for (const int b : {range.minimum, a, range.maximum}) {
            cores.push_back(
                buildsheet::seriesGeometry(construction, a, static_cast<long double>(b)));
        }
    }
    return cores;
}

std::vector<CoreEvaluation> evaluateEach(const SheetDesign& d,
                                         const std::vector<CoreGeometry>& cores) {
    std::vector<CoreEvaluation> all;
    all.reserve(cores.size());
    for (const CoreGeometry& core : cores) {
        all.push_back(buildsheet::evaluateCore(d, core));
    }
    return all;
}

constexpr std::array<Bobbin, 2> bobbins{Bobbin::single, Bobbin::split};

// Every winding of a design, the primary first.
std::vector<WindingDesign> windingsOf(const SheetDesign& d) {
    std::vector<WindingDesign> all{d.primary, d.secondary};
    all.insert(all.end(), d.further.begin(), d.further.end());
    return all;
}

std::vector<buildsheet::WindingLayout> layoutsOf(const buildsheet::CoilLayout& coil) {
    std::vector<buildsheet::WindingLayout> all{coil.primary, coil.secondary};
    all.insert(all.end(), coil.further.begin(), coil.further.end());
    return all;
}

std::vector<buildsheet::WindingCopper> copperOf(const CoreEvaluation& e) {
    std::vector<buildsheet::WindingCopper> all{e.primary, e.secondary};
    all.insert(all.end(), e.further.begin(), e.further.end());
    return all;
}

// B up one step, wire and core kept: no more turns, layers, build or fill, a coil that fitted
// still fits, no more copper or copper loss; more flux and iron loss; the iron's mass, the
// path and the current densities unchanged.
TEST(Monotonicity, AlongB) {
    for (const Nominal& n : nominals()) {
        const std::vector<CoreGeometry> cores = sampledCores(constructionOf(n));
        for (const Bobbin bobbin : bobbins) {
            for (const int h10 : {3, 20, 33, 60}) {
                std::vector<CoreEvaluation> before;
                SheetDesign previous;
                for (int B100 = 1; B100 <= 400; ++B100) {
                    const SheetDesign d = designAt(n, B100, h10, bobbin);
                    const std::vector<CoreEvaluation> now = evaluateEach(d, cores);
                    if (B100 > 1) {
                        SCOPED_TRACE(testing::Message() << "Sn " << n.Sn << ", k " << n.k
                                                        << ", h10 " << h10 << ", B100 " << B100);
                        const std::vector<WindingDesign> w = windingsOf(d);
                        const std::vector<WindingDesign> v = windingsOf(previous);
                        for (std::size_t j = 0; j < w.size(); ++j) {
                            EXPECT_LE(w[j].turns, v[j].turns) << "winding " << j + 1;
                            EXPECT_EQ(w[j].wire.J, v[j].wire.J) << "winding " << j + 1;
                        }
                        for (std::size_t i = 0; i < cores.size(); ++i) {
                            const CoreEvaluation& x = before[i];
                            const CoreEvaluation& y = now[i];
                            EXPECT_EQ(y.coil.wound(), x.coil.wound());
                            const auto xLayouts = layoutsOf(x.coil);
                            const auto yLayouts = layoutsOf(y.coil);
                            const auto xCopper = copperOf(x);
                            const auto yCopper = copperOf(y);
                            for (std::size_t j = 0; j < w.size(); ++j) {
                                EXPECT_LE(yLayouts[j].layers, xLayouts[j].layers)
                                    << "winding " << j + 1;
                                EXPECT_LE(yCopper[j].meanTurn, xCopper[j].meanTurn)
                                    << "winding " << j + 1;
                                EXPECT_LE(yCopper[j].massCu, xCopper[j].massCu)
                                    << "winding " << j + 1;
                                EXPECT_LE(yCopper[j].R75, xCopper[j].R75) << "winding " << j + 1;
                            }
                            EXPECT_LE(y.coil.build, x.coil.build);
                            EXPECT_LE(y.coil.fill, x.coil.fill);
                            EXPECT_TRUE(!x.coil.fits || y.coil.fits);
                            EXPECT_LE(y.massCu(), x.massCu());
                            EXPECT_LE(y.PCu, x.PCu);
                            EXPECT_LE(y.mass(), x.mass());
                            EXPECT_GT(y.iron.Bfe, x.iron.Bfe);
                            EXPECT_GT(y.iron.PFe, x.iron.PFe);
                            EXPECT_EQ(y.iron.massFe, x.iron.massFe);
                            EXPECT_EQ(y.iron.lFe, x.iron.lFe);
                        }
                    }
                    before = now;
                    previous = d;
                }
            }
        }
    }
}

// h up one step, B and core kept: the wire no thicker and its strands no wider side by side,
// the current density no lower, no fewer turns in a layer. While neither winding changes its
// number of strands, a coil that was wound or fitted still is, with no more layers, build, fill
// or copper; where one does, its single wire, thicker than each of the strands, may build
// higher. The iron does not see h.
TEST(Monotonicity, AlongH) {
    for (const Nominal& n : nominals()) {
        const std::vector<CoreGeometry> cores = sampledCores(constructionOf(n));
        for (const Bobbin bobbin : bobbins) {
            for (const int B100 : {20, 100, 170}) {
                std::vector<CoreEvaluation> before;
                SheetDesign previous;
                for (int h10 = 1; h10 <= 100; ++h10) {
                    const SheetDesign d = designAt(n, B100, h10, bobbin);
                    const std::vector<CoreEvaluation> now = evaluateEach(d, cores);
                    if (h10 > 1) {
                        SCOPED_TRACE(testing::Message() << "Sn " << n.Sn << ", k " << n.k
                                                        << ", B100 " << B100 << ", h10 " << h10);
                        const std::vector<WindingDesign> w = windingsOf(d);
                        const std::vector<WindingDesign> v = windingsOf(previous);
                        bool sameStrands = true;
                        for (std::size_t j = 0; j < w.size(); ++j) {
                            EXPECT_EQ(w[j].turns, v[j].turns) << "winding " << j + 1;
                            EXPECT_LE(w[j].wire.area, v[j].wire.area) << "winding " << j + 1;
                            EXPECT_LE(static_cast<long double>(w[j].wire.strands) * w[j].wire.od,
                                      static_cast<long double>(v[j].wire.strands) * v[j].wire.od)
                                << "winding " << j + 1;
                            EXPECT_GE(w[j].wire.J, v[j].wire.J) << "winding " << j + 1;
                            sameStrands = sameStrands && w[j].wire.strands == v[j].wire.strands;
                        }
                        for (std::size_t i = 0; i < cores.size(); ++i) {
                            const CoreEvaluation& x = before[i];
                            const CoreEvaluation& y = now[i];
                            const auto xLayouts = layoutsOf(x.coil);
                            const auto yLayouts = layoutsOf(y.coil);
                            for (std::size_t j = 0; j < w.size(); ++j) {
                                EXPECT_GE(yLayouts[j].perLayer, xLayouts[j].perLayer)
                                    << "winding " << j + 1;
                            }
                            EXPECT_EQ(y.iron.PFe, x.iron.PFe);
                            if (!x.coil.wound() || !sameStrands) {
                                continue;
                            }
                            EXPECT_TRUE(!x.coil.fits || y.coil.fits);
                            EXPECT_TRUE(y.coil.wound());
                            const auto xCopper = copperOf(x);
                            const auto yCopper = copperOf(y);
                            for (std::size_t j = 0; j < w.size(); ++j) {
                                EXPECT_LE(yLayouts[j].layers, xLayouts[j].layers)
                                    << "winding " << j + 1;
                                EXPECT_LE(yCopper[j].massCu, xCopper[j].massCu)
                                    << "winding " << j + 1;
                            }
                            EXPECT_LE(y.coil.build, x.coil.build);
                            EXPECT_LE(y.coil.fill, x.coil.fill);
                        }
                    }
                    before = now;
                    previous = d;
                }
            }
        }
    }
}

// The stack up one millimetre, lamination, B and wire kept: the coil's layout unchanged; less
// flux and, every grade's loss growing faster than Bfe, less iron loss from more iron; longer
// turns, so more copper and copper loss.
TEST(Monotonicity, AlongTheStack) {
    for (const Nominal& n : nominals()) {
        const buildsheet::Construction construction = constructionOf(n);
        for (const Bobbin bobbin : bobbins) {
            for (const auto& [B100, h10] :
                 {std::pair{40, 20}, std::pair{100, 33}, std::pair{160, 60}}) {
                const SheetDesign d = designAt(n, B100, h10, bobbin);
                for (const int a : buildsheet::laminationWidths(construction)) {
                    const buildsheet::StackRange range = buildsheet::stackRange(a);
                    CoreEvaluation x = buildsheet::evaluateCore(
                        d, buildsheet::seriesGeometry(construction, a, range.minimum));
                    for (int b = range.minimum + 1; b <= range.maximum; ++b) {
                        SCOPED_TRACE(testing::Message() << "Sn " << n.Sn << ", k " << n.k << ", a "
                                                        << a << ", b " << b);
                        const CoreEvaluation y = buildsheet::evaluateCore(
                            d, buildsheet::seriesGeometry(construction, a, b));
                        EXPECT_EQ(y.coil.build, x.coil.build);
                        EXPECT_EQ(y.coil.fill, x.coil.fill);
                        EXPECT_EQ(y.coil.fits, x.coil.fits);
                        EXPECT_LT(y.iron.Bfe, x.iron.Bfe);
                        EXPECT_GT(y.iron.massFe, x.iron.massFe);
                        EXPECT_LT(y.iron.PFe, x.iron.PFe);
                        const auto xCopper = copperOf(x);
                        const auto yCopper = copperOf(y);
                        for (std::size_t j = 0; j < xCopper.size(); ++j) {
                            EXPECT_GE(yCopper[j].massCu, xCopper[j].massCu) << "winding " << j + 1;
                        }
                        EXPECT_GE(y.PCu, x.PCu);
                        x = y;
                    }
                }
            }
        }
    }
}

// The next lamination of the series, stack, B and wire kept: a coil that was wound or fitted
// still is, in no more of the window; more iron with less flux in it.
TEST(Monotonicity, AlongTheSeries) {
    for (const Nominal& n : nominals()) {
        const buildsheet::Construction construction = constructionOf(n);
        const auto widths = buildsheet::laminationWidths(construction);
        for (const Bobbin bobbin : bobbins) {
            for (int B100 = 10; B100 <= 400; B100 += 13) {
                for (const int h10 : {3, 20, 33, 60}) {
                    const SheetDesign d = designAt(n, B100, h10, bobbin);
                    for (const long double b : {20.0L, 50.0L}) {
                        CoreEvaluation x = buildsheet::evaluateCore(
                            d, buildsheet::seriesGeometry(construction, widths.front(), b));
                        for (std::size_t i = 1; i < widths.size(); ++i) {
                            SCOPED_TRACE(testing::Message()
                                         << "Sn " << n.Sn << ", k " << n.k << ", B100 " << B100
                                         << ", h10 " << h10 << ", a " << widths[i]);
                            const CoreEvaluation y = buildsheet::evaluateCore(
                                d, buildsheet::seriesGeometry(construction, widths[i], b));
                            EXPECT_TRUE(!x.coil.wound() || y.coil.wound());
                            EXPECT_TRUE(!x.coil.fits || y.coil.fits);
                            if (x.coil.wound()) {
                                EXPECT_LE(y.coil.fill, x.coil.fill);
                            }
                            EXPECT_GT(y.iron.massFe, x.iron.massFe);
                            EXPECT_LT(y.iron.Bfe, x.iron.Bfe);
                            x = y;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
