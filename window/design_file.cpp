// SPDX-License-Identifier: MIT

#include "window/design_file.hpp"

#include "buildsheet/laminations.hpp"
#include "calc/load_calc.hpp"
#include "window/atomic_file.hpp"
#include "window/mavek.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>
#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The lamination written when no series core was chosen: UI 90, the default design's own.
constexpr int placeholderLamination = 90;
// Values in messages are cut to this many characters: a message is a line, not a dump.
constexpr qsizetype shownValueLength = 40;
// Parsed numbers saturate here, far beyond every range and far below overflow.
constexpr std::int64_t numberCap = 1'000'000'000'000'000;

constexpr std::array<const char*, 2> constructionWords{"core", "shell"};
constexpr std::array<const char*, 2> loadWords{"inductive", "capacitive"};
constexpr std::array<const char*, 3> coreWords{"automatic", "series", "custom"};
// In the order of buildsheet::Steel.
constexpr std::array<const char*, 3> steelWords{"M400-50A", "M530-50A", "M800-50A"};

QString integerText(std::int64_t value) {
    std::array<char, 24> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return ec == std::errc{} ? QString::fromLatin1(buf.data(), end - buf.data()) : QString();
}

// A scaled integer with `decimals` digits after the point, by digits alone.
QString decimalText(std::int64_t scaled, int decimals) {
    if (decimals == 0) {
        return integerText(scaled);
    }
    const QString sign = scaled < 0 ? QStringLiteral("-") : QString();
    const std::int64_t magnitude = std::abs(scaled);
    std::int64_t unit = 1;
    for (int i = 0; i < decimals; ++i) {
        unit *= 10;
    }
    const QString fraction = integerText(magnitude % unit).rightJustified(decimals, u'0');
    return sign + integerText(magnitude / unit) + u'.' + fraction;
}

// A number of one of the file's keys: its range and step in the window's integer units.
struct NumberRule {
    const char* key;
    int decimals; // the step is 10^-decimals
    int minimum;  // scaled
    int maximum;  // scaled
    const char* unit;
};

constexpr NumberRule ruleU1{"U1", 0, 1, 65000, "V"};
constexpr NumberRule ruleU2{"U2", 0, 1, 10000, "V"};
constexpr NumberRule ruleSn{"Sn", 0, 10, 65000, "VA"};
constexpr NumberRule ruleB{"B", 2, 1, 400, "T"};
constexpr NumberRule ruleH{"H", 0, 1, 1000, "A/m"};
constexpr NumberRule ruleF{"f", 0, 1, 400, "Hz"};
constexpr NumberRule ruleL{"L", 0, 1, 200, "cm"};
constexpr NumberRule ruleHd{"h", 1, 1, 100, "A/mm²"};
constexpr NumberRule rulePz{"Pz", 0, 0, 200, "%"};
constexpr NumberRule ruleCos{"cos", 2, 0, 100, ""};
constexpr NumberRule ruleUk{"Uk", 1, 10, 850, "%"};
constexpr NumberRule ruleGrade{"grade", 0, 1, 2, ""};
constexpr NumberRule ruleLamination{"lamination", 0, 30, 240, ""};
constexpr NumberRule ruleCustomA{"a", 1, buildsheet::customMinimum10, buildsheet::customMaximum10,
                                 "mm"};
constexpr NumberRule ruleCustomB{"b", 1, buildsheet::customMinimum10, buildsheet::customMaximum10,
                                 "mm"};
constexpr NumberRule ruleCustomC{"c", 1, buildsheet::customMinimum10, buildsheet::customMaximum10,
                                 "mm"};
constexpr NumberRule ruleCustomHw{"hw", 1, buildsheet::customMinimum10, buildsheet::customMaximum10,
                                  "mm"};

QString withUnit(const QString& number, const char* unit) {
    return *unit == '\0' ? number : number + u' ' + QString::fromUtf8(unit);
}

