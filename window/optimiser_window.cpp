// SPDX-License-Identifier: MIT

#include "window/optimiser_window.hpp"

#include "buildsheet/laminations.hpp"
#include "chart/tchart.hpp"
#include "document/optimiser_inputs.hpp"
#include "livedesign/evaluate_design.hpp"
#include "readouts/number_format.hpp"
#include "window/design_history.hpp"
#include "window/filled_columns.hpp"
#include "window/mavek.hpp"
#include "window/optimiser_load.hpp"

#include <QAction>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

int power10(int decimals) {
    int scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    return scale;
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString integer(std::int64_t value) {
    return fromUtf8(readouts::formatInteger(value));
}

// A count as the user's number format groups its digits, the one that gives the decimal
// separator, whatever the interface's language.
QString grouped(std::int64_t count) {
    return QLocale::system().toString(static_cast<qlonglong>(count));
}

QString laminationOf(buildsheet::Construction construction, int a) {
    return QString::fromStdString(buildsheet::laminationName(construction, a));
}

QString pickName(optimiser::Pick pick) {
    switch (pick) {
    case optimiser::Pick::lightest:
        return OptimiserWindow::tr("najľahší");
    case optimiser::Pick::efficient:
        return OptimiserWindow::tr("najúčinnejší");
    case optimiser::Pick::coolest:
        return OptimiserWindow::tr("najchladnejší");
    case optimiser::Pick::cheapest:
        return OptimiserWindow::tr("najlacnejší");
    }
    return {};
}

// A wire as the sheet shows it, "2 × 4,000" for parallel strands.
QString wireText(const buildsheet::Wire& wire, const QString& diameter) {
    return wire.strands > 1 ? QStringLiteral("%1 × %2").arg(integer(wire.strands), diameter)
                            : diameter;
}

bool samePoint(const optimiser::Candidate& x, const optimiser::Candidate& y) {
    return x.a == y.a && x.b == y.b && x.B100 == y.B100 && x.h10 == y.h10;
}

// Whether the design as the sheet computes it meets the limits the search applied.
bool meetsLimits(const buildsheet::BuildSheet& sheet, const optimiser::Limits& limits,
                 std::optional<long double> maxMass) {
    const long double mass = sheet.core.massFe + sheet.massCu();
    const auto withinDensity = [&](const buildsheet::Winding& w) {
        return w.wire.J <= limits.maxCurrentDensity;
    };
    return sheet.wound() && sheet.fits && sheet.core.Bfe <= limits.maxFlux &&
           withinDensity(sheet.primary) && withinDensity(sheet.secondary) &&
           std::all_of(sheet.further.begin(), sheet.further.end(), withinDensity) &&
           sheet.temperatureRise <= limits.maxRise && (!maxMass || mass <= *maxMass);
}

} // namespace

OptimiserWindow::OptimiserWindow(TForm1& form, OptimiserLoad& load, std::string decimalSeparator,
                                 QWidget* parent)
    : QMainWindow(parent), form_(form), load_(load), sep_(std::move(decimalSeparator)),
      search_([this](const FrontSearch::Found& found) { showFound(found); }, this) {
    setObjectName(QStringLiteral("OptimiserWindow"));
    setAttribute(Qt::WA_WindowPropagation);
    build();
    retranslate();
    showLimits();
    connect(&form_, &TForm1::designChanged, this, &OptimiserWindow::followDesign);
}

OptimiserWindow::~OptimiserWindow() = default;

