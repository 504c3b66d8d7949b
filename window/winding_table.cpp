// SPDX-License-Identifier: MIT

#include "window/winding_table.hpp"

#include "readouts/number_format.hpp"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <cmath>

namespace {

constexpr int scaledRole = Qt::UserRole; // U in tenths of a volt, I in hundredths of an ampere

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString fixed(long double value, int decimals, const std::string& sep) {
    std::string text = readouts::formatFixed(value, decimals, sep);
    text.erase(0, text.find_first_not_of(' '));
    return fromUtf8(text);
}

bool validName(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    return name.isEmpty() || buildsheet::validWindingName(std::string_view(
                                 utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// A name as the sheet keeps it: empty, or 1 to 24 characters without control characters.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& /*pos*/) const override {
        return validName(input) ? Acceptable : Invalid;
    }
};

// U and I in their steps and ranges; a name through its validator.
class WindingDelegate : public QStyledItemDelegate {
public:
    explicit WindingDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (index.column() == WindingTable::nameColumn) {
            auto* edit = new QLineEdit(parent);
            edit->setValidator(new NameValidator(edit));
            return edit;
        }
        if (index.column() != WindingTable::voltageColumn &&
            index.column() != WindingTable::currentColumn) {
            return QStyledItemDelegate::createEditor(parent, option, index);
        }
        auto* box = new QDoubleSpinBox(parent);
        const bool voltage = index.column() == WindingTable::voltageColumn;
        box->setDecimals(voltage ? 1 : 2);
        box->setSingleStep(voltage ? 0.1 : 0.01);
        box->setRange(voltage ? buildsheet::furtherVoltageMinimum10 / 10.0
                              : buildsheet::furtherCurrentMinimum100 / 100.0,
                      voltage ? buildsheet::furtherVoltageMaximum10 / 10.0
                              : buildsheet::furtherCurrentMaximum100 / 100.0);
        box->setSuffix(voltage ? QStringLiteral(" V") : QStringLiteral(" A"));
        box->setAccessibleName(index.data(Qt::AccessibleTextRole).toString());
        return box;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QDoubleSpinBox*>(editor)) {
            const double scale = index.column() == WindingTable::voltageColumn ? 10.0 : 100.0;
            box->setValue(index.data(scaledRole).toInt() / scale);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QDoubleSpinBox*>(editor)) {
            const double scale = index.column() == WindingTable::voltageColumn ? 10.0 : 100.0;
            model->setData(index, static_cast<int>(std::lround(box->value() * scale)), scaledRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }
};

// Sets a cell in place: an edit's itemChanged comes from the item itself, which must live on.
QTableWidgetItem& cell(QTableWidget& table, int row, int column) {
    if (QTableWidgetItem* existing = table.item(row, column)) {
        return *existing;
    }
    auto* made = new QTableWidgetItem;
    table.setItem(row, column, made);
    return *made;
}

void setCell(QTableWidget& table, int row, int column, const QString& text, bool editable) {
    QTableWidgetItem& c = cell(table, row, column);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable) {
        flags |= Qt::ItemIsEditable;
    }
    c.setFlags(flags);
    c.setText(text);
}

void setTap(QTableWidget& table, int row, bool tap) {
    QTableWidgetItem& c = cell(table, row, WindingTable::tapColumn);
    c.setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    c.setCheckState(tap ? Qt::Checked : Qt::Unchecked);
}

} // namespace

WindingChoices windingChoicesOf(const buildsheet::SheetChoices& choices) {
    return {choices.secondaryTap, choices.secondaryName, choices.further};
}

void setWindingChoices(buildsheet::SheetChoices& choices, const WindingChoices& windings) {
    choices.secondaryTap = windings.secondaryTap;
    choices.secondaryName = windings.secondaryName;
    choices.further = windings.further;
}

