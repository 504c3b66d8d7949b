// SPDX-License-Identifier: MIT

#include "calc/characteristic.hpp"
#include "chart/chart_model.hpp"
#include "display_probe.hpp"
#include "document/design_evaluation.hpp"
#include "document/design_file.hpp"
#include "document/design_report.hpp"
#include "document/optimiser_inputs.hpp"
#include "document/output_file.hpp"
#include "optimiser/design_search.hpp"
#include "optimiser/front_csv.hpp"
#include "readouts/readout_texts.hpp"
#include "release_info.hpp"
#include "window/design_sheet_pdf.hpp"
#include "window/form_accessible.hpp"
#include "window/load_chart.hpp"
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
#include <algorithm>
#include <cerrno>
#include <cmath>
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

constexpr int exitBadInput = 2;        // a bad design file or option; 1 is a missing display
constexpr int exitNothingFeasible = 3; // --optimise found no point within the limits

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

// The exit status of a write that failed: 2 where it would have overwritten an input.
int failedWrite(const OutputFile& output) {
    return output.refusal() == OutputFile::Refusal::sameAsInput ? exitBadInput : 1;
}

// Every byte on standard output, never into the design read: a full disk or a reader that
// has gone is a failure, not an answer.
int printBytes(const QByteArray& bytes, const NativePath& input, const char* failure) {
    OutputFile output{OutputFile::StandardOutput{}};
    output.protect(input);
    output.device().write(bytes);
    if (!output.commit()) {
        printError(CommandLine::tr(failure).arg(output.errorString()));
        return failedWrite(output);
    }
    return 0;
}

int printReport(const QString& text, const NativePath& input) {
    QByteArray bytes = text.toUtf8();
#ifdef Q_OS_WIN
    // Windows's own line ends, as text on its standard output has always had.
    bytes.replace("\n", "\r\n");
#endif
    return printBytes(
        bytes, input,
        QT_TRANSLATE_NOOP("CommandLine", "Správu sa nepodarilo zapísať na štandardný výstup: %1."));
}