QString allowedNumbers(const NumberRule& rule) {
    const QString lo = decimalText(rule.minimum, rule.decimals);
    const QString hi = withUnit(decimalText(rule.maximum, rule.decimals), rule.unit);
    if (rule.decimals == 0) {
        return QCoreApplication::translate("DesignFile", "celé číslo od %1 do %2").arg(lo, hi);
    }
    return QCoreApplication::translate("DesignFile", "%1 až %2 v krokoch po %3")
        .arg(lo, hi, decimalText(1, rule.decimals));
}

QString quotedList(std::span<const QString> words) {
    QString list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            list += i + 1 == words.size() ? QCoreApplication::translate("DesignFile", " alebo ")
                                          : QStringLiteral(", ");
        }
        list += QCoreApplication::translate("DesignFile", "„%1“").arg(words[i]);
    }
    return list;
}

QString allowedWords(std::span<const char* const> words) {
    std::vector<QString> texts;
    for (const char* word : words) {
        texts.push_back(QString::fromLatin1(word));
    }
    return quotedList(texts);
}

// Every lamination of either series by its name number 3a, ascending.
std::vector<int> seriesLaminations() {
    std::vector<int> all;
    for (const auto construction :
         {buildsheet::Construction::core, buildsheet::Construction::shell}) {
        for (const int a : buildsheet::laminationWidths(construction)) {
            all.push_back(3 * a);
        }
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

bool isSeriesLamination(int lamination) {
    const std::vector<int> all = seriesLaminations();
    return std::binary_search(all.begin(), all.end(), lamination);
}

QString laminationNames(std::span<const int> laminations) {
    QStringList names;
    for (const int lamination : laminations) {
        names << integerText(lamination);
    }
    return names.join(QStringLiteral(", "));
}

QString allowedLaminations() {
    return QCoreApplication::translate("DesignFile", "číslo lamely série (3a): %1")
        .arg(laminationNames(seriesLaminations()));
}

// The laminations of one construction's series, for a series core.
QString allowedLaminations(buildsheet::Construction construction) {
    std::vector<int> laminations;
    for (const int a : buildsheet::laminationWidths(construction)) {
        laminations.push_back(3 * a);
    }
    const bool shell = construction == buildsheet::Construction::shell;
    return QCoreApplication::translate("DesignFile",
                                       "pri construction = %1 číslo lamely série %2 (3a): %3")
        .arg(QString::fromLatin1(constructionWords.at(shell ? 1U : 0U)),
             shell ? QStringLiteral("EI") : QStringLiteral("UI"), laminationNames(laminations));
}

enum class Parsed { number, notNumber, offStep };

struct Scaled {
    Parsed kind = Parsed::notNumber;
    std::int64_t value = 0;
};

bool allDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::int64_t appendDigit(std::int64_t value, QChar digit) {
    return std::min(value * 10 + (digit.unicode() - u'0'), numberCap);
}

// Digits with at most one point, scaled by 10^decimals without floating point; more
// fraction digits than `decimals` must be zeros.
Scaled parseScaled(QStringView text, int decimals) {
    text = text.trimmed();
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.left(point);
    const QStringView fraction = point < 0 ? QStringView() : text.mid(point + 1);
    if (whole.isEmpty() || (point >= 0 && fraction.isEmpty()) || !allDigits(whole) ||
        !allDigits(fraction)) {
        return {};
    }
    std::int64_t value = 0;
    for (const QChar digit : whole) {
        value = appendDigit(value, digit);
    }
    for (qsizetype i = 0; i < decimals; ++i) {
        value = appendDigit(value, i < fraction.size() ? fraction[i] : QChar(u'0'));
    }
    const QStringView rest = fraction.size() > decimals ? fraction.mid(decimals) : QStringView();
    const bool onStep = std::all_of(rest.begin(), rest.end(), [](QChar c) { return c == u'0'; });
    return {onStep ? Parsed::number : Parsed::offStep, value};
}

// Characters that would not show as themselves in a message, or would act on a terminal:
// controls (C0, DEL, C1), formats such as U+200B and U+FEFF, line and paragraph separators,
// spaces other than U+0020, unassigned and private code points, and the fillers and selectors
// that draw nothing though their category is a letter or a mark.
bool invisible(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        return c != U' ';
    default:
        break;
    }
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 || c == 0x2800 ||
           c == 0x3164 || c == 0xFFA0 || (c >= 0x180B && c <= 0x180F) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

// \x1b, \u200b, \U000e0100: as short as the code point allows.
QString escaped(char32_t c) {
    std::array<char, 8> digits{};
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), c, 16);
    const QString hex =
        ec == std::errc{} ? QString::fromLatin1(digits.data(), end - digits.data()) : QString();
    if (c < 0x100) {
        return QStringLiteral("\\x") + hex.rightJustified(2, u'0');
    }
    if (c < 0x10000) {
        return QStringLiteral("\\u") + hex.rightJustified(4, u'0');
    }
    return QStringLiteral("\\U") + hex.rightJustified(8, u'0');
}

