// SPDX-License-Identifier: MIT

#include "window/readout_clip.hpp"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace {

constexpr int columnGapPx = 4; // kept free before the next control

} // namespace

ReadoutClip::ReadoutClip(QWidget& form) : QObject(&form), form_(form) {}

void ReadoutClip::watch(QLabel* label) {
    const QRect own = label->geometry();
    int right = form_.width();
    for (const QWidget* other : form_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = other->geometry();
        const bool sameRow = g.top() < own.bottom() && g.bottom() > own.top();
        if (other != label && sameRow && g.left() > own.left()) {
            right = std::min(right, g.left());
        }
    }
    columns_.push_back({label, right - columnGapPx, {}, false});
    label->installEventFilter(this);
}

ReadoutClip::Column* ReadoutClip::columnOf(const QObject* label) {
    const auto found = std::find_if(columns_.begin(), columns_.end(),
                                    [label](const Column& c) { return c.label == label; });
    return found == columns_.end() ? nullptr : &*found;
}

void ReadoutClip::fit(QLabel& label) {
    const int wanted = label.sizeHint().width();
    Column* column = columnOf(&label);
    if (column == nullptr) {
        label.resize(wanted, label.height());
        return;
    }
    column->cut = wanted > column->right - label.x();
    label.resize(column->cut ? column->right - label.x() : wanted, label.height());
    setTip(label, column->cut, column->description);
}

void ReadoutClip::describe(QLabel& label, const QString& description) {
    if (label.accessibleDescription() != description) {
        label.setAccessibleDescription(description);
    }
    Column* column = columnOf(&label);
    if (column == nullptr) {
        setTip(label, false, description);
        return;
    }
    column->description = description;
    setTip(label, column->cut, description);
}

// A cut label's whole text comes first, the line a user was reading, then what it means.
void ReadoutClip::setTip(QLabel& label, bool cut, const QString& description) {
    QString tip = description;
    if (cut) {
        tip = description.isEmpty() ? label.text() : label.text() + QLatin1Char('\n') + description;
    }
    if (label.toolTip() != tip) {
        label.setToolTip(tip);
    }
}

// A cut label is painted here, elided; its text() stays whole for copying and for the tests.
bool ReadoutClip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint) {
        return QObject::eventFilter(watched, event);
    }
    auto* label = static_cast<QLabel*>(watched);
    if (label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width()) {
        return false;
    }
    QPainter painter(label);
    const QRect area = label->contentsRect();
    const QString shown =
        label->fontMetrics().elidedText(label->text(), Qt::ElideRight, area.width());
    label->style()->drawItemText(&painter, area, static_cast<int>(label->alignment()),
                                 label->palette(), label->isEnabled(), shown,
                                 label->foregroundRole());
    return true;
}
