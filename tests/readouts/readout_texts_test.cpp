#include "calc/core_calc.hpp"
#include "calc/load_calc.hpp"
#include "readouts/readout_texts.hpp"

#include <clocale>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using calc::DesignState;

constexpr int ukPosition = 100;
constexpr int pkPosition = 4;

DesignState defaultDesign() {
    DesignState s;
    calc::applyDefaults(s);
    s.Pz = 100;
    s.Cos100 = 80;
    s.uk = ukPosition / 10.0L;
    s.Pk = pkPosition;
    calc::computeCoreAndWinding(s);
    calc::computeLoadState(s);
    return s;
}

struct ReadoutCase {
    const char* label;
    std::function<std::string(const DesignState&, std::string_view)> produce;
    const char* comma;
};

using namespace readouts;

const ReadoutCase defaultReadouts[] = {
    {"Label1", [](auto& s, auto) { return label1Text(s); }, "Napätie prim. vinutia U = 230 V"},
    {"Label2", [](auto& s, auto) { return label2Text(s); }, "Napätie sek.  vinutia U = 10 V"},
    {"Label3", [](auto& s, auto) { return label3Text(s); }, "Výkon transformátora Sn = 300 VA"},
    {"Label4", label4Text, "Indukcia magnet. poľa B = 1 T"},
    {"Label5", [](auto& s, auto) { return label5Text(s); }, "Intenzita mag. poľa   H = 220 A/m"},
    {"Label6", [](auto& s, auto) { return label6Text(s); }, "Pracovná frekvencia   f = 50 Hz"},
    {"Label7", [](auto& s, auto) { return label7Text(s); }, "Stredná dĺžka mag. obvodu L = 10 cm"},
    {"Label8", label8Text, "Prúdová hustota h = 3,3 A/mm2"},
    {"Label9", [](auto& s, auto) { return label9Text(s); }, "Zaťažovací výkon Pz = 100% Sn"},
    {"Label10", label10Text, "p = 23,00 "},
    {"Label11", label11Text, "Sfe = 10,70 cm2"},
    {"Label12", label12Text, "Uiz = 4,21 z/V"},
    {"Label13", label13Text, "N1 = 968 z"},
    {"Label14", label14Text, "N2 =  42 z"},
    {"Label15", label15Text, "Im = 0,764 A"},
    {"Label16", label16Text, "I1 = 1,304 A"},
    {"Label17", label17Text, "I2 = 30,000 A"},
    {"Label18", label18Text, "S1 = 0,395 mm2"},
    {"Label19", label19Text, "S2 = 9,091 mm2"},
    {"Label20", label20Text, "D1 = 0,71 mm"},
    {"Label21", label21Text, "D2 = 3,40 mm"},
    {"Label22", label22Text, "Účinník záťaže cos(fi) = 0,80 ind."},
    {"Label23", [](auto&, auto sep) { return label23Text(ukPosition, sep); },
     "Nap. nakrátko Uk = 10,0 %"},
    {"Label24", [](auto&, auto) { return label24Text(pkPosition); }, "Straty nakrátko Pk = 4 W"},
    {"Label25", label25Text, "Usek = 9,30 V"},
};

void PrintTo(const ReadoutCase& c, std::ostream* os) {
    *os << c.label;
}

class DefaultReadout : public testing::TestWithParam<ReadoutCase> {};

TEST_P(DefaultReadout, CommaLocale) {
    EXPECT_EQ(GetParam().produce(defaultDesign(), ","), GetParam().comma);
}

// The point locale differs only in the separator.
TEST_P(DefaultReadout, PointLocale) {
    std::string expected = GetParam().comma;
    for (char& c : expected) {
        if (c == ',') {
            c = '.';
        }
    }
    EXPECT_EQ(GetParam().produce(defaultDesign(), "."), expected);
}

INSTANTIATE_TEST_SUITE_P(Default, DefaultReadout, testing::ValuesIn(defaultReadouts),
                         [](const auto& row) { return std::string(row.param.label); });

TEST(Readouts, IgnoreTheProcessLocale) {
    const DesignState s = defaultDesign();
    const std::string before = label25Text(s, ",");
    // Qt switches the C locale at start-up; the texts must not follow it.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        std::setlocale(LC_ALL, "C.UTF-8");
    }
    EXPECT_EQ(label25Text(s, ","), before);
    EXPECT_EQ(label15Text(s, "."), "Im = 0.764 A");
    std::setlocale(LC_ALL, "C");
}

TEST(Readouts, PowerFactorSuffixFollowsTheSign) {
    struct Case {
        std::int32_t cos100;
        const char* text;
    };
    for (const Case c : {Case{0, "Účinník záťaže cos(fi) = 0,00 ind."},
                         Case{-35, "Účinník záťaže cos(fi) = 0,35 kap."},
                         Case{-1, "Účinník záťaže cos(fi) = 0,01 kap."},
                         Case{-100, "Účinník záťaže cos(fi) = 1,00 kap."},
                         Case{100, "Účinník záťaže cos(fi) = 1,00 ind."}}) {
        DesignState s;
        s.Cos100 = c.cos100;
        EXPECT_EQ(label22Text(s, ","), c.text) << c.cos100;
    }
}

TEST(Readouts, FluxDensityInGeneralFormat) {
    DesignState s;
    for (const auto& [b100, text] : {std::pair{133, "Indukcia magnet. poľa B = 1,33 T"},
                                     std::pair{7, "Indukcia magnet. poľa B = 0,07 T"},
                                     std::pair{400, "Indukcia magnet. poľa B = 4 T"},
                                     std::pair{10, "Indukcia magnet. poľa B = 0,1 T"}}) {
        s.B100 = static_cast<std::uint16_t>(b100);
        EXPECT_EQ(label4Text(s, ","), text);
    }
}

TEST(Readouts, NegativeVoltageUnderLoad) {
    DesignState s;
    s.Usek = -7.0L;
    EXPECT_EQ(label25Text(s, ","), "Usek = -7,00 V");
}

TEST(Readouts, CaptionsAndChartLabels) {
    EXPECT_EQ(radioButton1Caption(), "Transformátor plášťový");
    EXPECT_EQ(radioButton2Caption(), "Transformátor jadrový");
    EXPECT_EQ(chartPointLabel(0, ","), "0,0 Sn");
    EXPECT_EQ(chartPointLabel(1, ","), "0,1 Sn");
    EXPECT_EQ(chartPointLabel(19, "."), "1.9 Sn");
    EXPECT_EQ(chartPointLabel(20, ","), "2,0 Sn");
}

} // namespace
