// SPDX-License-Identifier: MIT

#include "window/design_report.hpp"

#include "release_info.hpp"

#include <QLabel>
#include <QRadioButton>
#include <array>

namespace {

// Report order: the nominal inputs by slider (U1 to h), the results column by column (left
// with p at its foot, then right), the load side by slider (Pz, cos(fi), Pk, Uk) with Usek.
constexpr std::array<int, 25> kReportLabels{
    1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 10, 16, 17, 18, 19, 20, 21, 9, 22, 24, 23, 25,
};

const QLatin1String kQuantitySeparator(" = ");

QString programTitle() {
    return QStringLiteral("MAVEK " MAVEK_VERSION);
}

QString cell(const QString& text, const char* attributes = "") {
    return QLatin1String("<td") + QLatin1String(attributes) + QLatin1Char('>') +
           text.toHtmlEscaped() + QLatin1String("</td>");
}

// Quantity and value come from the text's first " = "; a text without one spans the row.
QString tableRow(const QString& readout) {
    const qsizetype split = readout.indexOf(kQuantitySeparator);
    if (split < 0) {
        return QLatin1String("<tr>") + cell(readout, " colspan=\"2\"") + QLatin1String("</tr>");
    }
    return QLatin1String("<tr>") + cell(readout.left(split)) +
           cell(readout.mid(split + kQuantitySeparator.size())) + QLatin1String("</tr>");
}

} // namespace

DesignReport designReport(const QWidget& form, QStringList appendix) {
    DesignReport report;
    report.appendix = std::move(appendix);
    report.title = programTitle();
    for (const int n : kReportLabels) {
        if (const auto* label = form.findChild<QLabel*>(QStringLiteral("Label%1").arg(n))) {
            report.readouts.append(label->text());
        }
    }
    for (const char* name : {"RadioButton1", "RadioButton2"}) {
        const auto* button = form.findChild<QRadioButton*>(QLatin1String(name));
        if (button != nullptr && button->isChecked()) {
            report.readouts.append(button->text());
        }
    }
    return report;
}

QString reportPlainText(const DesignReport& report) {
    QString text = report.title + QLatin1Char('\n');
    for (const QString& readout : report.readouts) {
        text += readout + QLatin1Char('\n');
    }
    if (!report.appendix.isEmpty()) {
        text += QLatin1Char('\n');
        for (const QString& line : report.appendix) {
            text += line + QLatin1Char('\n');
        }
    }
    return text;
}

QString reportHtml(const DesignReport& report) {
    const QString title = report.title.toHtmlEscaped();
    QString html = QLatin1String("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") +
                   title + QLatin1String("</title></head>\n<body>\n<p>") + title +
                   QLatin1String("</p>\n<table border=\"1\">\n");
    for (const QString& readout : report.readouts) {
        html += tableRow(readout) + QLatin1Char('\n');
    }
    html += QLatin1String("</table>\n");
    if (!report.appendix.isEmpty()) {
        html += QLatin1String("<p>") + report.appendix.first().toHtmlEscaped() +
                QLatin1String("</p>\n<table border=\"1\">\n");
        for (qsizetype i = 1; i < report.appendix.size(); ++i) {
            html += tableRow(report.appendix[i]) + QLatin1Char('\n');
        }
        html += QLatin1String("</table>\n");
    }
    html += QLatin1String("</body></html>\n");
    return html;
}
