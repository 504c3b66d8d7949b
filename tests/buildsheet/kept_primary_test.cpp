// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"
#include "buildsheet/kept_primary.hpp"
#include "calc/core_calc.hpp"
#include "calc/design_state.hpp"
#include "tests/fixtures/kept_primary.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

using buildsheet::Bobbin;
using buildsheet::BuildSheet;
using buildsheet::CoreChoice;
using buildsheet::KeptPrimary;
using buildsheet::Primary;
using buildsheet::SheetChoices;
using calc::DesignState;

void expectNear(long double actual, long double expected, long double tolerance) {
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected),
                static_cast<double>(tolerance));
}

DesignState rewound(int B100) {
    return fixtures::rewoundDesign(B100);
}

SheetChoices keptOnEi96(int R1_1000) {
    return fixtures::keptOnEi96(R1_1000);
}

// Uizm = 10/2,17 = 4,608295 z/V. EI 96: a = 32, c = 16, hw = 48 mm, b = 32 mm.
// Bfem = √2/(2π·50·4,608295·32·32·0,95·10⁻⁶) = 1,414214/(314,1593·4,608295·9,728·10⁻⁴)
// = 1,414214/1,408360 = 1,004156 T.
// Sfe = √(100/50)·6,5·0,95 = 8,732769 cm²; Uiz = √2/(2π·50·B·8,732769·10⁻⁴): B = 1,11 gives
// 4,643978, 1,12 gives 4,602514 (0,005781 from Uizm, the nearest), 1,13 gives 4,561784; the
// step is 1,12 T, 0,13 % from Uizm, under the 1 % of the note. At 1,00 T Uiz = 5,154816, 11,9 %.
// At 1,12 T: N2 = 24·4,602514 = 110,46 → 110; I2 = 100/24 = 4,166667 A, D2 = 1,268 → 1,400
// (OD 1,468), A2 = 1,539380 mm², J2 = 2,706717. On 48 − 2 = 46 mm n2 = 31, m2 = ⌈110/31⌉ = 4,
// w2 = 4·1,468 + 3·0,05 = 6,022; W = 0,3 + 6,022 + 0,3 = 6,622 mm, fill 6,622/8 = 82,775 %
// ≤ 90 %. The kept coil ends 16 − 8 = 8 mm from the leg: lm2 = 2(32 + 32) + 2π(8 + 0,3 +
// 3,011) = 199,0691 mm; l2 = 110·0,1990691 = 21,89760 m; R2 = 0,017241·21,89760/1,539380 =
// 0,2452523 Ω, R2t = ×1,21615 = 0,2982636 Ω; mCu = 8,89·1,539380·21,89760 g = 0,2996707 kg,
// the primary's left out. R1 = 8,345 Ω, R1t = 10,148772 Ω at I1 = 100/230 = 0,434783 A:
// 1,918482 W; PCu = 1,918482 + 4,166667²·0,2982636 = 7,096669 W = uR % of 100 VA; the pair
// is the whole. The box stands out by 8 + 6,622 = 14,622 mm: X = 96, Y = 80, Z = 61,244 mm,
// 0,03691788 m²; with PFe = 3,323112 W, ΔT = 10,419781/(12·0,03691788) = 23,5202 K.
TEST(KeptPrimary, Ei96RewoundByHand) {
    const KeptPrimary kept = keptOnEi96(8345).kept;
    const long double Uizm = buildsheet::measuredTurnsPerVolt(kept);
    expectNear(Uizm, 4.608295L, 5e-7L);
    expectNear(buildsheet::measuredFlux(Uizm, 50.0L, 32.0L, 32.0L), 1.004156L, 5e-7L);
    EXPECT_EQ(buildsheet::nearestFluxStep(rewound(100), Uizm), 112);

    const BuildSheet sheet = buildsheet::computeBuildSheet(rewound(112), keptOnEi96(8345));
    EXPECT_TRUE(sheet.primaryKept);
    EXPECT_TRUE(sheet.primary.kept);
    expectNear(sheet.Uizm, 4.608295L, 5e-7L);
    expectNear(sheet.Bfem, 1.004156L, 5e-7L);
    EXPECT_EQ(sheet.secondary.turns, 110);
    EXPECT_EQ(sheet.secondary.wire.d, 1.400L);
    EXPECT_EQ(sheet.secondary.perLayer, 31);
    EXPECT_EQ(sheet.secondary.layers, 4);
    expectNear(sheet.build, 6.622L, 1e-12L);
    expectNear(sheet.fill, 82.775L, 1e-9L);
    EXPECT_TRUE(sheet.fits);
    expectNear(sheet.secondary.meanTurn, 199.0691L, 5e-5L);
    expectNear(sheet.secondary.R75, 0.2982636L, 5e-7L);
    EXPECT_EQ(sheet.primary.R20, 8.345L);
    expectNear(sheet.primary.R75, 10.148772L, 5e-7L);
    EXPECT_EQ(sheet.primary.massCu, 0.0L);
    expectNear(sheet.massCu(), 0.2996707L, 5e-7L);
    expectNear(sheet.PCu, 7.096669L, 5e-6L);
    expectNear(sheet.uR, 7.096669L, 5e-6L);
    EXPECT_EQ(sheet.pairPCu, sheet.PCu);
    EXPECT_TRUE(sheet.pairLossKnown());
    expectNear(sheet.temperatureRise, 23.5202L, 5e-4L);
    EXPECT_EQ(sheet.warnings, buildsheet::Warnings{});
}

