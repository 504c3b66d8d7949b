// SPDX-License-Identifier: MIT

#pragma once

#include "calc/design_state.hpp"
#include "readouts/readout_words.hpp"

#include <array>
#include <string>
#include <string_view>

class QLabel;

namespace Ui {
class TForm1;
}

// What a readout is made from: the record, the positions of the two short-circuit sliders
// (whose readouts show the slider, not the record), the user's decimal separator and the words
// of the window's language.
struct ReadoutSources {
    const calc::DesignState& state;
    int ukPosition;
    int pkPosition;
    std::string_view separator;
    const readouts::ReadoutWords& words;
};

// A design-time label and the producer of the text it shows.
struct ReadoutLabel {
    QLabel* label;
    std::string (*produce)(const ReadoutSources&);
};

// Every readout label of the form bound to its producer, Label1 to Label25.
std::array<ReadoutLabel, 25> bindReadoutLabels(const Ui::TForm1& form);
