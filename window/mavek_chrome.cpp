// SPDX-License-Identifier: MIT

// TForm1 around its handlers: making the form and wiring its handlers, fonts, keys and the
// focus mark, placement on the screen, the language, the copy commands and the build sheet's
// window. The refresh and the handlers themselves are mavek.cpp's.

#include "chart/tchart.hpp"
#include "document/design_report.hpp"
#include "document/translated_words.hpp"
#include "readouts/readout_texts.hpp"
#include "ui_mavek.h"
#include "window/build_sheet_window.hpp"
#include "window/classic_keys.hpp"
#include "window/copy_commands.hpp"
#include "window/focus_mark.hpp"
#include "window/load_chart.hpp"
#include "window/mavek.hpp"
#include "window/optimiser_load.hpp"
#include "window/optimiser_window.hpp"
#include "window/readout_clip.hpp"
#include "window/second_window_place.hpp"
#include "window/window_placement.hpp"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <algorithm>

namespace {

constexpr int fontPixelSize = 13;

} // namespace

TForm1::TForm1(std::string decimalSeparator, QWidget* parent)
    : QWidget(parent), form_(std::make_unique<Ui::TForm1>()), ui(*form_),
      live_(std::move(decimalSeparator)), beep_([] { QApplication::beep(); }) {
    ui.setupUi(this);
    applyFonts();

    // Each input's slider by its design-time name, ScrollBarN for the table's slider N.
    for (std::size_t i = 0; i < sliders_.size(); ++i) {
        sliders_.at(i) = findChild<QScrollBar*>(QStringLiteral("ScrollBar%1").arg(i + 1),
                                                Qt::FindDirectChildrenOnly);
    }
    labels_ = readoutLabels(*this);
    clip_ = new ReadoutClip(*this);
    for (QLabel* label : labels_) {
        clip_->watch(label);
    }

    const LoadChartSeries series = dressLoadChart(*ui.Chart1);
    Series1 = series.reference;
    Series2 = series.loaded;

    bindToDesign();
    connectHandlers();
    copy_ = new CopyCommands(*this, *ui.Chart1, [this] { return shownReport(); });
    auto* sheetAction = new QAction(this);
    sheetAction_ = sheetAction;
    sheetAction->setShortcut(QKeySequence(Qt::Key_F2));
    sheetAction->setShortcutContext(Qt::WindowShortcut);
    sheetAction->setShortcutVisibleInContextMenu(true);
    connect(sheetAction, &QAction::triggered, this, &TForm1::showBuildSheet);
    addAction(sheetAction);
    auto* optimiserAction = new QAction(this);
    optimiserAction_ = optimiserAction;
    optimiserAction->setShortcut(QKeySequence(Qt::Key_F3));
    optimiserAction->setShortcutContext(Qt::WindowShortcut);
    optimiserAction->setShortcutVisibleInContextMenu(true);
    connect(optimiserAction, &QAction::triggered, this, &TForm1::showOptimiser);
    addAction(optimiserAction);
    optimiserLoad_ = new OptimiserLoad(*this);
    addAction(optimiserLoad_->undoAction());
    copy_->menu()->addSeparator();
    copy_->menu()->addAction(sheetAction);
    watchKeyboard();
    ui.ScrollBar1->setFocus();
    retranslate();

    // Precise, so each chart rebuild comes a full interval after the last one ended rather
    // than up to 5 % early or late.
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer2.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(refreshIntervalMs);
    Timer2.setInterval(chartIntervalMs);
    Timer1.start();
    Timer2.start();
}

TForm1::~TForm1() = default;

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TForm1::retranslate() {
    sheetAction_->setText(tr("Podklady na navinutie"));
    optimiserAction_->setText(tr("Optimalizácia návrhu"));
    optimiserLoad_->retranslate();
    copy_->retranslate();
    retitleLoadChart(*ui.Chart1);
    const readouts::ReadoutDescriptions descriptions = translatedReadoutDescriptions();
    for (const readouts::Readout& readout : readouts::readoutTable()) {
        clip_->describe(*labels_.at(static_cast<std::size_t>(readout.label - 1)),
                        QString::fromStdString(readout.describedIn(descriptions)));
    }
    // Every readout again in these words, once there is a design to show.
    live_.setWords(translatedReadoutWords());
}

