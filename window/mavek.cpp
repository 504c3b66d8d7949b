// SPDX-License-Identifier: MIT

// The refresh cycle and the handlers: the timers' ordered steps, the slider, radio-button,
// check-box and button handlers, and keeping the sliders in step with the record. The order
// of every step is part of the behaviour. Everything around them is mavek_chrome.cpp's.

#include "window/mavek.hpp"

#include "calc/characteristic.hpp"
#include "calc/core_calc.hpp"
#include "calc/load_calc.hpp"
#include "chart/tchart.hpp"
#include "readouts/readout_texts.hpp"
#include "ui_mavek.h"
#include "window/build_sheet_window.hpp"
#include "window/load_chart.hpp"
#include "window/readout_clip.hpp"

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace {

constexpr int zoomStepPercent = 10;
constexpr int labelHeightPx = 16;

std::uint16_t low16(int position) {
    return static_cast<std::uint16_t>(position);
}

} // namespace

readouts::ReadoutSources TForm1::readoutSources() const {
    return {state_, ui.ScrollBar12->value(), ui.ScrollBar11->value(), sep_, words_};
}

std::string TForm1::readoutText(const QLabel& label) const {
    const auto bound = std::find(labels_.begin(), labels_.end(), &label);
    if (bound == labels_.end()) {
        return {};
    }
    const int number = static_cast<int>(bound - labels_.begin()) + 1;
    return readouts::readoutOfLabel(number)->row(readoutSources()).text();
}

void TForm1::rebuild(const readouts::Readout& readout) {
    if (rebuildObserver_) {
        rebuildObserver_(readout.label);
    }
    const auto index = static_cast<std::size_t>(readout.label - 1);
    readouts::ReadoutRow row = readout.row(readoutSources());
    QLabel* label = labels_.at(index);
    const QString text = QString::fromStdString(row.text());
    shown_.at(index) = std::move(row);
    if (label->text() == text) {
        return; // an unchanged text must not relayout or repaint
    }
    label->setText(text);
    // Labels grow with their text up to their column, where a longer one is cut (with its
    // whole text in the tooltip, above its description) rather than drawn over its neighbour.
    label->resize(label->sizeHint().width(), labelHeightPx);
    clip_->fit(*label);
}

void TForm1::rebuildStep(readouts::RefreshStep step) {
    for (const readouts::Readout& readout : readouts::readoutTable()) {
        if (readout.step == step) {
            rebuild(readout);
        }
    }
}

void TForm1::rebuildForSlider(int slider) {
    for (const readouts::Readout& readout : readouts::readoutTable()) {
        if (readout.rebuiltBySlider(slider)) {
            rebuild(readout);
        }
    }
}

long double TForm1::ukFromSlider() const {
    return static_cast<long double>(ui.ScrollBar12->value()) / 10.0L;
}

void TForm1::setPkMaximum(int limit) {
    // QAbstractSlider would drag the minimum down with a maximum below it; keep it at 1.
    const int maximum = std::max(limit, ui.ScrollBar11->minimum());
    if (ui.ScrollBar11->maximum() != maximum) {
        ui.ScrollBar11->setMaximum(maximum); // may clamp the value, running ScrollBar11Change
    }
}

void TForm1::FormCreate() {
    created_ = true;
    calc::applyDefaults(state_);
    ui.Chart1->SetView3D(true);
    ui.CheckBox3->setChecked(true);
    ui.ScrollBar10->setValue(calc::defaultCos100);
}

void TForm1::ScrollBar1Change() {
    state_.U1 = low16(ui.ScrollBar1->value());
    rebuildForSlider(1);
}

void TForm1::ScrollBar2Change() {
    state_.U2 = low16(ui.ScrollBar2->value());
    rebuildForSlider(2);
    wakeChart();
}

void TForm1::ScrollBar3Change() {
    state_.Sn = low16(ui.ScrollBar3->value());
    state_.uk = ukFromSlider();
    state_.Pk = static_cast<long double>(ui.ScrollBar11->value());
    state_.beta = calc::loadFactor(state_.Pz);
    rebuildForSlider(3);
}

void TForm1::ScrollBar4Change() {
    state_.B100 = low16(ui.ScrollBar4->value());
    rebuildForSlider(4);
}

void TForm1::ScrollBar5Change() {
    state_.H = low16(ui.ScrollBar5->value());
    rebuildForSlider(5);
}

