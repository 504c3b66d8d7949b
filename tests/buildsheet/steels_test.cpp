// SPDX-License-Identifier: MIT

#include "buildsheet/steels.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using buildsheet::Steel;

struct Grade {
    const char* name;
    Steel steel;
    long double p10; // W/kg at 1,0 T, 50 Hz
    long double p15; // W/kg at 1,5 T, 50 Hz
};

void PrintTo(const Grade& g, std::ostream* os) {
    *os << g.name;
}

class SteelLoss : public testing::TestWithParam<Grade> {};

TEST_P(SteelLoss, PassesThroughTabledPointsAt50Hz) {
    const Grade& g = GetParam();
    EXPECT_EQ(std::string_view(buildsheet::steelGrade(g.steel).name), g.name);
    EXPECT_NEAR(static_cast<double>(buildsheet::specificLoss(g.steel, 1.0L, 50.0L)),
                static_cast<double>(g.p10), 1e-12);
    EXPECT_NEAR(static_cast<double>(buildsheet::specificLoss(g.steel, 1.5L, 50.0L)),
                static_cast<double>(g.p15), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(EN10106, SteelLoss,
                         testing::Values(Grade{"M400-50A", Steel::M400_50A, 1.70L, 4.00L},
                                         Grade{"M530-50A", Steel::M530_50A, 2.30L, 5.30L},
                                         Grade{"M800-50A", Steel::M800_50A, 3.60L, 8.00L}),
                         [](const auto& row) {
                             std::string name = row.param.name;
                             name.erase(name.find('-'), 1);
                             return name;
                         });

// Hysteresis 0,7 grows with f/50, eddy currents 0,3 with (f/50)².
TEST(SteelLoss, FrequencyScaling) {
    const long double at50 = buildsheet::specificLoss(Steel::M530_50A, 1.2L, 50.0L);
    const auto ratio = [at50](long double f) {
        return static_cast<double>(buildsheet::specificLoss(Steel::M530_50A, 1.2L, f) / at50);
    };
    EXPECT_NEAR(ratio(100.0L), 0.7 * 2.0 + 0.3 * 4.0, 1e-12);
    EXPECT_NEAR(ratio(25.0L), 0.7 * 0.5 + 0.3 * 0.25, 1e-12);
    EXPECT_NEAR(ratio(400.0L), 0.7 * 8.0 + 0.3 * 64.0, 1e-12);
}

} // namespace