// Text from a file or a file name as a message shows it: every invisible character written
// as its escape, so a message names it and a terminal never receives it raw. Escapes are
// printable ASCII, so escaping twice changes nothing.
QString visibleText(QStringView text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        qsizetype units = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        if (invisible(c)) {
            shown += escaped(c);
        } else {
            shown += text.sliced(i, units);
        }
        i += units - 1;
    }
    return shown;
}

QString shownValue(const QString& value) {
    if (value.size() <= shownValueLength) {
        return visibleText(value);
    }
    // Not between the halves of a surrogate pair.
    const qsizetype cut =
        value[shownValueLength].isLowSurrogate() ? shownValueLength - 1 : shownValueLength;
    return visibleText(QStringView(value).first(cut)) + QStringLiteral("…");
}

bool validUtf8(const QByteArray& text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder(text);
    return !decoder.hasError();
}

QString tooLarge(const QString& name, qint64 size) {
    return QCoreApplication::translate(
               "DesignFile", "Súbor „%1“ nie je návrh: má %2 bajtov, návrh má najviac %3 bajtov.")
        .arg(name, integerText(size), integerText(designFileMaximumBytes));
}

// What makes bytes no design at all, before any key is looked at.
QString contentError(const QByteArray& text, const QString& name) {
    if (text.size() > designFileMaximumBytes) {
        return tooLarge(name, text.size());
    }
    if (text.isEmpty()) {
        return QCoreApplication::translate("DesignFile", "Súbor „%1“ je prázdny.").arg(name);
    }
    if (text.contains('\0') || !validUtf8(text)) {
        return QCoreApplication::translate("DesignFile",
                                           "Súbor „%1“ nie je návrh: nie je to text v UTF-8.")
            .arg(name);
    }
    return {};
}

// "group/key" → value of INI text: [group] lines, key = value lines, ; and # comments, blank
// lines; keys and values trimmed, a value in double quotes taken without them, the last of a
// repeated key kept. Keys are case-sensitive, as H and h must be: QSettings folds the case of
// INI keys on Windows. Empty when a group's bracket is not closed.
std::optional<QHash<QString, QString>> iniEntries(const QByteArray& text) {
    QString decoded = QString::fromUtf8(text);
    if (decoded.startsWith(QChar(0xFEFF))) {
        decoded.remove(0, 1);
    }
    QHash<QString, QString> entries;
    QString group;
    for (QStringView line : QStringView(decoded).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) {
            continue;
        }
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']')) {
                return std::nullopt;
            }
            group = line.sliced(1, line.size() - 2).trimmed().toString();
            continue;
        }
        // As QSettings reads it, a line without "=" is a key without a value.
        const qsizetype equals = line.indexOf(u'=');
        QStringView value = equals < 0 ? QStringView() : line.sliced(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) {
            value = value.sliced(1, value.size() - 2);
        }
        entries.insert(group + u'/' +
                           line.first(equals < 0 ? line.size() : equals).trimmed().toString(),
                       value.toString());
    }
    return entries;
}

// The checks of one file's keys; the first fault found is the message.
class Reader {
public:
    Reader(const QHash<QString, QString>& entries, const QString& name)
        : entries_(entries), name_(name) {}

