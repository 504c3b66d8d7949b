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
    columns_.push_back({label, right - columnGapPx});
    label->installEventFilter(this);
}

const ReadoutClip::Column* ReadoutClip::columnOf(const QObject* label) const {
    const auto found = std::find_if(columns_.begin(), columns_.end(),
                                    [label](const Column& c) { return c.label == label; });
    return found == columns_.end() ? nullptr : &*found;
}

void ReadoutClip::fit(QLabel& label) const {
    const int wanted = label.sizeHint().width();
    const Column* column = columnOf(&label);
    const int room = column == nullptr ? wanted : column->right - label.x();
    const bool cut = wanted > room;
    label.resize(cut ? room : wanted, label.height());
    const QString tip = cut ? label.text() : QString();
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
