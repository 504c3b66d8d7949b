// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace readouts {

// One readout as data: what a label shows and a report's row holds. The pieces keep their
// spacing, so text() is the label's text byte for byte ("Intenzita mag. poľa   H = 220 A/m",
// "N2 =  42 z", "p = 23,00 ").
struct ReadoutRow {
    std::string caption; // the words before the symbol, with the spaces after them
    std::string symbol;  // "U", "cos(fi)", "Sfe"; empty for a line of words alone
    std::string value;   // the number as formatted, padding included
    std::string unit;    // what follows the number, with its leading space if any: " V", "% Sn"

    std::string quantity() const { return caption + symbol; }
    std::string shownValue() const { return value + unit; }
    std::string text() const {
        return symbol.empty() ? caption : quantity() + " = " + shownValue();
    }
    friend bool operator==(const ReadoutRow&, const ReadoutRow&) = default;
};

// The row of a head such as "Napätie prim. vinutia U = " (the symbol is its last word before
// " = "), a formatted number and what follows it.
ReadoutRow readoutRow(std::string_view head, std::string number, std::string_view unit);

// A line of words alone: a caption, a title, a warning.
ReadoutRow wordsRow(std::string words);

} // namespace readouts
