// SPDX-License-Identifier: MIT

#include "buildsheet/kept_primary.hpp"

#include "buildsheet/laminations.hpp"
#include "calc/core_calc.hpp"

#include <cmath>
#include <numbers>

namespace buildsheet {
namespace {

constexpr int fluxStepMinimum = 1; // B100 of the B slider
constexpr int fluxStepMaximum = 400;
constexpr long double turnsPerVoltTolerance = 0.01L; // 1 %

long double turnsPerVoltAt(calc::DesignState s, int B100) {
    s.B100 = static_cast<std::uint16_t>(B100);
    calc::computeCoreSection(s);
    calc::computeTurnsPerVolt(s);
    return s.Uiz;
}

} // namespace

bool keptPrimaryOffered(const SheetChoices& choices) {
    return choices.core == CoreChoice::custom ||
           (choices.core == CoreChoice::series && choices.stack > 0);
}

bool primaryKept(const SheetChoices& choices) {
    return choices.primary == Primary::kept && keptPrimaryOffered(choices);
}

void dropUnusedMeasurements(SheetChoices& choices) {
    if (!primaryKept(choices)) {
        choices.primary = Primary::wound;
        choices.kept = {};
    }
}

long double measuredTurnsPerVolt(const KeptPrimary& kept) {
    const long double U = static_cast<long double>(kept.testVoltage100) / 100.0L;
    return static_cast<long double>(kept.testTurns) / U;
}

long double measuredFlux(long double Uizm, long double f, long double a, long double b) {
    const long double pi = std::numbers::pi_v<long double>;
    return std::sqrt(2.0L) / (2.0L * pi * f * Uizm * a * b * stackingFactor * 1e-6L);
}

long double keptResistance20(const KeptPrimary& kept) {
    return static_cast<long double>(kept.R1_1000) / 1000.0L;
}

int nearestFluxStep(const calc::DesignState& s, long double Uizm) {
    int best = fluxStepMinimum;
    long double bestDistance = std::fabs(turnsPerVoltAt(s, best) - Uizm);
    for (int B100 = fluxStepMinimum + 1; B100 <= fluxStepMaximum; ++B100) {
        const long double distance = std::fabs(turnsPerVoltAt(s, B100) - Uizm);
        if (distance < bestDistance) {
            best = B100;
            bestDistance = distance;
        }
    }
    return best;
}

bool turnsPerVoltDiffer(long double Uiz, long double Uizm) {
    return std::fabs(Uiz - Uizm) > turnsPerVoltTolerance * Uizm;
}

} // namespace buildsheet
