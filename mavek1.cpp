// SPDX-License-Identifier: MIT

#include "display_probe.hpp"
#include "release_info.hpp"
#include "document/design_report.hpp"
#include "window/form_accessible.hpp"
#include "window/main_window.hpp"
#include "window/mavek.hpp"
#include "window/ui_language.hpp"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDirIterator>
#include <QIcon>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <span>
#include <string_view>
#ifdef _WIN32
#include <windows.h>
#endif

namespace {

constexpr int exitBadInput = 2; // a bad design file or option; 1 is a missing display

// The context of the command line's texts in the translations.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Qt's own options, which QApplication takes out of the arguments (with one or two dashes):
// those followed by a value, and the flags.
constexpr std::string_view qtOptionsWithValue[] = {"platform",      "platformpluginpath",
                                                   "platformtheme", "plugin",
                                                   "qmljsdebugger", "qwindowgeometry",
                                                   "qwindowicon",   "qwindowtitle",
                                                   "session",       "display",
                                                   "geometry",      "style",
                                                   "stylesheet",    "name",
                                                   "title",         "visual",
                                                   "dialogs",       "fontengine"};
constexpr std::string_view qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

bool listed(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Options that do their work without a window, and so without a display: all of ours but
// opening a file and --language, and any that is not Qt's (the parser then answers with the
// usage).
bool runsWithoutWindow(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg(argv[i]);
        if (arg.size() < 2 || arg[0] != '-') {
            continue;
        }
        arg.remove_prefix(arg[1] == '-' ? 2 : 1);
        const bool hasValue = arg.find('=') != std::string_view::npos;
        arg = arg.substr(0, arg.find('='));
        if (listed(arg, qtOptionsWithValue) || arg == "language") {
            i += hasValue ? 0 : 1;
        } else if (!listed(arg, qtFlags)) {
            return true;
        }
    }
    return false;
}

bool platformGiven(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (const std::string_view arg(argv[i]); arg == "-platform" || arg == "--platform") {
            return true;
        }
    }
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

// A Windows program with a window has no console of its own: started from one for a report,
// it writes to its parent's, unless its output is redirected already.
void useParentConsole() {
#ifdef _WIN32
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((out == nullptr || GetFileType(out) == FILE_TYPE_UNKNOWN) &&
        AttachConsole(ATTACH_PARENT_PROCESS) != 0) {
        if (std::freopen("CONOUT$", "w", stdout) == nullptr ||
            std::freopen("CONOUT$", "w", stderr) == nullptr) {
            return;
        }
    }
#endif
}

void printError(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

void setWindowIcon() {
    // Every size of the packaged icon, so task bars and window switchers need not scale.
    QIcon icon;
    for (QDirIterator it(QStringLiteral(":/icons")); it.hasNext();) {
        icon.addFile(it.next());
    }
    QApplication::setWindowIcon(icon);
}

// The design in `path` computed as the window would show it, without showing the window.
bool loadHeadless(MainWindow& window, const NativePath& path) {
    TForm1& form = window.form();
    form.timer1().stop();
    form.timer2().stop();
    form.FormCreate();
    form.Timer1Timer();
    bool ok = true;
    window.report = [&ok](const QString& message) {
        printError(message);
        ok = false;
    };
    window.openDesign(path);
    form.Timer1Timer(); // a rated-power fallback settles in the run after
    form.Timer2Timer();
    return ok;
}

// The report on standard output, every byte of it or a message: a full disk or a reader
// that has gone is a failure, not a report.
int printReport(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) !=
            static_cast<std::size_t>(bytes.size()) ||
        std::fflush(stdout) != 0) {
        printError(CommandLine::tr("Správu sa nepodarilo zapísať na štandardný výstup: %1.")
                       .arg(qt_error_string(errno)));
        return 1;
    }
    return 0;
}

// A name from the command line by the bytes main() received: on POSIX systems a name need
// not be UTF-8, and QCoreApplication::arguments() has lost what was not.
NativePath argumentPath(const QString& value, int argc, char* argv[]) {
#ifndef Q_OS_WIN
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (QString::fromLocal8Bit(argv[i]) == value) {
            return NativePath::fromArgument(argv[i]);
        }
        if (const std::size_t equals = arg.find('=');
            arg.starts_with("--") && equals != std::string_view::npos &&
            QString::fromLocal8Bit(argv[i] + equals + 1) == value) {
            return NativePath::fromArgument(argv[i] + equals + 1);
        }
    }
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
    return NativePath(value);
}

int runCommand(const QCommandLineParser& parser, const QCommandLineOption& reportOption,
               const QCommandLineOption& pdfOption, int argc, char* argv[]) {
    if (parser.isSet(reportOption) && parser.isSet(pdfOption)) {
        printError(CommandLine::tr("--report a --pdf sa nedajú použiť naraz."));
        return exitBadInput;
    }
    MainWindow window(QLocale::system().decimalPoint().toStdString());
    window.keepsRecentFiles = false;
    if (parser.isSet(reportOption)) {
        if (!parser.positionalArguments().isEmpty()) {
            printError(CommandLine::tr("--report potrebuje jeden súbor s návrhom: mavek "
                                       "--report SÚBOR"));
            return exitBadInput;
        }
        if (!loadHeadless(window, argumentPath(parser.value(reportOption), argc, argv))) {
            return exitBadInput;
        }
        const TForm1& form = window.form();
        return printReport(reportPlainText(form.shownReport()));
    }
    if (parser.positionalArguments().size() != 1) {
        printError(CommandLine::tr(
            "--pdf potrebuje výstupný súbor a súbor s návrhom: mavek --pdf VÝSTUP SÚBOR"));
        return exitBadInput;
    }
    if (!loadHeadless(window, argumentPath(parser.positionalArguments().first(), argc, argv))) {
        return exitBadInput;
    }
    if (const QString error = window.exportPdf(argumentPath(parser.value(pdfOption), argc, argv));
        !error.isEmpty()) {
        printError(error);
        return 1;
    }
    return 0;
}

