// SPDX-License-Identifier: MIT

#include "window/message_box_text.hpp"

#include <QFontMetrics>
#include <QRegularExpression>

QString messageBoxText(const QString& text, const QFontMetrics& metrics, int width) {
    static const QRegularExpression word(QStringLiteral("\\S+"));
    const QStringView whole(text);
    QString fitted;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        fitted += whole.mid(from, match.capturedStart() - from);
        const QString found = match.captured();
        fitted += metrics.horizontalAdvance(found) > width
                      ? metrics.elidedText(found, Qt::ElideMiddle, width)
                      : found;
        from = match.capturedEnd();
    }
    fitted += whole.mid(from);
    return fitted;
}
