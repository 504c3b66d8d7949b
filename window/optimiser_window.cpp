// SPDX-License-Identifier: MIT

#include "window/optimiser_window.hpp"

#include "buildsheet/kept_primary.hpp"
#include "buildsheet/laminations.hpp"
#include "chart/tchart.hpp"
#include "document/limit_words.hpp"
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
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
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

// The limit boxes: those of optimiserFields by their index, then the regulation limit's.
const OptimiserField& boxField(std::size_t box) {
    return box < optimiserFields.size() ? optimiserFields.at(box) : regulationField;
}
// Top to bottom: the regulation limit among the limits, before the mass and the prices.
constexpr std::array<std::size_t, 7> boxOrder{0, 1, 2, OptimiserWindow::regulationBox, 3, 4, 5};

// Whether the box's lowest value, 0, stands for no value: the default mass rule, no
// regulation limit.
bool offAtZero(const OptimiserField& field) {
    return field.emptyAllowed || field.member == &OptimiserLimits::maxRegulation10;
}

// The rows of the rating's figures.
enum FigureRow : std::size_t {
    fillRow,
    fluxRow,
    densityRow,
    riseRow,
    regulationRow,
    efficiencyRow,
    massRow
};

std::optional<std::size_t> rowOf(optimiser::Limit limit) {
    switch (limit) {
    case optimiser::Limit::fit:
        return fillRow;
    case optimiser::Limit::flux:
        return fluxRow;
    case optimiser::Limit::currentDensity:
        return densityRow;
    case optimiser::Limit::rise:
        return riseRow;
    case optimiser::Limit::regulation:
        return regulationRow;
    case optimiser::Limit::mass:
        return massRow;
    case optimiser::Limit::none:
        break;
    }
    return std::nullopt;
}

bool samePoint(const optimiser::Candidate& x, const optimiser::Candidate& y) {
    return x.a == y.a && x.b == y.b && x.B100 == y.B100 && x.h10 == y.h10;
}

// Whether the design as the sheet computes it meets the limits the search applied; a kept
// primary is not wound, so its wire has no current density to judge.
bool meetsLimits(const buildsheet::BuildSheet& sheet, const optimiser::Limits& limits,
                 std::optional<long double> maxMass) {
    const long double mass = sheet.core.massFe + sheet.massCu();
    const auto withinDensity = [&](const buildsheet::Winding& w) {
        return w.wire.J <= limits.maxCurrentDensity;
    };
    return sheet.wound() && sheet.fits && sheet.core.Bfe <= limits.maxFlux &&
           (sheet.primary.kept || withinDensity(sheet.primary)) && withinDensity(sheet.secondary) &&
           std::all_of(sheet.further.begin(), sheet.further.end(), withinDensity) &&
           sheet.temperatureRise <= limits.maxRise &&
           (!limits.maxRegulation || sheet.uR <= *limits.maxRegulation) &&
           (!maxMass || mass <= *maxMass);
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

    top->addWidget(buildRating());
    auto* right = new QVBoxLayout;
    right->addWidget(buildCores());
    right->addLayout(buildLimits());
    right->addStretch(1);
    top->addLayout(right);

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
    connect(ratingUse_, &QPushButton::clicked, this, [this] { loadRating(); });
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
    QWidget* previous = chart_;
    const auto next = [&previous](QWidget* widget) {
        setTabOrder(previous, widget);
        previous = widget;
    };
    next(allCores_);
    next(sheetsCore_);
    for (const std::size_t box : boxOrder) {
        next(limitBoxes_.at(box));
    }
    next(ratingUse_);
    next(table_);
    next(useButton_);
}