WindingTable::WindingTable(QWidget* parent) : QWidget(parent) {
    table_ = new QTableWidget(0, columnCount, this);
    table_->setObjectName(QStringLiteral("windingGrid"));
    table_->setItemDelegate(new WindingDelegate(table_));
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(nameColumn, QHeaderView::Stretch);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Widened with the sheet's columns, not ahead of them.
    table_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    table_->setTabKeyNavigation(false);
    table_->installEventFilter(this);
    insertButton_ = new QPushButton(this);
    deleteButton_ = new QPushButton(this);
    upButton_ = new QPushButton(this);
    downButton_ = new QPushButton(this);
    insertButton_->setObjectName(QStringLiteral("insertWindingButton"));
    deleteButton_->setObjectName(QStringLiteral("deleteWindingButton"));
    upButton_->setObjectName(QStringLiteral("windingUpButton"));
    downButton_->setObjectName(QStringLiteral("windingDownButton"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {insertButton_, deleteButton_, upButton_, downButton_}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    connect(insertButton_, &QPushButton::clicked, this, &WindingTable::insertRow);
    connect(deleteButton_, &QPushButton::clicked, this, &WindingTable::deleteRow);
    connect(upButton_, &QPushButton::clicked, this, [this] { moveRow(-1); });
    connect(downButton_, &QPushButton::clicked, this, [this] { moveRow(1); });
    connect(table_, &QTableWidget::itemChanged, this, [this] {
        if (!filling_) {
            takeEdit();
        }
    });
    connect(table_, &QTableWidget::currentCellChanged, this, &WindingTable::showButtons);
    retranslate();
}

// An editor still open commits as the table goes; nothing of this one is left to take it.
WindingTable::~WindingTable() {
    table_->disconnect(this);
    blockSignals(true);
}

void WindingTable::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

void WindingTable::retranslate() {
    table_->setHorizontalHeaderLabels(
        {tr("Vinutie"), tr("U (V)"), tr("I (A)"), tr("Odbočka"), tr("Názov")});
    table_->setAccessibleName(tr("Vinutia"));
    table_->setAccessibleDescription(
        tr("Vinutie 2 je sekundár hlavného okna; ďalšie vinutia 3 až 8 sa navinú po ňom. Insert "
           "pridá vinutie, Delete ho odstráni, Ctrl+šípka hore a dole ho presunie."));
    insertButton_->setText(tr("Pr&idať vinutie"));
    insertButton_->setToolTip(tr("Pridá ďalšie vinutie pod vybrané (Insert)"));
    deleteButton_->setText(tr("Odst&rániť vinutie"));
    deleteButton_->setToolTip(tr("Odstráni vybrané ďalšie vinutie (Delete)"));
    upButton_->setText(tr("Vy&ššie"));
    upButton_->setToolTip(tr("Presunie vybrané vinutie o riadok vyššie (Ctrl+šípka hore)"));
    downButton_->setText(tr("Ni&žšie"));
    downButton_->setToolTip(tr("Presunie vybrané vinutie o riadok nižšie (Ctrl+šípka dole)"));
    for (QPushButton* button : {insertButton_, deleteButton_, upButton_, downButton_}) {
        button->setAccessibleDescription(button->toolTip());
    }
    for (int row = 0; row < table_->rowCount(); ++row) {
        describe(row);
    }
}

void WindingTable::showWindings(const WindingChoices& windings, long double U2, long double I2,
                                const std::string& sep) {
    if (windings == windings_ && U2 == U2_ && I2 == I2_ && sep == sep_ &&
        table_->rowCount() == static_cast<int>(windings.further.size()) + 1) {
        return;
    }
    windings_ = windings;
    U2_ = U2;
    I2_ = I2;
    sep_ = sep;
    fill();
}

void WindingTable::fill() {
    filling_ = true;
    const int row = table_->currentRow();
    const int column = table_->currentColumn();
    const int rows = static_cast<int>(windings_.further.size()) + 1;
    QTableWidget& table = *table_;
    table.setRowCount(rows);
    setCell(table, 0, numberColumn, QStringLiteral("2"), false);
    setCell(table, 0, voltageColumn, fixed(U2_, 1, sep_), false);
    setCell(table, 0, currentColumn, fixed(I2_, 2, sep_), false);
    setTap(table, 0, windings_.secondaryTap);
    setCell(table, 0, nameColumn, fromUtf8(windings_.secondaryName), true);
    for (int r = 1; r < rows; ++r) {
        const buildsheet::FurtherWinding& w = windings_.further.at(static_cast<std::size_t>(r - 1));
        setCell(table, r, numberColumn, QString::number(r + 2), false);
        setCell(table, r, voltageColumn, fixed(w.U10 / 10.0L, 1, sep_), true);
        table.item(r, voltageColumn)->setData(scaledRole, w.U10);
        setCell(table, r, currentColumn, fixed(w.I100 / 100.0L, 2, sep_), true);
        table.item(r, currentColumn)->setData(scaledRole, w.I100);
        setTap(table, r, w.tap);
        setCell(table, r, nameColumn, fromUtf8(w.name), true);
    }
    for (int r = 0; r < rows; ++r) {
        describe(r);
    }
    if (rows > 0) {
        table.setCurrentCell(std::clamp(row, 0, rows - 1), std::max(column, 0));
    }
    filling_ = false;
    showButtons();
    fitHeight();
}

// Room for winding 2 and three further windings without scrolling, more as rows are added
// up to all seven.
void WindingTable::fitHeight() {
    const int shown =
        std::clamp(table_->rowCount(), 4, 1 + static_cast<int>(buildsheet::furtherWindingsMaximum));
    const int rows = table_->verticalHeader()->defaultSectionSize() * shown;
    table_->setFixedHeight(rows + table_->horizontalHeader()->sizeHint().height() +
                           2 * table_->frameWidth());
    const int name = table_->fontMetrics().horizontalAdvance(QString(16, QChar(u'x')));
    int columns = name;
    for (int column = 0; column < nameColumn; ++column) {
        columns += table_->horizontalHeader()->sectionSizeHint(column);
    }
    table_->setMinimumWidth(columns + 2 * table_->frameWidth());
}

// Each cell says for screen readers which winding and what it is, with its value.
void WindingTable::describe(int row) {
    const bool wasFilling = std::exchange(filling_, true);
    const QString number = QString::number(row + 2);
    const auto name = [&](int column, const QString& what) {
        QTableWidgetItem* cell = table_->item(row, column);
        if (cell == nullptr) {
            return;
        }
        const QString value = column == tapColumn
                                  ? (cell->checkState() == Qt::Checked ? tr("áno") : tr("nie"))
                                  : cell->text();
        cell->setData(Qt::AccessibleTextRole, what.arg(number) + QStringLiteral(": ") + value);
    };
    name(numberColumn, tr("Vinutie %1"));
    name(voltageColumn, tr("Napätie vinutia %1"));
    name(currentColumn, tr("Prúd vinutia %1"));
    name(tapColumn, tr("Stredná odbočka vinutia %1"));
    name(nameColumn, tr("Názov vinutia %1"));
    if (row == 0) {
        const QString fromWindow =
            tr("Napätie a prúd vinutia 2 sú U2 a I2 hlavného okna; tu sa nemenia.");
        for (const int column : {voltageColumn, currentColumn}) {
            if (QTableWidgetItem* cell = table_->item(row, column)) {
                cell->setToolTip(fromWindow);
                cell->setData(Qt::AccessibleDescriptionRole, fromWindow);
            }
        }
    }
    filling_ = wasFilling;
}

void WindingTable::takeEdit() {
    WindingChoices next = windings_;
    for (int r = 0; r < table_->rowCount(); ++r) {
        const QTableWidgetItem* tap = table_->item(r, tapColumn);
        const QTableWidgetItem* name = table_->item(r, nameColumn);
        if (tap == nullptr || name == nullptr) {
            return;
        }
        const bool tapped = tap->checkState() == Qt::Checked;
        // A name pasted past the validator is not taken.
        const QString text = validName(name->text()) ? name->text() : QString();
        if (r == 0) {
            next.secondaryTap = tapped;
            next.secondaryName = text.toStdString();
            continue;
        }
        buildsheet::FurtherWinding& w = next.further.at(static_cast<std::size_t>(r - 1));
        w.U10 =
            std::clamp(table_->item(r, voltageColumn)->data(scaledRole).toInt(),
                       buildsheet::furtherVoltageMinimum10, buildsheet::furtherVoltageMaximum10);
        w.I100 =
            std::clamp(table_->item(r, currentColumn)->data(scaledRole).toInt(),
                       buildsheet::furtherCurrentMinimum100, buildsheet::furtherCurrentMaximum100);
        w.tap = tapped;
        w.name = text.toStdString();
    }
    change(std::move(next), table_->currentRow());
}

void WindingTable::change(WindingChoices next, int currentRow) {
    if (next == windings_) {
        fill(); // an edit that changed nothing shows the values again, formatted
        return;
    }
    windings_ = std::move(next);
    const int column = std::max(table_->currentColumn(), 0);
    fill();
    table_->setCurrentCell(std::clamp(currentRow, 0, table_->rowCount() - 1), column);
    emit edited(windings_);
}

void WindingTable::insertRow() {
    if (windings_.further.size() >= buildsheet::furtherWindingsMaximum) {
        return;
    }
    const int row = std::max(table_->currentRow(), 0);
    WindingChoices next = windings_;
    next.further.insert(next.further.begin() + row, buildsheet::FurtherWinding{});
    change(std::move(next), row + 1);
}

void WindingTable::deleteRow() {
    const int row = table_->currentRow();
    if (row < 1) {
        return;
    }
    WindingChoices next = windings_;
    next.further.erase(next.further.begin() + (row - 1));
    const int current = std::min(row, static_cast<int>(next.further.size()));
    change(std::move(next), current);
}

void WindingTable::moveRow(int by) {
    const int row = table_->currentRow();
    const int to = row + by;
    const int rows = static_cast<int>(windings_.further.size()) + 1;
    if (row < 1 || to < 1 || to >= rows) {
        return;
    }
    WindingChoices next = windings_;
    std::swap(next.further.at(static_cast<std::size_t>(row - 1)),
              next.further.at(static_cast<std::size_t>(to - 1)));
    change(std::move(next), to);
}

void WindingTable::showButtons() {
    const int row = table_->currentRow();
    const int rows = table_->rowCount();
    insertButton_->setEnabled(windings_.further.size() < buildsheet::furtherWindingsMaximum);
    deleteButton_->setEnabled(row >= 1);
    upButton_->setEnabled(row >= 2);
    downButton_->setEnabled(row >= 1 && row + 1 < rows);
}

// The table's own keys; a cell's open editor has the focus and keeps its keys.
bool WindingTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers() == Qt::ControlModifier;
        const bool plain = key->modifiers() == Qt::NoModifier;
        if (plain && key->key() == Qt::Key_Insert) {
            insertRow();
            return true;
        }
        if (plain && key->key() == Qt::Key_Delete) {
            deleteRow();
            return true;
        }
        if (ctrl && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            moveRow(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
