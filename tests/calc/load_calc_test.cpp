// SPDX-License-Identifier: MIT

#include "calc/characteristic.hpp"
#include "calc/load_calc.hpp"
#include "tests/fixtures/starting_design.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using calc::DesignState;

// The default design with the load sliders at their start positions.
DesignState loadDefaults(std::int32_t cos100 = calc::defaultCos100) {
    DesignState s = fixtures::startingDesign();
    s.Cos100 = cos100;
    return fixtures::computedDesign(s);
}

double dbl(long double v) {
    return static_cast<double>(v);
}

TEST(LoadCalc, InductiveDefault) {
    const DesignState s = loadDefaults();
    EXPECT_EQ(s.beta, 1.0L);
    EXPECT_NEAR(dbl(s.uR), 1.33333, 5e-6);
    EXPECT_NEAR(dbl(s.uX), 9.91071, 5e-6);
    EXPECT_NEAR(dbl(calc::LoadDrop(s)), 7.01309, 5e-6);
    EXPECT_NEAR(dbl(s.Usek), 9.29869, 5e-6);
}

TEST(LoadCalc, CapacitiveLoadRaisesTheVoltage) {
    const DesignState s = loadDefaults(-80);
    EXPECT_NEAR(dbl(calc::LoadDrop(s)), -4.87976, 5e-6);
    EXPECT_NEAR(dbl(s.Usek), 10.48798, 5e-6);
    EXPECT_GT(s.Usek, static_cast<long double>(s.U2));
}

TEST(LoadCalc, NoLoadGivesExactlyU2) {
    for (std::int32_t cos100 : {-100, -37, 0, 55, 100}) {
        DesignState s = loadDefaults(cos100);
        s.Pz = 0;
        calc::computeLoadState(s);
        EXPECT_EQ(s.Usek, 10.0L) << "Cos100=" << cos100;
    }
}

TEST(LoadCalc, PowerFactorBranches) {
    DesignState s = loadDefaults(0);
    EXPECT_EQ(calc::LoadDrop(s), s.uX) << "zero counts as inductive";
    s.Cos100 = 100;
    EXPECT_EQ(calc::LoadDrop(s), s.uR);
    s.Cos100 = -100;
    EXPECT_EQ(calc::LoadDrop(s), s.uR);
}

TEST(LoadCalc, LargeReactiveLoadGoesNegative) {
    DesignState s;
    calc::applyDefaults(s);
    s.uk = 85.0L;
    s.Pk = 1;
    s.Pz = 200;
    s.Cos100 = 0;
    calc::computeLoadState(s);
    EXPECT_LT(s.Usek, 0.0L);
    EXPECT_TRUE(std::isfinite(s.Usek));
}

// uR above uk must give uX = 0, never NaN: rounding at the limit, and a Pk left above a
// limit beyond 32767.
TEST(LoadCalc, NegativeSquareRootArgumentGivesZeroReactivePart) {
    struct Case {
        const char* name;
        std::uint16_t Sn;
        int ukPosition;
        long double Pk;
    };
    const Case cases[] = {
        {"rounding at the limit", 300, 150, 45},
        {"Pk above a large limit", 40000, 850, 50000},
    };
    for (const auto& c : cases) {
        DesignState s;
        calc::applyDefaults(s);
        s.Sn = c.Sn;
        s.uk = c.ukPosition / 10.0L;
        s.Pk = c.Pk;
        s.Pz = 100;
        s.Cos100 = 80;
        calc::computeLoadState(s);
        EXPECT_GE(s.uR, s.uk) << c.name;
        EXPECT_EQ(s.uX, 0.0L) << c.name;
        EXPECT_TRUE(std::isfinite(s.Usek)) << c.name;
        for (const auto& pt : calc::characteristicPoints(s, 20, {})) {
            EXPECT_TRUE(std::isfinite(pt.y)) << c.name;
        }
    }
}

TEST(LoadCalc, RoundingCaseReallyCrossesZero) {
    DesignState s;
    s.Sn = 300;
    s.uk = 150 / 10.0L;
    s.Pk = 45;
    s.uR = (s.Pk / s.Sn) * 100.0L;
    EXPECT_LT(s.uk * s.uk - s.uR * s.uR, 0.0L) << "the fixture no longer exercises the mend";
}

struct LimitCase {
    const char* name;
    std::uint16_t Sn;
    int ukPosition;
    std::int32_t limit;
    std::uint16_t SnAfter;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class PkLimitTable : public testing::TestWithParam<LimitCase> {};

TEST_P(PkLimitTable, TruncatesAndFallsBack) {
    const auto& c = GetParam();
    DesignState s;
    s.Sn = c.Sn;
    s.uk = c.ukPosition / 10.0L;
    const std::int32_t bound = calc::PkBound(s.Sn, s.uk);
    EXPECT_EQ(calc::PkLimit(s), c.limit);
    EXPECT_EQ(s.Sn, c.SnAfter);
    // The bound is the limit before any fallback; a fallback is where it is below 1 W.
    if (c.SnAfter == c.Sn) {
        EXPECT_EQ(bound, c.limit);
    } else {
        EXPECT_LE(bound, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PkLimitTable,
                         testing::Values(LimitCase{"default", 300, 100, 30, 300},
                                         LimitCase{"truncates_just_below_whole", 3000, 13, 38,
                                                   3000},
                                         LimitCase{"fallback_to_300VA", 50, 10, 3, 300},
                                         LimitCase{"fallback_when_uk_zero", 80, 0, 0, 300},
                                         LimitCase{"no_upper_bound", 65000, 850, 55250, 65000},
                                         LimitCase{"smallest_positive", 100, 10, 1, 100}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Characteristic, DefaultDesignHas21Points) {
    const DesignState s = loadDefaults();
    const auto points = calc::characteristicPoints(s, 20, [](int i) { return std::to_string(i); });
    ASSERT_EQ(points.size(), 21u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].step, static_cast<int>(i));
        EXPECT_EQ(points[i].x, 10.0L * static_cast<long double>(i));
        EXPECT_EQ(points[i].reference, 10.0L);
        EXPECT_EQ(points[i].label, std::to_string(i));
    }
    EXPECT_EQ(points.front().y, 10.0L);
    EXPECT_NEAR(dbl(points.back().y), 8.59738, 5e-6);
    EXPECT_EQ(points[10].y, s.Usek);
}

TEST(Characteristic, UsesStoredShortCircuitParts) {
    DesignState s = loadDefaults();
    const long double uX = s.uX;
    s.Pk = 30; // not yet seen by a refresh
    const auto points = calc::characteristicPoints(s, 20, {});
    EXPECT_EQ(s.uX, uX);
    EXPECT_EQ(points[10].y, s.Usek);
}

} // namespace
