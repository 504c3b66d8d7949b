// SPDX-License-Identifier: MIT

#pragma once

#include "calc/design_state.hpp"

#include <string>
#include <string_view>

// The text of every readout, rebuilt whole from its literal pieces and one formatted number.
// Pure functions; UTF-8 results; the decimal separator is the caller's (the user's locale).
namespace readouts {

using calc::DesignState;

// Nominal data, from the record's inputs.
std::string primaryVoltageText(const DesignState& s);                       // U1, V
std::string secondaryVoltageText(const DesignState& s);                     // U2, V
std::string ratedPowerText(const DesignState& s);                           // Sn, VA
std::string fluxDensityText(const DesignState& s, std::string_view sep);    // B, T
std::string fieldStrengthText(const DesignState& s);                        // H, A/m
std::string frequencyText(const DesignState& s);                            // f, Hz
std::string magneticPathLengthText(const DesignState& s);                   // L, cm
std::string currentDensityText(const DesignState& s, std::string_view sep); // h, A/mm2

// Core and winding results.
std::string voltageRatioText(const DesignState& s, std::string_view sep);          // p
std::string coreSectionText(const DesignState& s, std::string_view sep);           // Sfe, cm2
std::string turnsPerVoltText(const DesignState& s, std::string_view sep);          // Uiz, z/V
std::string primaryTurnsText(const DesignState& s, std::string_view sep);          // N1, z
std::string secondaryTurnsText(const DesignState& s, std::string_view sep);        // N2, z
std::string magnetisingCurrentText(const DesignState& s, std::string_view sep);    // Im, A
std::string primaryCurrentText(const DesignState& s, std::string_view sep);        // I1, A
std::string secondaryCurrentText(const DesignState& s, std::string_view sep);      // I2, A
std::string primaryWireSectionText(const DesignState& s, std::string_view sep);    // S1, mm2
std::string secondaryWireSectionText(const DesignState& s, std::string_view sep);  // S2, mm2
std::string primaryWireDiameterText(const DesignState& s, std::string_view sep);   // D1, mm
std::string secondaryWireDiameterText(const DesignState& s, std::string_view sep); // D2, mm

// Load side. Uk and Pk are shown from their sliders, which lead the record.
std::string loadPowerText(const DesignState& s);                                       // Pz, % Sn
std::string powerFactorText(const DesignState& s, std::string_view sep);               // cos(fi)
std::string shortCircuitVoltageText(int ukPosition, std::string_view sep);             // Uk, %
std::string shortCircuitLossesText(int pkPosition);                                    // Pk, W
std::string secondaryVoltageUnderLoadText(const DesignState& s, std::string_view sep); // Usek, V

// Captions of the two construction radio buttons.
std::string shellTypeCaption();
std::string coreTypeCaption();

// Bottom-axis text of characteristic step i: the load factor i/10 and " Sn".
std::string chartPointLabel(int step, std::string_view sep);

} // namespace readouts