    DesignFileResult read() {
        DesignInputs inputs;
        if (format() && design(inputs) && sheet(inputs.sheet, inputs.shell)) {
            return {inputs, {}};
        }
        return {std::nullopt, error_};
    }

private:
    bool fail(const QString& message) {
        error_ = message;
        return false;
    }

    std::optional<QString> text(const char* group, const char* key) const {
        const auto found =
            entries_.constFind(QString::fromLatin1(group) + u'/' + QString::fromLatin1(key));
        if (found == entries_.cend()) {
            return std::nullopt;
        }
        return *found;
    }

    bool format() {
        const std::optional<QString> value = text("MAVEK", "format");
        if (!value) {
            return fail(QCoreApplication::translate(
                            "DesignFile",
                            "Súbor „%1“ nie je návrh MAVEK: chýba skupina [MAVEK] s kľúčom format.")
                            .arg(name_));
        }
        const Scaled format = value->contains(u'.') ? Scaled{} : parseScaled(*value, 0);
        if (format.kind != Parsed::number || format.value < 1) {
            return fail(QCoreApplication::translate("DesignFile",
                                                    "Súbor „%1“ nie je návrh MAVEK: format = "
                                                    "„%2“; povolené je celé číslo od 1.")
                            .arg(name_, shownValue(*value)));
        }
        if (format.value > designFileFormat) {
            return fail(
                QCoreApplication::translate(
                    "DesignFile", "Súbor „%1“ bol uložený novšou verziou programu (formát "
                                  "%2); tento program číta formát %3.")
                    .arg(name_, shownValue(value->trimmed()), integerText(designFileFormat)));
        }
        return true;
    }

    bool missing(const char* key) {
        return fail(QCoreApplication::translate("DesignFile",
                                                "Súbor „%1“: chýba kľúč %2 v skupine [design].")
                        .arg(name_, QString::fromLatin1(key)));
    }

    // One of the messages about a value, all with the same four places.
    bool refuse(const char* message, const char* key, const QString& value,
                const QString& allowed) {
        return fail(QCoreApplication::translate("DesignFile", message)
                        .arg(name_, QString::fromLatin1(key), shownValue(value), allowed));
    }

    bool offStep(const NumberRule& rule, const QString& value, const QString& allowed) {
        if (rule.decimals == 0) {
            return refuse(
                QT_TRANSLATE_NOOP("DesignFile",
                                  "Súbor „%1“: %2 = „%3“ nie je celé číslo; povolené je %4."),
                rule.key, value, allowed);
        }
        // With a point, as the file writes it, in every language.
        return fail(QCoreApplication::translate(
                        "DesignFile", "Súbor „%1“: %2 = „%3“ nie je násobok %4; povolené je %5.")
                        .arg(name_, QString::fromLatin1(rule.key), shownValue(value),
                             decimalText(1, rule.decimals), allowed));
    }

    bool notAllowed(const char* key, const QString& value, const QString& allowed) {
        return refuse(
            QT_TRANSLATE_NOOP("DesignFile",
                              "Súbor „%1“: %2 = „%3“ nie je povolená hodnota; povolené je %4."),
            key, value, allowed);
    }

    // A number on its step and within the rule's range; `allowed` describes it when the range
    // alone does not.
    bool number(const char* group, const NumberRule& rule, int& out, QString allowed = {}) {
        const std::optional<QString> value = text(group, rule.key);
        if (!value) {
            return missing(rule.key);
        }
        if (allowed.isEmpty()) {
            allowed = allowedNumbers(rule);
        }
        const Scaled parsed = parseScaled(*value, rule.decimals);
        if (parsed.kind == Parsed::notNumber) {
            return refuse(QT_TRANSLATE_NOOP("DesignFile",
                                            "Súbor „%1“: %2 = „%3“ nie je číslo; povolené je %4."),
                          rule.key, *value, allowed);
        }
        if (parsed.kind == Parsed::offStep) {
            return offStep(rule, *value, allowed);
        }
        if (parsed.value < rule.minimum || parsed.value > rule.maximum) {
            return refuse(
                QT_TRANSLATE_NOOP("DesignFile",
                                  "Súbor „%1“: %2 = „%3“ je mimo rozsahu; povolené je %4."),
                rule.key, *value, allowed);
        }
        out = static_cast<int>(parsed.value);
        return true;
    }