void OptimiserWindow::build() {
    auto* area = new QWidget(this);
    setCentralWidget(area);
    auto* layout = new QVBoxLayout(area);
    auto* top = new QHBoxLayout;
    layout->addLayout(top, 1);

    chart_ = new TChart(this);
    chart_->SetPointSelection(true);
    chart_->SetView3D(false);
    // Room for the extreme points' markers and the picks' labels inside the frame.
    chart_->SetAutoMargin(0.08);
    chart_->AddPointSeries(QColor(0, 80, 200));
    chart_->AddPointSeries(QColor(200, 0, 0));
    chart_->AddPointSeries(QColor(0, 140, 0));
    chart_->setMinimumSize(420, 300);
    top->addWidget(chart_, 1);

    top->addLayout(buildLimits());

    buildTable();
    layout->addWidget(table_);

    auto* bottom = new QHBoxLayout;
    cut_ = new QLabel(this);
    cut_->setWordWrap(true);
    cut_->hide();
    bottom->addWidget(cut_, 1);
    useButton_ = new QPushButton(this);
    useButton_->setEnabled(false);
    bottom->addWidget(useButton_);
    layout->addLayout(bottom);
    status_ = new QLabel(this);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(status_, 1);

    connect(useButton_, &QPushButton::clicked, this, [this] { loadSelected(); });
    connect(chart_, &TChart::selectionChanged, this, [this] {
        const auto selected = chart_->SelectedPoint();
        useButton_->setEnabled(selected && candidateAt(selected->series, selected->index));
    });
    connect(chart_, &TChart::pointActivated, this, [this](int series, int index) {
        if (const auto point = candidateAt(series, index)) {
            loadPoint(*point);
        }
    });

    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    setTabOrder(chart_, limitBoxes_.front());
    for (std::size_t i = 1; i < limitBoxes_.size(); ++i) {
        setTabOrder(limitBoxes_.at(i - 1), limitBoxes_.at(i));
    }
    setTabOrder(limitBoxes_.back(), table_);
    setTabOrder(table_, useButton_);
}

QFormLayout* OptimiserWindow::buildLimits() {
    auto* limits = new QFormLayout;
    limitsTitle_ = new QLabel(this);
    limits->addRow(limitsTitle_);
    for (std::size_t i = 0; i < optimiserFields.size(); ++i) {
        const OptimiserField& field = optimiserFields.at(i);
        auto* box = new QDoubleSpinBox(this);
        const double scale = power10(field.decimals);
        box->setDecimals(field.decimals);
        // The default mass rule is the value below the file's range.
        box->setRange(field.emptyAllowed ? 0.0 : field.minimum / scale, field.maximum / scale);
        box->setSingleStep(1.0 / scale);
        box->setKeyboardTracking(false);
        box->setMinimumWidth(
            box->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMMMMMM")));
        if (!field.unit.empty()) {
            box->setSuffix(u' ' + QString::fromUtf8(field.unit.data(),
                                                    static_cast<qsizetype>(field.unit.size())));
        }
        auto* label = new QLabel(this);
        label->setBuddy(box);
        limits->addRow(label, box);
        limitLabels_.at(i) = label;
        limitBoxes_.at(i) = box;
        form_.history().watch(box);
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, box] {
            if (showingLimits_) {
                return;
            }
            form_.history().change(box, [this] { takeLimits(); });
        });
    }
    return limits;
}

void OptimiserWindow::buildTable() {
    table_ = new QTableWidget(static_cast<int>(optimiser::allPicks.size()), 0, this);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    columns_ = new FilledColumns(*table_);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // As tall as its four rows; the chart takes the height the window gives.
    table_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(table_, &QTableWidget::cellActivated, this, [this](int row, int) {
        const auto pick = optimiser::allPicks.at(static_cast<std::size_t>(row));
        if (shown_ && shown_->result.pick(pick)) {
            loadPoint(*shown_->result.pick(pick));
        }
    });
}

void OptimiserWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QMainWindow::changeEvent(event);
}