void TForm1::ScrollBar6Change() {
    state_.f = low16(ui.ScrollBar6->value());
    rebuildForSlider(6);
}

void TForm1::ScrollBar7Change() {
    state_.L = low16(ui.ScrollBar7->value());
    rebuildForSlider(7);
}

void TForm1::ScrollBar8Change() {
    state_.h10 = low16(ui.ScrollBar8->value());
    calc::computeWires(state_);
    rebuildForSlider(8);
}

void TForm1::ScrollBar9Change() {
    state_.Pz = ui.ScrollBar9->value();
    rebuildForSlider(9);
    state_.beta = calc::loadFactor(state_.Pz);
}

void TForm1::ScrollBar10Change() {
    state_.Cos100 = ui.ScrollBar10->value();
    rebuildForSlider(10);
    wakeChart();
}

void TForm1::ScrollBar11Change() {
    rebuildForSlider(11);
    setPkMaximum(calc::PkLimit(state_));
    state_.Pk = static_cast<long double>(ui.ScrollBar11->value());
}

void TForm1::ScrollBar12Change() {
    rebuildForSlider(12);
    state_.uk = ukFromSlider();
    setPkMaximum(calc::PkLimit(state_));
}

void TForm1::RadioButton1Click() {
    if (ui.RadioButton1->isChecked()) {
        state_.k = 1.0L;
    }
}

void TForm1::RadioButton2Click() {
    if (ui.RadioButton2->isChecked()) {
        state_.k = 2.0L;
    }
}

void TForm1::ResetClick() {
    calc::applyDefaults(state_);
    ui.ScrollBar9->setValue(calc::defaultPz);
    ui.ScrollBar10->setValue(calc::defaultCos100);
    repaint();
}

void TForm1::KoniecClick() {
    repaint();
    beep_();
    window()->close(); // the form may sit in a window with a menu bar
}

TForm1::RefreshInputs TForm1::refreshInputs() const {
    RefreshInputs in;
    in.state = state_;
    for (std::size_t i = 0; i < sliders_.size(); ++i) {
        in.positions[i] = sliders_[i]->value();
    }
    in.pkMaximum = ui.ScrollBar11->maximum();
    in.shell = ui.RadioButton1->isChecked();
    in.core = ui.RadioButton2->isChecked();
    return in;
}

// One refresh, its steps in their order: the inputs shown, the construction taken from the
// radio buttons, each core and winding result shown as it is computed, sliders 1-8 put in step,
// the Pk bound, then the load state. The slider handlers that putting in step sets off see the
// record as far as the run has got, so the order is part of the behaviour.
void TForm1::Timer1Timer() {
    if (!created_) {
        return; // the record holds no design yet: its readouts would be NaN
    }
    // A run is determined by these inputs; from a state the last run left as it found it,
    // another would change nothing, so an idle window skips it and stays cheap.
    const RefreshInputs before = refreshInputs();
    if (settled_ == before) {
        return;
    }
    settled_.reset();

    using enum readouts::RefreshStep;
    state_.Pz = ui.ScrollBar9->value();
    rebuildStep(nominal);
    rebuildStep(voltageRatio);
    // setText ignores an unchanged caption.
    ui.RadioButton1->setText(QString::fromStdString(readouts::shellTypeCaption(words_)));
    ui.RadioButton2->setText(QString::fromStdString(readouts::coreTypeCaption(words_)));
    RadioButton1Click(); // each sets k only when its own button is checked
    RadioButton2Click();

    calc::computeCoreSection(state_);
    rebuildStep(coreSection);
    calc::computeTurnsPerVolt(state_);
    rebuildStep(turnsPerVolt);
    calc::computePrimaryTurns(state_);
    rebuildStep(primaryTurns);
    calc::computeSecondaryTurns(state_);
    rebuildStep(secondaryTurns);
    calc::computeMagnetisingCurrent(state_);
    rebuildStep(magnetisingCurrent);
    rebuildStep(currents);
    calc::computeWireSections(state_);
    rebuildStep(wireSections);
    calc::computeWireDiameters(state_);
    rebuildStep(wireDiameters);

    putSlidersInStep();
    limitPkSlider();

    state_.uk = ukFromSlider();
    state_.Cos100 = ui.ScrollBar10->value();
    state_.beta = calc::loadFactor(state_.Pz);
    calc::computeLoadState(state_);
    rebuildStep(loadState);

    if (refreshInputs() == before) {
        settled_ = before;
    }
    if (sheet_ != nullptr && sheet_->isVisible()) {
        sheet_->follow(state_);
    }
    wakeChart();
    emit designChanged();
}

