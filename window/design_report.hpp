#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The design as the window shows it, for pasting into a report.
struct DesignReport {
    QString title; // the program's name and version
    QStringList
        readouts; // every readout text as shown, in report order, then the construction type
};

// Reads the window's labels and its checked construction type as they stand now.
DesignReport designReport(const QWidget& form);

// One line each, the title first.
QString reportPlainText(const DesignReport& report);

// The title, then a two-column table (quantity | value with its unit), UTF-8.
QString reportHtml(const DesignReport& report);
