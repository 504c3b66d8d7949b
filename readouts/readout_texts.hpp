// SPDX-License-Identifier: MIT

#pragma once

#include "calc/design_state.hpp"
#include "readouts/readout_row.hpp"
#include "readouts/readout_words.hpp"

#include <string>
#include <string_view>

// The text of every readout, rebuilt whole from its literal pieces and one formatted number,
// and the same readout as a row (its pieces, for a report's table); text is the row's text().
// Pure functions; UTF-8 results; the decimal separator is the caller's (the user's locale),
// and so are the words, Slovak unless the caller translated them.
namespace readouts {

using calc::DesignState;

// Nominal data, from the record's inputs.
std::string primaryVoltageText(const DesignState& s,
                               const ReadoutWords& w = slovakReadoutWords()); // U1, V
ReadoutRow primaryVoltageRow(const DesignState& s, const ReadoutWords& w = slovakReadoutWords());
std::string secondaryVoltageText(const DesignState& s,
                                 const ReadoutWords& w = slovakReadoutWords()); // U2, V
ReadoutRow secondaryVoltageRow(const DesignState& s, const ReadoutWords& w = slovakReadoutWords());
std::string ratedPowerText(const DesignState& s,
                           const ReadoutWords& w = slovakReadoutWords()); // Sn, VA
ReadoutRow ratedPowerRow(const DesignState& s, const ReadoutWords& w = slovakReadoutWords());
std::string fluxDensityText(const DesignState& s, std::string_view sep,
                            const ReadoutWords& w = slovakReadoutWords()); // B, T
ReadoutRow fluxDensityRow(const DesignState& s, std::string_view sep,
                          const ReadoutWords& w = slovakReadoutWords());
std::string fieldStrengthText(const DesignState& s,
                              const ReadoutWords& w = slovakReadoutWords()); // H, A/m
ReadoutRow fieldStrengthRow(const DesignState& s, const ReadoutWords& w = slovakReadoutWords());
std::string frequencyText(const DesignState& s,
                          const ReadoutWords& w = slovakReadoutWords()); // f, Hz
ReadoutRow frequencyRow(const DesignState& s, const ReadoutWords& w = slovakReadoutWords());
std::string magneticPathLengthText(const DesignState& s,
                                   const ReadoutWords& w = slovakReadoutWords()); // L, cm
ReadoutRow magneticPathLengthRow(const DesignState& s,
                                 const ReadoutWords& w = slovakReadoutWords());
std::string currentDensityText(const DesignState& s, std::string_view sep,
                               const ReadoutWords& w = slovakReadoutWords()); // h, A/mm2
ReadoutRow currentDensityRow(const DesignState& s, std::string_view sep,
                             const ReadoutWords& w = slovakReadoutWords());

// Core and winding results.
std::string voltageRatioText(const DesignState& s, std::string_view sep); // p
ReadoutRow voltageRatioRow(const DesignState& s, std::string_view sep);
std::string coreSectionText(const DesignState& s, std::string_view sep); // Sfe, cm2
ReadoutRow coreSectionRow(const DesignState& s, std::string_view sep);
std::string turnsPerVoltText(const DesignState& s, std::string_view sep,
                             const ReadoutWords& w = slovakReadoutWords()); // Uiz, z/V
ReadoutRow turnsPerVoltRow(const DesignState& s, std::string_view sep,
                           const ReadoutWords& w = slovakReadoutWords());
std::string primaryTurnsText(const DesignState& s, std::string_view sep,
                             const ReadoutWords& w = slovakReadoutWords()); // N1, z
ReadoutRow primaryTurnsRow(const DesignState& s, std::string_view sep,
                           const ReadoutWords& w = slovakReadoutWords());
std::string secondaryTurnsText(const DesignState& s, std::string_view sep,
                               const ReadoutWords& w = slovakReadoutWords()); // N2, z
ReadoutRow secondaryTurnsRow(const DesignState& s, std::string_view sep,
                             const ReadoutWords& w = slovakReadoutWords());
std::string magnetisingCurrentText(const DesignState& s, std::string_view sep); // Im, A
ReadoutRow magnetisingCurrentRow(const DesignState& s, std::string_view sep);
std::string primaryCurrentText(const DesignState& s, std::string_view sep); // I1, A
ReadoutRow primaryCurrentRow(const DesignState& s, std::string_view sep);
std::string secondaryCurrentText(const DesignState& s, std::string_view sep); // I2, A
ReadoutRow secondaryCurrentRow(const DesignState& s, std::string_view sep);
std::string primaryWireSectionText(const DesignState& s, std::string_view sep); // S1, mm2
ReadoutRow primaryWireSectionRow(const DesignState& s, std::string_view sep);
std::string secondaryWireSectionText(const DesignState& s, std::string_view sep); // S2, mm2
ReadoutRow secondaryWireSectionRow(const DesignState& s, std::string_view sep);
std::string primaryWireDiameterText(const DesignState& s, std::string_view sep); // D1, mm
ReadoutRow primaryWireDiameterRow(const DesignState& s, std::string_view sep);
std::string secondaryWireDiameterText(const DesignState& s, std::string_view sep); // D2, mm
ReadoutRow secondaryWireDiameterRow(const DesignState& s, std::string_view sep);

// Load side. Uk and Pk are shown from their sliders, which lead the record.
std::string loadPowerText(const DesignState& s,
                          const ReadoutWords& w = slovakReadoutWords()); // Pz, % Sn
ReadoutRow loadPowerRow(const DesignState& s, const ReadoutWords& w = slovakReadoutWords());
std::string powerFactorText(const DesignState& s, std::string_view sep,
                            const ReadoutWords& w = slovakReadoutWords()); // cos(fi)
ReadoutRow powerFactorRow(const DesignState& s, std::string_view sep,
                          const ReadoutWords& w = slovakReadoutWords());
std::string shortCircuitVoltageText(int ukPosition, std::string_view sep,
                                    const ReadoutWords& w = slovakReadoutWords()); // Uk, %
ReadoutRow shortCircuitVoltageRow(int ukPosition, std::string_view sep,
                                  const ReadoutWords& w = slovakReadoutWords());
std::string shortCircuitLossesText(int pkPosition,
                                   const ReadoutWords& w = slovakReadoutWords()); // Pk, W
ReadoutRow shortCircuitLossesRow(int pkPosition, const ReadoutWords& w = slovakReadoutWords());
std::string secondaryVoltageUnderLoadText(const DesignState& s, std::string_view sep); // Usek, V
ReadoutRow secondaryVoltageUnderLoadRow(const DesignState& s, std::string_view sep);

// Captions of the two construction radio buttons.
std::string shellTypeCaption(const ReadoutWords& w = slovakReadoutWords());
std::string coreTypeCaption(const ReadoutWords& w = slovakReadoutWords());

// Bottom-axis text of characteristic step i: the load factor i/10 and " Sn".
std::string chartPointLabel(int step, std::string_view sep);

} // namespace readouts
