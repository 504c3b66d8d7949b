// SPDX-License-Identifier: MIT

#include "calc/design_state.hpp"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using calc::DesignState;

TEST(DesignState, StartsZeroed) {
    const DesignState s;
    DesignState zero;
    std::memset(static_cast<void*>(&zero), 0, sizeof zero);
    EXPECT_EQ(s.U1, 0);
    EXPECT_EQ(s.Pz, 0);
    EXPECT_EQ(s.k, 0.0L);
    EXPECT_EQ(s.uX, 0.0L);
    EXPECT_EQ(s.Usek, zero.Usek);
}

TEST(DesignState, DefaultsSetTheNominalDesign) {
    DesignState s;
    calc::applyDefaults(s);
    EXPECT_EQ(s.U1, 230);
    EXPECT_EQ(s.U2, 10);
    EXPECT_EQ(s.Sn, 300);
    EXPECT_EQ(s.B100, 100);
    EXPECT_EQ(s.H, 220);
    EXPECT_EQ(s.f, 50);
    EXPECT_EQ(s.L, 10);
    EXPECT_EQ(s.h10, 33);
    EXPECT_EQ(s.k, 2.0L);
}

TEST(DesignState, DefaultsLeaveEveryOtherFieldAlone) {
    DesignState s;
    s.Pz = 150;
    s.Cos100 = -35;
    s.uk = 12.5L;
    s.Pk = 17.0L;
    s.Sfe = 1.0L;
    s.Usek = -3.0L;
    s.uR = 4.0L;
    calc::applyDefaults(s);
    const DesignState once = s;
    calc::applyDefaults(s);

    EXPECT_EQ(s.Pz, 150);
    EXPECT_EQ(s.Cos100, -35);
    EXPECT_EQ(s.uk, 12.5L);
    EXPECT_EQ(s.Pk, 17.0L);
    EXPECT_EQ(s.Sfe, 1.0L);
    EXPECT_EQ(s.Usek, -3.0L);
    EXPECT_EQ(s.uR, 4.0L);
    EXPECT_EQ(std::memcmp(&s.U1, &once.U1, sizeof(std::uint16_t) * 8), 0);
    EXPECT_EQ(s.k, once.k);
}

TEST(DesignState, SixteenBitFieldsHoldTheLargestSliderValue) {
    DesignState s;
    s.U1 = static_cast<std::uint16_t>(65000);
    s.Sn = static_cast<std::uint16_t>(65000);
    EXPECT_EQ(s.U1, 65000);
    EXPECT_EQ(s.Sn, 65000);
}

} // namespace
