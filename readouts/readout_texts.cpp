// SPDX-License-Identifier: MIT

#include "readouts/readout_texts.hpp"

#include "calc/core_calc.hpp"
#include "readouts/number_format.hpp"
#include "readouts/readout_row.hpp"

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

ReadoutRow primaryVoltageRow(const DesignState& s, const ReadoutWords& w) {
    return readoutRow(w.primaryVoltage, formatInteger(s.U1), " V");
}

std::string primaryVoltageText(const DesignState& s, const ReadoutWords& w) {
    return primaryVoltageRow(s, w).text();
}

ReadoutRow secondaryVoltageRow(const DesignState& s, const ReadoutWords& w) {
    return readoutRow(w.secondaryVoltage, formatInteger(s.U2), " V");
}

std::string secondaryVoltageText(const DesignState& s, const ReadoutWords& w) {
    return secondaryVoltageRow(s, w).text();
}

ReadoutRow ratedPowerRow(const DesignState& s, const ReadoutWords& w) {
    return readoutRow(w.ratedPower, formatInteger(s.Sn), " VA");
}

std::string ratedPowerText(const DesignState& s, const ReadoutWords& w) {
    return ratedPowerRow(s, w).text();
}

ReadoutRow fluxDensityRow(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    return readoutRow(w.fluxDensity, formatGeneral(ext(s.B100) / 100.0L, sep), " T");
}

std::string fluxDensityText(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    return fluxDensityRow(s, sep, w).text();
}

ReadoutRow fieldStrengthRow(const DesignState& s, const ReadoutWords& w) {
    return readoutRow(w.fieldStrength, formatInteger(s.H), " A/m");
}

std::string fieldStrengthText(const DesignState& s, const ReadoutWords& w) {
    return fieldStrengthRow(s, w).text();
}

ReadoutRow frequencyRow(const DesignState& s, const ReadoutWords& w) {
    return readoutRow(w.frequency, formatInteger(s.f), " Hz");
}

std::string frequencyText(const DesignState& s, const ReadoutWords& w) {
    return frequencyRow(s, w).text();
}

ReadoutRow magneticPathLengthRow(const DesignState& s, const ReadoutWords& w) {
    return readoutRow(w.magneticPathLength, formatInteger(s.L), " cm");
}

std::string magneticPathLengthText(const DesignState& s, const ReadoutWords& w) {
    return magneticPathLengthRow(s, w).text();
}

ReadoutRow currentDensityRow(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    return readoutRow(w.currentDensity, formatFixed(ext(s.h10) / 10.0L, 1, sep), " A/mm2");
}

std::string currentDensityText(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    return currentDensityRow(s, sep, w).text();
}

ReadoutRow loadPowerRow(const DesignState& s, const ReadoutWords& w) {
    return readoutRow(w.loadPower, formatInteger(s.Pz), "% Sn");
}

std::string loadPowerText(const DesignState& s, const ReadoutWords& w) {
    return loadPowerRow(s, w).text();
}

ReadoutRow voltageRatioRow(const DesignState& s, std::string_view sep) {
    return readoutRow("p = ", formatFixed(ext(s.U1) / ext(s.U2), 2, sep), " ");
}

std::string voltageRatioText(const DesignState& s, std::string_view sep) {
    return voltageRatioRow(s, sep).text();
}

ReadoutRow coreSectionRow(const DesignState& s, std::string_view sep) {
    return readoutRow("Sfe = ", formatFixed(s.Sfe, 2, sep), " cm2");
}

std::string coreSectionText(const DesignState& s, std::string_view sep) {
    return coreSectionRow(s, sep).text();
}

ReadoutRow turnsPerVoltRow(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    return readoutRow("Uiz = ", formatFixed(s.Uiz, 2, sep), w.turnsPerVolt);
}

std::string turnsPerVoltText(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    return turnsPerVoltRow(s, sep, w).text();
}

ReadoutRow primaryTurnsRow(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    return readoutRow("N1 = ", formatFixed(s.N1, 0, sep), w.turns);
}

std::string primaryTurnsText(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    return primaryTurnsRow(s, sep, w).text();
}

