// SPDX-License-Identifier: MIT

#pragma once

#include "calc/design_state.hpp"

#include <cstdint>

// The build sheet: from the computed design to a transformer one can wind. Standard wire for
// each winding, a lamination for the core, whether the windings fit its window, their
// resistances, the losses and the heating. A plain record and one function over it.
namespace buildsheet {

enum class Construction { shell, core }; // EI laminations or UI laminations

enum class Steel { M400_50A, M530_50A, M800_50A };

enum class CoreChoice { automatic, series, custom };

// The bobbin: one chamber with the secondary wound over the primary, or two chambers side by
// side along the leg, separated by a wall, one winding in each.
enum class Bobbin { single, split };

// Custom core dimensions in tenths of a millimetre, as the sheet's spin boxes step them.
struct CustomCore {
    int a10 = 250;  // tongue (shell) or leg (core) width
    int b10 = 450;  // stack height
    int c10 = 125;  // window width
    int hw10 = 375; // window height
    friend bool operator==(const CustomCore&, const CustomCore&) = default;
};

// The sizes the sheet's custom dimensions may take, in tenths of a millimetre.
inline constexpr int customMinimum10 = 10;   // 1,0 mm
inline constexpr int customMaximum10 = 5000; // 500,0 mm

// What the user chooses on the sheet; everything else comes from the design record.
struct SheetChoices {
    int grade = 1; // enamel grade 1 or 2
    CoreChoice core = CoreChoice::automatic;
    int seriesWidth = 0; // a in mm of the chosen lamination when core == series
    // b in whole mm of the series lamination when core == series, kept within its width's
    // stackRange; 0 (or less): the stack that gives Sfe, as the automatic core has it.
    int stack = 0;
    CustomCore custom;
    Steel steel = Steel::M530_50A;
    Bobbin bobbin = Bobbin::single;
    friend bool operator==(const SheetChoices&, const SheetChoices&) = default;
};

// The wire chosen for one winding.
struct Wire {
    int strands = 1;      // wound side by side in parallel
    long double d = 0;    // mm, nominal bare diameter of one strand
    long double od = 0;   // mm, maximum overall diameter of one strand for the grade
    long double area = 0; // mm², conductor area of all strands
    long double J = 0;    // A/mm², current density at rated current
};

// One winding as wound on the chosen core.
struct Winding {
    Wire wire;
    std::int64_t turns = 0;    // Nw, as the window shows N
    std::int64_t perLayer = 0; // turns in one layer; 0 when one turn is wider than the window
    std::int64_t layers = 0;   // on one leg for the core type
    long double build = 0;     // mm, radial build w of the winding, layer insulation included
    long double meanTurn = 0;  // mm, length of the mean turn lm
    long double length = 0;    // m, wire length without leads
    long double R20 = 0;       // Ω at 20 °C
    long double R75 = 0;       // Ω at 75 °C
    long double massCu = 0;    // kg
    bool wound() const { return perLayer > 0; }
};

// The core the sheet settles on.
struct Core {
    Construction construction = Construction::core;
    bool custom = false;
    int seriesWidth = 0;    // a in mm when taken from the series (the lamination is 3a)
    long double a = 0;      // mm
    long double b = 0;      // mm, stack height
    long double c = 0;      // mm, window width
    long double hw = 0;     // mm, window height
    long double Bfe = 0;    // T, flux density in this core
    long double lFe = 0;    // cm, mean magnetic path
    long double massFe = 0; // kg
};

// Warnings, each a short line on the sheet.
struct Warnings {
    bool doesNotFit = false;     // windings need more than 90 % of the window
    bool wireTooWide = false;    // a turn is wider than the window height
    bool saturates = false;      // Bfe above 1,6 T
    bool currentDensity = false; // J above 4,5 A/mm² in either winding
    bool hot = false;            // ΔT above 60 K
    bool frequency = false;      // f above 60 Hz: iron losses an estimate
    bool strands = false;        // parallel strands used
    friend bool operator==(const Warnings&, const Warnings&) = default;
};

struct BuildSheet {
    Winding primary;
    Winding secondary;
    Core core;
    Bobbin bobbin = Bobbin::single;
    // mm, whole build W of bobbin, windings and wraps: tb + w1 + 0,3 + w2 + to on one
    // chamber, tb + max(w1, w2) + to on two.
    long double build = 0;
    long double fill = 0; // %, W/c (2W/c for the core type)
    bool fits = false;
    long double PCu = 0;             // W at rated current, 75 °C
    long double PFe = 0;             // W
    long double efficiency = 0;      // %, at rated load
    long double temperatureRise = 0; // K
    long double uR = 0;              // %, resistive part of uk from the winding
    Warnings warnings;
    // Whether the quantities that need a wound coil exist (both windings wound).
    bool wound() const { return primary.wound() && secondary.wound(); }
};

// The sheet for the record as the refresh left it (N1, N2, D1, D2, Sfe, k and the nominal
// inputs) and the user's choices. Finite for every design the sliders allow. It is
// sheetDesign and evaluateCore (core_evaluation.hpp) on the core it settles on, so a search
// that evaluates a series lamination and stack gets the numbers this sheet shows for them.
BuildSheet computeBuildSheet(const calc::DesignState& s, const SheetChoices& choices);

} // namespace buildsheet
