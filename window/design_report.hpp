// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The design as the window shows it, for pasting into a report.
struct DesignReport {
    QString title; // the program's name and version
    QStringList
        readouts; // every readout text as shown, in report order, then the construction type
    QStringList appendix; // a titled section after them (the build sheet): title, lines
};

// Reads the window's labels and its checked construction type as they stand now.
DesignReport designReport(const QWidget& form, QStringList appendix = {});

// One line each, the title first; the appendix after an empty line.
QString reportPlainText(const DesignReport& report);

// The title, then a two-column table (quantity | value with its unit), UTF-8; the appendix
// as a second titled table.
QString reportHtml(const DesignReport& report);
