// SPDX-License-Identifier: MIT

// The form as a view of the live design: the sliders, labels and radio buttons bound to it,
// the timers, and the form's own handlers (the chart's boxes and buttons, Reset, Koniec). The
// handlers of the design and the refresh's steps are the live design's.

#include "window/mavek.hpp"

#include "calc/characteristic.hpp"
#include "chart/tchart.hpp"
#include "readouts/readout_texts.hpp"
#include "ui_mavek.h"
#include "window/build_sheet_window.hpp"
#include "window/load_chart.hpp"
#include "window/readout_clip.hpp"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int zoomStepPercent = 10;
constexpr int labelHeightPx = 16;

} // namespace

std::string TForm1::readoutText(const QLabel& label) const {
    const auto bound = std::find(labels_.begin(), labels_.end(), &label);
    if (bound == labels_.end()) {
        return {};
    }
    const int number = static_cast<int>(bound - labels_.begin()) + 1;
    return live_.currentRow(number).text();
}

// Each slider takes its range, step and position from the live design, and hands a move on to
// it; what the live design sets comes back without running anything a second time.
void TForm1::bindToDesign() {
    for (int n = 1; n <= LiveDesign::sliderCount; ++n) {
        QScrollBar* bar = sliders_.at(static_cast<std::size_t>(n - 1));
        bar->setSingleStep(1);
        bar->setPageStep(1);
        showRange(n);
        showPosition(n);
        connect(bar, &QScrollBar::valueChanged, this, [this, n](int value) {
            if (!mirroring_) {
                live_.setPosition(n, value);
            }
        });
    }
    connect(&live_, &LiveDesign::rangeChanged, this, &TForm1::showRange);
    connect(&live_, &LiveDesign::positionChanged, this, &TForm1::showPosition);
    connect(&live_, &LiveDesign::readoutRebuilt, this, &TForm1::showReadout);
    connect(&live_, &LiveDesign::constructionChanged, this, &TForm1::showConstruction);
    connect(&live_, &LiveDesign::captionsDue, this, &TForm1::showCaptions);
    connect(&live_, &LiveDesign::sheetChoicesChanged, this, &TForm1::showSheetChoices);
    connect(&live_, &LiveDesign::refreshed, this, &TForm1::followRefresh);
    connect(&live_, &LiveDesign::changed, this, &TForm1::designChanged);
    showConstruction();

    // toggled(false) reaches the button being unchecked; only the one becoming checked chooses.
    connect(ui.RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !mirroring_) {
            live_.chooseConstruction(true);
        }
    });
    connect(ui.RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !mirroring_) {
            live_.chooseConstruction(false);
        }
    });
}

void TForm1::showRange(int n) {
    const LiveDesign::Slider& s = live_.slider(n);
    const bool was = std::exchange(mirroring_, true);
    QScrollBar* bar = sliders_.at(static_cast<std::size_t>(n - 1));
    bar->setRange(s.minimum, s.maximum);
    bar->setValue(s.value);
    mirroring_ = was;
}

void TForm1::showPosition(int n) {
    const bool was = std::exchange(mirroring_, true);
    sliders_.at(static_cast<std::size_t>(n - 1))->setValue(live_.position(n));
    mirroring_ = was;
    // The chart draws U2 and the power factor as they stand, whatever the refresh does.
    if (n == 2 || n == 10) {
        wakeChart();
    }
}

void TForm1::showReadout(int number) {
    if (rebuildObserver_) {
        rebuildObserver_(number);
    }
    QLabel* label = labels_.at(static_cast<std::size_t>(number - 1));
    const QString text = QString::fromStdString(live_.shownRow(number).text());
    if (label->text() == text) {
        return; // an unchanged text must not relayout or repaint
    }
    label->setText(text);
    // Labels grow with their text up to their column, where a longer one is cut (with its
    // whole text in the tooltip, above its description) rather than drawn over its neighbour.
    label->resize(label->sizeHint().width(), labelHeightPx);
    clip_->fit(*label);
}

void TForm1::showConstruction() {
    const bool was = std::exchange(mirroring_, true);
    (live_.state().shell ? ui.RadioButton1 : ui.RadioButton2)->setChecked(true);
    mirroring_ = was;
}

// setText ignores an unchanged caption.
void TForm1::showCaptions() {
    ui.RadioButton1->setText(QString::fromStdString(readouts::shellTypeCaption(live_.words())));
    ui.RadioButton2->setText(QString::fromStdString(readouts::coreTypeCaption(live_.words())));
}

void TForm1::showSheetChoices() {
    if (sheet_ != nullptr && sheet_->choices() != live_.sheetChoices()) {
        sheet_->setChoices(live_.sheetChoices());
    }
}

// After a refresh that did something: the sheet follows while shown, the chart wakes, and
// whatever follows the design hears of it.
void TForm1::followRefresh() {
    if (sheet_ != nullptr && sheet_->isVisible()) {
        sheet_->follow(live_.record());
    }
    wakeChart();
    emit designChanged();
}

void TForm1::FormCreate() {
    ui.Chart1->SetView3D(true);
    ui.CheckBox3->setChecked(true);
    live_.FormCreate();
}

void TForm1::ResetClick() {
    live_.ResetClick();
    repaint();
}

void TForm1::KoniecClick() {
    repaint();
    beep_();
    window()->close(); // the form may sit in a window with a menu bar
}

void TForm1::Timer1Timer() {
    live_.refresh();
}

// A rebuild that found nothing new left Timer2 resting; whatever may have changed the chart's
// inputs starts it again, while the chart is shown.
void TForm1::wakeChart() {
    if (ui.CheckBox1->isChecked() && !Timer2.isActive()) {
        Timer2.start();
    }
}

void TForm1::Timer2Timer() {
    if (!live_.state().created) {
        return; // nothing to draw before FormCreate
    }
    const calc::DesignState& state = live_.record();
    TChart* chart = ui.Chart1;
    const double pages = static_cast<double>(ui.ScrollBar9->maximum()) / 10.0;
    chart->SetMaxPointsPerPage(static_cast<int>(std::nearbyint(pages)));
    const ChartInputs inputs{state.U2, state.Cos100, state.uR, state.uX, chart->MaxPointsPerPage()};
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
    const auto points = calc::characteristicPoints(state, inputs.points, [this](int i) {
        return readouts::chartPointLabel(i, live_.separator());
    });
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
