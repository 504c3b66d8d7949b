// SPDX-License-Identifier: MIT

#pragma once

#include "document/design_report.hpp"
#include "document/native_path.hpp"
#include "readouts/readout_row.hpp"

#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class OutputFile;
class QPagedPaintDevice;
class QPainter;
namespace chart {
class ChartModel;
struct RenderContext;
} // namespace chart

// The A4 design sheet a student hands in: program and version, date, file, every readout as
// a table, the load characteristic drawn as vectors, and the build sheet.
struct DesignSheetPage {
    QString program;                              // name and version
    QString date;                                 // ISO 8601
    QString fileName;                             // empty for a design never saved
    std::vector<readouts::ReadoutRow> readouts;   // as copied: every readout, then the construction
    std::vector<readouts::ReadoutRow> buildSheet; // its title, then its lines and warnings
    SheetPlan plan; // the second page: the window drawn to scale and the winding plan
};

// The page of a report, dated today, with its winding plan; `fileName` empty for a design in
// no file.
DesignSheetPage designSheetPage(const DesignReport& report, const QString& fileName,
                                SheetPlan plan);

// The chart as painted `chartSize` pixels large (the window's chart, or its size at start).
struct SheetChart {
    const chart::ChartModel& model;
    const chart::RenderContext& context;
    QSize size;
};

// Paints the sheet and then, on a page of its own, the winding plan (none for a plan without
// a title) on a device of 96 dots per inch (a QPdfWriter or a QPrinter set so), so the chart's
// texts keep their screen sizes and the plan's drawing its scale; everything stays text and
// vectors.
void paintDesignSheet(QPagedPaintDevice& device, const DesignSheetPage& page,
                      const SheetChart& chart);

// The symbols a page uses, each with what it stands for, in an area of their own below the
// page's content, from the top of `area`. Returns the height used.
qreal drawSymbolLegend(QPainter& painter, const QRectF& area,
                       const std::vector<std::pair<QString, QString>>& symbols);

// Writes the page as a PDF (see OutputFile), never over `design`, the file it was made from.
// Returns an error message naming the file, or empty.
QString writeDesignSheetPdf(const NativePath& path, const DesignSheetPage& page,
                            const SheetChart& chart, const NativePath& design = {});
// The same into an output of the caller's, standard output among them.
QString writeDesignSheetPdf(OutputFile& file, const DesignSheetPage& page, const SheetChart& chart);
