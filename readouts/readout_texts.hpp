#pragma once

#include "calc/design_state.hpp"

#include <string>
#include <string_view>

// The text of every readout, rebuilt whole from its literal pieces and one formatted number.
// Pure functions; UTF-8 results; the decimal separator is the caller's (the user's locale).
namespace readouts {

using calc::DesignState;

std::string label1Text(const DesignState& s);                        // U1
std::string label2Text(const DesignState& s);                        // U2
std::string label3Text(const DesignState& s);                        // Sn
std::string label4Text(const DesignState& s, std::string_view sep);  // B
std::string label5Text(const DesignState& s);                        // H
std::string label6Text(const DesignState& s);                        // f
std::string label7Text(const DesignState& s);                        // L
std::string label8Text(const DesignState& s, std::string_view sep);  // h
std::string label9Text(const DesignState& s);                        // Pz
std::string label10Text(const DesignState& s, std::string_view sep); // p
std::string label11Text(const DesignState& s, std::string_view sep); // Sfe
std::string label12Text(const DesignState& s, std::string_view sep); // Uiz
std::string label13Text(const DesignState& s, std::string_view sep); // N1
std::string label14Text(const DesignState& s, std::string_view sep); // N2
std::string label15Text(const DesignState& s, std::string_view sep); // Im
std::string label16Text(const DesignState& s, std::string_view sep); // I1
std::string label17Text(const DesignState& s, std::string_view sep); // I2
std::string label18Text(const DesignState& s, std::string_view sep); // S1
std::string label19Text(const DesignState& s, std::string_view sep); // S2
std::string label20Text(const DesignState& s, std::string_view sep); // D1
std::string label21Text(const DesignState& s, std::string_view sep); // D2
std::string label22Text(const DesignState& s, std::string_view sep); // power factor
std::string label23Text(int ukPosition, std::string_view sep);       // Uk, from its slider
std::string label24Text(int pkPosition);                             // Pk, from its slider
std::string label25Text(const DesignState& s, std::string_view sep); // Usek

std::string radioButton1Caption(); // shell type
std::string radioButton2Caption(); // core type

// Bottom-axis text of characteristic step i: the load factor i/10 and " Sn".
std::string chartPointLabel(int step, std::string_view sep);

} // namespace readouts
