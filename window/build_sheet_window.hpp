// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "calc/design_state.hpp"
#include "readouts/build_sheet_texts.hpp"
#include "readouts/readout_row.hpp"

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;

namespace Ui {
class BuildSheetWindow;
}

// The build sheet as a second window: wire, lamination, winding build, losses and heating of
// the main window's design, followed live while shown. Its choices (enamel grade, core and a
// series lamination's stack, steel, bobbin) are its own controls; two buttons hand a result back to
// the design, each only when pressed. A main window of its own, so assistive technology
// announces it as a window.
class BuildSheetWindow : public QMainWindow {
    Q_OBJECT

public:
    BuildSheetWindow(std::string decimalSeparator, QWidget* parent);
    ~BuildSheetWindow() override;

    // The design as the refresh left it. Computed at once while shown, else when next shown.
    void follow(const calc::DesignState& state);

    const buildsheet::SheetChoices& choices() const { return choices_; }
    void setChoices(const buildsheet::SheetChoices& choices);
    const buildsheet::BuildSheet& sheet() const { return sheet_; }
    // The texts of the lines, in the sheet's order, as shown now.
    QStringList shownLines() const;

signals:
    void choicesChanged();
    void pkFromWindingRequested(int watts);
    void lFromCoreRequested(int centimetres);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void connectChoices();
    void fillCoreChoices();
    void takeChoices();
    void showChoices();
    void showStack();
    void recompute();
    void showSheet();
    void showWindings();
    void layOutLines(const std::vector<readouts::SheetLine>& lines);
    void fitResults();

    std::unique_ptr<Ui::BuildSheetWindow> form_;
    Ui::BuildSheetWindow& ui;
    std::string sep_;
    readouts::SheetWords words_;
    buildsheet::SheetChoices choices_;
    calc::DesignState state_;
    std::optional<calc::DesignState> computedFor_; // what sheet_ was computed from
    buildsheet::BuildSheet sheet_;
    std::vector<QLabel*> lines_;
    std::vector<readouts::SheetGroup> lineGroups_;   // of lines_
    std::optional<buildsheet::Construction> listed_; // the series the core box lists
    bool showingChoices_ = false;
};
