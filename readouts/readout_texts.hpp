// SPDX-License-Identifier: MIT

#pragma once

#include "calc/design_state.hpp"
#include "readouts/readout_words.hpp"

#include <string>
#include <string_view>

// The text of every readout, rebuilt whole from its literal pieces and one formatted number.
// Pure functions; UTF-8 results; the decimal separator is the caller's (the user's locale),
// and so are the words, Slovak unless the caller translated them.
namespace readouts {

using calc::DesignState;

// Nominal data, from the record's inputs.
std::string primaryVoltageText(const DesignState& s,
                               const ReadoutWords& w = slovakReadoutWords()); // U1, V
std::string secondaryVoltageText(const DesignState& s,
                                 const ReadoutWords& w = slovakReadoutWords()); // U2, V
std::string ratedPowerText(const DesignState& s,
                           const ReadoutWords& w = slovakReadoutWords()); // Sn, VA
std::string fluxDensityText(const DesignState& s, std::string_view sep,
                            const ReadoutWords& w = slovakReadoutWords()); // B, T
std::string fieldStrengthText(const DesignState& s,
                              const ReadoutWords& w = slovakReadoutWords()); // H, A/m
std::string frequencyText(const DesignState& s,
                          const ReadoutWords& w = slovakReadoutWords()); // f, Hz
std::string magneticPathLengthText(const DesignState& s,
                                   const ReadoutWords& w = slovakReadoutWords()); // L, cm
std::string currentDensityText(const DesignState& s, std::string_view sep,
                               const ReadoutWords& w = slovakReadoutWords()); // h, A/mm2

// Core and winding results.
std::string voltageRatioText(const DesignState& s, std::string_view sep); // p
std::string coreSectionText(const DesignState& s, std::string_view sep);  // Sfe, cm2
std::string turnsPerVoltText(const DesignState& s, std::string_view sep,
                             const ReadoutWords& w = slovakReadoutWords()); // Uiz, z/V
std::string primaryTurnsText(const DesignState& s, std::string_view sep,
                             const ReadoutWords& w = slovakReadoutWords()); // N1, z
std::string secondaryTurnsText(const DesignState& s, std::string_view sep,
                               const ReadoutWords& w = slovakReadoutWords());      // N2, z
std::string magnetisingCurrentText(const DesignState& s, std::string_view sep);    // Im, A
std::string primaryCurrentText(const DesignState& s, std::string_view sep);        // I1, A
std::string secondaryCurrentText(const DesignState& s, std::string_view sep);      // I2, A
std::string primaryWireSectionText(const DesignState& s, std::string_view sep);    // S1, mm2
std::string secondaryWireSectionText(const DesignState& s, std::string_view sep);  // S2, mm2
std::string primaryWireDiameterText(const DesignState& s, std::string_view sep);   // D1, mm
std::string secondaryWireDiameterText(const DesignState& s, std::string_view sep); // D2, mm

// Load side. Uk and Pk are shown from their sliders, which lead the record.
std::string loadPowerText(const DesignState& s,
                          const ReadoutWords& w = slovakReadoutWords()); // Pz, % Sn
std::string powerFactorText(const DesignState& s, std::string_view sep,
                            const ReadoutWords& w = slovakReadoutWords()); // cos(fi)
std::string shortCircuitVoltageText(int ukPosition, std::string_view sep,
                                    const ReadoutWords& w = slovakReadoutWords()); // Uk, %
std::string shortCircuitLossesText(int pkPosition,
                                   const ReadoutWords& w = slovakReadoutWords());      // Pk, W
std::string secondaryVoltageUnderLoadText(const DesignState& s, std::string_view sep); // Usek, V

// Captions of the two construction radio buttons.
std::string shellTypeCaption(const ReadoutWords& w = slovakReadoutWords());
std::string coreTypeCaption(const ReadoutWords& w = slovakReadoutWords());

// Bottom-axis text of characteristic step i: the load factor i/10 and " Sn".
std::string chartPointLabel(int step, std::string_view sep);

} // namespace readouts
