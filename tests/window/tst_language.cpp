// SPDX-License-Identifier: MIT

#include "document/translated_words.hpp"
#include "readouts/readout_table.hpp"
#include "window/build_sheet_window.hpp"
#include "window/main_window.hpp"
#include "window/mavek.hpp"
#include "window/ui_language.hpp"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

// The interface in English and in Slovak: which language a locale gets, and every visible text
// of the windows and menus switched at run time, Slovak texts left exactly as they are.

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// Texts that are the same in both languages: the program's name, the English buttons it had
// all along, steel grades, units and the readouts made of symbols and numbers only.
bool sameInBoth(const QString& text) {
    static const QStringList same{u8("Reset"),         u8("Zoom In"),    u8("Zoom Out"),
                                  u8("Undo Zoom"),     u8("2D Graph"),   u8("3D Graph"),
                                  u8("Visible Graph"), u8("MAVEK"),      u8("M400-50A"),
                                  u8("M530-50A"),      u8("M800-50A"),   u8(" mm"),
                                  u8("English"),       u8("slovenčina"), u8("Usek=f(Pz,cos(fi))")};
    static const QRegularExpression symbolsAndNumbers(
        u8("^(\\S+ = [-0-9,. INFa–]*( \\S+)?|[0-9,]+ Sn|\\S+ \\[\\S+\\]|[EU]I \\d+|)$"));
    return same.contains(text) || symbolsAndNumbers.match(text).hasMatch();
}

// Every text a user sees, keyed by where it is shown.
std::map<QString, QString> visibleTexts(MainWindow& main) {
    std::map<QString, QString> texts;
    QList<QWidget*> widgets = main.findChildren<QWidget*>();
    widgets << &main;
    for (QWidget* w : widgets) {
        const QString where = QString::number(reinterpret_cast<quintptr>(w), 16) + u8("/") +
                              w->objectName() + u8(":");
        if (w->isWindow()) {
            texts[where + u8("title")] = w->windowTitle();
        }
        if (const auto* label = qobject_cast<QLabel*>(w)) {
            texts[where + u8("label")] = label->text();
        } else if (const auto* button = qobject_cast<QAbstractButton*>(w)) {
            texts[where + u8("button")] = button->text();
        } else if (const auto* group = qobject_cast<QGroupBox*>(w)) {
            texts[where + u8("group")] = group->title();
        } else if (const auto* box = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < box->count(); ++i) {
                texts[where + QString::number(i)] = box->itemText(i);
            }
        } else if (const auto* menu = qobject_cast<QMenu*>(w)) {
            texts[where + u8("menu")] = menu->title();
        }
        if (!w->accessibleName().isEmpty()) {
            texts[where + u8("accessible")] = w->accessibleName();
        }
        if (!w->accessibleDescription().isEmpty()) {
            texts[where + u8("description")] = w->accessibleDescription();
        }
        if (!w->toolTip().isEmpty()) {
            texts[where + u8("tooltip")] = w->toolTip();
        }
        for (const QAction* action : w->actions()) {
            if (!action->text().isEmpty()) {
                texts[where + u8("action ") + action->shortcut().toString()] = action->text();
            }
        }
    }
    return texts;
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void languageOfLocale_data();
    void languageOfLocale();
    void everyTextSwitchesAtRunTime();
    void titleSwitchesWithTheRest();
    void everyMeaningTranslated();
    void systemLocaleChoosesTheLanguage();
};

void TestLanguage::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(u8("MAVEK-test"));
    // File names are the user's words: an earlier run's must not stand in these menus.
    QSettings().remove(u8("recentFiles"));
}

void TestLanguage::languageOfLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("Slovak") << u8("sk_SK") << u8("sk");
    QTest::newRow("Czech") << u8("cs_CZ") << u8("sk");
    QTest::newRow("C") << u8("C") << u8("sk");
    QTest::newRow("US English") << u8("en_US") << u8("en");
    QTest::newRow("German") << u8("de_DE") << u8("en");
    QTest::newRow("Hungarian") << u8("hu_HU") << u8("en");
}

void TestLanguage::languageOfLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(uiLanguage::forLocale(QLocale(locale)), language);
    QVERIFY(uiLanguage::available().contains(u8("en")));
    QCOMPARE(uiLanguage::resolve(u8("en")), u8("en"));
    QCOMPARE(uiLanguage::resolve(u8("sk")), u8("sk"));
}

void TestLanguage::everyTextSwitchesAtRunTime() {
    UiTranslation translation;
    translation.install(u8("sk"));
    MainWindow main(",", &translation);
    TForm1& form = main.form();
    form.timer1().stop();
    form.timer2().stop();
    form.FormCreate();
    form.Timer1Timer();
    form.Timer2Timer();
    form.showBuildSheet();
    main.updateTitle();
    const std::map<QString, QString> slovak = visibleTexts(main);
    QCOMPARE(form.findChild<QLabel*>(u8("Label1"))->text(), u8("Napätie prim. vinutia U = 230 V"));
    QCOMPARE(form.findChild<QAbstractButton*>(u8("Koniec"))->text(), u8("Koniec"));

    translation.install(u8("en"));
    // Qt posts the change to every widget, and the old menus go after it.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.updateTitle();
    const std::map<QString, QString> english = visibleTexts(main);
    static const QRegularExpression slovakLetters(u8("[áäčďéíĺľňóôŕšťúýžÁČĎÉÍĽŇÓŠŤÚÝŽ]"));
    for (const auto& [where, text] : english) {
        QVERIFY2(!slovakLetters.match(text).hasMatch(), qPrintable(where + u8(": ") + text));
        const auto before = slovak.find(where);
        if (before != slovak.end() && !sameInBoth(before->second)) {
            QVERIFY2(text != before->second, qPrintable(where + u8(": ") + text));
        }
    }
    QCOMPARE(form.findChild<QLabel*>(u8("Label1"))->text(), u8("Primary voltage U = 230 V"));
    QCOMPARE(form.findChild<QAbstractButton*>(u8("Koniec"))->text(), u8("Quit"));
    QCOMPARE(main.menuBar()->actions().first()->text(), u8("&File"));

    translation.install(u8("sk"));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.updateTitle();
    const std::map<QString, QString> again = visibleTexts(main);
    for (const auto& [where, text] : slovak) {
        // The menus were made anew, maybe where old widgets were; every named widget shows
        // exactly its Slovak text again.
        static const QRegularExpression named(u8("^[0-9a-f]+/[^:]"));
        const auto now = again.find(where);
        if (now != again.end() && named.match(where).hasMatch()) {
            QCOMPARE(now->second, text);
        }
    }
}

