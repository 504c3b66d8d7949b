// SPDX-License-Identifier: MIT

#pragma once

#include "readouts/readout_table.hpp"

#include <array>

class QLabel;

namespace Ui {
class TForm1;
}

// The form's readout labels by number, Label1 first: what readouts::readoutTable() calls
// label n is at [n - 1].
std::array<QLabel*, readouts::readoutCount> readoutLabels(const Ui::TForm1& form);
