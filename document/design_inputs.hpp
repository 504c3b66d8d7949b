// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "calc/design_state.hpp"
#include "optimiser/design_search.hpp"

#include <array>
#include <cstdint>
#include <string_view>

// The optimiser's limits and prices as the user sets them, in the integer units of its spin
// boxes; the [optimiser] section of a design file.
struct OptimiserLimits {
    int maxFlux100 = optimiser::defaults::maxFlux100;                   // 1/100 T, Bfe
    int maxCurrentDensity10 = optimiser::defaults::maxCurrentDensity10; // 1/10 A/mm², J1, J2
    int maxRise = optimiser::defaults::maxRise;                         // K, ΔT
    int maxMass100 = 0; // 1/100 kg; 0: twice the lightest point meeting the rest
    int steelPrice100 = optimiser::defaults::steelPrice100;   // 1/100 of the currency per kg
    int copperPrice100 = optimiser::defaults::copperPrice100; // 1/100 of the currency per kg
    friend bool operator==(const OptimiserLimits&, const OptimiserLimits&) = default;
};

// Every input of a design as the user sets it, in the window's own units: the sliders, the
// construction's radio buttons and the build sheet's choices. What a design file holds, what
// the window shows, and what any code that sets a design hands over.
struct DesignInputs {
    int U1 = calc::defaultU1;            // V, ScrollBar1
    int U2 = calc::defaultU2;            // V, ScrollBar2
    int Sn = calc::defaultSn;            // VA, ScrollBar3
    int B100 = calc::defaultB100;        // 1/100 T, ScrollBar4
    int H = calc::defaultH;              // A/m, ScrollBar5
    int f = calc::defaultF;              // Hz, ScrollBar6
    int L = calc::defaultL;              // cm, ScrollBar7
    int h10 = calc::defaultH10;          // 1/10 A/mm², ScrollBar8
    bool shell = calc::defaultK == 1.0L; // RadioButton1 (shell type), else RadioButton2 (core)
    int Pz = calc::defaultPz;            // % of Sn, ScrollBar9
    int Cos100 = calc::defaultCos100;    // power factor × 100, negative capacitive, ScrollBar10
    int Pk = calc::defaultPk;            // W, ScrollBar11
    int Uk10 = calc::defaultUk10;        // 1/10 %, ScrollBar12
    buildsheet::SheetChoices sheet;
    OptimiserLimits optimiser;
    friend bool operator==(const DesignInputs&, const DesignInputs&) = default;
};

// One input of [design]: its key in a file, the slider that holds it, its range and step in
// the slider's integer units, its unit. The two choices of words (construction, load) have no
// member and no slider of their own.
struct InputField {
    std::string_view key;
    int slider;   // ScrollBarN; 0 for a choice of words
    int minimum;  // in the slider's units
    int maximum;  // Pk's is the largest bound any design has; a design's own comes from Sn and Uk
    int decimals; // a file writes the value / 10^decimals, on steps of 10^-decimals
    std::string_view unit;
    int DesignInputs::*member; // null for a choice of words
    // The record's 16-bit field a nominal slider (1 to 8) stores into and the refresh puts it
    // back in step with; null for the others.
    std::uint16_t calc::DesignState::*record;
    int formStart; // where the form's slider stands before the first refresh

    int defaultValue() const { return member == nullptr ? 0 : DesignInputs{}.*member; }
    // The slider's own range: the power factor's runs through the capacitive side as well.
    int sliderMinimum() const { return key == "cos" ? -maximum : minimum; }
};

inline constexpr std::array<std::string_view, 2> constructionWords{"core", "shell"};
inline constexpr std::array<std::string_view, 2> loadWords{"inductive", "capacitive"};

// The keys of [design] in the file's order. cos holds the power factor's magnitude (0 … 100);
// load, after it, its sign. Pk's bound depends on Sn and Uk, so a reader takes it last.
// clang-format off
inline constexpr std::array<InputField, 14> designFields{{
    {"U1",           1,  1, 65000, 0, "V",     &DesignInputs::U1,     &calc::DesignState::U1,     1},
    {"U2",           2,  1, 10000, 0, "V",     &DesignInputs::U2,     &calc::DesignState::U2,     1},
    {"Sn",           3, 10, 65000, 0, "VA",    &DesignInputs::Sn,     &calc::DesignState::Sn,    50},
    {"B",            4,  1,   400, 2, "T",     &DesignInputs::B100,   &calc::DesignState::B100,   1},
    {"H",            5,  1,  1000, 0, "A/m",   &DesignInputs::H,      &calc::DesignState::H,      1},
    {"f",            6,  1,   400, 0, "Hz",    &DesignInputs::f,      &calc::DesignState::f,      1},
    {"L",            7,  1,   200, 0, "cm",    &DesignInputs::L,      &calc::DesignState::L,      1},
    {"h",            8,  1,   100, 1, "A/mm²", &DesignInputs::h10,    &calc::DesignState::h10,    1},
    {"construction", 0,  0,     0, 0, "",      nullptr,               nullptr,                    0},
    {"Pz",           9,  0,   200, 0, "%",     &DesignInputs::Pz,     nullptr,                  100},
    {"cos",         10,  0,   100, 2, "",      &DesignInputs::Cos100, nullptr,                    0},
    {"load",         0,  0,     0, 0, "",      nullptr,               nullptr,                    0},
    {"Pk",          11,  1, 55250, 0, "W",     &DesignInputs::Pk,     nullptr,                    4},
    {"Uk",          12, 10,   850, 1, "%",     &DesignInputs::Uk10,   nullptr,                  100},
}};
// clang-format on

// The Pk slider's maximum on the form before the first refresh bounds it, W.
inline constexpr int pkFormMaximum = 1000;

// The field of a key; null for any other.
constexpr const InputField* designField(std::string_view key) {
    for (const InputField& field : designFields) {
        if (field.key == key) {
            return &field;
        }
    }
    return nullptr;
}

// The field ScrollBarN holds, for N from 1 to 12.
constexpr const InputField& sliderField(int slider) {
    for (const InputField& field : designFields) {
        if (field.slider == slider) {
            return field;
        }
    }
    return designFields.front(); // no such slider; every caller passes 1 to 12
}

// One key of [optimiser]: its range and step in the spin box's integer units. A key whose
// value may be left empty takes 0 (its default rule) for it.
struct OptimiserField {
    std::string_view key;
    int minimum;
    int maximum;
    int decimals; // a file writes the value / 10^decimals, on steps of 10^-decimals
    std::string_view unit;
    bool emptyAllowed;
    int OptimiserLimits::*member;

    int defaultValue() const { return OptimiserLimits{}.*member; }
};

// The keys of [optimiser] in the file's order.
// clang-format off
inline constexpr std::array<OptimiserField, 6> optimiserFields{{
    {"max-flux",            10,    200, 2, "T",     false, &OptimiserLimits::maxFlux100},
    {"max-current-density",  5,    100, 1, "A/mm²", false, &OptimiserLimits::maxCurrentDensity10},
    {"max-rise",            10,    150, 0, "K",     false, &OptimiserLimits::maxRise},
    {"max-mass",             1, 100000, 2, "kg",    true,  &OptimiserLimits::maxMass100},
    {"steel-price",          0, 100000, 2, "",      false, &OptimiserLimits::steelPrice100},
    {"copper-price",         0, 100000, 2, "",      false, &OptimiserLimits::copperPrice100},
}};
// clang-format on