// The value of --language, looked for before the parser exists: its own texts are in that
// language. Empty when not given.
QString languageArgument(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--language") && i + 1 < arguments.size()) {
            return arguments[i + 1];
        }
        if (arg.startsWith(QLatin1String("--language="))) {
            return arg.mid(11);
        }
    }
    return {};
}

struct OwnOptions {
    QCommandLineOption report;
    QCommandLineOption pdf;
    QCommandLineOption language;
};

// Our options and the design file, in the language just installed.
OwnOptions addOwnOptions(QCommandLineParser& parser) {
    OwnOptions own{
        QCommandLineOption(
            QStringLiteral("report"),
            CommandLine::tr(
                "Vypíše správu o návrhu v SÚBORE (text, ktorý kopíruje Ctrl+C) bez okna."),
            CommandLine::tr("SÚBOR")),
        QCommandLineOption(
            QStringLiteral("pdf"),
            CommandLine::tr("Zapíše list návrhu zo SÚBORU ako PDF do VÝSTUPU bez okna."),
            CommandLine::tr("VÝSTUP")),
        QCommandLineOption(
            QStringLiteral("language"),
            CommandLine::tr("Jazyk okna a textov: %1 (inak podľa voľby v menu a systému).")
                .arg(uiLanguage::available().join(QStringLiteral(", "))),
            CommandLine::tr("JAZYK"))};
    parser.addOption(own.report);
    parser.addOption(own.pdf);
    parser.addOption(own.language);
    parser.addPositionalArgument(CommandLine::tr("súbor"),
                                 CommandLine::tr("Návrh, ktorý sa otvorí (.mavek)."),
                                 CommandLine::tr("[SÚBOR]"));
    return own;
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt writes its warnings to stderr; when that is a pipe nobody reads, the first one
    // would end the program. Windows has no such signal.
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const bool windowless = runsWithoutWindow(argc, argv);
    if (windowless) {
        useParentConsole();
        if (!platformGiven(argc, argv)) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    if (const std::string message = missingDisplayMessage(argc, argv); !message.empty()) {
        std::fputs(message.c_str(), stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(MAVEK_VERSION));
    QApplication::setOrganizationName(QStringLiteral("MAVEK"));
    QApplication::setApplicationName(QStringLiteral("mavek"));
    QApplication::setDesktopFileName(QStringLiteral(MAVEK_APP_ID));

    // The language chosen on the command line, else in the menu, else the locale's.
    const QString languageGiven = languageArgument(QApplication::arguments());
    UiTranslation translation;
    translation.install(
        uiLanguage::resolve(languageGiven.isEmpty() ? uiLanguage::remembered() : languageGiven));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandLine::tr("Návrh malého jednofázového sieťového transformátora."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const OwnOptions own = addOwnOptions(parser);
    const QCommandLineOption& reportOption = own.report;
    const QCommandLineOption& pdfOption = own.pdf;
    const QCommandLineOption& languageOption = own.language;
    if (!parser.parse(QApplication::arguments())) {
        printError(parser.errorText());
        std::fputs(parser.helpText().toLocal8Bit().constData(), stderr);
        return exitBadInput;
    }
    if (parser.isSet(help)) {
        parser.showHelp(0);
    }
    // Only process() prints the help with Qt's own options, and exits.
    if (parser.isSet(QStringLiteral("help-all"))) {
        parser.process(QApplication::arguments());
    }
    if (parser.isSet(version)) {
        parser.showVersion();
    }
    for (const QCommandLineOption* option : {&reportOption, &pdfOption, &languageOption}) {
        if (parser.values(*option).size() > 1) {
            printError(
                CommandLine::tr("Voľba --%1 je zadaná viac ako raz.").arg(option->names().first()));
            return exitBadInput;
        }
    }
    if (parser.isSet(languageOption) &&
        !uiLanguage::available().contains(parser.value(languageOption))) {
        printError(CommandLine::tr("Jazyk „%1“ program nepozná; pozná %2.")
                       .arg(parser.value(languageOption),
                            uiLanguage::available().join(QStringLiteral(", "))));
        return exitBadInput;
    }
    if (parser.isSet(reportOption) || parser.isSet(pdfOption)) {
        return runCommand(parser, reportOption, pdfOption, argc, argv);
    }
    if (parser.positionalArguments().size() > 1) {
        printError(CommandLine::tr("Otvoriť sa dá jeden návrh naraz."));
        std::fputs(parser.helpText().toLocal8Bit().constData(), stderr);
        return exitBadInput;
    }

    setWindowIcon();
    installFormAccessible();
    MainWindow window(QLocale::system().decimalPoint().toStdString(), &translation);
    window.form().FormCreate();
    window.show();
    if (!parser.positionalArguments().isEmpty()) {
        // After the first refresh, which puts the sliders at the default design.
        window.form().Timer1Timer();
        window.openDesign(argumentPath(parser.positionalArguments().first(), argc, argv));
    }
    return QApplication::exec();
}
