// SPDX-License-Identifier: MIT

#include "readouts/readout_texts.hpp"

#include "calc/core_calc.hpp"
#include "readouts/number_format.hpp"

#include <cmath>

namespace readouts {
namespace {

long double ext(std::int64_t v) {
    return static_cast<long double>(v);
}

std::string join(std::string_view head, const std::string& number, std::string_view tail) {
    std::string out;
    out.reserve(head.size() + number.size() + tail.size());
    out += head;
    out += number;
    out += tail;
    return out;
}

} // namespace

const ReadoutWords& slovakReadoutWords() {
    static const ReadoutWords words;
    return words;
}

std::string primaryVoltageText(const DesignState& s, const ReadoutWords& w) {
    return join(w.primaryVoltage, formatInteger(s.U1), " V");
}

std::string secondaryVoltageText(const DesignState& s, const ReadoutWords& w) {
    return join(w.secondaryVoltage, formatInteger(s.U2), " V");
}

std::string ratedPowerText(const DesignState& s, const ReadoutWords& w) {
    return join(w.ratedPower, formatInteger(s.Sn), " VA");
}

std::string fluxDensityText(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    return join(w.fluxDensity, formatGeneral(ext(s.B100) / 100.0L, sep), " T");
}

std::string fieldStrengthText(const DesignState& s, const ReadoutWords& w) {
    return join(w.fieldStrength, formatInteger(s.H), " A/m");
}

std::string frequencyText(const DesignState& s, const ReadoutWords& w) {
    return join(w.frequency, formatInteger(s.f), " Hz");
}

std::string magneticPathLengthText(const DesignState& s, const ReadoutWords& w) {
    return join(w.magneticPathLength, formatInteger(s.L), " cm");
}

std::string currentDensityText(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    return join(w.currentDensity, formatFixed(ext(s.h10) / 10.0L, 1, sep), " A/mm2");
}

std::string loadPowerText(const DesignState& s, const ReadoutWords& w) {
    return join(w.loadPower, formatInteger(s.Pz), "% Sn");
}

std::string voltageRatioText(const DesignState& s, std::string_view sep) {
    return join("p = ", formatFixed(ext(s.U1) / ext(s.U2), 2, sep), " ");
}

std::string coreSectionText(const DesignState& s, std::string_view sep) {
    return join("Sfe = ", formatFixed(s.Sfe, 2, sep), " cm2");
}

std::string turnsPerVoltText(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    return join("Uiz = ", formatFixed(s.Uiz, 2, sep), w.turnsPerVolt);
}

std::string primaryTurnsText(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    return join("N1 = ", formatFixed(s.N1, 0, sep), w.turns);
}

std::string secondaryTurnsText(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    return join("N2 = ", formatFixed(s.N2, 0, sep), w.turns);
}

std::string magnetisingCurrentText(const DesignState& s, std::string_view sep) {
    return join("Im = ", formatFixed(s.Im, 3, sep), " A");
}

std::string primaryCurrentText(const DesignState& s, std::string_view sep) {
    return join("I1 = ", formatFixed(calc::primaryCurrent(s), 3, sep), " A");
}

std::string secondaryCurrentText(const DesignState& s, std::string_view sep) {
    return join("I2 = ", formatFixed(calc::secondaryCurrent(s), 3, sep), " A");
}

std::string primaryWireSectionText(const DesignState& s, std::string_view sep) {
    return join("S1 = ", formatFixed(s.S1, 3, sep), " mm2");
}

std::string secondaryWireSectionText(const DesignState& s, std::string_view sep) {
    return join("S2 = ", formatFixed(s.S2, 3, sep), " mm2");
}

std::string primaryWireDiameterText(const DesignState& s, std::string_view sep) {
    return join("D1 = ", formatFixed(s.D1, 2, sep), " mm");
}

std::string secondaryWireDiameterText(const DesignState& s, std::string_view sep) {
    return join("D2 = ", formatFixed(s.D2, 2, sep), " mm");
}

std::string powerFactorText(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    const long double c = std::fabs(ext(s.Cos100) / 100.0L);
    return join(w.powerFactor, formatFixed(c, 2, sep), s.Cos100 < 0 ? w.capacitive : w.inductive);
}

std::string shortCircuitVoltageText(int ukPosition, std::string_view sep, const ReadoutWords& w) {
    return join(w.shortCircuitVoltage, formatFixed(ext(ukPosition) / 10.0L, 1, sep), " %");
}

std::string shortCircuitLossesText(int pkPosition, const ReadoutWords& w) {
    return join(w.shortCircuitLosses, formatInteger(pkPosition), " W");
}

std::string secondaryVoltageUnderLoadText(const DesignState& s, std::string_view sep) {
    return join("Usek = ", formatFixed(s.Usek, 2, sep), " V");
}

std::string shellTypeCaption(const ReadoutWords& w) {
    return w.shellType;
}

std::string coreTypeCaption(const ReadoutWords& w) {
    return w.coreType;
}

std::string chartPointLabel(int step, std::string_view sep) {
    return join("", formatFixed(ext(step) / 10.0L, 1, sep), " Sn");
}

} // namespace readouts
