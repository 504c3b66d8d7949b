// SPDX-License-Identifier: MIT

#include "calc/core_calc.hpp"
#include "tests/fixtures/starting_design.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using calc::DesignState;

DesignState defaultDesign(long double k) {
    DesignState s = fixtures::startingDesign();
    s.k = k;
    calc::computeCoreAndWinding(s);
    return s;
}

struct Expected {
    const char* name;
    long double k; // 2 core type, 1 shell type
    long double DesignState::*field;
    long double value;
    long double tolerance; // half a unit of the last digit quoted
};

void PrintTo(const Expected& c, std::ostream* os) {
    *os << c.name;
}

class DefaultDesign : public testing::TestWithParam<Expected> {};

TEST_P(DefaultDesign, MatchesQuotedDigits) {
    const auto& e = GetParam();
    const DesignState s = defaultDesign(e.k);
    EXPECT_NEAR(static_cast<double>(s.*(e.field)), static_cast<double>(e.value),
                static_cast<double>(e.tolerance));
}

constexpr long double coreType = 2.0L;
constexpr long double shellType = 1.0L;

INSTANTIATE_TEST_SUITE_P(
    Both, DefaultDesign,
    testing::Values(Expected{"core_p", coreType, &DesignState::p, 23.0L, 0.0L},
                    Expected{"core_Sfe", coreType, &DesignState::Sfe, 10.6954L, 5e-5L},
                    Expected{"core_Uiz", coreType, &DesignState::Uiz, 4.20889L, 5e-6L},
                    Expected{"core_N1", coreType, &DesignState::N1, 968.045L, 5e-4L},
                    Expected{"core_N2", coreType, &DesignState::N2, 42.0889L, 5e-5L},
                    Expected{"core_Im", coreType, &DesignState::Im, 0.763616L, 5e-7L},
                    Expected{"core_S1", coreType, &DesignState::S1, 0.395257L, 5e-7L},
                    Expected{"core_S2", coreType, &DesignState::S2, 9.090909L, 5e-7L},
                    Expected{"core_D1", coreType, &DesignState::D1, 0.709406L, 5e-7L},
                    Expected{"core_D2", coreType, &DesignState::D2, 3.402191L, 5e-7L},
                    Expected{"shell_Sfe", shellType, &DesignState::Sfe, 15.1256L, 5e-5L},
                    Expected{"shell_Uiz", shellType, &DesignState::Uiz, 2.97613L, 5e-6L},
                    Expected{"shell_N1", shellType, &DesignState::N1, 684.511L, 5e-4L},
                    Expected{"shell_N2", shellType, &DesignState::N2, 29.7613L, 5e-5L},
                    Expected{"shell_Im", shellType, &DesignState::Im, 1.527231L, 5e-7L}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CoreCalc, CurrentsOfTheDefaultDesign) {
    const DesignState s = defaultDesign(2.0L);
    EXPECT_NEAR(static_cast<double>(calc::primaryCurrent(s)), 1.304348, 5e-7);
    EXPECT_NEAR(static_cast<double>(calc::secondaryCurrent(s)), 30.000, 5e-4);
}

TEST(CoreCalc, ConstructionChangesCoreButNotWires) {
    const DesignState core = defaultDesign(2.0L);
    const DesignState shell = defaultDesign(1.0L);
    const long double r2 = std::sqrt(2.0L);
    EXPECT_NEAR(static_cast<double>(shell.Sfe / core.Sfe), static_cast<double>(r2), 1e-15);
    EXPECT_NEAR(static_cast<double>(core.Uiz / shell.Uiz), static_cast<double>(r2), 1e-15);
    EXPECT_NEAR(static_cast<double>(core.N1 / shell.N1), static_cast<double>(r2), 1e-15);
    EXPECT_NEAR(static_cast<double>(core.N2 / shell.N2), static_cast<double>(r2), 1e-15);
    EXPECT_EQ(core.S1, shell.S1);
    EXPECT_EQ(core.S2, shell.S2);
    EXPECT_EQ(core.D1, shell.D1);
    EXPECT_EQ(core.D2, shell.D2);
}

TEST(CoreCalc, EqualVoltagesGiveEqualTurns) {
    DesignState s;
    calc::applyDefaults(s);
    s.U2 = s.U1;
    calc::computeCoreAndWinding(s);
    EXPECT_EQ(s.p, 1.0L);
    EXPECT_EQ(s.N1, s.N2);
}

TEST(CoreCalc, WireStepAloneUsesTheRecordAsItStands) {
    DesignState s = defaultDesign(2.0L);
    const DesignState before = s;
    s.h10 = 66;
    calc::computeWires(s);
    EXPECT_NEAR(static_cast<double>(s.S1 * 2), static_cast<double>(before.S1), 1e-15);
    EXPECT_EQ(s.Sfe, before.Sfe);
    EXPECT_EQ(s.N1, before.N1);
}

// Extremes of every slider compute finite, positive results.
TEST(CoreCalc, ExtremeInputsStayFinite) {
    struct Case {
        std::uint16_t U1, U2, Sn, B100, H, f, L, h10;
        long double k;
    };
    const Case cases[] = {
        {1, 1, 10, 1, 1, 1, 1, 1, 2.0L},
        {65000, 1, 65000, 400, 1000, 400, 200, 100, 1.0L},
        {1, 10000, 10, 400, 1000, 1, 200, 1, 2.0L},
        {65000, 10000, 65000, 1, 1, 400, 1, 100, 1.0L},
    };
    for (const auto& c : cases) {
        DesignState s;
        s.U1 = c.U1;
        s.U2 = c.U2;
        s.Sn = c.Sn;
        s.B100 = c.B100;
        s.H = c.H;
        s.f = c.f;
        s.L = c.L;
        s.h10 = c.h10;
        s.k = c.k;
        calc::computeCoreAndWinding(s);
        for (long double v : {s.p, s.Sfe, s.Uiz, s.N1, s.N2, s.Im, s.S1, s.S2, s.D1, s.D2}) {
            EXPECT_TRUE(std::isfinite(v) && v > 0) << "U1=" << c.U1 << " U2=" << c.U2;
        }
    }
}

} // namespace
