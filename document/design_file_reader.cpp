// SPDX-License-Identifier: MIT

#include "buildsheet/laminations.hpp"
#include "calc/load_calc.hpp"
#include "document/design_file.hpp"
#include "document/design_file_keys.hpp"
#include "document/design_text.hpp"
#include "document/ini_entries.hpp"
#include "document/pk_bound.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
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

using namespace designFileKeys;

// Values in messages are cut to this many characters: a message is a line, not a dump.
constexpr qsizetype shownValueLength = 40;
// Parsed numbers saturate here, far beyond every range and far below overflow.
constexpr std::int64_t numberCap = 1'000'000'000'000'000;

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A number of one of the file's keys: its range and step in the window's integer units.
struct NumberRule {
    std::string_view key;
    int decimals; // the step is 10^-decimals
    int minimum;  // scaled
    int maximum;  // scaled
    std::string_view unit;
};

NumberRule ruleOf(const InputField& field) {
    return {field.key, field.decimals, field.minimum, field.maximum, field.unit};
}

NumberRule ruleOf(const SheetNumber& number) {
    return {number.key, number.decimals, number.minimum, number.maximum, number.unit};
}

NumberRule ruleOf(const OptimiserField& field) {
    return {field.key, field.decimals, field.minimum, field.maximum, field.unit};
}

constexpr NumberRule ruleLamination{laminationKey, 0, laminationMinimum, laminationMaximum, ""};

QString withUnit(const QString& number, std::string_view unit) {
    return unit.empty() ? number
                        : number + u' ' +
                              QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size()));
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

