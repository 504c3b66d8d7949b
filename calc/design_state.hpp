// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace calc {

// The one record of the design: inputs in the sliders' own integer units, results in
// extended precision. Field order and widths are part of the design (16-bit slider stores
// keep the low 16 bits), so they must not be reordered or widened.
struct DesignState {
    std::uint16_t U1{};    // V, primary voltage
    std::uint16_t U2{};    // V, secondary voltage at no load
    std::uint16_t Sn{};    // VA, rated power
    std::uint16_t B100{};  // 1/100 T, peak flux density
    std::uint16_t H{};     // A/m, field strength at that flux density
    std::uint16_t f{};     // Hz, supply frequency
    std::uint16_t L{};     // cm, mean magnetic path length
    std::uint16_t h10{};   // 1/10 A/mm², current density
    long double p{};       // voltage ratio U1/U2
    long double Sfe{};     // cm², core cross-section
    long double k{};       // 1 shell type, 2 core type
    long double Uiz{};     // turns per volt
    long double N1{};      // primary turns
    long double N2{};      // secondary turns
    long double Im{};      // A, magnetising current
    long double S1{};      // mm², primary wire section
    long double S2{};      // mm², secondary wire section
    long double D1{};      // mm, primary wire diameter
    long double D2{};      // mm, secondary wire diameter
    std::int32_t Pz{};     // % of Sn, load
    std::int32_t Cos100{}; // power factor × 100; negative means capacitive
    long double uk{};      // %, short-circuit voltage
    long double Usek{};    // V, secondary voltage under load
    long double Pk{};      // W, short-circuit losses
    long double beta{};    // load factor Pz/100
    long double uR{};      // %, resistive part of uk
    long double uX{};      // %, reactive part of uk

    friend bool operator==(const DesignState&, const DesignState&) = default;
};

// The default design: 300 VA core type, 230 V to 10 V at 50 Hz.
inline constexpr std::uint16_t defaultU1 = 230;   // V
inline constexpr std::uint16_t defaultU2 = 10;    // V
inline constexpr std::uint16_t defaultSn = 300;   // VA
inline constexpr std::uint16_t defaultH = 220;    // A/m
inline constexpr std::uint16_t defaultB100 = 100; // 1/100 T
inline constexpr std::uint16_t defaultF = 50;     // Hz
inline constexpr std::uint16_t defaultL = 10;     // cm
inline constexpr long double defaultK = 2.0L;     // core type
inline constexpr std::uint16_t defaultH10 = 33;   // 1/10 A/mm²

// Sets those nine nominal fields; the load-side fields keep whatever their sliders put there.
void applyDefaults(DesignState& s);

// Where the window starts the load-side sliders; Reset puts the first two back.
inline constexpr std::int32_t defaultPz = 100;    // % of Sn, full load
inline constexpr std::int32_t defaultCos100 = 80; // 0,80 inductive
inline constexpr int defaultUk10 = 100;           // 1/10 %: Uk 10,0 %
inline constexpr int defaultPk = 4;               // W

} // namespace calc
