// SPDX-License-Identifier: MIT

#include "window/build_sheet_window.hpp"

#include "buildsheet/laminations.hpp"
#include "calc/core_calc.hpp"
#include "document/translated_words.hpp"
#include "ui_build_sheet.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Items of the core box besides the series: their data, an a that no lamination has.
constexpr int automaticCore = 0;
constexpr int customCore = -1;

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

buildsheet::Construction constructionOf(const calc::DesignState& state) {
    return state.k == 1.0L ? buildsheet::Construction::shell : buildsheet::Construction::core;
}

// The item of an a, or of the next larger lamination as the sheet takes it (the largest when
// none is larger); the other construction's series has other widths.
int coreIndex(const QComboBox& box, int data) {
    const int exact = box.findData(data);
    if (exact >= 0 || data <= 0) {
        return std::max(exact, 0);
    }
    const int series = box.count() - 2;
    for (int i = 1; i <= series; ++i) {
        if (box.itemData(i).toInt() >= data) {
            return i;
        }
    }
    return series;
}

int rounded(long double value) {
    return static_cast<int>(std::floor(value + 0.5L));
}

} // namespace

BuildSheetWindow::BuildSheetWindow(std::string decimalSeparator, QWidget* parent)
    : QMainWindow(parent), form_(std::make_unique<Ui::BuildSheetWindow>()), ui(*form_),
      sep_(std::move(decimalSeparator)) {
    ui.setupUi(this);
    // A window of its own still takes the main window's font and palette.
    setAttribute(Qt::WA_WindowPropagation);
    words_ = translatedSheetWords();
    const std::array groups{ui.wireGroup, ui.coreGroup, ui.windingGroup, ui.lossesGroup};
    for (std::size_t g = 0; g < groups.size(); ++g) {
        groups[g]->setTitle(fromUtf8(words_.groups[g]));
    }
    ui.groupsGrid->setContentsMargins(0, 0, 0, 0);
    // Lines at their natural spacing from the top, so the groups of a row line up.
    for (QGroupBox* group : groups) {
        static_cast<QVBoxLayout*>(group->layout())->addStretch();
    }
    layOutLines(readouts::buildSheetLines(sheet_, words_, sep_));
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    connectChoices();
    showChoices();
}

BuildSheetWindow::~BuildSheetWindow() = default;

void BuildSheetWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QMainWindow::changeEvent(event);
}

void BuildSheetWindow::retranslate() {
    ui.retranslateUi(this);
    words_ = translatedSheetWords();
    const std::array groups{ui.wireGroup, ui.coreGroup, ui.windingGroup, ui.lossesGroup};
    for (std::size_t g = 0; g < groups.size(); ++g) {
        groups[g]->setTitle(fromUtf8(words_.groups[g]));
    }
    listed_.reset(); // the core box's first and last items are words
    showChoices();
    showSheet();
}

void BuildSheetWindow::connectChoices() {
    // currentIndexChanged and valueChanged also fire for changes made by showChoices(), which
    // then must not read the boxes back half-filled.
    auto changed = [this] {
        if (!showingChoices_) {
            takeChoices();
        }
    };
    connect(ui.gradeBox, &QComboBox::currentIndexChanged, this, changed);
    connect(ui.coreBox, &QComboBox::currentIndexChanged, this, changed);
    connect(ui.steelBox, &QComboBox::currentIndexChanged, this, changed);
    connect(ui.bobbinBox, &QComboBox::currentIndexChanged, this, changed);
    connect(ui.stackCheck, &QCheckBox::toggled, this, changed);
    connect(ui.stackBox, &QSpinBox::valueChanged, this, changed);
    for (QDoubleSpinBox* box : {ui.customA, ui.customB, ui.customC, ui.customHw}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, changed);
    }
    connect(ui.usePkButton, &QPushButton::clicked, this,
            [this] { emit pkFromWindingRequested(rounded(sheet_.pairPCu)); });
    connect(ui.windingTable, &WindingTable::edited, this, [this](const WindingChoices& windings) {
        buildsheet::SheetChoices next = choices_;
        setWindingChoices(next, windings);
        setChoices(next);
    });
    connect(ui.useLButton, &QPushButton::clicked, this,
            [this] { emit lFromCoreRequested(rounded(sheet_.core.lFe)); });
}

// The core box lists automatic, the series of the design's construction, then custom.
void BuildSheetWindow::fillCoreChoices() {
    const buildsheet::Construction construction = constructionOf(state_);
    if (listed_ == construction) {
        return;
    }
    listed_ = construction;
    ui.coreBox->clear();
    ui.coreBox->addItem(tr("automaticky"), automaticCore);
    for (const int a : buildsheet::laminationWidths(construction)) {
        ui.coreBox->addItem(QString::fromStdString(buildsheet::laminationName(construction, a)), a);
    }
    ui.coreBox->addItem(tr("vlastné rozmery"), customCore);
}