ReadoutRow secondaryTurnsRow(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    return readoutRow("N2 = ", formatFixed(s.N2, 0, sep), w.turns);
}

std::string secondaryTurnsText(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    return secondaryTurnsRow(s, sep, w).text();
}

ReadoutRow magnetisingCurrentRow(const DesignState& s, std::string_view sep) {
    return readoutRow("Im = ", formatFixed(s.Im, 3, sep), " A");
}

std::string magnetisingCurrentText(const DesignState& s, std::string_view sep) {
    return magnetisingCurrentRow(s, sep).text();
}

ReadoutRow primaryCurrentRow(const DesignState& s, std::string_view sep) {
    return readoutRow("I1 = ", formatFixed(calc::primaryCurrent(s), 3, sep), " A");
}

std::string primaryCurrentText(const DesignState& s, std::string_view sep) {
    return primaryCurrentRow(s, sep).text();
}

ReadoutRow secondaryCurrentRow(const DesignState& s, std::string_view sep) {
    return readoutRow("I2 = ", formatFixed(calc::secondaryCurrent(s), 3, sep), " A");
}

std::string secondaryCurrentText(const DesignState& s, std::string_view sep) {
    return secondaryCurrentRow(s, sep).text();
}

ReadoutRow primaryWireSectionRow(const DesignState& s, std::string_view sep) {
    return readoutRow("S1 = ", formatFixed(s.S1, 3, sep), " mm2");
}

std::string primaryWireSectionText(const DesignState& s, std::string_view sep) {
    return primaryWireSectionRow(s, sep).text();
}

ReadoutRow secondaryWireSectionRow(const DesignState& s, std::string_view sep) {
    return readoutRow("S2 = ", formatFixed(s.S2, 3, sep), " mm2");
}

std::string secondaryWireSectionText(const DesignState& s, std::string_view sep) {
    return secondaryWireSectionRow(s, sep).text();
}

ReadoutRow primaryWireDiameterRow(const DesignState& s, std::string_view sep) {
    return readoutRow("D1 = ", formatFixed(s.D1, 2, sep), " mm");
}

std::string primaryWireDiameterText(const DesignState& s, std::string_view sep) {
    return primaryWireDiameterRow(s, sep).text();
}

ReadoutRow secondaryWireDiameterRow(const DesignState& s, std::string_view sep) {
    return readoutRow("D2 = ", formatFixed(s.D2, 2, sep), " mm");
}

std::string secondaryWireDiameterText(const DesignState& s, std::string_view sep) {
    return secondaryWireDiameterRow(s, sep).text();
}

ReadoutRow powerFactorRow(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    const long double c = std::fabs(ext(s.Cos100) / 100.0L);
    return readoutRow(w.powerFactor, formatFixed(c, 2, sep),
                      s.Cos100 < 0 ? w.capacitive : w.inductive);
}

std::string powerFactorText(const DesignState& s, std::string_view sep, const ReadoutWords& w) {
    return powerFactorRow(s, sep, w).text();
}

ReadoutRow shortCircuitVoltageRow(int ukPosition, std::string_view sep, const ReadoutWords& w) {
    return readoutRow(w.shortCircuitVoltage, formatFixed(ext(ukPosition) / 10.0L, 1, sep), " %");
}

std::string shortCircuitVoltageText(int ukPosition, std::string_view sep, const ReadoutWords& w) {
    return shortCircuitVoltageRow(ukPosition, sep, w).text();
}

ReadoutRow shortCircuitLossesRow(int pkPosition, const ReadoutWords& w) {
    return readoutRow(w.shortCircuitLosses, formatInteger(pkPosition), " W");
}

std::string shortCircuitLossesText(int pkPosition, const ReadoutWords& w) {
    return shortCircuitLossesRow(pkPosition, w).text();
}

ReadoutRow secondaryVoltageUnderLoadRow(const DesignState& s, std::string_view sep) {
    return readoutRow("Usek = ", formatFixed(s.Usek, 2, sep), " V");
}

std::string secondaryVoltageUnderLoadText(const DesignState& s, std::string_view sep) {
    return secondaryVoltageUnderLoadRow(s, sep).text();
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
