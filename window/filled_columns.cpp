// SPDX-License-Identifier: MIT

#include "window/filled_columns.hpp"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <vector>

FilledColumns::FilledColumns(QTableView& table) : QObject(&table), table_(table) {
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The minimum width keeps every column in view.
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.viewport()->installEventFilter(this);
}

bool FilledColumns::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_.viewport() && event->type() == QEvent::Resize) {
        refit();
    }
    return QObject::eventFilter(watched, event);
}

void FilledColumns::refit() {
    QHeaderView& header = *table_.horizontalHeader();
    const int columns = header.count();
    if (columns == 0) {
        return;
    }
    std::vector<int> widths;
    int needed = 0;
    // Public in the base class only.
    const QAbstractItemView& view = table_;
    for (int column = 0; column < columns; ++column) {
        const int width = std::max(view.sizeHintForColumn(column), header.sectionSizeHint(column));
        widths.push_back(width);
        needed += width;
    }
    const int frame = 2 * table_.frameWidth() +
                      (table_.verticalHeader()->isVisible() ? table_.verticalHeader()->width() : 0);
    if (table_.minimumWidth() != needed + frame) {
        table_.setMinimumWidth(needed + frame);
    }
    // The room left over in equal shares, the odd pixels to the first columns.
    const int room = std::max(0, table_.viewport()->width() - needed);
    for (int column = 0; column < columns; ++column) {
        const int share = room / columns + (column < room % columns ? 1 : 0);
        header.resizeSection(column, widths[static_cast<std::size_t>(column)] + share);
    }
}
