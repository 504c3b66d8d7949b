// SPDX-License-Identifier: MIT

#include "window/main_window.hpp"

#include "chart/tchart.hpp"
#include "document/design_report.hpp"
#include "document/output_file.hpp"
#include "printout/design_sheet_pdf.hpp"
#include "release_info.hpp"
#include "window/mavek.hpp"
#include "window/message_box_text.hpp"
#include "window/optimiser_load.hpp"
#include "window/ui_language.hpp"
#include "window/window_placement.hpp"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int recentFilesKept = 8;
const QLatin1String recentFilesKey("recentFiles");

QString designFilter() {
    return QCoreApplication::translate("MainWindow", "Návrhy MAVEK (*.mavek)");
}

// A message box whose long names are elided in the middle instead of cut at its edge; plain
// text, for a message quotes a file's values, which may look like markup.
void setMessage(QMessageBox& box, const QString& text) {
    box.setTextFormat(Qt::PlainText);
    box.setText(messageBoxText(text, box.fontMetrics(), messageBoxWordWidth));
}

QAction* addCommand(QMenu* menu, const QString& text, const QKeySequence& keys = {}) {
    QAction* action = menu->addAction(text);
    action->setShortcut(keys);
    return action;
}

// Each path as text where it is text, else as its bytes, which the name needs whole.
QVariantList recentEntries(const QList<NativePath>& paths) {
    QVariantList entries;
    for (const NativePath& path : paths) {
#ifdef Q_OS_WIN
        entries.append(path.native());
#else
        entries.append(path.isText() ? QVariant(path.text()) : QVariant(path.native()));
#endif
    }
    return entries;
}

// QSettings gives back a list of one as that one value.
QList<NativePath> recentPaths(const QVariant& stored) {
    const int type = stored.typeId();
    const QVariantList entries = type == QMetaType::QVariantList || type == QMetaType::QStringList
                                     ? stored.toList()
                                 : stored.isValid() ? QVariantList{stored}
                                                    : QVariantList{};
    QList<NativePath> paths;
    for (const QVariant& entry : entries) {
#ifndef Q_OS_WIN
        if (entry.typeId() == QMetaType::QByteArray) {
            paths.append(NativePath::fromArgument(entry.toByteArray().constData()));
            continue;
        }
#endif
        paths.append(NativePath(entry.toString()));
    }
    return paths;
}

} // namespace