void BuildSheetWindow::showChoices() {
    showingChoices_ = true;
    fillCoreChoices();
    ui.gradeBox->setCurrentIndex(choices_.grade == 2 ? 1 : 0);
    ui.steelBox->setCurrentIndex(static_cast<int>(choices_.steel));
    int item = automaticCore;
    if (choices_.core == buildsheet::CoreChoice::custom) {
        item = customCore;
    } else if (choices_.core == buildsheet::CoreChoice::series) {
        item = choices_.seriesWidth;
    }
    ui.coreBox->setCurrentIndex(coreIndex(*ui.coreBox, item));
    const bool isCustom = choices_.core == buildsheet::CoreChoice::custom;
    if (isCustom) {
        const buildsheet::CustomCore& custom = choices_.custom;
        ui.customA->setValue(custom.a10 / 10.0);
        ui.customB->setValue(custom.b10 / 10.0);
        ui.customC->setValue(custom.c10 / 10.0);
        ui.customHw->setValue(custom.hw10 / 10.0);
    }
    for (QDoubleSpinBox* box : {ui.customA, ui.customB, ui.customC, ui.customHw}) {
        box->setEnabled(isCustom);
    }
    const bool series = choices_.core == buildsheet::CoreChoice::series;
    ui.stackCheck->setEnabled(series);
    ui.stackCheck->setChecked(series && choices_.stack > 0);
    ui.stackBox->setEnabled(ui.stackCheck->isChecked());
    showStack();
    ui.bobbinBox->setCurrentIndex(static_cast<int>(choices_.bobbin));
    showWindings();
    showingChoices_ = false;
}

// The chosen stack within its lamination's range; else, disabled, the stack the sheet took
// from Sfe for its series lamination (which may lie outside that range); nothing for custom
// dimensions, which have their own b.
void BuildSheetWindow::showStack() {
    const bool wasShowing = std::exchange(showingChoices_, true);
    QSpinBox& box = *ui.stackBox;
    const int a = choices_.core == buildsheet::CoreChoice::series
                      ? buildsheet::seriesWidthFor(constructionOf(state_), choices_.seriesWidth)
                      : sheet_.core.seriesWidth;
    const int chosen = choices_.core == buildsheet::CoreChoice::series
                           ? buildsheet::seriesStack(a, choices_.stack)
                           : 0;
    if (sheet_.core.custom || a <= 0) {
        box.setRange(0, 0);
        box.setSpecialValueText(QStringLiteral("–"));
        box.setValue(0);
    } else {
        const buildsheet::StackRange range = buildsheet::stackRange(a);
        const int shown = chosen > 0 ? chosen : rounded(sheet_.core.b);
        box.setSpecialValueText({});
        box.setRange(std::min(range.minimum, shown), std::max(range.maximum, shown));
        box.setValue(shown);
    }
    showingChoices_ = wasShowing;
}

void BuildSheetWindow::takeChoices() {
    buildsheet::SheetChoices next = choices_;
    next.grade = ui.gradeBox->currentIndex() == 1 ? 2 : 1;
    next.steel = static_cast<buildsheet::Steel>(ui.steelBox->currentIndex());
    next.bobbin = static_cast<buildsheet::Bobbin>(ui.bobbinBox->currentIndex());
    const int item = ui.coreBox->currentData().toInt();
    const bool becameCustom = item == customCore && choices_.core != buildsheet::CoreChoice::custom;
    if (item == automaticCore) {
        next.core = buildsheet::CoreChoice::automatic;
    } else if (item == customCore) {
        next.core = buildsheet::CoreChoice::custom;
    } else {
        next.core = buildsheet::CoreChoice::series;
        next.seriesWidth = item;
    }
    // A stack belongs to its lamination: another core or lamination starts from Sfe again. A
    // stack just chosen starts from the one shown, so a step of the box is a step from it.
    const bool sameLamination =
        next.core == buildsheet::CoreChoice::series &&
        choices_.core == buildsheet::CoreChoice::series &&
        buildsheet::seriesWidthFor(constructionOf(state_), choices_.seriesWidth) == item;
    if (!sameLamination || !ui.stackCheck->isChecked()) {
        next.stack = 0;
    } else if (choices_.stack <= 0) {
        next.stack = buildsheet::seriesStack(item, std::max(1, rounded(sheet_.core.b)));
    } else {
        next.stack = ui.stackBox->value();
    }
    auto tenths = [](const QDoubleSpinBox* box) {
        return static_cast<int>(std::lround(box->value() * 10.0));
    };
    if (becameCustom) {
        // Custom dimensions start from the core shown, so a change is a step from it.
        const auto& core = sheet_.core;
        next.custom = {rounded(core.a * 10), rounded(core.b * 10), rounded(core.c * 10),
                       rounded(core.hw * 10)};
    } else if (item == customCore) {
        next.custom = {tenths(ui.customA), tenths(ui.customB), tenths(ui.customC),
                       tenths(ui.customHw)};
    }
    setChoices(next);
}

