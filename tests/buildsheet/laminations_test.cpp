// SPDX-License-Identifier: MIT

#include "buildsheet/laminations.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using buildsheet::Construction;

TEST(Laminations, SeriesWidths) {
    const auto ei = buildsheet::laminationWidths(Construction::shell);
    const auto ui = buildsheet::laminationWidths(Construction::core);
    EXPECT_EQ(std::vector<int>(ei.begin(), ei.end()),
              (std::vector<int>{10, 14, 16, 18, 20, 22, 25, 26, 28, 32, 34, 35,
                                36, 38, 40, 42, 45, 50, 56, 60, 64, 70, 80}));
    EXPECT_EQ(std::vector<int>(ui.begin(), ui.end()),
              (std::vector<int>{10, 13, 16, 20, 25, 30, 34, 38, 40, 44, 50, 60, 70, 80}));
}

struct Requested {
    const char* name;
    Construction construction;
    int requested; // mm
    int taken;     // mm
};

void PrintTo(const Requested& r, std::ostream* os) {
    *os << r.name;
}

class SeriesWidth : public testing::TestWithParam<Requested> {};

TEST_P(SeriesWidth, NearestNotSmallerElseLargest) {
    const Requested& r = GetParam();
    EXPECT_EQ(buildsheet::seriesWidthFor(r.construction, r.requested), r.taken);
}

INSTANTIATE_TEST_SUITE_P(Both, SeriesWidth,
                         testing::Values(Requested{"ei_in_series", Construction::shell, 26, 26},
                                         Requested{"ei_between", Construction::shell, 27, 28},
                                         Requested{"ei_new_size", Construction::shell, 37, 38},
                                         Requested{"ei_below", Construction::shell, 0, 10},
                                         Requested{"ei_above", Construction::shell, 81, 80},
                                         Requested{"ui_between", Construction::core, 31, 34},
                                         Requested{"ui_not_in_ei_series", Construction::core, 14,
                                                   16},
                                         Requested{"ui_above", Construction::core, 1000, 80}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Laminations, WindowOfTheSeries) {
    const buildsheet::Window ei = buildsheet::seriesWindow(Construction::shell, 40.0L);
    EXPECT_EQ(ei.c, 20.0L);
    EXPECT_EQ(ei.hw, 60.0L);
    const buildsheet::Window ui = buildsheet::seriesWindow(Construction::core, 30.0L);
    EXPECT_EQ(ui.c, 30.0L);
    EXPECT_EQ(ui.hw, 90.0L);
}

// 9,5 cm² on a = 20 mm is 950 mm² / 19 mm = 50 mm of stack, whatever the last bit says.
TEST(Laminations, StackHeightRoundsUpToWholeMillimetres) {
    EXPECT_EQ(buildsheet::stackHeight(9.5L, 20.0L), 50.0L);
    EXPECT_EQ(buildsheet::stackHeight(9.5L + 1e-12L, 20.0L), 50.0L);
    EXPECT_EQ(buildsheet::stackHeight(9.5L - 1e-12L, 20.0L), 50.0L);
    EXPECT_EQ(buildsheet::stackHeight(9.5L + 1e-6L, 20.0L), 51.0L);
    EXPECT_EQ(buildsheet::stackHeight(10.6954L, 30.0L), 38.0L);
}

TEST(Laminations, StackRangeHalfToTwiceTheWidth) {
    EXPECT_EQ(buildsheet::stackRange(30).minimum, 15);
    EXPECT_EQ(buildsheet::stackRange(30).maximum, 60);
    EXPECT_EQ(buildsheet::stackRange(25).minimum, 13);
    EXPECT_EQ(buildsheet::stackRange(25).maximum, 50);
    EXPECT_EQ(buildsheet::seriesStack(25, 0), 0);
    EXPECT_EQ(buildsheet::seriesStack(25, -1), 0);
    EXPECT_EQ(buildsheet::seriesStack(25, 12), 13);
    EXPECT_EQ(buildsheet::seriesStack(25, 13), 13);
    EXPECT_EQ(buildsheet::seriesStack(25, 50), 50);
    EXPECT_EQ(buildsheet::seriesStack(25, 51), 50);
}

} // namespace

TEST(Laminations, NamesAsMakersStampThem) {
    EXPECT_EQ(buildsheet::laminationName(buildsheet::Construction::shell, 32), "EI 96");
    EXPECT_EQ(buildsheet::laminationName(buildsheet::Construction::core, 30), "UI 90");
    EXPECT_EQ(buildsheet::laminationName(buildsheet::Construction::shell, 80), "EI 240");
    EXPECT_EQ(buildsheet::laminationKind(buildsheet::Construction::core), "UI");
}
