// SPDX-License-Identifier: MIT

#pragma once

#include "readouts/translation_mark.hpp"

#include <array>
#include <string>

namespace readouts {

// What each of the main window's readouts means, in the program's own language, in the words
// of the guide's tables; the window hands in a translated copy and shows them as the labels'
// tooltips and accessible descriptions. The readout table names each readout's one.
struct ReadoutDescriptions {
    std::string primaryVoltage = QT_TRANSLATE_NOOP(
        "ReadoutDescriptions", "napätie primárneho vinutia U1, na ktoré sa transformátor pripája");
    std::string secondaryVoltage = QT_TRANSLATE_NOOP(
        "ReadoutDescriptions", "napätie sekundárneho vinutia U2 naprázdno, bez záťaže");
    std::string ratedPower =
        QT_TRANSLATE_NOOP("ReadoutDescriptions", "menovitý (zdanlivý) výkon transformátora");
    std::string fluxDensity = QT_TRANSLATE_NOOP(
        "ReadoutDescriptions", "magnetická indukcia v jadre, pre ktorú sa počítajú závity na volt");
    std::string fieldStrength = QT_TRANSLATE_NOOP(
        "ReadoutDescriptions", "intenzita magnetického poľa v jadre; vstupuje len do Im");
    std::string frequency =
        QT_TRANSLATE_NOOP("ReadoutDescriptions", "frekvencia napájacieho napätia");
    std::string magneticPathLength = QT_TRANSLATE_NOOP(
        "ReadoutDescriptions", "stredná dĺžka magnetického obvodu v cm; vstupuje len do Im");
    std::string currentDensity =
        QT_TRANSLATE_NOOP("ReadoutDescriptions",
                          "prúdová hustota vo vodičoch, z ktorej sa počítajú prierezy S1 a S2");
    std::string loadPower = QT_TRANSLATE_NOOP(
        "ReadoutDescriptions", "záťaž v percentách menovitého výkonu Sn; 100 % je menovitá záťaž");
    std::string powerFactor = QT_TRANSLATE_NOOP(
        "ReadoutDescriptions", "účinník záťaže: induktívnej (ind.) alebo kapacitnej (kap.)");
    std::string shortCircuitLosses = QT_TRANSLATE_NOOP(
        "ReadoutDescriptions",
        "straty nakrátko: straty vo vinutiach pri menovitom prúde, ako ich ukáže skúška nakrátko");
    std::string shortCircuitVoltage = QT_TRANSLATE_NOOP(
        "ReadoutDescriptions", "napätie nakrátko v % menovitého napätia: pri ňom vedie "
                               "transformátor so skratovaným sekundárom menovitý prúd");
    std::string voltageRatio = QT_TRANSLATE_NOOP("ReadoutDescriptions", "prevod napätia, U1 / U2");
    std::string coreSection = QT_TRANSLATE_NOOP("ReadoutDescriptions", "prierez jadra");
    std::string turnsPerVolt = QT_TRANSLATE_NOOP("ReadoutDescriptions", "počet závitov na volt");
    std::string primaryTurns =
        QT_TRANSLATE_NOOP("ReadoutDescriptions", "počet závitov primárneho vinutia");
    std::string secondaryTurns =
        QT_TRANSLATE_NOOP("ReadoutDescriptions", "počet závitov sekundárneho vinutia");
    std::string magnetisingCurrent = QT_TRANSLATE_NOOP(
        "ReadoutDescriptions",
        "magnetizačný prúd podľa vzorca programu (s dĺžkou L v centimetroch), nie prúd naprázdno");
    std::string primaryCurrent =
        QT_TRANSLATE_NOOP("ReadoutDescriptions", "prúd primárneho vinutia pri menovitom výkone");
    std::string secondaryCurrent =
        QT_TRANSLATE_NOOP("ReadoutDescriptions", "prúd sekundárneho vinutia pri menovitom výkone");
    std::string primaryWireSection = QT_TRANSLATE_NOOP(
        "ReadoutDescriptions", "prierez vodiča primárneho vinutia pri prúdovej hustote h");
    std::string secondaryWireSection = QT_TRANSLATE_NOOP(
        "ReadoutDescriptions", "prierez vodiča sekundárneho vinutia pri prúdovej hustote h");
    std::string primaryWireDiameter =
        QT_TRANSLATE_NOOP("ReadoutDescriptions", "priemer vodiča primárneho vinutia, bez izolácie");
    std::string secondaryWireDiameter = QT_TRANSLATE_NOOP(
        "ReadoutDescriptions", "priemer vodiča sekundárneho vinutia, bez izolácie");
    std::string secondaryVoltageUnderLoad = QT_TRANSLATE_NOOP(
        "ReadoutDescriptions", "napätie sekundárneho vinutia pri zaťažení Pz s účinníkom cos(fi)");

    // Every description above, for translating them all in one pass.
    std::array<std::string*, 25> texts() {
        return {&primaryVoltage,
                &secondaryVoltage,
                &ratedPower,
                &fluxDensity,
                &fieldStrength,
                &frequency,
                &magneticPathLength,
                &currentDensity,
                &loadPower,
                &powerFactor,
                &shortCircuitLosses,
                &shortCircuitVoltage,
                &voltageRatio,
                &coreSection,
                &turnsPerVolt,
                &primaryTurns,
                &secondaryTurns,
                &magnetisingCurrent,
                &primaryCurrent,
                &secondaryCurrent,
                &primaryWireSection,
                &secondaryWireSection,
                &primaryWireDiameter,
                &secondaryWireDiameter,
                &secondaryVoltageUnderLoad};
    }
};

} // namespace readouts