    // A key of [build-sheet], whose keys may each be left out.
    bool sheetNumber(const NumberRule& rule, int& out, const QString& allowed = {}) {
        return !text("build-sheet", rule.key) || number("build-sheet", rule, out, allowed);
    }

    bool word(const char* group, const char* key, std::span<const char* const> words,
              std::size_t& out) {
        const std::optional<QString> value = text(group, key);
        if (!value) {
            return missing(key);
        }
        const QString trimmed = value->trimmed();
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (trimmed == QLatin1String(words[i])) {
                out = i;
                return true;
            }
        }
        return notAllowed(key, *value, allowedWords(words));
    }

    // Pk is read last: its bound comes from Sn and Uk.
    bool design(DesignInputs& in) {
        std::size_t construction = 0;
        std::size_t load = 0;
        int cos = 0;
        const char* d = "design";
        if (!(number(d, ruleU1, in.U1) && number(d, ruleU2, in.U2) && number(d, ruleSn, in.Sn) &&
              number(d, ruleB, in.B100) && number(d, ruleH, in.H) && number(d, ruleF, in.f) &&
              number(d, ruleL, in.L) && number(d, ruleHd, in.h10) &&
              word(d, "construction", constructionWords, construction) &&
              number(d, rulePz, in.Pz) && number(d, ruleCos, cos) &&
              word(d, "load", loadWords, load) && number(d, ruleUk, in.Uk10) && pk(in))) {
            return false;
        }
        in.shell = construction == 1;
        in.Cos100 = load == 1 ? -cos : cos;
        return true;
    }

    // The bound the window puts on the Pk slider, as its handlers compute it. Where it is
    // below 1 W the window would set Sn to 300 VA, another design than the file's. Above
    // 32767 W the refresh leaves the slider's maximum as a larger rated power set it: the
    // window holds any Pk up to the bound of the largest Sn at this Uk.
    bool pk(DesignInputs& in) {
        const long double uk = in.Uk10 / 10.0L;
        const int bound = calc::PkBound(static_cast<std::uint16_t>(in.Sn), uk);
        const QString Sn = integerText(in.Sn);
        const QString Uk = decimalText(in.Uk10, 1);
        if (bound < 1) {
            return fail(QCoreApplication::translate(
                            "DesignFile",
                            "Súbor „%1“: Sn = %2 VA a Uk = %3 % dávajú hranicu Pk (Sn × Uk / 100) "
                            "pod 1 W, pri ktorej okno vráti výkon na 300 VA; povolené je Sn × Uk "
                            "/ 100 aspoň 1 W.")
                            .arg(name_, Sn, Uk));
        }
        if (bound <= TForm1::pkLimitApplied) {
            const QString allowed =
                QCoreApplication::translate(
                    "DesignFile", "celé číslo od 1 do %1 W (hranica pre Sn = %2 VA a Uk = %3 %)")
                    .arg(integerText(bound), Sn, Uk);
            return number("design", {"Pk", 0, 1, bound, "W"}, in.Pk, allowed);
        }
        const int largest = calc::PkBound(static_cast<std::uint16_t>(ruleSn.maximum), uk);
        const QString allowed =
            QCoreApplication::translate(
                "DesignFile", "celé číslo od 1 do %1 W (hranica pre Sn = %2 VA a Uk = %3 % je nad "
                              "%4 W a okno vtedy nechá hranicu väčšieho výkonu, najviac tú pre "
                              "Sn = %5 VA)")
                .arg(integerText(largest), Sn, Uk, integerText(TForm1::pkLimitApplied),
                     integerText(ruleSn.maximum));
        return number("design", {"Pk", 0, 1, largest, "W"}, in.Pk, allowed);
    }

    bool choice(const char* key, std::span<const char* const> words, std::size_t& out) {
        return !text("build-sheet", key) || word("build-sheet", key, words, out);
    }

    // A series core must be a lamination of the construction's series: the sheet would show
    // another. For the other cores the key is a placeholder, of either series in older files.
    bool lamination(std::size_t core, bool shell, int& out) {
        out = placeholderLamination;
        if (!sheetNumber(ruleLamination, out, allowedLaminations())) {
            return false;
        }
        const QString value =
            text("build-sheet", "lamination").value_or(integerText(placeholderLamination));
        if (core != static_cast<std::size_t>(buildsheet::CoreChoice::series)) {
            return isSeriesLamination(out) || notAllowed("lamination", value, allowedLaminations());
        }
        const auto construction =
            shell ? buildsheet::Construction::shell : buildsheet::Construction::core;
        const std::span<const int> widths = buildsheet::laminationWidths(construction);
        return (out % 3 == 0 && std::ranges::binary_search(widths, out / 3)) ||
               notAllowed("lamination", value, allowedLaminations(construction));
    }

    bool sheet(buildsheet::SheetChoices& sheet, bool shell) {
        std::size_t core = 0;
        std::size_t steel = static_cast<std::size_t>(sheet.steel);
        int laminationNumber = 0;
        buildsheet::CustomCore& custom = sheet.custom;
        if (!(sheetNumber(ruleGrade, sheet.grade) && choice("core", coreWords, core) &&
              lamination(core, shell, laminationNumber) && sheetNumber(ruleCustomA, custom.a10) &&
              sheetNumber(ruleCustomB, custom.b10) && sheetNumber(ruleCustomC, custom.c10) &&
              sheetNumber(ruleCustomHw, custom.hw10) && choice("steel", steelWords, steel))) {
            return false;
        }
        sheet.core = static_cast<buildsheet::CoreChoice>(core);
        sheet.seriesWidth = sheet.core == buildsheet::CoreChoice::series ? laminationNumber / 3 : 0;
        sheet.steel = static_cast<buildsheet::Steel>(steel);
        return true;
    }

    const QHash<QString, QString>& entries_;
    const QString& name_;
    QString error_;
};

