// SPDX-License-Identifier: MIT

#pragma once

#include "readouts/readout_row.hpp"

#include <QString>
#include <vector>

// The design for pasting into a report, as rows: the same rows the window's labels show.
struct DesignReport {
    QString title;                              // the program's name and version
    std::vector<readouts::ReadoutRow> readouts; // in report order, then the construction type
    std::vector<readouts::ReadoutRow> appendix; // a titled section after them: title, rows
};

DesignReport designReport(std::vector<readouts::ReadoutRow> readouts,
                          std::vector<readouts::ReadoutRow> appendix = {});

// A row as one line of text, its quantity, its value with its unit.
QString rowText(const readouts::ReadoutRow& row);
QString rowQuantity(const readouts::ReadoutRow& row);
QString rowValue(const readouts::ReadoutRow& row);

// One line each, the title first; the appendix after an empty line.
QString reportPlainText(const DesignReport& report);

// The title, then a two-column table (quantity | value with its unit), UTF-8; the appendix
// as a second titled table. A row of words alone spans both columns.
QString reportHtml(const DesignReport& report);