QGroupBox* OptimiserWindow::buildCores() {
    coresBox_ = new QGroupBox(this);
    auto* layout = new QVBoxLayout(coresBox_);
    allCores_ = new QRadioButton(coresBox_);
    allCores_->setObjectName(QStringLiteral("allCores"));
    sheetsCore_ = new QRadioButton(coresBox_);
    sheetsCore_->setObjectName(QStringLiteral("sheetsCore"));
    allCores_->setChecked(true);
    coresNote_ = new QLabel(coresBox_);
    coresNote_->setWordWrap(true);
    coresNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // As wide as the limits beside it, however long the reason it gives.
    coresNote_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    coresNote_->setMinimumWidth(1);
    layout->addWidget(allCores_);
    layout->addWidget(sheetsCore_);
    layout->addWidget(coresNote_);
    connect(allCores_, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !showingCores_) {
            chooseCores(Cores::all);
        }
    });
    connect(sheetsCore_, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !showingCores_) {
            chooseCores(Cores::sheets);
        }
    });
    return coresBox_;
}

QGroupBox* OptimiserWindow::buildRating() {
    ratingBox_ = new QGroupBox(this);
    ratingBox_->setObjectName(QStringLiteral("rating"));
    auto* layout = new QVBoxLayout(ratingBox_);
    const auto text = [](QWidget* parent) {
        auto* label = new QLabel(parent);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        return label;
    };
    ratingPower_ = text(ratingBox_);
    QFont larger = ratingPower_->font();
    larger.setBold(true);
    if (larger.pointSizeF() > 0) {
        larger.setPointSizeF(larger.pointSizeF() * 1.2);
    } else {
        larger.setPixelSize(static_cast<int>(std::lround(larger.pixelSize() * 1.2)));
    }
    ratingPower_->setFont(larger);
    // Lines of their own rather than wrapped, so that the window makes room for all of them.
    ratingDesign_ = text(ratingBox_);
    ratingWindings_ = text(ratingBox_);
    layout->addWidget(ratingPower_);
    layout->addWidget(ratingDesign_);
    layout->addWidget(ratingWindings_);
    auto* figures = new QGridLayout;
    figuresValueTitle_ = new QLabel(ratingBox_);
    figuresLimitTitle_ = new QLabel(ratingBox_);
    figures->addWidget(figuresValueTitle_, 0, 1, Qt::AlignRight);
    figures->addWidget(figuresLimitTitle_, 0, 2, Qt::AlignRight);
    for (std::size_t i = 0; i < figureNames_.size(); ++i) {
        const auto row = static_cast<int>(i) + 1;
        figureNames_.at(i) = new QLabel(ratingBox_);
        figureValues_.at(i) = text(ratingBox_);
        figureLimits_.at(i) = text(ratingBox_);
        // A screen reader names each figure's value by the name before it.
        figureNames_.at(i)->setBuddy(figureValues_.at(i));
        figures->addWidget(figureNames_.at(i), row, 0);
        figures->addWidget(figureValues_.at(i), row, 1, Qt::AlignRight);
        figures->addWidget(figureLimits_.at(i), row, 2, Qt::AlignRight);
    }
    figures->setColumnStretch(0, 1);
    layout->addLayout(figures);
    ratingNearest_ = text(ratingBox_);
    layout->addWidget(ratingNearest_);
    layout->addStretch(1);
    ratingUse_ = new QPushButton(ratingBox_);
    ratingUse_->setEnabled(false);
    layout->addWidget(ratingUse_, 0, Qt::AlignRight);
    ratingBox_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    ratingBox_->hide();
    return ratingBox_;
}

