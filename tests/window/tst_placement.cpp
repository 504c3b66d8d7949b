// SPDX-License-Identifier: MIT

#include "window/build_sheet_window.hpp"
#include "window/mavek.hpp"
#include "window/optimiser_window.hpp"

#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

std::unique_ptr<TForm1> shownForm() {
    auto form = std::make_unique<TForm1>(",");
    form->timer1().stop();
    form->timer2().stop();
    form->FormCreate();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        qFatal("the form did not show");
    }
    return form;
}

} // namespace

// Run once per screen the test registration sets up (size, scale factor); on each, the
// shown window's frame must start inside the available area.
class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void frameTopLeftOnScreen();
    void secondWindowsOnTheFormsScreen();
    void rememberedFromTheLastRun();

private:
    QTemporaryDir settings_;
};

// Each run has settings of its own: the runs per screen go in parallel.
void TestPlacement::initTestCase() {
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

void TestPlacement::frameTopLeftOnScreen() {
    TForm1 form(",");
    form.timer1().stop();
    form.timer2().stop();
    form.FormCreate();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect area = form.screen()->availableGeometry();
    const QRect frame = form.frameGeometry();
    qInfo() << "screen" << form.screen()->geometry() << "available" << area << "frame" << frame;
    QVERIFY(frame.width() > form.width()); // the platform's frame is counted
    QVERIFY2(area.contains(frame.topLeft()), "the title bar is off screen");
    QCOMPARE(form.size(), QSize(801, 511));
    // Where it fits, the window is still centred.
    if (frame.width() <= area.width()) {
        QVERIFY(std::abs(frame.center().x() - area.center().x()) <= 1);
    }
}

// The build sheet and the optimiser open inside the free area of the form's screen, whole
// where they fit.
void TestPlacement::secondWindowsOnTheFormsScreen() {
    QSettings().clear();
    const auto form = shownForm();
    const QRect area = form->screen()->availableGeometry();
    form->showBuildSheet();
    form->showOptimiser();
    for (QWidget* window :
         {static_cast<QWidget*>(form->buildSheet()), static_cast<QWidget*>(form->optimiser())}) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect frame = window->frameGeometry();
        qInfo() << window->objectName() << "frame" << frame << "least" << window->minimumSizeHint();
        QVERIFY2(area.contains(frame.topLeft()), "the title bar is off screen");
        if (window->minimumSizeHint().width() + frame.width() - window->width() <= area.width() &&
            window->minimumSizeHint().height() + frame.height() - window->height() <=
                area.height()) {
            QVERIFY(area.contains(frame));
        }
    }
}

// A window moved and resized opens there in the next run, on whichever screen; a place on no
// screen is dropped.
void TestPlacement::rememberedFromTheLastRun() {
    QSettings().clear();
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QRect area = screens.back()->availableGeometry();
    QRect moved;
    {
        const auto form = shownForm();
        form->showBuildSheet();
        BuildSheetWindow& sheet = *form->buildSheet();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        const QSize margins = sheet.frameGeometry().size() - sheet.size();
        if (!area.contains(QRect(area.topLeft(), sheet.minimumSizeHint() + margins))) {
            QSKIP("the sheet is larger than this screen");
        }
        sheet.resize(sheet.minimumSizeHint() + QSize(10, 10));
        sheet.move(area.topLeft() + QPoint(20, 30));
        QTRY_COMPARE(sheet.frameGeometry().topLeft(), area.topLeft() + QPoint(20, 30));
        moved = sheet.frameGeometry();
    }
    {
        const auto form = shownForm();
        form->showBuildSheet();
        QVERIFY(QTest::qWaitForWindowExposed(form->buildSheet()));
        QCOMPARE(form->buildSheet()->frameGeometry(), moved);
    }
    QSettings().setValue(QStringLiteral("windows/BuildSheetWindow/frame"),
                         moved.translated(area.width() * 3, 0));
    const auto form = shownForm();
    form->showBuildSheet();
    QVERIFY(QTest::qWaitForWindowExposed(form->buildSheet()));
    QVERIFY(form->buildSheet()->frameGeometry() != moved);
    QVERIFY(form->screen()->availableGeometry().contains(form->buildSheet()->frameGeometry()));
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
