// SPDX-License-Identifier: MIT

#include "design_file_commands.hpp"
#include "display_probe.hpp"
#include "document/output_file.hpp"
#include "release_info.hpp"
#include "window/form_accessible.hpp"
#include "window/main_window.hpp"
#include "window/mavek.hpp"
#include "window/ui_language.hpp"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#ifdef _WIN32
#include <windows.h>
#endif

namespace {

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

// What the command line asks for, looked for before any application object exists: each
// needs a different one. All but the window (a design file or --language alone) do their
// work without a window, and so without a display; `other` is --help, --version and any
// option that is not Qt's (the parser then answers with the usage).
enum class Command { window, report, optimise, pdf, other };

// Values of options are skipped, so a file named "--pdf" is a file.
Command commandOf(int argc, char* argv[]) {
    Command found = Command::window;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg(argv[i]);
        if (arg.size() < 2 || arg[0] != '-') {
            continue;
        }
        arg.remove_prefix(arg[1] == '-' ? 2 : 1);
        const bool hasValue = arg.find('=') != std::string_view::npos;
        arg = arg.substr(0, arg.find('='));
        // Text only, like the report: a combination with --pdf is refused later.
        if (arg == "report") {
            return Command::report;
        }
        if (arg == "optimise") {
            return Command::optimise;
        }
        if (arg == "pdf") {
            found = Command::pdf;
        } else if (!listed(arg, qtOptionsWithValue) && arg != "language" && !listed(arg, qtFlags) &&
                   found == Command::window) {
            found = Command::other;
        }
        if (arg == "pdf" || listed(arg, qtOptionsWithValue) || arg == "language") {
            i += hasValue ? 0 : 1;
        }
    }
    return found;
}

// The smallest application object each command needs: the report and the optimiser's CSV are
// text (no platform, no display, no fonts), the PDF is painted (fonts, no widget), the rest has
// the window's.
std::unique_ptr<QCoreApplication> applicationFor(Command command, int& argc, char* argv[]) {
    switch (command) {
    case Command::report:
    case Command::optimise:
        return std::make_unique<QCoreApplication>(argc, argv);
    case Command::pdf:
        return std::make_unique<QGuiApplication>(argc, argv);
    case Command::window:
    case Command::other:
        break;
    }
    return std::make_unique<QApplication>(argc, argv);
}

// The arguments without Qt's own options, which a QCoreApplication leaves in place (a
// QGuiApplication takes them out): a report has no platform, style or window to give them to.
QStringList withoutQtOptions(const QStringList& arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString name = arguments[i];
        if (i == 0 || name.size() < 2 || name[0] != u'-') {
            kept << arguments[i];
            continue;
        }
        name.remove(0, name[1] == u'-' ? 2 : 1);
        const bool hasValue = name.contains(u'=');
        const std::string option = name.left(name.indexOf(u'=')).toStdString();
        if (listed(option, qtOptionsWithValue)) {
            i += hasValue ? 0 : 1;
        } else if (!listed(option, qtFlags)) {
            kept << arguments[i];
        }
    }
    return kept;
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

void setWindowIcon() {
    // Every size of the packaged icon, so task bars and window switchers need not scale.
    QIcon icon;
    for (QDirIterator it(QStringLiteral(":/icons")); it.hasNext();) {
        icon.addFile(it.next());
    }
    QApplication::setWindowIcon(icon);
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

// A window-less command runs on the offscreen platform unless another is asked for; false,
// with the message printed, where a window or a painting would need a display there is not.
// The probe of the display stays in `probe` until the application has its own connection.
bool platformReady(Command command, int argc, char* argv[], std::optional<DisplayProbe>& probe) {
    if (command != Command::window) {
        useParentConsole();
        if (!platformGiven(argc, argv)) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    if (command == Command::report || command == Command::optimise) {
        return true; // no platform at all
    }
    const std::string& message = probe.emplace(argc, argv).missingDisplayMessage();
    std::fputs(message.c_str(), stderr);
    return message.empty();
}

void nameApplication(Command command) {
    QCoreApplication::setApplicationVersion(QStringLiteral(MAVEK_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("MAVEK"));
    QCoreApplication::setApplicationName(QStringLiteral("mavek"));
    if (command != Command::report && command != Command::optimise) {
        QGuiApplication::setDesktopFileName(QStringLiteral(MAVEK_APP_ID));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // Before anything makes a descriptor that would take 0, 1 or 2 (Qt's event loop does).
    reopenClosedStandardStreams();
    // Qt writes its warnings to stderr; when that is a pipe nobody reads, the first one
    // would end the program. Windows has no such signal.
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const Command command = commandOf(argc, argv);
    std::optional<DisplayProbe> probe;
    if (!platformReady(command, argc, argv, probe)) {
        return 1;
    }
    const std::unique_ptr<QCoreApplication> application = applicationFor(command, argc, argv);
    if (probe) {
        probe->release();
    }
    nameApplication(command);

    // The language chosen on the command line, else in the menu, else the locale's.
    const QStringList arguments = command == Command::report || command == Command::optimise
                                      ? withoutQtOptions(QCoreApplication::arguments())
                                      : QCoreApplication::arguments();
    const QString languageGiven = languageArgument(arguments);
    UiTranslation translation;
    translation.install(
        uiLanguage::resolve(languageGiven.isEmpty() ? uiLanguage::remembered() : languageGiven));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandLine::tr("Návrh malého jednofázového sieťového transformátora."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const OwnOptions own = addOwnOptions(parser);
    if (!parser.parse(arguments)) {
        printError(parser.errorText());
        std::fputs(parser.helpText().toLocal8Bit().constData(), stderr);
        return exitBadInput;
    }
    const bool printsText =
        parser.isSet(help) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(version);
    if (printsText && standardOutputWasClosed()) {
        printError(CommandLine::tr("Štandardný výstup bol pri spustení programu zatvorený."));
        return 1;
    }
    if (parser.isSet(help)) {
        parser.showHelp(0);
    }
    // Only process() prints the help with Qt's own options, and exits.
    if (parser.isSet(QStringLiteral("help-all"))) {
        parser.process(arguments);
    }
    if (parser.isSet(version)) {
        parser.showVersion();
    }
    if (!ownOptionsValid(parser, own)) {
        return exitBadInput;
    }
    if (command == Command::report || command == Command::optimise || command == Command::pdf) {
        return runCommand(parser, own, argc, argv);
    }
    if (parser.positionalArguments().size() > 1) {
        printError(CommandLine::tr("Otvoriť sa dá jeden návrh naraz."));
        std::fputs(parser.helpText().toLocal8Bit().constData(), stderr);
        return exitBadInput;
    }

    installFormAccessible();
    MainWindow window(QLocale::system().decimalPoint().toStdString(), &translation);
    window.form().FormCreate();
    window.show();
    // Qt decodes every size of the icon when it is given one; given once the window is on
    // the screen, the icon follows it at the first pass of the event loop.
    QTimer::singleShot(0, &window, setWindowIcon);
    if (!parser.positionalArguments().isEmpty()) {
        // After the first refresh, which puts the sliders at the default design.
        window.form().Timer1Timer();
        window.openDesign(argumentPath(parser.positionalArguments().constFirst(), argc, argv));
    }
    return QApplication::exec();
}