QFormLayout* OptimiserWindow::buildLimits() {
    auto* limits = new QFormLayout;
    limitsTitle_ = new QLabel(this);
    limits->addRow(limitsTitle_);
    for (const std::size_t i : boxOrder) {
        const OptimiserField& field = boxField(i);
        auto* box = new QDoubleSpinBox(this);
        const double scale = power10(field.decimals);
        box->setDecimals(field.decimals);
        // The default mass rule and no regulation limit are the value below the file's range.
        box->setRange(offAtZero(field) ? 0.0 : field.minimum / scale, field.maximum / scale);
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
    const std::array<QString, 7> labels{
        tr("Najväčšia &indukcia Bfe:"),    tr("Najväčšia prúdová &hustota J:"),
        tr("Najväčšie &oteplenie ΔT:"),    tr("Najväčšia hmotnosť &m:"),
        tr("Cena &plechu za kg:"),         tr("Cena m&edi za kg:"),
        tr("Najväčší úbytok napätia u&R:")};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        limitLabels_.at(i)->setText(labels.at(i));
        QString name = labels.at(i);
        name.remove(u'&').chop(1);
        limitBoxes_.at(i)->setAccessibleName(name);
    }
    limitBoxes_.at(regulationBox)->setSpecialValueText(tr("bez obmedzenia"));
    limitBoxes_.at(regulationBox)
        ->setToolTip(tr("uR = PCu / S, odporový úbytok napätia vinutí, ako ho ukazuje výrobný "
                        "list; najnižšia hodnota je bez obmedzenia."));
    showMassRule();
    coresBox_->setTitle(tr("Jadrá"));
    allCores_->setText(tr("&všetky jadrá"));
    sheetsCore_->setText(tr("&toto jadro"));
    ratingBox_->setTitle(tr("Čo unesie toto jadro"));
    figuresValueTitle_->setText(tr("hodnota"));
    figuresLimitTitle_->setText(tr("obmedzenie"));
    const std::array<QString, 7> figures{
        tr("Plnenie okna"),      tr("Indukcia Bfe"), tr("Prúdová hustota J"), tr("Oteplenie ΔT"),
        tr("Úbytok napätia uR"), tr("Účinnosť η"),   tr("Hmotnosť m")};
    for (std::size_t i = 0; i < figures.size(); ++i) {
        figureNames_.at(i)->setText(figures.at(i));
    }
    ratingUse_->setText(tr("Použiť návrh s najväčším vý&konom"));
    ratingUse_->setAccessibleName(tr("Použiť návrh s najväčším výkonom"));
    ratingUse_->setToolTip(tr("Nastaví Sn, B, h, Pk a L na návrh s najväčším výkonom; jadro "
                              "zostane, ako je (Ctrl+Z ho vráti)."));
    showTableHeader();
    table_->setAccessibleName(tr("Najlepšie návrhy"));
    columns_->refit();
    useButton_->setText(tr("Použiť &návrh"));
    useButton_->setAccessibleName(tr("Použiť návrh"));
    useButton_->setToolTip(tr("Nastaví návrh na bod vybraný v grafe (Ctrl+Z ho vráti)."));
    // The labels' own texts are their accessible names, which screen readers read out.
    statusBar()->setAccessibleName(tr("Stav hľadania"));
    cut_->setAccessibleDescription(tr("Upozornenie"));
    showCores();
    showResult();
}

void OptimiserWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    followDesign();
}

// Without the padding the readouts' formats give short whole numbers.
QString OptimiserWindow::number(long double value, int decimals) const {
    return fromUtf8(readouts::formatFixed(value, decimals, sep_)).trimmed();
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
    QStringList cells{pickName(pick), coreText(c), number(c.B100 / 100.0L, 2),
                      number(c.h10 / 10.0L, 1)};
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
    return tr("%1\nB = %2 T, h = %3 A/mm²\nm = %4 kg, P = %5 W\nη = %6 %, ΔT = %7 K\ncena %8")
        .arg(coreText(c), number(c.B100 / 100.0L, 2), number(c.h10 / 10.0L, 1), number(c.mass, 3),
             number(c.losses, 2), number(c.efficiency, 1), number(c.rise, 1), number(c.cost, 2));
}

// A point on a custom core has no lamination of the series (a and b are 0).
QString OptimiserWindow::coreText(const optimiser::Candidate& c) const {
    return c.a > 0 ? tr("%1 × %2 mm").arg(laminationOf(c.construction, c.a), integer(c.b))
                   : tr("vlastné jadro");
}

// The rating, the limits and the prices as the design holds them now: a search when they
// differ from the last one asked for, and the design's own point.
void OptimiserWindow::followDesign() {
    if (!isVisible()) {
        return;
    }
    showLimits();
    showCores();
    requestIfNeeded();
    showDesignPoint();
}

