// SPDX-License-Identifier: MIT

#pragma once

#include "readouts/readout_table.hpp"

#include <array>

class QLabel;
class QWidget;

// The form's readout labels by number, Label1 first: what readouts::readoutTable() calls
// label n is at [n - 1]. Found by their design-time names, so a new readout's label needs
// only its place in the form.
std::array<QLabel*, readouts::readoutCount> readoutLabels(const QWidget& form);
