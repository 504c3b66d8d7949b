// SPDX-License-Identifier: MIT

#include "buildsheet/laminations.hpp"
#include "document/design_file.hpp"
#include "document/design_file_keys.hpp"
#include "document/design_text.hpp"
#include "document/output_file.hpp"

#include <QCoreApplication>
#include <cstdlib>

namespace {

using namespace designFileKeys;

void appendGroup(QByteArray& text, std::string_view group) {
    text += '[';
    text.append(group.data(), static_cast<qsizetype>(group.size()));
    text += "]\n";
}

void appendLine(QByteArray& text, std::string_view key, const QString& value) {
    text.append(key.data(), static_cast<qsizetype>(key.size()));
    text += '=';
    text += value.toUtf8();
    text += '\n';
}

QString word(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString designValue(const InputField& field, const DesignInputs& in) {
    if (field.key == constructionKey) {
        return word(constructionWords.at(in.shell ? 1U : 0U));
    }
    if (field.key == loadKey) {
        return word(loadWords.at(in.Cos100 < 0 ? 1U : 0U));
    }
    const int value = in.*field.member;
    // cos holds the magnitude; load, its sign.
    return decimalText(field.key == cosKey ? std::abs(value) : value, field.decimals);
}

// The stack the sheet uses: chosen only for a series core, brought into the range of the
// lamination it is written with; 0 for the stack from Sfe.
int chosenStack(const buildsheet::SheetChoices& sheet, buildsheet::Construction construction) {
    if (sheet.core != buildsheet::CoreChoice::series) {
        return 0;
    }
    return buildsheet::seriesStack(buildsheet::seriesWidthFor(construction, sheet.seriesWidth),
                                   sheet.stack);
}

// The oldest format that holds the design: an older MAVEK would read the newer keys' design
// as another one, and refuses a newer format instead.
int formatOf(const DesignInputs& in, buildsheet::Construction construction) {
    if (!in.sheet.further.empty() || in.sheet.secondaryTap || !in.sheet.secondaryName.empty()) {
        return windingsFormat;
    }
    const bool newerKeys = chosenStack(in.sheet, construction) > 0 ||
                           in.sheet.bobbin == buildsheet::Bobbin::split ||
                           in.optimiser != OptimiserLimits{};
    return newerKeys ? newerKeysFormat : firstFormat;
}

// A series core is written as the lamination the sheet takes for the construction, whatever
// width was chosen for the other one. The stack and the bobbin only when chosen, so that a
// file without them is a format-1 file.
void appendSheet(QByteArray& text, buildsheet::SheetChoices sheet,
                 buildsheet::Construction construction) {
    const bool series = sheet.core == buildsheet::CoreChoice::series;
    appendGroup(text, sheetGroup);
    for (const SheetNumber& number : sheetNumbers) {
        appendLine(text, number.key, decimalText(number.field(sheet), number.decimals));
        if (number.key == gradeKey) {
            appendLine(text, coreKey, word(coreWords.at(static_cast<std::size_t>(sheet.core))));
            appendLine(
                text, laminationKey,
                integerText(series ? 3 * buildsheet::seriesWidthFor(construction, sheet.seriesWidth)
                                   : placeholderLamination));
            if (const int stack = chosenStack(sheet, construction); stack > 0) {
                appendLine(text, stackKey, integerText(stack));
            }
        }
    }
    appendLine(text, steelKey, word(steelWords.at(static_cast<std::size_t>(sheet.steel))));
    if (sheet.bobbin != buildsheet::Bobbin::single) {
        appendLine(text, bobbinKey, word(bobbinWords.at(static_cast<std::size_t>(sheet.bobbin))));
    }
}

// Only when some limit or price differs from its default, so that a file without them is a
// format-1 file; every key then, the default mass rule as an empty value.
void appendOptimiser(QByteArray& text, const OptimiserLimits& limits) {
    if (limits == OptimiserLimits{}) {
        return;
    }
    appendGroup(text, optimiserGroup);
    for (const OptimiserField& field : optimiserFields) {
        const int value = limits.*field.member;
        appendLine(text, field.key,
                   field.emptyAllowed && value == 0 ? QString()
                                                    : decimalText(value, field.decimals));
    }
}

// Quoted when a reader would otherwise trim or unquote it.
QString nameValue(const std::string& name) {
    QString text = QString::fromStdString(name);
    const auto edge = [](QChar c) { return c.isSpace() || c == u'"'; };
    if (!text.isEmpty() && (edge(text.front()) || edge(text.back()))) {
        return u'"' + text + u'"';
    }
    return text;
}

void appendGroup(QByteArray& text, int number) {
    text += '[';
    text.append(windingGroupPrefix.data(), static_cast<qsizetype>(windingGroupPrefix.size()));
    text += integerText(number).toLatin1();
    text += "]\n";
}

void appendTapAndName(QByteArray& text, bool tap, const std::string& name) {
    appendLine(text, "tap", word(tapWords.at(tap ? 1U : 0U)));
    if (!name.empty()) {
        appendLine(text, "name", nameValue(name));
    }
}

// [winding-2] only for a tap or a name; each further winding in its group, from 3 on.
void appendWindings(QByteArray& text, const buildsheet::SheetChoices& sheet) {
    if (sheet.secondaryTap || !sheet.secondaryName.empty()) {
        appendGroup(text, 2);
        appendTapAndName(text, sheet.secondaryTap, sheet.secondaryName);
    }
    int number = firstFurtherWinding;
    for (const buildsheet::FurtherWinding& w : sheet.further) {
        appendGroup(text, number++);
        appendLine(text, "U", decimalText(w.U10, 1));
        appendLine(text, "I", decimalText(w.I100, 2));
        appendTapAndName(text, w.tap, w.name);
    }
}

} // namespace

QByteArray designFileText(const DesignInputs& in) {
    const auto construction =
        in.shell ? buildsheet::Construction::shell : buildsheet::Construction::core;
    QByteArray text;
    appendGroup(text, programGroup);
    appendLine(text, formatKey, integerText(formatOf(in, construction)));
    appendGroup(text, designGroup);
    for (const InputField& field : designFields) {
        appendLine(text, field.key, designValue(field, in));
    }
    appendSheet(text, in.sheet, construction);
    appendOptimiser(text, in.optimiser);
    appendWindings(text, in.sheet);
    return text;
}

QString writeDesignFile(const NativePath& path, const DesignInputs& inputs) {
    OutputFile file(path);
    file.device().write(designFileText(inputs));
    if (file.commit()) {
        return {};
    }
    return QCoreApplication::translate("DesignFile", "Súbor „%1“ sa nepodarilo uložiť: %2.")
        .arg(visibleText(path.fileName()), file.errorString());
}