void OptimiserWindow::requestIfNeeded() {
    const DesignInputs inputs = form_.designInputs();
    FrontSearch::Request wanted{
        requirementsOf(evaluateDesign(inputs)), limitsOf(inputs.optimiser), std::nullopt, {}};
    if (cores_ == Cores::sheets) {
        wanted.core = ratedCoreOf(inputs);
        wanted.powers = ratedPowersOf(inputs);
    }
    if (requested_ && sameRequest(*requested_, wanted)) {
        return;
    }
    requested_ = wanted;
    search_.request(wanted);
    status_->setText(tr("Hľadá sa…"));
}

void OptimiserWindow::chooseCores(Cores wanted) {
    wanted_ = wanted;
    showCores();
    requestIfNeeded();
    showRating();
}

QRadioButton& OptimiserWindow::coresButton(Cores cores) const {
    return cores == Cores::all ? *allCores_ : *sheetsCore_;
}

QString OptimiserWindow::coresNote() const {
    return coresNote_->text();
}

// "This core" only where the sheet's core can be rated, and only it with a kept primary; the
// user's choice stands wherever it is offered, the other one in its place elsewhere.
void OptimiserWindow::showCores() {
    const DesignInputs inputs = form_.designInputs();
    const std::optional<optimiser::RatedCore> core = ratedCoreOf(inputs);
    const bool kept = core && buildsheet::primaryKept(inputs.sheet);
    const bool allOffered = !kept;
    const bool sheetsOffered = core.has_value();
    if (wanted_ == Cores::sheets) {
        cores_ = sheetsOffered ? Cores::sheets : Cores::all;
    } else {
        cores_ = allOffered ? Cores::all : Cores::sheets;
    }
    showingCores_ = true;
    allCores_->setEnabled(allOffered);
    sheetsCore_->setEnabled(sheetsOffered);
    coresButton(cores_).setChecked(true);
    showingCores_ = false;

    QString note;
    if (core) {
        const auto construction =
            inputs.shell ? buildsheet::Construction::shell : buildsheet::Construction::core;
        const buildsheet::CoreGeometry& g = core->geometry;
        const QString named =
            core->seriesWidth > 0
                ? tr("%1 × %2 mm")
                      .arg(laminationOf(construction, core->seriesWidth), number(g.b, 0))
                : tr("vlastné jadro a = %1, b = %2, c = %3, hw = %4 mm")
                      .arg(number(g.a, 1), number(g.b, 1), number(g.c, 1), number(g.hw, 1));
        note = kept ? tr("Primár je ponechaný, preto sa hľadá len na tomto jadre: %1.").arg(named)
                    : tr("Toto jadro: %1.").arg(named);
    } else if (inputs.sheet.core == buildsheet::CoreChoice::automatic) {
        note = tr("Automatické jadro sa riadi Sn, a tak sa nedá ohodnotiť; hľadá sa na všetkých "
                  "jadrách. Na výrobnom liste zvoľte lamelu s vlastným zväzkom alebo vlastné "
                  "rozmery.");
    } else {
        note = tr("Zväzok, ktorý dáva Sfe, sa riadi Sn, a tak sa jadro nedá ohodnotiť; hľadá sa "
                  "na všetkých jadrách. Na výrobnom liste zvoľte vlastný zväzok b.");
    }
    coresNote_->setText(note);
    sheetsCore_->setAccessibleDescription(sheetsOffered ? QString() : note);
    allCores_->setAccessibleDescription(allOffered ? QString() : note);
    showMassRule();
    showRating();
}

// With the core kept there are no cores to compare: no default rule, the mass counts only
// where it is set.
void OptimiserWindow::showMassRule() {
    QDoubleSpinBox& mass = *limitBoxes_.at(3);
    if (cores_ == Cores::sheets) {
        mass.setSpecialValueText(tr("bez obmedzenia"));
        mass.setToolTip(tr("Na jednom jadre platí hmotnosť, len keď je nastavená."));
    } else {
        mass.setSpecialValueText(tr("predvolené pravidlo"));
        mass.setToolTip(tr("Predvolené pravidlo: dvojnásobok hmotnosti najľahšieho návrhu, ktorý "
                           "spĺňa ostatné obmedzenia."));
    }
}

