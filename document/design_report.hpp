// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "calc/design_state.hpp"
#include "readouts/readout_row.hpp"
#include "readouts/winding_plan.hpp"

#include <QString>
#include <string_view>
#include <vector>

// The design for pasting into a report, as rows: the same rows the window's labels show.
struct DesignReport {
    QString title;                              // the program's name and version
    std::vector<readouts::ReadoutRow> readouts; // in report order, then the construction type
    std::vector<readouts::ReadoutRow> appendix; // a titled section after them: title, rows
};

struct EvaluatedDesign;

DesignReport designReport(std::vector<readouts::ReadoutRow> readouts,
                          std::vector<readouts::ReadoutRow> appendix = {});

// The report of a design as the window shows it settled, in the installed language and the
// decimal separator given: what --report prints and what the window's copy holds.
DesignReport designReport(const EvaluatedDesign& design, std::string_view separator);

// The build sheet's rows for a report: its title, the quantities in order, then any warnings,
// in the installed language.
std::vector<readouts::ReadoutRow> buildSheetRows(const calc::DesignState& state,
                                                 const buildsheet::SheetChoices& choices,
                                                 std::string_view separator);

// The winding plan of a computed sheet, and the sheet whose window it draws, in the installed
// language.
struct SheetPlan {
    buildsheet::BuildSheet sheet;
    readouts::WindingPlan plan;
};

SheetPlan sheetPlan(const buildsheet::BuildSheet& sheet, const buildsheet::SheetChoices& choices,
                    std::string_view separator);
SheetPlan sheetPlan(const calc::DesignState& state, const buildsheet::SheetChoices& choices,
                    std::string_view separator);

// A row as one line of text, its quantity, its value with its unit.
QString rowText(const readouts::ReadoutRow& row);
QString rowQuantity(const readouts::ReadoutRow& row);
QString rowValue(const readouts::ReadoutRow& row);

// One line each, the title first; the appendix after an empty line.
QString reportPlainText(const DesignReport& report);

// The title, then a two-column table (quantity | value with its unit), UTF-8; the appendix
// as a second titled table. A row of words alone spans both columns.
QString reportHtml(const DesignReport& report);