// Without R1 the primary's copper is not known: it is left out of PCu, η, uR and ΔT, and the
// pair's loss cannot be Pk.
TEST(KeptPrimary, WithoutResistanceTheLossIsLeftOut) {
    const DesignState s = rewound(112);
    const BuildSheet measured = buildsheet::computeBuildSheet(s, keptOnEi96(8345));
    const BuildSheet sheet = buildsheet::computeBuildSheet(s, keptOnEi96(0));
    EXPECT_EQ(sheet.primary.R75, 0.0L);
    expectNear(sheet.PCu, 4.166667L * 4.166667L * 0.2982636L, 5e-6L);
    expectNear(sheet.efficiency, 100.0L / (100.0L + sheet.PFe + sheet.PCu) * 100.0L, 1e-12L);
    EXPECT_LT(sheet.temperatureRise, measured.temperatureRise);
    EXPECT_EQ(sheet.massCu(), measured.massCu());
    EXPECT_TRUE(sheet.warnings.primaryLossLeftOut);
    EXPECT_FALSE(measured.warnings.primaryLossLeftOut);
    EXPECT_TRUE(sheet.wound());
    EXPECT_FALSE(sheet.pairLossKnown());
}

// The fit is the room's: too little room fails where the window would have held the coil.
TEST(KeptPrimary, FitInTheRoomLeft) {
    const DesignState s = rewound(112);
    struct Case {
        const char* name;
        int room10;
        bool fits;
    };
    for (const Case& c : {Case{"room for 6,622 mm within 90 %", 74, true},
                          Case{"just short of it", 73, false}, Case{"far too little", 10, false}}) {
        SCOPED_TRACE(c.name);
        SheetChoices choices = keptOnEi96(0);
        choices.kept.room10 = c.room10;
        const BuildSheet sheet = buildsheet::computeBuildSheet(s, choices);
        EXPECT_EQ(sheet.fits, c.fits);
        EXPECT_EQ(sheet.warnings.doesNotFit, !c.fits);
        expectNear(sheet.fill, 6.622L / (static_cast<long double>(c.room10) / 10.0L) * 100.0L,
                   1e-9L);
    }
}

// On a core-type core the room is one leg's: the fill is W/room, not 2W, and the coils start
// c/2 − room from their legs. Custom UI core a = 25, b = 30, c = 25, hw = 75 mm.
TEST(KeptPrimary, CoreTypeRoomIsOneLegs) {
    DesignState s = rewound(112);
    s.k = 2.0L;
    calc::computeCoreAndWinding(s);
    SheetChoices choices;
    choices.core = CoreChoice::custom;
    choices.custom = {250, 300, 250, 750};
    choices.primary = Primary::kept;
    choices.kept = KeptPrimary{60, 20, 400, 0};
    choices.bobbin = Bobbin::split; // not offered while the primary is kept
    const BuildSheet sheet = buildsheet::computeBuildSheet(s, choices);
    ASSERT_TRUE(sheet.primaryKept);
    EXPECT_EQ(sheet.bobbin, Bobbin::single);
    expectNear(sheet.fill, sheet.build / 6.0L * 100.0L, 1e-12L);
    expectNear(sheet.build, 0.3L + sheet.secondary.build + 0.3L, 1e-12L);
    const long double top = 12.5L - 6.0L;
    expectNear(sheet.secondary.meanTurn,
               2.0L * (25.0L + 30.0L) +
                   2.0L * 3.14159265358979L * (top + 0.3L + sheet.secondary.build / 2.0L),
               1e-9L);
    // Uizm = 20/4 = 5 z/V: Bfem = √2/(2π·50·5·25·30·0,95·10⁻⁶) = 1,263602 T.
    expectNear(sheet.Bfem, 1.263602L, 5e-7L);
}