void OptimiserWindow::showFound(const FrontSearch::Found& found) {
    shown_ = found;
    chart_->SelectPoint(std::nullopt);
    showResult();
    showRating();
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
    const QString counts =
        shown_->rating
            ? tr("%1 bodov mriežky, %2 vyhodnotených, %3 pri hodnotení jadra, %4 ms")
                  .arg(grouped(result.gridPoints), grouped(result.evaluated),
                       grouped(shown_->rating->evaluated), number(shown_->milliseconds, 1))
            : tr("%1 bodov mriežky, %2 vyhodnotených, %3 ms")
                  .arg(grouped(result.gridPoints), grouped(result.evaluated),
                       number(shown_->milliseconds, 1));
    status_->setText(result.feasible() ? counts
                                       : tr("Žiadny návrh nespĺňa obmedzenia. %1").arg(counts));
}

// The rating's answer beside the front on "this core": the largest Sn, the design there, the
// figures it rests on with their limits, and the limit it stands nearest.
void OptimiserWindow::showRating() {
    const bool shown = cores_ == Cores::sheets;
    ratingBox_->setVisible(shown);
    if (!shown) {
        return;
    }
    const optimiser::Rating* rating = shown_ && shown_->rating ? &*shown_->rating : nullptr;
    const bool designed = rating != nullptr && rating->design.has_value();
    ratingUse_->setEnabled(designed);
    ratingDesign_->setVisible(designed);
    ratingWindings_->setVisible(designed);
    figuresValueTitle_->setVisible(designed);
    figuresLimitTitle_->setVisible(designed);
    for (std::size_t i = 0; i < figureNames_.size(); ++i) {
        figureNames_.at(i)->setVisible(designed);
        figureValues_.at(i)->setVisible(designed);
        figureLimits_.at(i)->setVisible(designed);
    }
    ratingNearest_->setVisible(rating != nullptr);
    if (rating == nullptr) {
        ratingPower_->setText(tr("Jadro sa hodnotí…"));
        return;
    }
    if (!designed) {
        ratingPower_->setText(
            tr("Neunesie v rámci obmedzení ani %1 VA.").arg(integer(shown_->powers.smallest)));
        ratingNearest_->setText(tr("Najďalej za obmedzením je %1.").arg(limitWords(rating->limit)));
        return;
    }
    const optimiser::Candidate& c = *rating->design;
    ratingPower_->setText(tr("Najväčší výkon Sn = %1 VA").arg(integer(*rating->Sn)));
    ratingDesign_->setText(tr("Najúčinnejší návrh pri ňom:\nB = %1 T, h = %2 A/mm²")
                               .arg(number(c.B100 / 100.0L, 2), number(c.h10 / 10.0L, 1)));
    QStringList windings{
        tr("N%1 = %2, d%1 = %3 mm")
            .arg(integer(1), integer(c.N1), wireText(c.wire1, number(c.wire1.d, 3))),
        tr("N%1 = %2, d%1 = %3 mm")
            .arg(integer(2), integer(c.N2), wireText(c.wire2, number(c.wire2.d, 3)))};
    for (std::size_t j = 0; j < c.further.size(); ++j) {
        const optimiser::FurtherWound& w = c.further[j];
        windings << tr("N%1 = %2, d%1 = %3 mm")
                        .arg(integer(static_cast<std::int64_t>(j) + 3), integer(w.turns),
                             wireText(w.wire, number(w.wire.d, 3)));
    }
    ratingWindings_->setText(windings.join(u'\n'));

    const optimiser::RatingFigures f = optimiser::figuresOf(c, shown_->limits);
    struct Shown {
        const optimiser::Figure& figure;
        int decimals;
        int limitDecimals;
        QString unit;
    };
    const std::array<Shown, 7> rows{{{f.fill, 1, 0, QStringLiteral("%")},
                                     {f.flux, 2, 2, QStringLiteral("T")},
                                     {f.currentDensity, 2, 1, QStringLiteral("A/mm²")},
                                     {f.rise, 1, 0, QStringLiteral("K")},
                                     {f.regulation, 1, 1, QStringLiteral("%")},
                                     {f.efficiency, 1, 0, QStringLiteral("%")},
                                     {f.mass, 3, 2, QStringLiteral("kg")}}};
    const std::optional<std::size_t> nearest = rowOf(rating->limit);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Shown& row = rows.at(i);
        figureValues_.at(i)->setText(number(row.figure.value, row.decimals) + u' ' + row.unit);
        QString limit;
        if (row.figure.limit) {
            limit = number(*row.figure.limit, row.limitDecimals) + u' ' + row.unit;
        } else if (i == regulationRow || i == massRow) {
            limit = tr("bez obmedzenia");
        }
        figureLimits_.at(i)->setText(limit);
        for (QLabel* label : {figureNames_.at(i), figureValues_.at(i), figureLimits_.at(i)}) {
            QFont font = label->font();
            font.setBold(nearest == i);
            label->setFont(font);
        }
    }
    ratingNearest_->setText(
        nearest ? tr("Najbližšie k obmedzeniu je %1.").arg(limitWords(rating->limit))
                : tr("Pri %1 VA ešte nerozhoduje žiadne obmedzenie.").arg(integer(*rating->Sn)));
}

