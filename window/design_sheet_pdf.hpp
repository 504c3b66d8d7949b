// SPDX-License-Identifier: MIT

#pragma once

#include "readouts/readout_row.hpp"
#include "document/native_path.hpp"

#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;
class TChart;

// The A4 design sheet a student hands in: program and version, date, file, every readout as
// a table, the load characteristic drawn as vectors, and the build sheet.
struct DesignSheetPage {
    QString program;                              // name and version
    QString date;                                 // ISO 8601
    QString fileName;                             // empty for a design never saved
    std::vector<readouts::ReadoutRow> readouts;   // as copied: every readout, then the construction
    std::vector<readouts::ReadoutRow> buildSheet; // its title, then its lines and warnings
};

// Paints the page on a device of 96 dots per inch (a QPdfWriter or a QPrinter set so), so
// the chart's texts keep their screen sizes; everything stays text and vectors.
void paintDesignSheet(QPagedPaintDevice& device, const DesignSheetPage& page, const TChart& chart);

// Writes the page as a PDF, atomically. Returns an error message naming the file, or empty.
QString writeDesignSheetPdf(const NativePath& path, const DesignSheetPage& page,
                            const TChart& chart);
