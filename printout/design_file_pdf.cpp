// SPDX-License-Identifier: MIT

#include "printout/design_file_pdf.hpp"

#include "calc/characteristic.hpp"
#include "chart/chart_model.hpp"
#include "document/design_report.hpp"
#include "livedesign/evaluate_design.hpp"
#include "printout/design_sheet_pdf.hpp"
#include "printout/load_chart_model.hpp"
#include "readouts/readout_texts.hpp"

#include <cmath>

QString writeDesignPdf(OutputFile& out, const NativePath& source, const DesignInputs& inputs,
                       std::string_view separator) {
    const EvaluatedDesign design = evaluateDesign(inputs);
    // The window's chart shows a tenth of the load slider's range in points.
    const int points = static_cast<int>(std::nearbyint(designField("Pz")->maximum / 10.0));
    const auto characteristic = calc::characteristicPoints(
        design.state, points, [&](int i) { return readouts::chartPointLabel(i, separator); });
    const chart::ChartModel chart = loadChartModel(characteristic, points);
    const chart::RenderContext context;
    return writeDesignSheetPdf(
        out,
        designSheetPage(designReport(design, separator), source.fileName(),
                        sheetPlan(design.sheet, design.sheetChoices, separator)),
        {chart, context, QSize()});
}
