// SPDX-License-Identifier: MIT

#include "buildsheet/wire_table.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <ostream>
#include <string>

namespace {

using buildsheet::chooseWire;
using buildsheet::enamelledWires;

TEST(WireTable, EndsAndMiddleAsTabled) {
    const auto wires = enamelledWires();
    ASSERT_EQ(wires.size(), 41U);
    EXPECT_EQ(wires.front().nominal, 0.050L);
    EXPECT_EQ(wires.front().grade1, 0.060L);
    EXPECT_EQ(wires.front().grade2, 0.066L);
    EXPECT_EQ(wires[26].nominal, 1.000L);
    EXPECT_EQ(wires[26].grade1, 1.062L);
    EXPECT_EQ(wires[26].grade2, 1.094L);
    EXPECT_EQ(wires.back().nominal, 5.000L);
    EXPECT_EQ(wires.back().grade1, 5.093L);
    EXPECT_EQ(wires.back().grade2, 5.141L);
}

// A mistyped row shows up as a break in the order of the series or of its two enamels.
TEST(WireTable, AscendsAndEnamelsThicken) {
    const auto wires = enamelledWires();
    for (std::size_t i = 0; i < wires.size(); ++i) {
        SCOPED_TRACE(static_cast<double>(wires[i].nominal));
        EXPECT_LT(wires[i].nominal, wires[i].grade1);
        EXPECT_LT(wires[i].grade1, wires[i].grade2);
        if (i > 0) {
            EXPECT_LT(wires[i - 1].nominal, wires[i].nominal);
            EXPECT_LT(wires[i - 1].grade2, wires[i].grade1);
        }
    }
}

struct Choice {
    const char* name;
    long double D; // mm
    int grade;
    int strands;
    long double d;  // mm
    long double od; // mm
};

void PrintTo(const Choice& c, std::ostream* os) {
    *os << c.name;
}

class WireChoice : public testing::TestWithParam<Choice> {};

TEST_P(WireChoice, TakesSmallestSizeNotThinner) {
    const Choice& c = GetParam();
    const buildsheet::Wire w = chooseWire(c.D, c.grade, 1.0L);
    EXPECT_EQ(w.strands, c.strands);
    EXPECT_EQ(w.d, c.d);
    EXPECT_EQ(w.od, c.od);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, WireChoice,
    testing::Values(Choice{"below_smallest", 0.01L, 1, 1, 0.050L, 0.060L},
                    Choice{"zero", 0.0L, 1, 1, 0.050L, 0.060L},
                    Choice{"at_smallest", 0.050L, 2, 1, 0.050L, 0.066L},
                    Choice{"at_nominal", 0.710L, 1, 1, 0.710L, 0.762L},
                    Choice{"hair_above_nominal", 0.710L + 5e-10L, 1, 1, 0.710L, 0.762L},
                    Choice{"just_above_nominal", 0.710L + 1e-6L, 1, 1, 0.800L, 0.855L},
                    Choice{"just_below_nominal", 0.710L - 1e-6L, 2, 1, 0.710L, 0.789L},
                    Choice{"grade_other_than_2_is_1", 0.710L, 7, 1, 0.710L, 0.762L},
                    Choice{"at_largest", 5.0L, 1, 1, 5.000L, 5.093L},
                    Choice{"hair_above_largest", 5.0L + 5e-10L, 1, 1, 5.000L, 5.093L},
                    // (5,000001/5)² just above 1: two strands of at least 3,5355 mm.
                    Choice{"just_above_largest", 5.000001L, 1, 2, 3.550L, 3.635L},
                    // (5,5/5)² = 1,21 → 2 strands of at least 5,5/√2 = 3,889 mm.
                    Choice{"two_strands", 5.5L, 1, 2, 4.000L, 4.088L},
                    // (10/5)² = 4 exactly → 4 strands of 10/2 = 5 mm.
                    Choice{"four_strands_exactly", 10.0L, 2, 4, 5.000L, 5.141L},
                    // (900/5)² = 32400 strands of 5 mm.
                    Choice{"widest_design", 900.0L, 1, 32400, 5.000L, 5.093L}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WireChoice, AreaOfAllStrandsAndCurrentDensity) {
    const buildsheet::Wire w = chooseWire(5.5L, 1, 30.0L);
    const long double area = 2.0L * std::numbers::pi_v<long double> * 4.0L * 4.0L / 4.0L;
    EXPECT_NEAR(static_cast<double>(w.area), static_cast<double>(area), 1e-12);
    EXPECT_NEAR(static_cast<double>(w.J), static_cast<double>(30.0L / area), 1e-12);
}

// A search relies on it: a thinner D never gives more copper or wider strands side by side,
// across every change of size and of strand count, both grades.
TEST(WireChoice, NoLargerForThinnerDiameter) {
    for (const int grade : {1, 2}) {
        buildsheet::Wire previous = chooseWire(0.001L, grade, 1.0L);
        for (int step = 2; step <= 40000; ++step) {
            const long double D = static_cast<long double>(step) / 1000.0L;
            const buildsheet::Wire w = chooseWire(D, grade, 1.0L);
            SCOPED_TRACE(testing::Message() << "D " << static_cast<double>(D));
            EXPECT_GE(w.area, previous.area);
            EXPECT_GE(static_cast<long double>(w.strands) * w.od,
                      static_cast<long double>(previous.strands) * previous.od);
            previous = w;
        }
    }
}

} // namespace