MainWindow::MainWindow(std::string decimalSeparator, UiTranslation* translation, QWidget* parent)
    : QMainWindow(parent), translation_(translation) {
    form_ = new TForm1(std::move(decimalSeparator), this);
    // The form keeps its fixed layout; the window is the form plus the menu bar.
    form_->setFixedSize(form_->size());
    setCentralWidget(form_);
    askOpenPath = [this] {
        return QFileDialog::getOpenFileName(this, tr("Otvoriť návrh"), QString(), designFilter());
    };
    askSavePath = [this] {
        return askWritablePath(tr("Uložiť návrh"), file_.text(), designFilter());
    };
    askPdfPath = [this] {
        const QString suggested = file_.isEmpty() ? QString()
                                                  : QFileInfo(file_.fileName()).completeBaseName() +
                                                        QStringLiteral(".pdf");
        return askWritablePath(tr("Exportovať do PDF"), suggested, tr("PDF (*.pdf)"));
    };
    askToSave = [this] {
        QMessageBox box(QMessageBox::Question, windowTitle(), QString(),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        setMessage(box, tr("Návrh „%1“ sa zmenil. Uložiť zmeny?").arg(file_.fileName()));
        box.setDefaultButton(QMessageBox::Save);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    };
    offerSaveAs = [this](const QString& message) {
        QMessageBox box(QMessageBox::Warning, tr("MAVEK"), QString(), QMessageBox::Cancel, this);
        setMessage(box, message);
        QPushButton* saveAs = box.addButton(tr("Uložiť &ako…"), QMessageBox::AcceptRole);
        box.setDefaultButton(saveAs);
        box.exec();
        return box.clickedButton() == saveAs;
    };
    report = [this](const QString& message) {
        QMessageBox box(QMessageBox::Warning, tr("MAVEK"), QString(), QMessageBox::Ok, this);
        setMessage(box, message);
        box.exec();
    };
    buildMenus();
    // The modified mark follows every change of an input, and an idle window asks nothing.
    connect(form_, &TForm1::designChanged, this, &MainWindow::updateModifiedMark);
    // The form retranslates its own title, which may come after this window's LanguageChange.
    connect(form_, &QWidget::windowTitleChanged, this, &MainWindow::updateTitle);
    updateTitle();
    resize(sizeHint());
}

MainWindow::~MainWindow() = default;

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && !menuBar()->actions().isEmpty()) {
        // Later, not now: the language may be changing from inside one of these menus.
        for (QMenu* menu : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            menu->deleteLater();
        }
        menuBar()->clear();
        buildMenus();
        updateTitle();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::buildMenus() {
    buildFileMenu();
    QMenu* edit = menuBar()->addMenu(tr("Úp&ravy"));
    edit->addAction(form_->undoLoadAction());
    edit->addSeparator();
    edit->addAction(form_->copyDesignAction());
    edit->addAction(form_->copyChartAction());
    QMenu* view = menuBar()->addMenu(tr("&Zobraziť"));
    view->addAction(form_->buildSheetAction());
    view->addAction(form_->optimiserAction());
    buildLanguageMenu(view);
    QMenu* help = menuBar()->addMenu(tr("&Pomocník"));
    connect(addCommand(help, tr("&Návod na použitie"), QKeySequence::HelpContents),
            &QAction::triggered, this, &MainWindow::showGuide);
    connect(addCommand(help, tr("&O programe MAVEK")), &QAction::triggered, this,
            &MainWindow::showAbout);
}

void MainWindow::buildFileMenu() {
    QMenu* file = menuBar()->addMenu(tr("&Súbor"));
    connect(addCommand(file, tr("No&vý"), QKeySequence::New), &QAction::triggered, this,
            &MainWindow::newDesign);
    connect(addCommand(file, tr("&Otvoriť…"), QKeySequence::Open), &QAction::triggered, this,
            &MainWindow::openFromDialog);
    recentMenu_ = file->addMenu(tr("&Naposledy otvorené"));
    updateRecentMenu();
    connect(addCommand(file, tr("&Uložiť"), QKeySequence::Save), &QAction::triggered, this,
            [this] { saveDesign(); });
    connect(addCommand(file, tr("Uložiť &ako…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, &MainWindow::saveFromDialog);
    file->addSeparator();
    connect(addCommand(file, tr("&Exportovať do PDF…")), &QAction::triggered, this,
            &MainWindow::exportPdfFromDialog);
    connect(addCommand(file, tr("&Tlačiť…"), QKeySequence::Print), &QAction::triggered, this,
            &MainWindow::print);
    file->addSeparator();
    connect(addCommand(file, tr("&Koniec"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
            &QAction::triggered, form_, &TForm1::KoniecClick);
}

void MainWindow::buildLanguageMenu(QMenu* view) {
    QMenu* languages = view->addMenu(tr("&Jazyk"));
    auto* group = new QActionGroup(languages);
    const QString current = uiLanguage::remembered();
    const auto add = [&](const QString& text, const QString& code) {
        QAction* action = languages->addAction(text);
        action->setCheckable(true);
        action->setChecked(code == current);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
    };
    add(tr("&Automaticky (podľa systému)"), QString());
    for (const QString& code : uiLanguage::available()) {
        // Each language by its own name, so that a user who cannot read the current one
        // still finds theirs.
        QString name = QLocale(code).nativeLanguageName();
        if (code == QLatin1String(uiLanguage::slovak)) {
            name = QStringLiteral("slovensky");
        } else if (code == QLatin1String(uiLanguage::english)) {
            name = QStringLiteral("English");
        }
        add(name, code);
    }
}

void MainWindow::chooseLanguage(const QString& chosen) {
    uiLanguage::remember(chosen);
    if (translation_ != nullptr) {
        translation_->install(uiLanguage::resolve(chosen));
    }
}

void MainWindow::updateRecentMenu() {
    recentMenu_->clear();
    const QList<NativePath> files = recentPaths(QSettings().value(recentFilesKey));
    for (qsizetype i = 0; i < files.size(); ++i) {
        const NativePath& path = files[i];
        // "&&" shows an ampersand of the name instead of making the next letter a mnemonic.
        QString shown = QDir::toNativeSeparators(path.text());
        shown.replace(u'&', QStringLiteral("&&"));
        QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        connect(action, &QAction::triggered, this, [this, path] {
            if (mayReplaceDesign()) {
                openDesign(path);
            }
        });
    }
    recentMenu_->setEnabled(!files.isEmpty());
}

void MainWindow::remember(const NativePath& path) {
    QSettings settings;
    QList<NativePath> files = recentPaths(settings.value(recentFilesKey));
    const NativePath absolute = path.absolute();
    files.removeAll(absolute);
    files.prepend(absolute);
    settings.setValue(recentFilesKey, recentEntries(files.mid(0, recentFilesKept)));
    updateRecentMenu();
}

bool MainWindow::isDesignModified() const {
    return saved_.has_value() && form_->designInputs() != *saved_;
}

void MainWindow::updateTitle() {
    QString title = form_->windowTitle();
    if (!file_.isEmpty()) {
        title += QStringLiteral(" – ") + file_.fileName() + QStringLiteral("[*]");
    }
    if (windowTitle() != title) {
        setWindowTitle(title);
    }
    updateModifiedMark();
}

void MainWindow::updateModifiedMark() {
    // Qt resends the title to the window system on every call, changed or not.
    const bool modified = isDesignModified();
    if (isWindowModified() != modified) {
        setWindowModified(modified);
    }
}

bool MainWindow::openDesign(const NativePath& path) {
    const DesignFileResult result = readDesignFile(path);
    if (!result.inputs) {
        report(result.error);
        return false;
    }
    form_->applyDesignInputs(*result.inputs);
    form_->optimiserLoad().forget();
    file_ = path.absolute();
    saved_ = form_->designInputs();
    if (keepsRecentFiles) {
        remember(file_);
    }
    updateTitle();
    return true;
}

bool MainWindow::saveDesign() {
    if (!file_.isEmpty() && isReadOnlyFile(file_)) {
        // Not replaced behind the user's back: the file is theirs to unlock, or another one.
        if (!offerSaveAs(tr("Súbor „%1“ je len na čítanie. Uložiť návrh do iného súboru?")
                             .arg(file_.fileName()))) {
            return false;
        }
        const QString path = askSavePath();
        return !path.isEmpty() && saveDesignAs(path);
    }
    if (file_.isEmpty()) {
        const QString path = askSavePath();
        return !path.isEmpty() && saveDesignAs(path);
    }
    return saveDesignAs(file_);
}

// The file dialog's own question about replacing a file would come before the program could
// say that the file is read-only: the program asks instead, only about a file it may replace.
QString MainWindow::askWritablePath(const QString& title, const QString& suggested,
                                    const QString& filter) {
    QString path = QFileDialog::getSaveFileName(this, title, suggested, filter, nullptr,
                                                QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty() || !QFileInfo::exists(path) || isReadOnlyFile(path)) {
        return path; // a read-only file is refused by the save, which says why
    }
    QMessageBox box(QMessageBox::Question, title, QString(), QMessageBox::Yes | QMessageBox::No,
                    this);
    setMessage(box, tr("Súbor „%1“ už existuje. Nahradiť ho?").arg(QFileInfo(path).fileName()));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? path : QString();
}

bool MainWindow::saveDesignAs(const NativePath& path) {
    const DesignInputs inputs = form_->settledDesignInputs();
    if (const QString error = writeDesignFile(path, inputs); !error.isEmpty()) {
        report(error);
        return false;
    }
    file_ = path.absolute();
    saved_ = inputs;
    if (keepsRecentFiles) {
        remember(file_);
    }
    updateTitle();
    return true;
}

// Every input where the program starts, the load side and the sheet's choices included (Reset
// puts back the nominal data alone), in no file.
void MainWindow::newDesign() {
    if (!mayReplaceDesign()) {
        return;
    }
    form_->applyDesignInputs(DesignInputs{});
    form_->optimiserLoad().forget();
    file_ = {};
    saved_.reset();
    updateTitle();
}

void MainWindow::openFromDialog() {
    if (!mayReplaceDesign()) {
        return;
    }
    if (const QString path = askOpenPath(); !path.isEmpty()) {
        openDesign(path);
    }
}

bool MainWindow::mayReplaceDesign() {
    if (!isDesignModified()) {
        return true;
    }
    const QMessageBox::StandardButton answer = askToSave();
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && saveDesign());
}

void MainWindow::saveFromDialog() {
    if (const QString path = askSavePath(); !path.isEmpty()) {
        saveDesignAs(path);
    }
}

DesignSheetPage MainWindow::designSheetPage() const {
    return ::designSheetPage(form_->shownReport(), file_.isEmpty() ? QString() : file_.fileName(),
                             form_->shownPlan());
}

QString MainWindow::exportPdf(const NativePath& path) const {
    const TChart& chart = form_->loadChart();
    return writeDesignSheetPdf(path, designSheetPage(),
                               {chart.Model(), chart.Context(), chart.size()}, file_);
}

void MainWindow::exportPdfFromDialog() {
    if (const QString path = askPdfPath(); !path.isEmpty()) {
        if (const QString error = exportPdf(path); !error.isEmpty()) {
            report(error);
        }
    }
}

void MainWindow::print() {
    // At the screen's 96 dpi the page is painted as for the PDF; the printer still gets
    // vectors and text at its own resolution.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) {
        const TChart& chart = form_->loadChart();
        paintDesignSheet(printer, designSheetPage(),
                         {chart.Model(), chart.Context(), chart.size()});
    }
}

// The guide in the user's language: beside the program on Windows, in the installed
// documentation elsewhere.
void MainWindow::showGuide() {
    // The guide exists in Slovak and English.
    const QString language =
        translation_ != nullptr && translation_->language() != QLatin1String(uiLanguage::slovak)
            ? QStringLiteral("en")
            : QStringLiteral("sk");
    const QDir program(QCoreApplication::applicationDirPath());
#ifdef Q_OS_WIN
    const QString guide = program.filePath(QStringLiteral("doc/guide.%1.html").arg(language));
#else
    const QString guide =
        program.filePath(QStringLiteral("../share/doc/mavek/guide.%1.md").arg(language));
#endif
    if (!QFileInfo::exists(guide) || !QDesktopServices::openUrl(QUrl::fromLocalFile(guide))) {
        report(tr("Návod sa nenašiel: %1").arg(QDir::toNativeSeparators(QDir::cleanPath(guide))));
    }
}

void MainWindow::showAbout() {
    const QString bugAddress = QStringLiteral(MAVEK_BUG_ADDRESS).toHtmlEscaped();
    const QString bugs =
        bugAddress.isEmpty()
            ? tr("Chyby hláste tomu, od koho ste túto kópiu programu MAVEK dostali.")
            : tr("Chyby hláste na adresu %1.").arg(bugAddress);
    QMessageBox::about(
        this, tr("O programe MAVEK"),
        tr("<p><b>MAVEK %1</b><br>Návrh malého jednofázového sieťového transformátora.</p>"
           "<p>Licencia MIT. Copyright prispievatelia MAVEK.</p>"
           "<p>Používa Qt %2 (LGPL 3) a štandardnú knižnicu C++ kompilátora GCC "
           "(GPL 3 s výnimkou pre knižnicu).</p>")
                .arg(QCoreApplication::applicationVersion(), QString::fromLatin1(qVersion())) +
            QStringLiteral("<p>") + bugs + QStringLiteral("</p>"));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!mayReplaceDesign()) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::setVisible(bool visible) {
    if (visible && !centred_ && screen() != nullptr) {
        centred_ = true;
        move(placedOnScreen(screen()->availableGeometry(), frameGeometry().size()));
    }
    QMainWindow::setVisible(visible);
}
