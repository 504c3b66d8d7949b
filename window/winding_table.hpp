// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"

#include <QTableWidget>
#include <QWidget>
#include <string>
#include <vector>

class QPushButton;

// What the table of windings edits of the sheet's choices.
struct WindingChoices {
    bool secondaryTap = false;
    std::string secondaryName;
    std::vector<buildsheet::FurtherWinding> further;
    friend bool operator==(const WindingChoices&, const WindingChoices&) = default;
};

WindingChoices windingChoicesOf(const buildsheet::SheetChoices& choices);
void setWindingChoices(buildsheet::SheetChoices& choices, const WindingChoices& windings);

// The table of windings: winding 2 first (its U and I the main window's, only its tap and name
// editable), then the further windings. Insert adds a row below the current one, Delete
// removes it, Ctrl+Up and Ctrl+Down move it, as the buttons beside the table do; each edit is
// one `edited`.
class WindingTable : public QWidget {
    Q_OBJECT

public:
    explicit WindingTable(QWidget* parent = nullptr);
    ~WindingTable() override;

    // The choices and winding 2's U (V) and I (A), numbers in the window's separator.
    void showWindings(const WindingChoices& windings, long double U2, long double I2,
                      const std::string& sep);
    void retranslate();

    QTableWidget& table() { return *table_; }
    void insertRow();
    void deleteRow();
    void moveRow(int by); // −1 up, +1 down

    enum Column { numberColumn, voltageColumn, currentColumn, tapColumn, nameColumn, columnCount };

signals:
    void edited(const WindingChoices& windings);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fill();
    void describe(int row);
    void takeEdit();
    void showButtons();
    void fitHeight();
    void change(WindingChoices next, int currentRow);

    QTableWidget* table_;
    QPushButton* insertButton_;
    QPushButton* deleteButton_;
    QPushButton* upButton_;
    QPushButton* downButton_;
    WindingChoices windings_;
    long double U2_ = 0;
    long double I2_ = 0;
    std::string sep_ = ",";
    bool filling_ = false;
};
