// SPDX-License-Identifier: MIT

#pragma once

#include "calc/design_state.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// A winding beyond the design's secondary (windings 3 to 8), wound after it in the table's
// order. U and I are whole numbers of the steps the table gives them, so 6,3 V is exact.
struct FurtherWinding {
    int U10 = 63;       // tenths of a volt at no load
    int I100 = 100;     // hundredths of an ampere at rated load
    bool tap = false;   // centre tap: U and I are the whole winding's
    std::string name{}; // UTF-8, may be empty (validWindingName otherwise)
    friend bool operator==(const FurtherWinding&, const FurtherWinding&) = default;
};

inline constexpr std::size_t furtherWindingsMaximum = 6; // windings 3 to 8
inline constexpr int furtherVoltageMinimum10 = 1;        // 0,1 V
inline constexpr int furtherVoltageMaximum10 = 100000;   // 10 000,0 V
inline constexpr int furtherCurrentMinimum100 = 1;       // 0,01 A
inline constexpr int furtherCurrentMaximum100 = 100000;  // 1 000,00 A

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
    bool secondaryTap = false;             // a centre tap on winding 2
    std::string secondaryName{};           // winding 2's name, UTF-8, may be empty
    std::vector<FurtherWinding> further{}; // at most furtherWindingsMaximum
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
    long double voltage = 0; // V at no load, as the winding is rated
    long double current = 0; // A at rated load, the wire's J is for it
    bool tap = false;        // centre tap after ⌈N/2⌉ turns
    std::string name;        // the user's, may be empty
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
    std::int64_t tapTurns() const { return (turns + 1) / 2; } // ⌈N/2⌉, the tap's turns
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

// The warnings a further winding trips on its own, each a line naming the winding.
struct WindingWarnings {
    bool wireTooWide = false;    // its turn is wider than the window height
    bool currentDensity = false; // its J above 4,5 A/mm²
    bool strands = false;        // its wire of parallel strands
    bool any() const { return wireTooWide || currentDensity || strands; }
    friend bool operator==(const WindingWarnings&, const WindingWarnings&) = default;
};

// Warnings, each a short line on the sheet. The per-winding ones are the primary's and winding
// 2's; further windings have theirs in `further`, one entry for each.
struct Warnings {
    bool doesNotFit = false;     // windings need more than 90 % of the window
    bool wireTooWide = false;    // a turn of the primary or winding 2 is wider than the window
    bool saturates = false;      // Bfe above 1,6 T
    bool currentDensity = false; // J above 4,5 A/mm² in the primary or winding 2
    bool hot = false;            // ΔT above 60 K
    bool frequency = false;      // f above 60 Hz: iron losses an estimate
    bool strands = false;        // parallel strands in the primary or winding 2
    std::vector<WindingWarnings> further{};
    friend bool operator==(const Warnings&, const Warnings&) = default;
};

struct BuildSheet {
    Winding primary;
    Winding secondary;
    std::vector<Winding> further; // windings 3, 4, … in the order they are wound
    Core core;
    Bobbin bobbin = Bobbin::single;
    long double S = 0; // VA, the whole rating Sn + Σ Uj·Ij the primary is wound for
    // mm, whole build W of bobbin, windings and wraps: tb + w1 + 0,3 + w2 (+ 0,3 + wj for
    // each further winding) + to on one chamber, tb + max(w1, w2 (+ 0,3 + wj …)) + to on two.
    long double build = 0;
    long double fill = 0; // %, W/c (2W/c for the core type)
    bool fits = false;
    long double PCu = 0;             // W, every winding at its rated current, 75 °C
    long double PFe = 0;             // W
    long double efficiency = 0;      // %, at rated load, S/(S + PFe + PCu)
    long double temperatureRise = 0; // K
    long double uR = 0;              // %, resistive part of uk from the winding, PCu/S
    // W at 75 °C of the pair the main window models: the primary at Sn/U1 and winding 2 at I2.
    // It is PCu for a design without further windings; the window's Pk is ⌊pairPCu + 0,5⌋.
    long double pairPCu = 0;
    Warnings warnings;
    // Whether the quantities that need a wound coil exist (every winding wound).
    bool wound() const;
    long double massCu() const; // kg, every winding's copper
};

// The sheet for the record as the refresh left it (N1, N2, D1, D2, Sfe, k and the nominal
// inputs) and the user's choices. Finite for every design the sliders allow. It is
// sheetDesign and evaluateCore (core_evaluation.hpp) on the core it settles on, so a search
// that evaluates a series lamination and stack gets the numbers this sheet shows for them.
BuildSheet computeBuildSheet(const calc::DesignState& s, const SheetChoices& choices);

// Whether a winding's name may be kept: 1 to 24 characters of valid UTF-8, none of them a
// control character (C0, DEL, C1).
bool validWindingName(std::string_view name);

} // namespace buildsheet
