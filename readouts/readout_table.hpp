// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "calc/design_state.hpp"
#include "readouts/readout_descriptions.hpp"
#include "readouts/readout_row.hpp"
#include "readouts/readout_words.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// The main window's 25 readouts, each once: its label, its row, its place in the report and
// what rebuilds it. The window binds its labels, runs its refresh and handlers and makes its
// report from this table; a new readout is one more entry here (and a label in the form).
namespace readouts {

// What a readout is made from: the record, the positions of the two short-circuit sliders
// (whose readouts show the slider, not the record), the decimal separator, the words of the
// window's language, and the design's build sheet, computed only when a readout asks for it.
struct ReadoutSources {
    const calc::DesignState& state;
    int ukPosition; // 1/10 %
    int pkPosition; // W
    std::string_view separator;
    const ReadoutWords& words;
    std::function<const buildsheet::BuildSheet&()> sheet;
};

// The steps of the refresh that rebuild readouts, in the order the refresh runs them.
enum class RefreshStep : std::uint8_t {
    none, // no step: only slider handlers rebuild it
    nominal,
    voltageRatio,
    coreSection,
    turnsPerVolt,
    primaryTurns,
    secondaryTurns,
    magnetisingCurrent,
    currents,
    wireSections,
    wireDiameters,
    loadState,
};

struct Readout {
    int label;       // the form's LabelN
    int reportPlace; // 0 first in the report
    RefreshStep step;
    std::uint16_t sliderHandlers; // bit n - 1: ScrollBarN's handler rebuilds it
    ReadoutRow (*row)(const ReadoutSources&);
    std::string ReadoutDescriptions::*description; // what it means: its label's tooltip

    bool rebuiltBySlider(int slider) const { return (sliderHandlers >> (slider - 1) & 1U) != 0; }
    const std::string& describedIn(const ReadoutDescriptions& d) const { return d.*description; }
};

inline constexpr std::size_t readoutCount = 25;

// In refresh order: a step (and a slider handler) rebuilds its readouts in this order.
const std::array<Readout, readoutCount>& readoutTable();

// The readout shown by LabelN; null for any other number.
const Readout* readoutOfLabel(int label);

// Every readout in report order, then the construction's caption.
std::vector<ReadoutRow> reportRows(const ReadoutSources& sources, bool shell);

} // namespace readouts
