// SPDX-License-Identifier: MIT

#include "tests/optimiser/search_checks.hpp"

#include <gtest/gtest.h>

namespace optimiser_tests {

optimiser::Requirements rating(int Sn, int U2, bool shell) {
    optimiser::Requirements r;
    r.Sn = Sn;
    r.U2 = U2;
    r.shell = shell;
    return r;
}

std::string keyOf(const optimiser::Candidate& c) {
    return std::to_string(c.a) + "×" + std::to_string(c.b) + " B" + std::to_string(c.B100) + " h" +
           std::to_string(c.h10);
}

void expectSameCandidate(const optimiser::Candidate& x, const optimiser::Candidate& y) {
    EXPECT_EQ(keyOf(x), keyOf(y));
    EXPECT_EQ(x.N1, y.N1);
    EXPECT_EQ(x.N2, y.N2);
    EXPECT_EQ(x.wire1.d, y.wire1.d);
    EXPECT_EQ(x.wire2.strands, y.wire2.strands);
    ASSERT_EQ(x.further.size(), y.further.size());
    for (std::size_t j = 0; j < x.further.size(); ++j) {
        EXPECT_EQ(x.further[j].turns, y.further[j].turns);
        EXPECT_EQ(x.further[j].wire.d, y.further[j].wire.d);
        EXPECT_EQ(x.further[j].wire.strands, y.further[j].wire.strands);
    }
    EXPECT_EQ(x.fill, y.fill);
    EXPECT_EQ(x.Bfe, y.Bfe);
    EXPECT_EQ(x.mass, y.mass);
    EXPECT_EQ(x.losses, y.losses);
    EXPECT_EQ(x.rise, y.rise);
    EXPECT_EQ(x.cost, y.cost);
}

void expectSameResult(const optimiser::Result& found, const optimiser::Result& reference) {
    ASSERT_FALSE(found.cancelled);
    EXPECT_EQ(found.gridPoints, reference.gridPoints);
    EXPECT_EQ(found.furtherWindings, reference.furtherWindings);
    EXPECT_EQ(found.maxMass, reference.maxMass);
    for (const optimiser::Pick p : optimiser::allPicks) {
        SCOPED_TRACE(testing::Message() << "pick " << static_cast<int>(p));
        ASSERT_EQ(found.pick(p).has_value(), reference.pick(p).has_value());
        if (found.pick(p)) {
            expectSameCandidate(*found.pick(p), *reference.pick(p));
        }
    }
    ASSERT_EQ(found.front.size(), reference.front.size());
    for (std::size_t i = 0; i < found.front.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "front point " << i);
        expectSameCandidate(found.front[i], reference.front[i]);
    }
}

} // namespace optimiser_tests
