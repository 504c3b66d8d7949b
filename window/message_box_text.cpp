// SPDX-License-Identifier: MIT

#include "window/message_box_text.hpp"

#include <QFontMetrics>
#include <QRegularExpression>

QString messageBoxText(const QString& text, const QFontMetrics& metrics, int width) {
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QString fitted;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        fitted += text.mid(from, match.capturedStart() - from);
        const QString found = match.captured();
        fitted += metrics.horizontalAdvance(found) > width
                      ? metrics.elidedText(found, Qt::ElideMiddle, width)
                      : found;
        from = match.capturedEnd();
    }
    return fitted + text.mid(from);
}
