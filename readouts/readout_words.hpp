// SPDX-License-Identifier: MIT

#pragma once

#include "readouts/translation_mark.hpp"

#include <array>
#include <string>

namespace readouts {

// The words of the readouts around their numbers, in the program's own language; the window
// hands in a translated copy. Symbols and SI units are the same in every language.
struct ReadoutWords {
    std::string primaryVoltage = QT_TRANSLATE_NOOP("ReadoutWords", "Napätie prim. vinutia U = ");
    std::string secondaryVoltage = QT_TRANSLATE_NOOP("ReadoutWords", "Napätie sek.  vinutia U = ");
    std::string ratedPower = QT_TRANSLATE_NOOP("ReadoutWords", "Výkon transformátora Sn = ");
    std::string fluxDensity = QT_TRANSLATE_NOOP("ReadoutWords", "Indukcia magnet. poľa B = ");
    std::string fieldStrength = QT_TRANSLATE_NOOP("ReadoutWords", "Intenzita mag. poľa   H = ");
    std::string frequency = QT_TRANSLATE_NOOP("ReadoutWords", "Pracovná frekvencia   f = ");
    std::string magneticPathLength =
        QT_TRANSLATE_NOOP("ReadoutWords", "Stredná dĺžka mag. obvodu L = ");
    std::string currentDensity = QT_TRANSLATE_NOOP("ReadoutWords", "Prúdová hustota h = ");
    std::string loadPower = QT_TRANSLATE_NOOP("ReadoutWords", "Zaťažovací výkon Pz = ");
    std::string powerFactor = QT_TRANSLATE_NOOP("ReadoutWords", "Účinník záťaže cos(fi) = ");
    std::string shortCircuitVoltage = QT_TRANSLATE_NOOP("ReadoutWords", "Nap. nakrátko Uk = ");
    std::string shortCircuitLosses = QT_TRANSLATE_NOOP("ReadoutWords", "Straty nakrátko Pk = ");
    std::string turns = QT_TRANSLATE_NOOP("ReadoutWords", " z");          // after N1, N2
    std::string turnsPerVolt = QT_TRANSLATE_NOOP("ReadoutWords", " z/V"); // after Uiz
    std::string inductive = QT_TRANSLATE_NOOP("ReadoutWords", " ind.");   // after cos(fi)
    std::string capacitive = QT_TRANSLATE_NOOP("ReadoutWords", " kap.");  // after cos(fi)
    std::string shellType = QT_TRANSLATE_NOOP("ReadoutWords", "Transformátor plášťový");
    std::string coreType = QT_TRANSLATE_NOOP("ReadoutWords", "Transformátor jadrový");

    // Every word above, for translating them all in one pass.
    std::array<std::string*, 18> texts() {
        return {&primaryVoltage, &secondaryVoltage, &ratedPower,          &fluxDensity,
                &fieldStrength,  &frequency,        &magneticPathLength,  &currentDensity,
                &loadPower,      &powerFactor,      &shortCircuitVoltage, &shortCircuitLosses,
                &turns,          &turnsPerVolt,     &inductive,           &capacitive,
                &shellType,      &coreType};
    }
};

// The untranslated words, made once.
const ReadoutWords& slovakReadoutWords();

} // namespace readouts
