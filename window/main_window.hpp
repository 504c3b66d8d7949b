// SPDX-License-Identifier: MIT

#pragma once

#include "document/design_file.hpp"

#include <QMainWindow>
#include <QMessageBox>
#include <functional>
#include <optional>
#include <string>

class QMenu;
class TForm1;
class UiTranslation;
struct DesignSheetPage;

// The program's window: the form with its fixed layout below a menu bar, and what a desktop
// tool keeps around a design: design files, recent files, the modified mark and the question
// before quitting with unsaved changes, PDF and print, the guide and About.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // `translation` is what the language menu switches; without one the menu only remembers.
    explicit MainWindow(std::string decimalSeparator, UiTranslation* translation = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    TForm1& form() const { return *form_; }

    // Opens a design; on a bad file reports it and leaves the design on screen as it was.
    void newDesign(); // the starting design in no file, after asking about unsaved changes
    bool openDesign(const NativePath& path);
    bool saveDesign();                         // to the current file, else as a new one
    bool saveDesignAs(const NativePath& path); // and make it the current file
    QString currentFile() const { return file_.text(); }
    const NativePath& currentPath() const { return file_; }
    bool isDesignModified() const;

    // The page of the PDF and the print, from the design as shown now.
    DesignSheetPage designSheetPage() const;
    QString exportPdf(const NativePath& path) const; // an error message, or empty

    // Dialogs replaced by tests: where to open or save, the question before quitting, and
    // where messages go.
    std::function<QString()> askOpenPath;
    std::function<QString()> askSavePath;
    std::function<QString()> askPdfPath;
    std::function<QMessageBox::StandardButton()> askToSave;
    // Save onto a read-only file: the message, and true where the user chooses Save As.
    std::function<bool(const QString&)> offerSaveAs;
    std::function<void(const QString&)> report;
    // Off for a window that only serves a command (--report, --pdf): a script's files are not
    // the user's recently opened ones.
    bool keepsRecentFiles = true;

    // The title with the file's name and the modified mark as the design stands now. The name
    // changes with the file and the language only; the mark follows the form's designChanged.
    void updateTitle();
    void updateModifiedMark();

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void buildFileMenu();
    void buildLanguageMenu(QMenu* view);
    void chooseLanguage(const QString& chosen); // "" for the system's
    void updateRecentMenu();
    void remember(const NativePath& path);
    void openFromDialog();
    // Unsaved changes are saved, dropped or kept on screen, as the user answers; true when the
    // design may go.
    bool mayReplaceDesign();
    void saveFromDialog();
    QString askWritablePath(const QString& title, const QString& suggested, const QString& filter);
    void exportPdfFromDialog();
    void print();
    void showGuide();
    void showAbout();

    TForm1* form_ = nullptr;
    UiTranslation* translation_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    NativePath file_;                   // the current design file, if any
    std::optional<DesignInputs> saved_; // what that file holds
    bool centred_ = false;
};