// The nearest step and its note: the design's Uiz against the measured one, at the slider's
// ends too. Shell, 100 VA at 50 Hz: Uiz = 5,154816/B.
TEST(KeptPrimary, NearestFluxStepAndItsNote) {
    struct Case {
        const char* name;
        long double Uizm;
        int step;
        int designB100;
        bool differs;
    };
    for (const Case& c : {
             Case{"the hand-worked test", 4.608295L, 112, 112, false},
             Case{"the same test, the design still at 1 T", 4.608295L, 112, 100, true},
             Case{"1 % of Uiz off, under 1 % of Uizm", 5.154816L * 1.01L, 99, 100, false},
             Case{"past 1 %", 5.154816L * 1.0102L, 99, 100, true},
             Case{"below the slider's 4 T", 0.5L, 400, 400, true},
             Case{"above its 0,01 T", 1000.0L, 1, 1, true},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(buildsheet::nearestFluxStep(rewound(c.designB100), c.Uizm), c.step);
        EXPECT_EQ(buildsheet::turnsPerVoltDiffer(rewound(c.designB100).Uiz, c.Uizm), c.differs);
    }
}

// Offered only on a real core; elsewhere, and while wound, the measurements change nothing.
TEST(KeptPrimary, OnlyOnACoreOfItsOwn) {
    const DesignState s = rewound(112);
    struct Case {
        const char* name;
        CoreChoice core;
        int stack;
        bool offered;
    };
    for (const Case& c : {Case{"automatic", CoreChoice::automatic, 0, false},
                          Case{"series, the stack from Sfe", CoreChoice::series, 0, false},
                          Case{"series with its stack", CoreChoice::series, 32, true},
                          Case{"custom", CoreChoice::custom, 0, true}}) {
        SCOPED_TRACE(c.name);
        SheetChoices wound;
        wound.core = c.core;
        wound.seriesWidth = 32;
        wound.stack = c.stack;
        SheetChoices kept = wound;
        kept.primary = Primary::kept;
        kept.kept = KeptPrimary{80, 10, 217, 8345};
        EXPECT_EQ(buildsheet::keptPrimaryOffered(kept), c.offered);
        EXPECT_EQ(buildsheet::primaryKept(kept), c.offered);
        SheetChoices measuredButWound = kept;
        measuredButWound.primary = Primary::wound;
        const BuildSheet plain = buildsheet::computeBuildSheet(s, wound);
        for (const SheetChoices* other : {&kept, &measuredButWound}) {
            const BuildSheet sheet = buildsheet::computeBuildSheet(s, *other);
            if (other == &kept && c.offered) {
                EXPECT_TRUE(sheet.primaryKept);
                continue;
            }
            EXPECT_FALSE(sheet.primaryKept);
            EXPECT_FALSE(sheet.primary.kept);
            EXPECT_EQ(sheet.primary.turns, plain.primary.turns);
            EXPECT_EQ(sheet.build, plain.build);
            EXPECT_EQ(sheet.PCu, plain.PCu);
            EXPECT_EQ(sheet.pairPCu, plain.pairPCu);
            EXPECT_EQ(sheet.temperatureRise, plain.temperatureRise);
            EXPECT_EQ(sheet.warnings, plain.warnings);
        }
    }
}

// Warned above 1,6 T, as the design's Bfe is: 10 turns at 3,45 V mean 1,596 T, at 3,50 V
// 1,620 T.
TEST(KeptPrimary, MeasuredFluxWarnedAbove16T) {
    for (const auto& [volts100, saturates] : {std::pair{345, false}, std::pair{350, true}}) {
        SheetChoices choices = keptOnEi96(8345);
        choices.kept.testVoltage100 = volts100;
        const BuildSheet sheet = buildsheet::computeBuildSheet(rewound(112), choices);
        EXPECT_EQ(sheet.warnings.measuredSaturates, saturates) << volts100;
    }
}

} // namespace
