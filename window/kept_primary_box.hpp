// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"

#include <QGroupBox>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The sheet's choice of a kept primary and what was measured on it: the room it leaves, the
// test winding's turns and voltage, and R1 when measured. Each edit is one `edited`; the
// button asks for the design's B to follow the test.
class KeptPrimaryBox : public QGroupBox {
    Q_OBJECT

public:
    explicit KeptPrimaryBox(QWidget* parent = nullptr);

    // The choices as they stand; `offered` whether the core allows a kept primary. While the
    // primary is wound the boxes keep what was typed, for choosing it again.
    void showKept(buildsheet::Primary primary, const buildsheet::KeptPrimary& kept, bool offered);

    QCheckBox& keptCheck() { return *keptCheck_; }
    QDoubleSpinBox& roomBox() { return *roomBox_; }
    QSpinBox& turnsBox() { return *turnsBox_; }
    QDoubleSpinBox& voltageBox() { return *voltageBox_; }
    QCheckBox& resistanceCheck() { return *resistanceCheck_; }
    QDoubleSpinBox& resistanceBox() { return *resistanceBox_; }
    QPushButton& useButton() { return *useButton_; }

signals:
    void edited(buildsheet::Primary primary, const buildsheet::KeptPrimary& kept);
    void useInDesignRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showMeasurements(const buildsheet::KeptPrimary& kept);
    void takeEdit();

    QCheckBox* keptCheck_;
    QLabel* offeredNote_;
    QLabel* roomLabel_;
    QDoubleSpinBox* roomBox_;
    QLabel* turnsLabel_;
    QSpinBox* turnsBox_;
    QLabel* voltageLabel_;
    QDoubleSpinBox* voltageBox_;
    QCheckBox* resistanceCheck_;
    QDoubleSpinBox* resistanceBox_;
    QPushButton* useButton_;
    bool showing_ = false;
};
