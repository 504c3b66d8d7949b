// SPDX-License-Identifier: MIT

#include "design_file_commands.hpp"

#include "document/design_file.hpp"
#include "document/design_report.hpp"
#include "document/limit_words.hpp"
#include "document/optimiser_inputs.hpp"
#include "document/output_file.hpp"
#include "livedesign/evaluate_design.hpp"
#include "optimiser/core_front.hpp"
#include "optimiser/core_rating.hpp"
#include "optimiser/design_search.hpp"
#include "optimiser/front_csv.hpp"
#include "printout/design_file_pdf.hpp"
#include "window/ui_language.hpp"

#include <QCommandLineParser>
#include <QLocale>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

void printError(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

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

namespace {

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

// The optimiser's CSV on standard output, never into the design read.
int printOptimiserCsv(const std::string& csv, const NativePath& input) {
    return printBytes(QByteArray(csv.data(), static_cast<qsizetype>(csv.size())), input,
                      QT_TRANSLATE_NOOP("CommandLine", "Výsledok optimalizácie sa nepodarilo "
                                                       "zapísať na štandardný výstup: %1."));
}

// The front and the picks as CSV on standard output; exit 3 with one line when no point meets
// the limits. A kept primary keeps its core: the front is that core's, h alone at the B step of
// the measured turns per volt.
int printOptimised(const DesignInputs& inputs, const optimiser::Limits& limits,
                   const NativePath& input) {
    const optimiser::Requirements r = requirementsOf(evaluateDesign(inputs));
    const std::optional<optimiser::RatedCore> core =
        r.primary == buildsheet::Primary::kept ? ratedCoreOf(inputs) : std::nullopt;
    const optimiser::Result result =
        core ? optimiser::searchCore(r, limits, *core) : optimiser::search(r, limits);
    if (!result.feasible()) {
        printError(CommandLine::tr("Žiadny návrh nespĺňa obmedzenia optimalizácie (indukcia, "
                                   "prúdová hustota, oteplenie, hmotnosť)."));
        return exitNothingFeasible;
    }
    return printOptimiserCsv(optimiser::frontCsv(result), input);
}

// The largest power the design's core carries, as CSV on standard output; exit 2 for a core
// that follows Sn, 3 with one line naming the failing limit when no power is feasible.
int printRated(const DesignInputs& inputs, const NativePath& input) {
    const std::optional<optimiser::RatedCore> core = ratedCoreOf(inputs);
    if (!core) {
        printError(CommandLine::tr("--rate potrebuje jadro, ktoré nezávisí od Sn: plech radu s "
                                   "vlastnou výškou zväzku (core=series so stack) alebo vlastné "
                                   "jadro (core=custom)."));
        return exitBadInput;
    }
    const optimiser::PowerRange range = ratedPowersOf(inputs);
    const optimiser::Rating rating = optimiser::rate(requirementsOf(evaluateDesign(inputs)),
                                                     limitsOf(inputs.optimiser), *core, range);
    if (!rating.feasible()) {
        printError(CommandLine::tr("Toto jadro neunesie v rámci obmedzení optimalizácie žiadny "
                                   "výkon od %1 VA: zlyháva %2 (%3).")
                       .arg(range.smallest)
                       .arg(limitWords(rating.limit),
                            QString::fromLatin1(optimiser::limitName(rating.limit))));
        return exitNothingFeasible;
    }
    return printOptimiserCsv(optimiser::ratingCsv(rating), input);
}

// The design of a file named on the command line, or the message why not, on stderr.
std::optional<DesignInputs> designOf(const NativePath& path) {
    DesignFileResult file = readDesignFile(path);
    if (!file.inputs) {
        printError(file.error);
    }
    return file.inputs;
}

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

int runRate(const QCommandLineParser& parser, const OwnOptions& own, int argc, char* argv[]) {
    if (parser.isSet(own.report) || parser.isSet(own.pdf) || parser.isSet(own.optimise)) {
        printError(CommandLine::tr("--rate sa nedá použiť s --report, --pdf ani --optimise."));
        return exitBadInput;
    }
    if (!parser.positionalArguments().isEmpty()) {
        printError(CommandLine::tr("--rate potrebuje jeden súbor s návrhom: mavek --rate SÚBOR"));
        return exitBadInput;
    }
    const NativePath path = argumentPath(parser.value(own.rate), argc, argv);
    const std::optional<DesignInputs> inputs = designOf(path);
    if (!inputs) {
        return exitBadInput;
    }
    return printRated(*inputs, path);
}

} // namespace

int runCommand(const QCommandLineParser& parser, const OwnOptions& own, int argc, char* argv[]) {
    const QCommandLineOption& reportOption = own.report;
    const QCommandLineOption& pdfOption = own.pdf;
    if (parser.isSet(own.rate)) {
        return runRate(parser, own, argc, argv);
    }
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
    if (const QString error = writeDesignPdf(pdf, source, *inputs, separator); !error.isEmpty()) {
        printError(error);
        return failedWrite(pdf);
    }
    return 0;
}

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
        QCommandLineOption(QStringLiteral("rate"),
                           CommandLine::tr("Vypočíta najväčší výkon, ktorý unesie jadro návrhu v "
                                           "SÚBORE, a vypíše ho ako CSV bez okna."),
                           CommandLine::tr("SÚBOR")),
        QCommandLineOption(
            QStringLiteral("language"),
            CommandLine::tr("Jazyk okna a textov: %1 (inak podľa voľby v menu a systému).")
                .arg(uiLanguage::available().join(QStringLiteral(", "))),
            CommandLine::tr("JAZYK"))};
    parser.addOption(own.report);
    parser.addOption(own.pdf);
    parser.addOption(own.optimise);
    parser.addOption(own.rate);
    parser.addOption(own.language);
    parser.addPositionalArgument(CommandLine::tr("súbor"),
                                 CommandLine::tr("Návrh, ktorý sa otvorí (.mavek)."),
                                 CommandLine::tr("[SÚBOR]"));
    return own;
}

bool ownOptionsValid(const QCommandLineParser& parser, const OwnOptions& own) {
    for (const QCommandLineOption* option :
         {&own.report, &own.pdf, &own.optimise, &own.rate, &own.language}) {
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