// A rebuild that found nothing new left Timer2 resting; whatever may have changed the chart's
// inputs starts it again, while the chart is shown.
void TForm1::wakeChart() {
    if (ui.CheckBox1->isChecked() && !Timer2.isActive()) {
        Timer2.start();
    }
}

// Sliders 1-8 follow the record. Each differing position runs that slider's handler before the
// next is set, and the field is read only then: an earlier slider's handler may have changed it.
void TForm1::putSlidersInStep() {
    using calc::DesignState;
    const std::array<std::pair<QScrollBar*, std::uint16_t DesignState::*>, 8> inStep{{
        {ui.ScrollBar1, &DesignState::U1},
        {ui.ScrollBar2, &DesignState::U2},
        {ui.ScrollBar3, &DesignState::Sn},
        {ui.ScrollBar4, &DesignState::B100},
        {ui.ScrollBar5, &DesignState::H},
        {ui.ScrollBar6, &DesignState::f},
        {ui.ScrollBar7, &DesignState::L},
        {ui.ScrollBar8, &DesignState::h10},
    }};
    for (const auto& [slider, field] : inStep) {
        const int wanted = state_.*field;
        if (slider->value() != wanted) {
            slider->setValue(wanted);
        }
    }
}

// The Pk slider's maximum follows PkLimit, which is evaluated again before it is applied (the
// first evaluation may have fallen back to 300 VA). A lower maximum pulls the slider, and Pk.
void TForm1::limitPkSlider() {
    const int limit = calc::PkLimit(state_);
    if (limit >= -pkLimitApplied && limit <= 0) {
        setPkMaximum(1);
    } else if (limit >= 1 && limit <= pkLimitApplied) {
        setPkMaximum(calc::PkLimit(state_));
    }
}

void TForm1::Timer2Timer() {
    if (!created_) {
        return; // nothing to draw before FormCreate
    }
    TChart* chart = ui.Chart1;
    const double pages = static_cast<double>(ui.ScrollBar9->maximum()) / 10.0;
    chart->SetMaxPointsPerPage(static_cast<int>(std::nearbyint(pages)));
    const ChartInputs inputs{state_.U2, state_.Cos100, state_.uR, state_.uX,
                             chart->MaxPointsPerPage()};
    if (charted_ == inputs) {
        // The same inputs would refill the same points. Rather than tick on for nothing (a
        // wakeup of its own, out of step with Timer1's), the timer rests until an input of
        // the chart changes: the next rebuild then comes a full interval after that change.
        Timer2.stop();
        return;
    }
    Series1->Clear();
    Series2->Clear();
    Timer2.stop();
    const auto points = calc::characteristicPoints(
        state_, inputs.points, [this](int i) { return readouts::chartPointLabel(i, sep_); });
    addCharacteristic({Series1, Series2}, points);
    charted_ = inputs;
    Timer2.start();
}

void TForm1::CheckBox1Click() {
    if (ui.CheckBox1->isChecked()) {
        ui.Chart1->show();
        ui.CheckBox2->show();
        ui.CheckBox3->show();
        if (!Timer2.isActive()) {
            Timer2.start();
        }
    } else {
        ui.Chart1->hide();
        Timer2.stop();
        ui.CheckBox2->hide();
        ui.CheckBox3->hide();
    }
}

// Setting the partner box runs its handler (toggled fires for code changes too), which sets
// the same view again: the pair always ends with exactly one box checked.
void TForm1::CheckBox2Click() {
    if (ui.CheckBox2->isChecked()) {
        ui.CheckBox3->setChecked(false);
        ui.Chart1->SetView3D(false);
    } else {
        ui.CheckBox3->setChecked(true);
        ui.Chart1->SetView3D(true);
    }
}

void TForm1::CheckBox3Click() {
    if (ui.CheckBox3->isChecked()) {
        ui.CheckBox2->setChecked(false);
        ui.Chart1->SetView3D(true);
    } else {
        ui.CheckBox2->setChecked(true);
        ui.Chart1->SetView3D(false);
    }
}

void TForm1::Button1Click() {
    ui.Chart1->ZoomPercent(100 + zoomStepPercent);
}

void TForm1::Button2Click() {
    ui.Chart1->ZoomPercent(100 - zoomStepPercent);
}

void TForm1::Button3Click() {
    ui.Chart1->UndoZoom();
}
