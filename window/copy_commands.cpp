// SPDX-License-Identifier: MIT

#include "window/copy_commands.hpp"

#include "chart/tchart.hpp"
#include "document/design_report.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>

namespace {

// Twice the screen's pixels, so the picture prints sharply.
constexpr qreal kChartPictureScale = 2.0;

QAction* windowAction(QWidget& form, const QString& text, const QList<QKeySequence>& keys) {
    auto* action = new QAction(text, &form);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    form.addAction(action);
    return action;
}

} // namespace

CopyCommands::CopyCommands(QWidget& form, TChart& chart, std::function<DesignReport()> report)
    : QObject(&form), form_(form), chart_(chart), report_(std::move(report)) {
    copyDesign_ = windowAction(form, QString(), QKeySequence::keyBindings(QKeySequence::Copy));
    copyChart_ = windowAction(form, QString(), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)});
    retranslate();
    connect(copyDesign_, &QAction::triggered, this, &CopyCommands::copyDesign);
    connect(copyChart_, &QAction::triggered, this, &CopyCommands::copyChart);

    // The platform turns the Menu key into a menu event; Shift+F10 is left to the program.
    QAction* menuKey = windowAction(form, QString(), {QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    connect(menuKey, &QAction::triggered, this, &CopyCommands::openMenuFromKeyboard);

    menu_ = new QMenu(&form);
    menu_->addAction(copyDesign_);
    menu_->addAction(copyChart_);

    // A scroll bar's own menu would hide the window's; the others pass the event up already.
    for (QScrollBar* slider : form.findChildren<QScrollBar*>()) {
        slider->setContextMenuPolicy(Qt::NoContextMenu);
    }
    form.installEventFilter(this);
    chart.installEventFilter(this);
    connect(&chart, &TChart::menuRequested, this,
            [this](QPoint at) { menu_->popup(chart_.mapToGlobal(at)); });
}

void CopyCommands::retranslate() {
    copyDesign_->setText(tr("Kopírovať výsledky"));
    copyChart_->setText(tr("Kopírovať graf"));
}

void CopyCommands::copyDesign() const {
    const DesignReport report = report_();
    auto* data = new QMimeData;
    data->setText(reportPlainText(report));
    data->setHtml(reportHtml(report));
    QApplication::clipboard()->setMimeData(data);
}

void CopyCommands::copyChart() const {
    if (!chart_.isVisibleTo(&form_)) {
        return;
    }
    auto* data = new QMimeData;
    data->setImageData(chart_.RenderImage(kChartPictureScale * chart_.devicePixelRatioF()));
    QApplication::clipboard()->setMimeData(data);
}

void CopyCommands::openMenuFromKeyboard() {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || !form_.isAncestorOf(target)) {
        target = &form_;
    }
    const QPoint centre = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, target->mapToGlobal(centre));
    QApplication::sendEvent(target, &event);
}

bool CopyCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ && event->type() == QEvent::ContextMenu) {
        menu_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        event->accept();
        return true;
    }
    // A hidden chart has no picture to copy.
    if (watched == &chart_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        copyChart_->setEnabled(chart_.isVisibleTo(&form_));
    }
    return QObject::eventFilter(watched, event);
}