void appendLine(QByteArray& text, const char* key, const QString& value) {
    text += key;
    text += '=';
    text += value.toUtf8();
    text += '\n';
}

// A series core is written as the lamination the sheet takes for the construction, whatever
// width was chosen for the other one.
void appendSheet(QByteArray& text, const buildsheet::SheetChoices& sheet,
                 buildsheet::Construction construction) {
    const bool series = sheet.core == buildsheet::CoreChoice::series;
    text += "[build-sheet]\n";
    appendLine(text, "grade", integerText(sheet.grade));
    appendLine(text, "core",
               QString::fromLatin1(coreWords.at(static_cast<std::size_t>(sheet.core))));
    appendLine(text, "lamination",
               integerText(series ? 3 * buildsheet::seriesWidthFor(construction, sheet.seriesWidth)
                                  : placeholderLamination));
    appendLine(text, "a", decimalText(sheet.custom.a10, 1));
    appendLine(text, "b", decimalText(sheet.custom.b10, 1));
    appendLine(text, "c", decimalText(sheet.custom.c10, 1));
    appendLine(text, "hw", decimalText(sheet.custom.hw10, 1));
    appendLine(text, "steel",
               QString::fromLatin1(steelWords.at(static_cast<std::size_t>(sheet.steel))));
}

} // namespace

