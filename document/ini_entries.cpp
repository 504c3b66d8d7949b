// SPDX-License-Identifier: MIT

#include "document/ini_entries.hpp"

#include <QStringView>

std::optional<QHash<QString, QString>> iniEntries(const QByteArray& text) {
    IniLayout layout;
    return iniEntries(text, layout);
}

std::optional<QHash<QString, QString>> iniEntries(const QByteArray& text, IniLayout& layout) {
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
            layout.groups << group;
            continue;
        }
        // As QSettings reads it, a line without "=" is a key without a value.
        const qsizetype equals = line.indexOf(u'=');
        QStringView value = equals < 0 ? QStringView() : line.sliced(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) {
            value = value.sliced(1, value.size() - 2);
        }
        const QString key =
            group + u'/' + line.first(equals < 0 ? line.size() : equals).trimmed().toString();
        if (entries.contains(key)) {
            layout.repeatedKeys << key;
        }
        entries.insert(key, value.toString());
    }
    return entries;
}
