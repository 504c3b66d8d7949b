// SPDX-License-Identifier: MIT

#include "document/design_report.hpp"

#include "document/evaluated_design.hpp"
#include "document/translated_words.hpp"
#include "readouts/build_sheet_texts.hpp"
#include "readouts/readout_table.hpp"
#include "release_info.hpp"

namespace {

QString programTitle() {
    return QStringLiteral("MAVEK " MAVEK_VERSION);
}

QString cell(const QString& text, const char* attributes = "") {
    return QLatin1String("<td") + QLatin1String(attributes) + QLatin1Char('>') +
           text.toHtmlEscaped() + QLatin1String("</td>");
}

QString tableRow(const readouts::ReadoutRow& row) {
    if (row.symbol.empty()) {
        return QLatin1String("<tr>") + cell(rowText(row), " colspan=\"2\"") +
               QLatin1String("</tr>");
    }
    return QLatin1String("<tr>") + cell(rowQuantity(row)) + cell(rowValue(row)) +
           QLatin1String("</tr>");
}

} // namespace

DesignReport designReport(std::vector<readouts::ReadoutRow> readouts,
                          std::vector<readouts::ReadoutRow> appendix) {
    return {programTitle(), std::move(readouts), std::move(appendix)};
}

DesignReport designReport(const EvaluatedDesign& design, std::string_view separator) {
    const readouts::ReadoutWords words = translatedReadoutWords();
    const readouts::ReadoutSources sources{
        design.state,
        design.ukPosition,
        design.pkPosition,
        separator,
        words,
        [&design]() -> const buildsheet::BuildSheet& { return design.sheet; }};
    return designReport(readouts::reportRows(sources, design.shell),
                        readouts::buildSheetRows(design.sheet, translatedSheetWords(), separator));
}

std::vector<readouts::ReadoutRow> buildSheetRows(const calc::DesignState& state,
                                                 const buildsheet::SheetChoices& choices,
                                                 std::string_view separator) {
    return readouts::buildSheetRows(buildsheet::computeBuildSheet(state, choices),
                                    translatedSheetWords(), separator);
}

SheetPlan sheetPlan(const buildsheet::BuildSheet& sheet, const buildsheet::SheetChoices& choices,
                    std::string_view separator) {
    return {sheet, readouts::windingPlan(sheet, choices.grade, translatedSheetWords(),
                                         translatedPlanWords(), separator)};
}

SheetPlan sheetPlan(const calc::DesignState& state, const buildsheet::SheetChoices& choices,
                    std::string_view separator) {
    return sheetPlan(buildsheet::computeBuildSheet(state, choices), choices, separator);
}

QString rowText(const readouts::ReadoutRow& row) {
    return QString::fromStdString(row.text());
}

QString rowQuantity(const readouts::ReadoutRow& row) {
    return QString::fromStdString(row.quantity());
}

QString rowValue(const readouts::ReadoutRow& row) {
    return QString::fromStdString(row.shownValue());
}

QString reportPlainText(const DesignReport& report) {
    QString text = report.title + QLatin1Char('\n');
    for (const readouts::ReadoutRow& row : report.readouts) {
        text += rowText(row) + QLatin1Char('\n');
    }
    if (!report.appendix.empty()) {
        text += QLatin1Char('\n');
        for (const readouts::ReadoutRow& row : report.appendix) {
            text += rowText(row) + QLatin1Char('\n');
        }
    }
    return text;
}

QString reportHtml(const DesignReport& report) {
    const QString title = report.title.toHtmlEscaped();
    QString html = QLatin1String("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") +
                   title + QLatin1String("</title></head>\n<body>\n<p>") + title +
                   QLatin1String("</p>\n<table border=\"1\">\n");
    for (const readouts::ReadoutRow& row : report.readouts) {
        html += tableRow(row) + QLatin1Char('\n');
    }
    html += QLatin1String("</table>\n");
    if (!report.appendix.empty()) {
        html += QLatin1String("<p>") + rowText(report.appendix.front()).toHtmlEscaped() +
                QLatin1String("</p>\n<table border=\"1\">\n");
        for (std::size_t i = 1; i < report.appendix.size(); ++i) {
            html += tableRow(report.appendix[i]) + QLatin1Char('\n');
        }
        html += QLatin1String("</table>\n");
    }
    html += QLatin1String("</body></html>\n");
    return html;
}