QByteArray designFileText(const DesignInputs& in) {
    QByteArray text = "[MAVEK]\n";
    appendLine(text, "format", integerText(designFileFormat));
    text += "[design]\n";
    appendLine(text, "U1", integerText(in.U1));
    appendLine(text, "U2", integerText(in.U2));
    appendLine(text, "Sn", integerText(in.Sn));
    appendLine(text, "B", decimalText(in.B100, 2));
    appendLine(text, "H", integerText(in.H));
    appendLine(text, "f", integerText(in.f));
    appendLine(text, "L", integerText(in.L));
    appendLine(text, "h", decimalText(in.h10, 1));
    appendLine(text, "construction", QString::fromLatin1(constructionWords.at(in.shell ? 1U : 0U)));
    appendLine(text, "Pz", integerText(in.Pz));
    appendLine(text, "cos", decimalText(std::abs(in.Cos100), 2));
    appendLine(text, "load", QString::fromLatin1(loadWords.at(in.Cos100 < 0 ? 1U : 0U)));
    appendLine(text, "Pk", integerText(in.Pk));
    appendLine(text, "Uk", decimalText(in.Uk10, 1));
    appendSheet(text, in.sheet,
                in.shell ? buildsheet::Construction::shell : buildsheet::Construction::core);
    return text;
}

QString writeDesignFile(const NativePath& path, const DesignInputs& inputs) {
    AtomicFile file(path);
    const QByteArray text = designFileText(inputs);
    if (file.open() && file.device().write(text) == text.size() && file.commit()) {
        return {};
    }
    return QCoreApplication::translate("DesignFile", "Súbor „%1“ sa nepodarilo uložiť: %2.")
        .arg(visibleText(path.fileName()), file.errorString());
}

namespace {

QString notRegular(const QString& name) {
    return QCoreApplication::translate(
               "DesignFile",
               "Súbor „%1“ nie je návrh: nie je to obyčajný súbor (ale napríklad rúra alebo "
               "zariadenie).")
        .arg(name);
}

QString directory(const QString& name) {
    return QCoreApplication::translate("DesignFile", "Súbor „%1“ nie je návrh: je to priečinok.")
        .arg(name);
}

QString unreadable(const QString& name, const QString& why) {
    return QCoreApplication::translate("DesignFile", "Súbor „%1“ sa nedá čítať: %2.")
        .arg(name, why);
}

// The file opened for reading if it is a regular one; otherwise why not. A FIFO is opened
// without waiting for a writer, and then refused.
QString openRegular(const NativePath& path, QFile& file, qint64& size) {
    const QString name = visibleText(path.fileName());
#ifdef Q_OS_WIN
    const QFileInfo info(path.native());
    if (info.isDir()) {
        return directory(name);
    }
    if (info.exists() && !info.isFile()) {
        return notRegular(name);
    }
    file.setFileName(path.native());
    if (!file.open(QIODevice::ReadOnly)) {
        return unreadable(name, file.errorString());
    }
    size = file.size();
#else
    const int descriptor =
        ::open(path.native().constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return unreadable(name, qt_error_string(errno));
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool isDirectory = S_ISDIR(status.st_mode);
        ::close(descriptor);
        return isDirectory ? directory(name) : notRegular(name);
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return unreadable(name, file.errorString());
    }
    size = status.st_size;
#endif
    return {};
}

} // namespace

DesignFileResult readDesignFile(const NativePath& path) {
    const QString name = visibleText(path.fileName());
    QFile file;
    qint64 size = 0;
    if (const QString error = openRegular(path, file, size); !error.isEmpty()) {
        return {std::nullopt, error};
    }
    if (size > designFileMaximumBytes) {
        return {std::nullopt, tooLarge(name, size)};
    }
    // One byte past the limit is enough to know a file that grew since is too large.
    const QByteArray text = file.read(designFileMaximumBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return {std::nullopt, unreadable(name, file.errorString())};
    }
    return parseDesignFile(text, name);
}

DesignFileResult parseDesignFile(const QByteArray& text, const QString& fileName) {
    const QString name = visibleText(fileName);
    if (QString error = contentError(text, name); !error.isEmpty()) {
        return {std::nullopt, error};
    }
    const std::optional<QHash<QString, QString>> entries = iniEntries(text);
    if (!entries) {
        return {std::nullopt, QCoreApplication::translate(
                                  "DesignFile", "Súbor „%1“ nie je návrh: nie je to text INI.")
                                  .arg(name)};
    }
    return Reader(*entries, name).read();
}
