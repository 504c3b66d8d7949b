// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QLabel;
class QWidget;

// Readouts that would run into the control to their right: such a label ends at its column's
// edge and shows its text cut with an ellipsis; the whole text stays its text and what screen
// readers read, and its tooltip puts it above the label's description. Texts that fit are left
// exactly as they are, with the description alone as their tooltip.
class ReadoutClip : public QObject {
    Q_OBJECT

public:
    explicit ReadoutClip(QWidget& form);

    // Each label's column ends where the nearest control to its right, in its row, begins.
    void watch(QLabel* label);
    // After a new text: the label's width, tooltip and whether it is painted cut.
    void fit(QLabel& label);
    // What the label means: its accessible description and the foot of its tooltip.
    void describe(QLabel& label, const QString& description);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Column {
        QPointer<QLabel> label;
        int right = 0; // x where the next control begins, in the form's coordinates
        QString description;
        bool cut = false; // as the last fit left it
    };
    Column* columnOf(const QObject* label);
    static void setTip(QLabel& label, bool cut, const QString& description);

    QWidget& form_;
    std::vector<Column> columns_;
};
