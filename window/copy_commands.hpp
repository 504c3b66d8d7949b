// SPDX-License-Identifier: MIT

#pragma once

#include "document/design_report.hpp"

#include <QObject>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;
class QWidget;
class TChart;

// The window's copy commands: the design as text and an HTML table, the chart as a picture,
// and the context menu that offers both on the window and on the chart. The shortcuts are
// window-wide and use no key a slider or button needs. Owned by the window.
class CopyCommands : public QObject {
    Q_OBJECT

public:
    // `report` gives the design as a copied report shows it.
    CopyCommands(QWidget& form, TChart& chart, std::function<DesignReport()> report);

    QAction* copyDesignAction() const { return copyDesign_; }
    QAction* copyChartAction() const { return copyChart_; }
    QMenu* menu() const { return menu_; }

    void copyDesign() const;
    void copyChart() const;
    // The actions' texts in the installed language.
    void retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openMenuFromKeyboard();

    QWidget& form_;
    TChart& chart_;
    std::function<DesignReport()> report_;
    QAction* copyDesign_ = nullptr;
    QAction* copyChart_ = nullptr;
    QMenu* menu_ = nullptr;
};