void TForm1::applyFonts() {
    // The nearest sans-serif to the classic dialog font at a 13 px character height.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(fontPixelSize);
    setFont(font);
}

void TForm1::connectHandlers() {
    // Only the checked radio button is a tab stop; Tab skips the other.
    auto radioTabStops = [this] {
        for (QRadioButton* b : {ui.RadioButton1, ui.RadioButton2}) {
            b->setFocusPolicy(b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    connect(ui.RadioButton1, &QRadioButton::toggled, this, radioTabStops);
    radioTabStops();

    connect(ui.CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(ui.CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
    connect(ui.CheckBox3, &QCheckBox::toggled, this, &TForm1::CheckBox3Click);

    connect(ui.Reset, &QPushButton::clicked, this, &TForm1::ResetClick);
    connect(ui.Koniec, &QPushButton::clicked, this, &TForm1::KoniecClick);
    connect(ui.Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui.Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui.Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
}

void TForm1::watchKeyboard() {
    auto* keys = new ClassicKeys(this);
    auto* mark = new FocusMark(this);
    for (QScrollBar* slider : sliders_) {
        keys->watch(slider);
        mark->watch(slider);
    }
    for (QPushButton* button : {ui.Koniec, ui.Reset, ui.Button1, ui.Button2, ui.Button3}) {
        keys->watch(button);
    }
}

void TForm1::setVisible(bool visible) {
    if (visible && !centred_ && isWindow() && screen() != nullptr) {
        centred_ = true;
        // Centring alone put the title bar above a small or scaled screen, out of reach.
        // Moved before the native window exists, the position is the frame's, so a window
        // manager that frames the window later keeps its title bar there too.
        move(placedOnScreen(screen()->availableGeometry(), frameGeometry().size()));
    }
    QWidget::setVisible(visible);
}

std::vector<readouts::ReadoutRow> TForm1::shownReportRows() const {
    return live_.shownReportRows();
}

void TForm1::showBuildSheet() {
    if (sheet_ == nullptr) {
        sheet_ = new BuildSheetWindow(live_.separator(), this);
        sheet_->setChoices(live_.sheetChoices());
        connect(sheet_, &BuildSheetWindow::choicesChanged, this,
                [this] { live_.setSheetChoices(sheet_->choices()); });
        connect(sheet_, &BuildSheetWindow::pkFromWindingRequested, &live_,
                &LiveDesign::usePkFromWinding);
        connect(sheet_, &BuildSheetWindow::lFromCoreRequested, &live_, &LiveDesign::useLOfCore);
        placeBesideForm(*sheet_);
    }
    sheet_->follow(live_.record());
    sheet_->show();
    sheet_->raise();
    sheet_->activateWindow();
}

void TForm1::showOptimiser() {
    if (optimiser_ == nullptr) {
        optimiser_ = new OptimiserWindow(*this, *optimiserLoad_, live_.separator(), this);
        placeBesideForm(*optimiser_);
    }
    optimiser_->show();
    optimiser_->raise();
    optimiser_->activateWindow();
}

QAction* TForm1::undoLoadAction() const {
    return optimiserLoad_->undoAction();
}

// Where the user left it, else beside the main window, so the design and the window that
// answers to it can be read side by side.
void TForm1::placeBesideForm(QWidget& window) const {
    placeSecondWindow(window, *this->window());
}

const TChart& TForm1::loadChart() const {
    return *ui.Chart1;
}

QAction* TForm1::copyDesignAction() const {
    return copy_->copyDesignAction();
}

QAction* TForm1::copyChartAction() const {
    return copy_->copyChartAction();
}

QStringList TForm1::buildSheetReport() const {
    QStringList lines;
    for (const readouts::ReadoutRow& row :
         ::buildSheetRows(live_.record(), live_.sheetChoices(), live_.separator())) {
        lines << QString::fromStdString(row.text());
    }
    return lines;
}

DesignReport TForm1::shownReport() const {
    return designReport(shownReportRows(),
                        ::buildSheetRows(live_.record(), live_.sheetChoices(), live_.separator()));
}

SheetPlan TForm1::shownPlan() const {
    return sheetPlan(live_.sheet(), live_.sheetChoices(), live_.separator());
}