void OptimiserWindow::retranslate() {
    setWindowTitle(tr("Optimalizácia návrhu"));
    chart_->SetTitle(tr("Front hmotnosť – straty"));
    chart_->SetBottomAxisTitle(tr("Hmotnosť m (kg)"));
    chart_->SetLeftAxisTitle(tr("Straty P (W)"));
    chart_->setAccessibleName(tr("Front hmotnosť – straty"));
    chart_->setAccessibleDescription(
        tr("Body frontu: šípky vyberajú, Enter použije vybraný návrh."));
    limitsTitle_->setText(tr("Obmedzenia a ceny"));
    const std::array<QString, 6> labels{
        tr("Najväčšia &indukcia Bfe:"), tr("Najväčšia prúdová &hustota J:"),
        tr("Najväčšie &oteplenie ΔT:"), tr("Najväčšia hmotnosť &m:"),
        tr("Cena &plechu za kg:"),      tr("Cena m&edi za kg:")};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        limitLabels_.at(i)->setText(labels.at(i));
        QString name = labels.at(i);
        name.remove(u'&').chop(1);
        limitBoxes_.at(i)->setAccessibleName(name);
    }
    limitBoxes_.at(3)->setSpecialValueText(tr("predvolené pravidlo"));
    limitBoxes_.at(3)->setToolTip(
        tr("Predvolené pravidlo: dvojnásobok hmotnosti najľahšieho návrhu, ktorý spĺňa ostatné "
           "obmedzenia."));
    showTableHeader();
    table_->setAccessibleName(tr("Najlepšie návrhy"));
    columns_->refit();
    useButton_->setText(tr("Použiť &návrh"));
    useButton_->setAccessibleName(tr("Použiť návrh"));
    useButton_->setToolTip(tr("Nastaví návrh na bod vybraný v grafe (Ctrl+Z ho vráti)."));
    // The labels' own texts are their accessible names, which screen readers read out.
    statusBar()->setAccessibleName(tr("Stav hľadania"));
    cut_->setAccessibleDescription(tr("Upozornenie"));
    showResult();
}

void OptimiserWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    followDesign();
}

QString OptimiserWindow::number(long double value, int decimals) const {
    return fromUtf8(readouts::formatFixed(value, decimals, sep_));
}

std::size_t OptimiserWindow::furtherWindingsShown() const {
    return shown_ ? shown_->result.furtherWindings : 0;
}

// The turns and wires of every winding follow h for a design with further windings only.
void OptimiserWindow::showTableHeader() {
    QStringList labels{tr("Výber"), tr("Lamela × zväzok"), tr("B (T)"), tr("h (A/mm²)")};
    if (const std::size_t further = furtherWindingsShown(); further > 0) {
        for (std::size_t j = 1; j <= 2 + further; ++j) {
            labels << tr("N%1").arg(j);
        }
        for (std::size_t j = 1; j <= 2 + further; ++j) {
            labels << tr("d%1 (mm)").arg(j);
        }
    }
    labels << tr("m (kg)") << tr("P (W)") << tr("η (%)") << tr("ΔT (K)") << tr("Cena");
    table_->setColumnCount(static_cast<int>(labels.size()));
    table_->setHorizontalHeaderLabels(labels);
}

QStringList OptimiserWindow::pickCells(optimiser::Pick pick, const optimiser::Candidate& c) const {
    QStringList cells{pickName(pick),
                      tr("%1 × %2 mm").arg(laminationOf(c.construction, c.a), integer(c.b)),
                      number(c.B100 / 100.0L, 2), number(c.h10 / 10.0L, 1)};
    if (furtherWindingsShown() > 0) {
        cells << integer(c.N1) << integer(c.N2);
        for (const optimiser::FurtherWound& w : c.further) {
            cells << integer(w.turns);
        }
        cells << wireText(c.wire1, number(c.wire1.d, 3)) << wireText(c.wire2, number(c.wire2.d, 3));
        for (const optimiser::FurtherWound& w : c.further) {
            cells << wireText(w.wire, number(w.wire.d, 3));
        }
    }
    cells << number(c.mass, 3) << number(c.losses, 2) << number(c.efficiency, 1)
          << number(c.rise, 1) << number(c.cost, 2);
    return cells;
}

