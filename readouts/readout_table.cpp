// SPDX-License-Identifier: MIT

#include "readouts/readout_table.hpp"

#include "readouts/readout_texts.hpp"

#include <algorithm>
#include <type_traits>

namespace readouts {
namespace {

// Adapts a row producer of the record with, as it needs them, the separator and the words.
template <auto Produce> ReadoutRow fromRecord(const ReadoutSources& in) {
    using F = decltype(Produce);
    if constexpr (std::is_invocable_v<F, const DesignState&>) {
        return Produce(in.state);
    } else if constexpr (std::is_invocable_v<F, const DesignState&, std::string_view>) {
        return Produce(in.state, in.separator);
    } else if constexpr (std::is_invocable_v<F, const DesignState&, const ReadoutWords&>) {
        return Produce(in.state, in.words);
    } else {
        return Produce(in.state, in.separator, in.words);
    }
}

ReadoutRow fromUkSlider(const ReadoutSources& in) {
    return shortCircuitVoltageRow(in.ukPosition, in.separator, in.words);
}

ReadoutRow fromPkSlider(const ReadoutSources& in) {
    return shortCircuitLossesRow(in.pkPosition, in.words);
}

constexpr std::uint16_t slider(int n) {
    return static_cast<std::uint16_t>(1U << (n - 1));
}

using enum RefreshStep;
using D = ReadoutDescriptions;

// Report order: the nominal inputs by slider (U1 to h), the results column by column (left
// with p at its foot, then right), the load side by slider (Pz, cos(fi), Pk, Uk) with Usek.
// clang-format off
constexpr std::array<Readout, readoutCount> table{{
    {1,   0, nominal,            slider(1),              fromRecord<primaryVoltageRow>,             &D::primaryVoltage},
    {2,   1, nominal,            slider(2),              fromRecord<secondaryVoltageRow>,           &D::secondaryVoltage},
    {3,   2, nominal,            slider(3),              fromRecord<ratedPowerRow>,                 &D::ratedPower},
    {4,   3, nominal,            slider(4),              fromRecord<fluxDensityRow>,                &D::fluxDensity},
    {5,   4, nominal,            slider(5),              fromRecord<fieldStrengthRow>,              &D::fieldStrength},
    {6,   5, nominal,            slider(6),              fromRecord<frequencyRow>,                  &D::frequency},
    {9,  20, nominal,            slider(9),              fromRecord<loadPowerRow>,                  &D::loadPower},
    {10, 13, voltageRatio,       0,                      fromRecord<voltageRatioRow>,               &D::voltageRatio},
    {11,  8, coreSection,        0,                      fromRecord<coreSectionRow>,                &D::coreSection},
    {12,  9, turnsPerVolt,       0,                      fromRecord<turnsPerVoltRow>,               &D::turnsPerVolt},
    {13, 10, primaryTurns,       0,                      fromRecord<primaryTurnsRow>,               &D::primaryTurns},
    {14, 11, secondaryTurns,     0,                      fromRecord<secondaryTurnsRow>,             &D::secondaryTurns},
    {15, 12, magnetisingCurrent, 0,                      fromRecord<magnetisingCurrentRow>,         &D::magnetisingCurrent},
    {16, 14, currents,           0,                      fromRecord<primaryCurrentRow>,             &D::primaryCurrent},
    {17, 15, currents,           0,                      fromRecord<secondaryCurrentRow>,           &D::secondaryCurrent},
    {8,   7, currents,           0,                      fromRecord<currentDensityRow>,             &D::currentDensity},
    {18, 16, wireSections,       slider(8),              fromRecord<primaryWireSectionRow>,         &D::primaryWireSection},
    {19, 17, wireSections,       slider(8),              fromRecord<secondaryWireSectionRow>,       &D::secondaryWireSection},
    {20, 18, wireDiameters,      slider(8),              fromRecord<primaryWireDiameterRow>,        &D::primaryWireDiameter},
    {21, 19, wireDiameters,      slider(8),              fromRecord<secondaryWireDiameterRow>,      &D::secondaryWireDiameter},
    {23, 23, loadState,          slider(3) | slider(12), fromUkSlider,                              &D::shortCircuitVoltage},
    {25, 24, loadState,          0,                      fromRecord<secondaryVoltageUnderLoadRow>,  &D::secondaryVoltageUnderLoad},
    {7,   6, none,               slider(7),              fromRecord<magneticPathLengthRow>,         &D::magneticPathLength},
    {22, 21, none,               slider(10),             fromRecord<powerFactorRow>,                &D::powerFactor},
    {24, 22, none,               slider(3) | slider(11), fromPkSlider,                              &D::shortCircuitLosses},
}};
// clang-format on

// Every label once and every report place once, so no readout is lost or shown twice.
constexpr bool coversEachOnce(int Readout::*field) {
    std::array<bool, readoutCount> seen{};
    for (const Readout& readout : table) {
        const int place = readout.*field - (field == &Readout::label ? 1 : 0);
        if (place < 0 || place >= static_cast<int>(readoutCount) ||
            seen.at(static_cast<std::size_t>(place))) {
            return false;
        }
        seen.at(static_cast<std::size_t>(place)) = true;
    }
    return true;
}
static_assert(coversEachOnce(&Readout::label), "each of Label1 to Label25 once");
static_assert(coversEachOnce(&Readout::reportPlace), "each report place once");

// No readout borrows another's meaning; that every description is named is texts()' size.
constexpr bool describedEachOnce() {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table.at(i).description == nullptr) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (table.at(i).description == table.at(j).description) {
                return false;
            }
        }
    }
    return true;
}
static_assert(describedEachOnce(), "each readout its own description");
static_assert(std::tuple_size_v<decltype(ReadoutDescriptions{}.texts())> == readoutCount);

} // namespace

const std::array<Readout, readoutCount>& readoutTable() {
    return table;
}

const Readout* readoutOfLabel(int label) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [label](const Readout& r) { return r.label == label; });
    return found == table.end() ? nullptr : &*found;
}

std::vector<ReadoutRow> reportRows(const ReadoutSources& sources, bool shell) {
    std::vector<ReadoutRow> rows(readoutCount);
    for (const Readout& readout : table) {
        rows.at(static_cast<std::size_t>(readout.reportPlace)) = readout.row(sources);
    }
    rows.push_back(
        wordsRow(shell ? shellTypeCaption(sources.words) : coreTypeCaption(sources.words)));
    return rows;
}

} // namespace readouts
