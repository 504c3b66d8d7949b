// SPDX-License-Identifier: MIT

#include "window/second_window_place.hpp"

#include "window/window_placement.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>

namespace {

// The frame (place and size with the window manager's frame) and the inner size.
QString frameKey(const QWidget& window) {
    return QStringLiteral("windows/%1/frame").arg(window.objectName());
}

QString sizeKey(const QWidget& window) {
    return QStringLiteral("windows/%1/size").arg(window.objectName());
}

QList<QRect> freeAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas << screen->availableGeometry();
    }
    return areas;
}

// A window not yet shown has no frame; the main window's is the one the window manager will
// most likely give it.
QMargins frameMargins(const QWidget& main) {
    const QRect frame = main.frameGeometry();
    const QRect inner = main.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// Writes the window's place a moment after the user stops moving or resizing it, when it is
// hidden, and when it goes with the program.
class PlaceMemory : public QObject {
public:
    explicit PlaceMemory(QWidget& window) : QObject(&window), window_(window) {
        write_.setSingleShot(true);
        write_.setInterval(500);
        connect(&write_, &QTimer::timeout, this, &PlaceMemory::write);
        window.installEventFilter(this);
    }
    PlaceMemory(const PlaceMemory&) = delete;
    PlaceMemory& operator=(const PlaceMemory&) = delete;
    ~PlaceMemory() override {
        if (write_.isActive()) {
            write();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
                record();
                break;
            case QEvent::Hide:
                if (write_.isActive()) {
                    write_.stop();
                    write();
                }
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A maximised or minimised window keeps the place it had before.
    void record() {
        if (!window_.isVisible() ||
            (window_.windowState() &
             (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
            return;
        }
        frame_ = window_.frameGeometry();
        size_ = window_.size();
        write_.start();
    }

    void write() {
        QSettings settings;
        settings.setValue(frameKey(window_), frame_);
        settings.setValue(sizeKey(window_), size_);
    }

    QWidget& window_;
    QTimer write_;
    QRect frame_;
    QSize size_;
};

} // namespace

void placeSecondWindow(QWidget& window, const QWidget& main) {
    const QList<QRect> areas = freeAreas();
    const QSettings settings;
    const QRect remembered = settings.value(frameKey(window)).toRect();
    const QSize rememberedSize = settings.value(sizeKey(window)).toSize();
    if (const std::optional<QRect> frame = rememberedOnScreen(remembered, areas);
        frame && rememberedSize.isValid()) {
        window.resize(rememberedSize.expandedTo(window.minimumSizeHint()));
        window.move(frame->topLeft());
    } else {
        const QMargins margins = frameMargins(main);
        window.adjustSize();
        const QRect frameRect = placedBeside(
            main.frameGeometry(),
            {window.size().grownBy(margins), window.minimumSizeHint().grownBy(margins)}, areas);
        window.resize(frameRect.size().shrunkBy(margins));
        window.move(frameRect.topLeft());
    }
    new PlaceMemory(window);
}