// The meaning of every readout and sheet line, as the windows and the PDF's legend take them:
// English for each, none left in Slovak, and the sheet's own symbols found in English.
void TestLanguage::everyMeaningTranslated() {
    UiTranslation translation;
    translation.install(u8("en"));
    const readouts::ReadoutDescriptions slovakReadouts;
    const readouts::ReadoutDescriptions englishReadouts = translatedReadoutDescriptions();
    QStringList english;
    for (const readouts::Readout& readout : readouts::readoutTable()) {
        const std::string& text = readout.describedIn(englishReadouts);
        QVERIFY2(text != readout.describedIn(slovakReadouts), text.c_str());
        english << QString::fromStdString(text);
    }
    const readouts::SheetWords slovakSheet;
    const readouts::SheetWords englishSheet = translatedSheetWords();
    for (std::size_t i = 0; i < readouts::sheetLineCount; ++i) {
        const std::string& text = englishSheet.descriptions.at(i);
        QVERIFY2(text != slovakSheet.descriptions.at(i), text.c_str());
        english << QString::fromStdString(text);
    }
    static const QRegularExpression slovakLetters(u8("[áäčďéíĺľňóôŕšťúýžÁČĎÉÍĽŇÓŠŤÚÝŽ]"));
    for (const QString& text : english) {
        QVERIFY2(!text.isEmpty() && !slovakLetters.match(text).hasMatch(), qPrintable(text));
    }
    QCOMPARE(QString::fromStdString(readouts::sheetLineDescription("n1", englishSheet)),
             u8("primary turns in one layer"));
    QCOMPARE(readouts::sheetLineDescription("core", englishSheet), englishSheet.descriptions.at(6));
    QCOMPARE(readouts::sheetLineDescription("fill", englishSheet),
             englishSheet.descriptions.at(18));
}

// The title is the form's, which the form retranslates itself, and which may come after the
// main window has heard of the change: with or without a file, it follows at once.
void TestLanguage::titleSwitchesWithTheRest() {
    QTemporaryDir dir;
    for (const bool withFile : {false, true}) {
        UiTranslation translation;
        translation.install(u8("sk"));
        MainWindow main(",", &translation);
        main.keepsRecentFiles = false; // the other tests' menus list no file of this one
        main.form().timer1().stop();
        main.form().timer2().stop();
        main.form().FormCreate();
        main.form().Timer1Timer();
        if (withFile) {
            QVERIFY(main.saveDesignAs(dir.filePath(u8("názov.mavek"))));
        }
        const QString slovak = main.windowTitle();
        translation.install(u8("en"));
        QCoreApplication::processEvents();
        const QString english = main.windowTitle();
        QVERIFY2(english != slovak, qPrintable(english));
        QVERIFY2(english.startsWith(main.form().windowTitle()), qPrintable(english));
        QCOMPARE(english.contains(u8("názov.mavek")), withFile);
        translation.install(u8("sk"));
        QCoreApplication::processEvents();
        QCOMPARE(main.windowTitle(), slovak);
    }
}

// Run by ctest under several LANG values, each with the language it must give.
// The texts of a window made now, in the order its widgets were made.
QStringList windowTexts(UiTranslation* translation) {
    MainWindow main(",", translation);
    main.form().timer1().stop();
    main.form().timer2().stop();
    main.form().FormCreate();
    main.form().Timer1Timer();
    main.form().showBuildSheet();
    main.updateTitle();
    QStringList texts;
    for (const auto& [where, text] : visibleTexts(main)) {
        texts << where.section(u'/', 1) + u8(" ") + text; // the address differs between windows
    }
    texts.sort();
    return texts;
}

// Run by ctest under several LANG values, each with the language it must give; in Slovak every
// text is the program's own, exactly as without any translation installed.
void TestLanguage::systemLocaleChoosesTheLanguage() {
    const QString expected = qEnvironmentVariable("MAVEK_EXPECT_LANGUAGE");
    if (expected.isEmpty()) {
        QSKIP("run by ctest with LANG and MAVEK_EXPECT_LANGUAGE set");
    }
    QCOMPARE(uiLanguage::resolve(QString()), expected);
    const QStringList untranslated = windowTexts(nullptr);
    UiTranslation translation;
    translation.install(uiLanguage::resolve(QString()));
    const QStringList shown = windowTexts(&translation);
    QVERIFY(shown.contains(expected == u8("sk") ? u8("Label1:label Napätie prim. vinutia U = 230 V")
                                                : u8("Label1:label Primary voltage U = 230 V")));
    if (expected == u8("sk")) {
        QCOMPARE(shown, untranslated);
    } else {
        QVERIFY(shown != untranslated);
    }
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