void BuildSheetWindow::setChoices(const buildsheet::SheetChoices& choices) {
    if (choices == choices_) {
        return;
    }
    choices_ = choices;
    showChoices();
    computedFor_.reset();
    if (isVisible()) {
        recompute();
    }
    emit choicesChanged();
}

void BuildSheetWindow::follow(const calc::DesignState& state) {
    state_ = state;
    if (isVisible()) {
        recompute();
    }
}

// A window placed for fewer lines grows to the right and down as lines come: kept on its screen.
void BuildSheetWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const QScreen* shown = screen();
    if (!isVisible() || shown == nullptr) {
        return;
    }
    const QRect frame = frameGeometry();
    const QRect room = shown->availableGeometry();
    const int left =
        std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
    const int top = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top()) {
        move(pos() + QPoint(left - frame.left(), top - frame.top()));
    }
}

void BuildSheetWindow::showEvent(QShowEvent* event) {
    recompute();
    QMainWindow::showEvent(event);
}

void BuildSheetWindow::recompute() {
    if (computedFor_ == state_) {
        return;
    }
    if (listed_ != constructionOf(state_)) {
        showChoices(); // the core box lists the other construction's series
    }
    sheet_ = buildsheet::computeBuildSheet(state_, choices_);
    computedFor_ = state_;
    showSheet();
}

// A label for each line in its group, above the group's stretch; further windings and taps
// add lines and take them away.
void BuildSheetWindow::layOutLines(const std::vector<readouts::SheetLine>& lines) {
    std::vector<readouts::SheetGroup> groups;
    groups.reserve(lines.size());
    for (const readouts::SheetLine& line : lines) {
        groups.push_back(line.group);
    }
    if (groups == lineGroups_) {
        return;
    }
    for (QLabel* label : lines_) {
        delete label;
    }
    lines_.clear();
    const std::array boxes{ui.wireGroup, ui.coreGroup, ui.windingGroup, ui.lossesGroup};
    for (const readouts::SheetGroup group : groups) {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* layout =
            static_cast<QVBoxLayout*>(boxes.at(static_cast<std::size_t>(group))->layout());
        layout->insertWidget(layout->count() - 1, label);
        label->show(); // counted by the layout at once, also in a window already shown
        lines_.push_back(label);
    }
    lineGroups_ = std::move(groups);
}

// The lines whole where the screen has room for them; many windings scroll beyond.
void BuildSheetWindow::fitResults() {
    const QSize content = ui.groupsGrid->sizeHint();
    const QScreen* shown = screen();
    const int room =
        shown != nullptr ? shown->availableGeometry().height() * 45 / 100 : content.height();
    const bool scrolls = content.height() > room;
    const int bar = scrolls ? ui.resultsScroll->verticalScrollBar()->sizeHint().width() : 0;
    const QSize least(content.width() + bar, std::min(content.height(), room));
    if (ui.resultsScroll->minimumSize() == least) {
        return;
    }
    ui.resultsScroll->setMinimumSize(least);
}

// Winding 2's U and I as the main window has them, whether or not the sheet is computed.
void BuildSheetWindow::showWindings() {
    ui.windingTable->showWindings(windingChoicesOf(choices_), static_cast<long double>(state_.U2),
                                  calc::secondaryCurrent(state_), sep_);
}

void BuildSheetWindow::showSheet() {
    const std::vector<readouts::SheetLine> lines = readouts::buildSheetLines(sheet_, words_, sep_);
    layOutLines(lines);
    for (std::size_t i = 0; i < lines.size() && i < lines_.size(); ++i) {
        QLabel& label = *lines_[i];
        const QString text = fromUtf8(lines[i].text);
        if (label.text() != text) {
            label.setText(text);
        }
        // Set only when the language changes it, so a refresh leaves a shown tooltip alone.
        const QString description = fromUtf8(lines[i].description);
        if (label.toolTip() != description) {
            label.setToolTip(description);
            label.setAccessibleDescription(description);
        }
    }
    QStringList warnings;
    for (const std::string& warning : readouts::buildSheetWarnings(sheet_, words_, sep_)) {
        warnings << fromUtf8(warning);
    }
    fitResults();
    ui.warningsLabel->setText(warnings.join(QLatin1Char('\n')));
    ui.warningsLabel->setVisible(!warnings.isEmpty());
    ui.sectionView->setSheet(sheet_);
    showWindings();
    if (choices_.core != buildsheet::CoreChoice::custom) {
        // The disabled dimensions show the core chosen for the user.
        showingChoices_ = true;
        ui.customA->setValue(static_cast<double>(sheet_.core.a));
        ui.customB->setValue(static_cast<double>(sheet_.core.b));
        ui.customC->setValue(static_cast<double>(sheet_.core.c));
        ui.customHw->setValue(static_cast<double>(sheet_.core.hw));
        showingChoices_ = false;
    }
    showStack();
    ui.usePkButton->setEnabled(sheet_.wound());
}

QStringList BuildSheetWindow::shownLines() const {
    QStringList texts;
    for (const QLabel* label : lines_) {
        texts << label->text();
    }
    return texts;
}