void OptimiserWindow::showPickRow(optimiser::Pick pick, const optimiser::Candidate* c) {
    const auto row = static_cast<int>(pick);
    const QStringList cells = c != nullptr ? pickCells(pick, *c) : QStringList{pickName(pick)};
    for (int column = 0; column < table_->columnCount(); ++column) {
        auto* item = new QTableWidgetItem(column < cells.size() ? cells.at(column) : QString());
        if (c != nullptr) {
            item->setToolTip(pointText(*c));
        }
        if (column > 1) {
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        table_->setItem(row, column, item);
    }
}

QString OptimiserWindow::pointText(const optimiser::Candidate& c) const {
    return tr("%1 × %2 mm\nB = %3 T, h = %4 A/mm²\nm = %5 kg, P = %6 W\nη = %7 %, ΔT = %8 K\n"
              "cena %9")
        .arg(laminationOf(c.construction, c.a), integer(c.b), number(c.B100 / 100.0L, 2),
             number(c.h10 / 10.0L, 1), number(c.mass, 3), number(c.losses, 2),
             number(c.efficiency, 1), number(c.rise, 1), number(c.cost, 2));
}

// The rating, the limits and the prices as the design holds them now: a search when they
// differ from the last one asked for, and the design's own point.
void OptimiserWindow::followDesign() {
    if (!isVisible()) {
        return;
    }
    showLimits();
    requestIfNeeded();
    showDesignPoint();
}

void OptimiserWindow::requestIfNeeded() {
    const DesignInputs inputs = form_.designInputs();
    auto wanted =
        std::make_pair(requirementsOf(evaluateDesign(inputs)), limitsOf(inputs.optimiser));
    if (requested_ == wanted) {
        return;
    }
    requested_ = wanted;
    search_.request(wanted.first, wanted.second);
    status_->setText(tr("Hľadá sa…"));
}

void OptimiserWindow::showFound(const FrontSearch::Found& found) {
    shown_ = found;
    chart_->SelectPoint(std::nullopt);
    showResult();
    showDesignPoint();
    emit resultShown();
}

QString OptimiserWindow::statusText() const {
    return status_->text();
}

QString OptimiserWindow::cutText() const {
    return cut_->isVisible() || !cut_->isHidden() ? cut_->text() : QString();
}

void OptimiserWindow::showResult() {
    picksShown_.clear();
    if (!shown_) {
        return;
    }
    const optimiser::Result& result = shown_->result;
    std::vector<chart::ChartPoint> front;
    for (const optimiser::Candidate& c : result.front) {
        front.push_back({static_cast<double>(c.mass),
                         static_cast<double>(c.losses),
                         {},
                         chart::Marker::Filled,
                         pointText(c)});
    }
    chart_->SetPoints(frontSeries, std::move(front));
    showTableHeader();
    std::vector<chart::ChartPoint> picks;
    for (const optimiser::Pick pick : optimiser::allPicks) {
        const std::optional<optimiser::Candidate>& c = result.pick(pick);
        showPickRow(pick, c ? &*c : nullptr);
        if (!c) {
            continue;
        }
        // A point that is two picks is marked once, with both names.
        bool merged = false;
        for (std::size_t i = 0; i < picksShown_.size(); ++i) {
            if (samePoint(picksShown_[i], *c)) {
                picks[i].label += QStringLiteral(", ") + pickName(pick);
                merged = true;
            }
        }
        if (!merged) {
            picksShown_.push_back(*c);
            picks.push_back({static_cast<double>(c->mass), static_cast<double>(c->losses),
                             pickName(pick), chart::Marker::Filled, pointText(*c)});
        }
    }
    chart_->SetPoints(pickSeries, std::move(picks));
    columns_->refit();
    const QString counts = tr("%1 bodov mriežky, %2 vyhodnotených, %3 ms")
                               .arg(grouped(result.gridPoints), grouped(result.evaluated),
                                    number(shown_->milliseconds, 1));
    status_->setText(result.feasible() ? counts
                                       : tr("Žiadny návrh nespĺňa obmedzenia. %1").arg(counts));
}

// The design as the sheet computes it, hollow when it breaks a limit.
void OptimiserWindow::showDesignPoint() {
    if (!shown_) {
        return;
    }
    const EvaluatedDesign design = evaluateDesign(form_.designInputs());
    const buildsheet::BuildSheet& s = design.sheet;
    const long double massCu = s.massCu();
    const long double mass = s.core.massFe + massCu;
    const long double losses = s.PFe + s.PCu;
    const bool meets = s.wound() && meetsLimits(s, shown_->limits, shown_->result.maxMass);
    const long double cost =
        s.core.massFe * shown_->limits.steelPrice + massCu * shown_->limits.copperPrice;
    const QString core = s.core.seriesWidth > 0
                             ? laminationOf(s.core.construction, s.core.seriesWidth)
                             : tr("a = %1 mm").arg(number(s.core.a, 1));
    const QString tip =
        tr("Tento návrh: %1 × %2 mm\nm = %3 kg, P = %4 W\nη = %5 %, ΔT = %6 K\ncena %7\n%8")
            .arg(core, number(s.core.b, 1), number(mass, 3), number(losses, 2),
                 number(s.efficiency, 1), number(s.temperatureRise, 1), number(cost, 2),
                 meets ? tr("spĺňa obmedzenia") : tr("nespĺňa obmedzenia"));
    std::vector<chart::ChartPoint> point;
    if (s.wound() && std::isfinite(static_cast<double>(mass)) &&
        std::isfinite(static_cast<double>(losses))) {
        point.push_back({static_cast<double>(mass), static_cast<double>(losses), tr("tento návrh"),
                         meets ? chart::Marker::Filled : chart::Marker::Hollow, tip});
    }
    chart_->SetPoints(designSeries, std::move(point));
}

void OptimiserWindow::showLimits() {
    showingLimits_ = true;
    const OptimiserLimits& limits = form_.optimiserLimits();
    for (std::size_t i = 0; i < optimiserFields.size(); ++i) {
        const OptimiserField& field = optimiserFields.at(i);
        limitBoxes_.at(i)->setValue(limits.*field.member /
                                    static_cast<double>(power10(field.decimals)));
    }
    showingLimits_ = false;
}

void OptimiserWindow::takeLimits() {
    // What the boxes do not show (the regulation limit) is kept as the design has it.
    OptimiserLimits limits = form_.optimiserLimits();
    for (std::size_t i = 0; i < optimiserFields.size(); ++i) {
        const OptimiserField& field = optimiserFields.at(i);
        limits.*field.member =
            static_cast<int>(std::lround(limitBoxes_.at(i)->value() * power10(field.decimals)));
    }
    form_.setOptimiserLimits(limits);
}

std::optional<optimiser::Candidate> OptimiserWindow::candidateAt(int series, int index) const {
    if (!shown_ || index < 0) {
        return std::nullopt;
    }
    const auto i = static_cast<std::size_t>(index);
    if (series == frontSeries && i < shown_->result.front.size()) {
        return shown_->result.front[i];
    }
    if (series == pickSeries && i < picksShown_.size()) {
        return picksShown_[i];
    }
    return std::nullopt;
}

bool OptimiserWindow::loadSelected() {
    const auto selected = chart_->SelectedPoint();
    const auto point = selected ? candidateAt(selected->series, selected->index) : std::nullopt;
    if (!point) {
        return false;
    }
    loadPoint(*point);
    return true;
}

void OptimiserWindow::loadPoint(const optimiser::Candidate& point) {
    const LoadedInputs loaded = load_.load(point, *useButton_);
    cut_->setText(loaded.pkCut() ? tr("Pk = %1 W z vinutia je nad hranicou zo Sn a Uk; použitá "
                                      "je hranica %2 W.")
                                       .arg(integer(loaded.pkWanted), integer(loaded.pkBound))
                                 : QString());
    cut_->setVisible(loaded.pkCut());
}