QStringList OptimiserWindow::ratingLines() const {
    QStringList lines;
    if (ratingBox_->isHidden()) {
        return lines;
    }
    const auto add = [&lines](const QLabel* label) {
        if (!label->isHidden() && !label->text().isEmpty()) {
            lines << label->text();
        }
    };
    add(ratingPower_);
    add(ratingDesign_);
    add(ratingWindings_);
    for (std::size_t i = 0; i < figureNames_.size(); ++i) {
        if (!figureNames_.at(i)->isHidden()) {
            QString line =
                figureNames_.at(i)->text() + QStringLiteral(": ") + figureValues_.at(i)->text();
            if (!figureLimits_.at(i)->text().isEmpty()) {
                line += QStringLiteral(" / ") + figureLimits_.at(i)->text();
            }
            lines << line;
        }
    }
    add(ratingNearest_);
    return lines;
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
    for (std::size_t i = 0; i < limitBoxes_.size(); ++i) {
        const OptimiserField& field = boxField(i);
        limitBoxes_.at(i)->setValue(limits.*field.member /
                                    static_cast<double>(power10(field.decimals)));
    }
    showingLimits_ = false;
}

void OptimiserWindow::takeLimits() {
    OptimiserLimits limits = form_.optimiserLimits();
    for (std::size_t i = 0; i < limitBoxes_.size(); ++i) {
        const OptimiserField& field = boxField(i);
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

// A point of a front on the sheet's core keeps the core as it is (a custom one has no series
// lamination to set).
void OptimiserWindow::loadPoint(const optimiser::Candidate& point) {
    showCut(shown_ && shown_->core ? load_.loadOnCore(point, std::nullopt, *useButton_)
                                   : load_.load(point, *useButton_));
}

bool OptimiserWindow::loadRating() {
    if (!shown_ || !shown_->rating || !shown_->rating->design) {
        return false;
    }
    const optimiser::Rating& rating = *shown_->rating;
    showCut(load_.loadOnCore(*rating.design, rating.Sn, *ratingUse_));
    return true;
}

void OptimiserWindow::showCut(const LoadedInputs& loaded) {
    cut_->setText(loaded.pkCut() ? tr("Pk = %1 W z vinutia je nad hranicou zo Sn a Uk; použitá "
                                      "je hranica %2 W.")
                                       .arg(integer(loaded.pkWanted), integer(loaded.pkBound))
                                 : QString());
    cut_->setVisible(loaded.pkCut());
}