QString allowedWords(std::span<const std::string_view> words) {
    std::vector<QString> texts;
    for (const std::string_view word : words) {
        texts.push_back(latin1(word));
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
             QString::fromLatin1(buildsheet::laminationKind(construction)),
             laminationNames(laminations));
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

QString shownValue(const QString& value) {
    if (value.size() <= shownValueLength) {
        return visibleText(value);
    }
    // Not between the halves of a surrogate pair.
    const qsizetype cut =
        value[shownValueLength].isLowSurrogate() ? shownValueLength - 1 : shownValueLength;
    return visibleText(QStringView(value).first(cut)) + QStringLiteral("…");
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
    if (text.contains('\0') || !text.isValidUtf8()) {
        return QCoreApplication::translate("DesignFile",
                                           "Súbor „%1“ nie je návrh: nie je to text v UTF-8.")
            .arg(name);
    }
    return {};
}

// The checks of one file's keys; the first fault found is the message.
class Reader {
public:
    Reader(const QHash<QString, QString>& entries, const IniLayout& layout, const QString& name)
        : entries_(entries), layout_(layout), name_(name) {}

    DesignFileResult read() {
        DesignInputs inputs;
        if (format() && design(inputs) && sheet(inputs.sheet, inputs.shell) &&
            optimiser(inputs.optimiser) && windings(inputs.sheet)) {
            return {inputs, {}};
        }
        return {std::nullopt, error_};
    }

private:
    bool fail(const QString& message) {
        error_ = message;
        return false;
    }

    std::optional<QString> text(std::string_view group, std::string_view key) const {
        const auto found = entries_.constFind(latin1(group) + u'/' + latin1(key));
        if (found == entries_.cend()) {
            return std::nullopt;
        }
        return *found;
    }

    bool format() {
        const std::optional<QString> value = text(programGroup, formatKey);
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
                                  "%2); tento program číta formáty 1 až %3.")
                    .arg(name_, shownValue(value->trimmed()), integerText(designFileFormat)));
        }
        return true;
    }

    bool missing(std::string_view key) {
        if (!windingGroup_.isEmpty()) {
            return fail(QCoreApplication::translate("DesignFile",
                                                    "Súbor „%1“: chýba kľúč %2 v skupine [%3].")
                            .arg(name_, latin1(key), visibleText(windingGroup_)));
        }
        return fail(QCoreApplication::translate("DesignFile",
                                                "Súbor „%1“: chýba kľúč %2 v skupine [design].")
                        .arg(name_, latin1(key)));
    }

    // A key as messages name it: a winding's with its group, as every winding has the same.
    QString shownKey(std::string_view key) const {
        if (windingGroup_.isEmpty()) {
            return latin1(key);
        }
        return u'[' + visibleText(windingGroup_) + QStringLiteral("] ") + latin1(key);
    }

    // One of the messages about a value, all with the same four places.
    bool refuse(const char* message, std::string_view key, const QString& value,
                const QString& allowed) {
        return fail(QCoreApplication::translate("DesignFile", message)
                        .arg(name_, shownKey(key), shownValue(value), allowed));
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
                        .arg(name_, shownKey(rule.key), shownValue(value),
                             decimalText(1, rule.decimals), allowed));
    }

    bool notAllowed(std::string_view key, const QString& value, const QString& allowed) {
        return refuse(
            QT_TRANSLATE_NOOP("DesignFile",
                              "Súbor „%1“: %2 = „%3“ nie je povolená hodnota; povolené je %4."),
            key, value, allowed);
    }

    bool outOfRange(std::string_view key, const QString& value, const QString& allowed) {
        return refuse(QT_TRANSLATE_NOOP("DesignFile",
                                        "Súbor „%1“: %2 = „%3“ je mimo rozsahu; povolené je %4."),
                      key, value, allowed);
    }

    // A number on its step and within the rule's range; `allowed` describes it when the range
    // alone does not.
    bool number(std::string_view group, const NumberRule& rule, int& out, QString allowed = {}) {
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
            return outOfRange(rule.key, *value, allowed);
        }
        out = static_cast<int>(parsed.value);
        return true;
    }

    // A key of [build-sheet], whose keys may each be left out.
    bool sheetNumber(const NumberRule& rule, int& out, const QString& allowed = {}) {
        return !text(sheetGroup, rule.key) || number(sheetGroup, rule, out, allowed);
    }

    bool word(std::string_view group, std::string_view key, std::span<const std::string_view> words,
              std::size_t& out) {
        const std::optional<QString> value = text(group, key);
        if (!value) {
            return missing(key);
        }
        const QString trimmed = value->trimmed();
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (trimmed == latin1(words[i])) {
                out = i;
                return true;
            }
        }
        return notAllowed(key, *value, allowedWords(words));
    }

    // In the file's order, but Pk last: its bound comes from Sn and Uk.
    bool design(DesignInputs& in) {
        std::size_t construction = 0;
        std::size_t load = 0;
        for (const InputField& field : designFields) {
            const bool read = field.key == constructionKey
                                  ? word(designGroup, field.key, constructionWords, construction)
                              : field.key == loadKey ? word(designGroup, field.key, loadWords, load)
                              : field.key == "Pk"
                                  ? true
                                  : number(designGroup, ruleOf(field), in.*field.member);
            if (!read) {
                return false;
            }
        }
        if (!pk(in)) {
            return false;
        }
        in.shell = construction == 1;
        in.Cos100 = load == 1 ? -in.Cos100 : in.Cos100;
        return true;
    }

    // The bound the window puts on the Pk slider, as its handlers compute it. Where it is
    // below 1 W the window would set Sn to 300 VA, another design than the file's. Above
    // 32767 W the refresh leaves the slider's maximum as a larger rated power set it: the
    // window holds any Pk up to the bound of the largest Sn at this Uk.
    bool pk(DesignInputs& in) {
        const int bound = pkBound(in.Sn, in.Uk10);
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
        if (bound <= calc::pkLimitApplied) {
            const QString allowed =
                QCoreApplication::translate(
                    "DesignFile", "celé číslo od 1 do %1 W (hranica pre Sn = %2 VA a Uk = %3 %)")
                    .arg(integerText(bound), Sn, Uk);
            return number(designGroup, {"Pk", 0, 1, bound, "W"}, in.Pk, allowed);
        }
        const int largestSn = designField("Sn")->maximum;
        const int largest = heldPkMaximum(in.Sn, in.Uk10);
        const QString allowed =
            QCoreApplication::translate(
                "DesignFile", "celé číslo od 1 do %1 W (hranica pre Sn = %2 VA a Uk = %3 % je nad "
                              "%4 W a okno vtedy nechá hranicu väčšieho výkonu, najviac tú pre "
                              "Sn = %5 VA)")
                .arg(integerText(largest), Sn, Uk, integerText(calc::pkLimitApplied),
                     integerText(largestSn));
        return number(designGroup, {"Pk", 0, 1, largest, "W"}, in.Pk, allowed);
    }

    bool choice(std::string_view key, std::span<const std::string_view> words, std::size_t& out) {
        return !text(sheetGroup, key) || word(sheetGroup, key, words, out);
    }

    // A series core must be a lamination of the construction's series: the sheet would show
    // another. For the other cores the key is a placeholder, of either series in older files.
    bool lamination(std::size_t core, bool shell, int& out) {
        out = placeholderLamination;
        if (!sheetNumber(ruleLamination, out, allowedLaminations())) {
            return false;
        }
        const QString value =
            text(sheetGroup, laminationKey).value_or(integerText(placeholderLamination));
        if (core != static_cast<std::size_t>(buildsheet::CoreChoice::series)) {
            return isSeriesLamination(out) ||
                   notAllowed(laminationKey, value, allowedLaminations());
        }
        const auto construction =
            shell ? buildsheet::Construction::shell : buildsheet::Construction::core;
        const std::span<const int> widths = buildsheet::laminationWidths(construction);
        return (out % 3 == 0 && std::ranges::binary_search(widths, out / 3)) ||
               notAllowed(laminationKey, value, allowedLaminations(construction));
    }

    // A chosen stack, in whole mm within the range of the lamination the file names, or 0 for
    // the stack from Sfe. It is checked for every core but kept only for a series one, which
    // alone uses it, as the lamination is.
    bool stack(std::size_t core, int laminationNumber, int& out) {
        out = 0;
        const std::optional<QString> value = text(sheetGroup, stackKey);
        if (!value) {
            return true;
        }
        const buildsheet::StackRange range = buildsheet::stackRange(laminationNumber / 3);
        const QString allowed =
            QCoreApplication::translate(
                "DesignFile",
                "0 (zväzok zo Sfe) alebo celé číslo od %1 do %2 mm (⌈a/2⌉ až 2a lamely %3)")
                .arg(integerText(range.minimum), integerText(range.maximum),
                     integerText(laminationNumber));
        int chosen = 0;
        if (!number(sheetGroup, {stackKey, 0, 0, range.maximum, "mm"}, chosen, allowed)) {
            return false;
        }
        if (chosen != 0 && chosen < range.minimum) {
            return outOfRange(stackKey, *value, allowed);
        }
        out = core == static_cast<std::size_t>(buildsheet::CoreChoice::series) ? chosen : 0;
        return true;
    }

    // In the file's order: grade, core, lamination, stack, a, b, c, hw, steel, bobbin.
    bool sheet(buildsheet::SheetChoices& sheet, bool shell) {
        std::size_t core = 0;
        std::size_t steel = static_cast<std::size_t>(sheet.steel);
        std::size_t bobbin = static_cast<std::size_t>(sheet.bobbin);
        int laminationNumber = 0;
        for (const SheetNumber& number : sheetNumbers) {
            if (!sheetNumber(ruleOf(number), number.field(sheet))) {
                return false;
            }
            if (number.key == gradeKey &&
                !(choice(coreKey, coreWords, core) && lamination(core, shell, laminationNumber) &&
                  stack(core, laminationNumber, sheet.stack))) {
                return false;
            }
        }
        if (!choice(steelKey, steelWords, steel) || !choice(bobbinKey, bobbinWords, bobbin)) {
            return false;
        }
        sheet.core = static_cast<buildsheet::CoreChoice>(core);
        sheet.seriesWidth = sheet.core == buildsheet::CoreChoice::series ? laminationNumber / 3 : 0;
        sheet.steel = static_cast<buildsheet::Steel>(steel);
        sheet.bobbin = static_cast<buildsheet::Bobbin>(bobbin);
        return true;
    }

    // Each key may be left out (its default); max-mass may also be empty, for the default rule.
    bool optimiser(OptimiserLimits& limits) {
        for (const OptimiserField& field : optimiserFields) {
            const std::optional<QString> value = text(optimiserGroup, field.key);
            if (!value) {
                continue;
            }
            if (field.emptyAllowed && value->trimmed().isEmpty()) {
                limits.*field.member = 0;
                continue;
            }
            const QString allowed =
                field.emptyAllowed
                    ? QCoreApplication::translate("DesignFile", "%1 alebo prázdne (predvolené "
                                                                "pravidlo)")
                          .arg(allowedNumbers(ruleOf(field)))
                    : QString();
            if (!number(optimiserGroup, ruleOf(field), limits.*field.member, allowed)) {
                return false;
            }
        }
        return true;
    }

    // The winding of a group named winding-N, whatever N is; none for another group.
    static std::optional<std::int64_t> windingNumber(const QString& group) {
        const QString prefix = latin1(windingGroupPrefix);
        if (!group.startsWith(prefix)) {
            return std::nullopt;
        }
        const QStringView digits = QStringView(group).sliced(prefix.size());
        if (digits.isEmpty() || !allDigits(digits)) {
            return std::nullopt;
        }
        std::int64_t n = 0;
        for (const QChar digit : digits) {
            n = appendDigit(n, digit);
        }
        return n;
    }

    bool groupFault(const char* message, const QString& group) {
        return fail(
            QCoreApplication::translate("DesignFile", message).arg(name_, visibleText(group)));
    }

    // The groups of the windings: each once and each key once in it, 2 to 8, the further ones
    // from 3 without a gap. Returns the group of each winding, index 0 for winding 2.
    bool windingGroups(std::array<QString, lastWinding - 1>& groups) {
        for (const QString& group : layout_.groups) {
            const std::optional<std::int64_t> n = windingNumber(group);
            if (!n) {
                continue;
            }
            if (*n > lastWinding) {
                return groupFault(
                    QT_TRANSLATE_NOOP("DesignFile",
                                      "Súbor „%1“: [%2] je vinutie navyše; návrh má najviac 8 "
                                      "vinutí, ďalšie vinutia v skupinách [winding-3] až "
                                      "[winding-8]."),
                    group);
            }
            if (*n < 2) {
                return groupFault(
                    QT_TRANSLATE_NOOP("DesignFile",
                                      "Súbor „%1“: skupina [%2] nie je povolená; primár je v "
                                      "skupine [design], vinutia 2 až 8 v [winding-2] až "
                                      "[winding-8]."),
                    group);
            }
            QString& slot = groups.at(static_cast<std::size_t>(*n - 2));
            if (!slot.isEmpty()) {
                return groupFault(QT_TRANSLATE_NOOP("DesignFile",
                                                    "Súbor „%1“: skupina [%2] je v súbore "
                                                    "viackrát; každé vinutie má jednu skupinu."),
                                  group);
            }
            slot = group;
        }
        for (const QString& repeated : layout_.repeatedKeys) {
            const QString group = repeated.section(u'/', 0, 0);
            if (windingNumber(group)) {
                return fail(
                    QCoreApplication::translate("DesignFile",
                                                "Súbor „%1“: kľúč %2 je v skupine [%3] viackrát.")
                        .arg(name_, visibleText(repeated.section(u'/', 1)), visibleText(group)));
            }
        }
        for (std::size_t j = 2; j < groups.size(); ++j) {
            if (!groups.at(j).isEmpty() && groups.at(j - 1).isEmpty()) {
                return fail(QCoreApplication::translate(
                                "DesignFile", "Súbor „%1“: skupina [%2] bez skupiny "
                                              "[winding-%3]; ďalšie vinutia sú číslované od 3 "
                                              "bez medzery.")
                                .arg(name_, visibleText(groups.at(j)),
                                     integerText(static_cast<std::int64_t>(j) + 1)));
            }
        }
        return true;
    }

    bool tapAndName(const QString& group, bool& tap, std::string& name) {
        const std::string key = group.toStdString();
        std::size_t tapped = 0;
        if (text(key, "tap") && !word(key, "tap", tapWords, tapped)) {
            return false;
        }
        tap = tapped == 1;
        const std::optional<QString> value = text(key, "name");
        if (!value) {
            return true;
        }
        const QByteArray utf8 = value->toUtf8();
        if (!buildsheet::validWindingName(
                std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())))) {
            return refuse(
                QT_TRANSLATE_NOOP("DesignFile", "Súbor „%1“: %2 = „%3“ nie je povolený "
                                                "názov; povolené je %4."),
                "name", *value,
                QCoreApplication::translate("DesignFile", "1 až 24 znakov bez riadiacich znakov"));
        }
        name = utf8.toStdString();
        return true;
    }

    bool windings(buildsheet::SheetChoices& sheet) {
        std::array<QString, lastWinding - 1> groups;
        if (!windingGroups(groups)) {
            return false;
        }
        if (const QString& group = groups.front(); !group.isEmpty()) {
            windingGroup_ = group;
            const std::string key = group.toStdString();
            for (const std::string_view own : {std::string_view("U"), std::string_view("I")}) {
                if (text(key, own)) {
                    return fail(QCoreApplication::translate(
                                    "DesignFile", "Súbor „%1“: %2 nie je kľúč vinutia 2; jeho "
                                                  "napätie a výkon sú U2 a Sn v skupine [design].")
                                    .arg(name_, shownKey(own)));
                }
            }
            if (!tapAndName(group, sheet.secondaryTap, sheet.secondaryName)) {
                return false;
            }
        }
        sheet.further.clear();
        for (std::size_t j = 1; j < groups.size() && !groups.at(j).isEmpty(); ++j) {
            windingGroup_ = groups.at(j);
            const std::string key = windingGroup_.toStdString();
            buildsheet::FurtherWinding w;
            if (!number(key,
                        {"U", 1, buildsheet::furtherVoltageMinimum10,
                         buildsheet::furtherVoltageMaximum10, "V"},
                        w.U10) ||
                !number(key,
                        {"I", 2, buildsheet::furtherCurrentMinimum100,
                         buildsheet::furtherCurrentMaximum100, "A"},
                        w.I100) ||
                !tapAndName(windingGroup_, w.tap, w.name)) {
                return false;
            }
            sheet.further.push_back(std::move(w));
        }
        windingGroup_.clear();
        return true;
    }

    const QHash<QString, QString>& entries_;
    const IniLayout& layout_;
    const QString& name_;
    QString error_;
    QString windingGroup_; // the [winding-N] being read, for the messages' keys
};

} // namespace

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
    IniLayout layout;
    const std::optional<QHash<QString, QString>> entries = iniEntries(text, layout);
    if (!entries) {
        return {std::nullopt, QCoreApplication::translate(
                                  "DesignFile", "Súbor „%1“ nie je návrh: nie je to text INI.")
                                  .arg(name)};
    }
    return Reader(*entries, layout, name).read();
}
