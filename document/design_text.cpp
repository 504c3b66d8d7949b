// SPDX-License-Identifier: MIT

#include "document/design_text.hpp"

#include <QChar>
#include <array>
#include <charconv>
#include <cstdlib>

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

namespace {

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

} // namespace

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
