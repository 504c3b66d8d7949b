// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QTableView;

// Keeps a table's columns as wide as their contents and headers at the least, and shares the
// room left over among them, so the columns end at the table's edge however wide it grows.
// The table's minimum width is what the columns need, so a window at its least still shows
// every column whole.
class FilledColumns : public QObject {
public:
    explicit FilledColumns(QTableView& table);

    // Measures the columns again; after the contents or the headers changed.
    void refit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView& table_;
};