// The front and the picks as CSV on standard output; exit 3 with one line when no point meets
// the limits.
int printOptimised(const DesignInputs& inputs, const optimiser::Limits& limits,
                   const NativePath& input) {
    const optimiser::Result result = optimiser::search(requirementsOf(inputs), limits);
    if (!result.feasible()) {
        printError(CommandLine::tr("Žiadny návrh nespĺňa obmedzenia optimalizácie (indukcia, "
                                   "prúdová hustota, oteplenie, hmotnosť)."));
        return exitNothingFeasible;
    }
    const std::string csv = optimiser::frontCsv(result);
    return printBytes(QByteArray(csv.data(), static_cast<qsizetype>(csv.size())), input,
                      QT_TRANSLATE_NOOP("CommandLine", "Výsledok optimalizácie sa nepodarilo "
                                                       "zapísať na štandardný výstup: %1."));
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

// The design of a file named on the command line, or the message why not, on stderr.
std::optional<DesignInputs> designOf(const NativePath& path) {
    DesignFileResult file = readDesignFile(path);
    if (!file.inputs) {
        printError(file.error);
    }
    return file.inputs;
}

// The design sheet of a design, as "Export to PDF…" writes it from a window that has just
// opened the file: the chart in 3D and unzoomed, painted without any widget.
QString writePdf(OutputFile& out, const NativePath& source, const DesignInputs& inputs,
                 const std::string& separator) {
    const EvaluatedDesign design = evaluateDesign(inputs);
    const int points = static_cast<int>(std::nearbyint(designField("Pz")->maximum / 10.0));
    const auto characteristic = calc::characteristicPoints(
        design.state, points, [&](int i) { return readouts::chartPointLabel(i, separator); });
    const chart::ChartModel chart = loadChartModel(characteristic, points);
    const chart::RenderContext context;
    return writeDesignSheetPdf(
        out,
        designSheetPage(designReport(design, separator), source.fileName(),
                        sheetPlan(design.sheet, design.sheetChoices, separator)),
        {chart, context, QSize()});
}

struct OwnOptions {
    QCommandLineOption report;
    QCommandLineOption pdf;
    QCommandLineOption optimise;
    QCommandLineOption language;
};

int runOptimise(const QCommandLineParser& parser, const OwnOptions& own, int argc, char* argv[]) {
    if (parser.isSet(own.report) || parser.isSet(own.pdf)) {
        printError(CommandLine::tr("--optimise sa nedá použiť s --report ani s --pdf."));
        return exitBadInput;
    }
    if (!parser.positionalArguments().isEmpty()) {
        printError(CommandLine::tr("--optimise potrebuje jeden súbor s návrhom: mavek "
                                   "--optimise SÚBOR"));
        return exitBadInput;
    }
    const NativePath path = argumentPath(parser.value(own.optimise), argc, argv);
    const std::optional<DesignInputs> inputs = designOf(path);
    if (!inputs) {
        return exitBadInput;
    }
    return printOptimised(*inputs, limitsOf(inputs->optimiser), path);
}

int runCommand(const QCommandLineParser& parser, const OwnOptions& own, int argc, char* argv[]) {
    const QCommandLineOption& reportOption = own.report;
    const QCommandLineOption& pdfOption = own.pdf;
    if (parser.isSet(own.optimise)) {
        return runOptimise(parser, own, argc, argv);
    }
    if (parser.isSet(reportOption) && parser.isSet(pdfOption)) {
        printError(CommandLine::tr("--report a --pdf sa nedajú použiť naraz."));
        return exitBadInput;
    }
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    if (parser.isSet(reportOption)) {
        if (!parser.positionalArguments().isEmpty()) {
            printError(CommandLine::tr("--report potrebuje jeden súbor s návrhom: mavek "
                                       "--report SÚBOR"));
            return exitBadInput;
        }
        const NativePath path = argumentPath(parser.value(reportOption), argc, argv);
        const std::optional<DesignInputs> inputs = designOf(path);
        if (!inputs) {
            return exitBadInput;
        }
        return printReport(reportPlainText(designReport(evaluateDesign(*inputs), separator)), path);
    }
    if (parser.positionalArguments().size() != 1) {
        printError(CommandLine::tr(
            "--pdf potrebuje výstupný súbor a súbor s návrhom: mavek --pdf VÝSTUP SÚBOR"));
        return exitBadInput;
    }
    const NativePath source = argumentPath(parser.positionalArguments().constFirst(), argc, argv);
    const std::optional<DesignInputs> inputs = designOf(source);
    if (!inputs) {
        return exitBadInput;
    }
    // "-" is standard output, as for --report; a file of that name is "./-".
    const QString out = parser.value(pdfOption);
    OutputFile pdf = out == QLatin1String("-") ? OutputFile(OutputFile::StandardOutput{})
                                               : OutputFile(argumentPath(out, argc, argv));
    pdf.protect(source);
    if (const QString error = writePdf(pdf, source, *inputs, separator); !error.isEmpty()) {
        printError(error);
        return failedWrite(pdf);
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
            CommandLine::tr("Zapíše list návrhu zo SÚBORU ako PDF do VÝSTUPU bez okna; VÝSTUP "
                            "- je štandardný výstup, súbor s menom - je ./-."),
            CommandLine::tr("VÝSTUP")),
        QCommandLineOption(QStringLiteral("optimise"),
                           CommandLine::tr("Vyhľadá najlepšie návrhy pre zadanie v SÚBORE a vypíše "
                                           "ich ako CSV bez okna."),
                           CommandLine::tr("SÚBOR")),
        QCommandLineOption(
            QStringLiteral("language"),
            CommandLine::tr("Jazyk okna a textov: %1 (inak podľa voľby v menu a systému).")
                .arg(uiLanguage::available().join(QStringLiteral(", "))),
            CommandLine::tr("JAZYK"))};
    parser.addOption(own.report);
    parser.addOption(own.pdf);
    parser.addOption(own.optimise);
    parser.addOption(own.language);
    parser.addPositionalArgument(CommandLine::tr("súbor"),
                                 CommandLine::tr("Návrh, ktorý sa otvorí (.mavek)."),
                                 CommandLine::tr("[SÚBOR]"));
    return own;
}

// A window-less command runs on the offscreen platform unless another is asked for; false,
// with the message printed, where a window or a painting would need a display there is not.
bool platformReady(Command command, int argc, char* argv[]) {
    if (command != Command::window) {
        useParentConsole();
        if (!platformGiven(argc, argv)) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    if (command == Command::report || command == Command::optimise) {
        return true; // no platform at all
    }
    const std::string message = missingDisplayMessage(argc, argv);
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

// Each of our options once, and a language the program has; false with the message printed.
bool ownOptionsValid(const QCommandLineParser& parser, const OwnOptions& own) {
    for (const QCommandLineOption* option : {&own.report, &own.pdf, &own.optimise, &own.language}) {
        if (parser.values(*option).size() > 1) {
            printError(CommandLine::tr("Voľba --%1 je zadaná viac ako raz.")
                           .arg(option->names().constFirst()));
            return false;
        }
    }
    if (parser.isSet(own.language) &&
        !uiLanguage::available().contains(parser.value(own.language))) {
        printError(CommandLine::tr("Jazyk „%1“ program nepozná; pozná %2.")
                       .arg(parser.value(own.language),
                            uiLanguage::available().join(QStringLiteral(", "))));
        return false;
    }
    return true;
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
    if (!platformReady(command, argc, argv)) {
        return 1;
    }
    const std::unique_ptr<QCoreApplication> application = applicationFor(command, argc, argv);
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

    setWindowIcon();
    installFormAccessible();
    MainWindow window(QLocale::system().decimalPoint().toStdString(), &translation);
    window.form().FormCreate();
    window.show();
    if (!parser.positionalArguments().isEmpty()) {
        // After the first refresh, which puts the sliders at the default design.
        window.form().Timer1Timer();
        window.openDesign(argumentPath(parser.positionalArguments().constFirst(), argc, argv));
    }
    return QApplication::exec();
}
