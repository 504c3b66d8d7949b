// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// "group/key" → value of INI text: [group] lines, key = value lines, ; and # comments, blank
// lines; keys and values trimmed, a value in double quotes taken without them, the last of a
// repeated key kept. Keys are case-sensitive, as H and h must be: QSettings folds the case of
// INI keys on Windows. Empty when a group's bracket is not closed.
std::optional<QHash<QString, QString>> iniEntries(const QByteArray& text);

// What the entries alone do not tell: every group's header in the order met (a group opened
// twice is there twice), and each "group/key" met more than once in the text.
struct IniLayout {
    QStringList groups;
    QStringList repeatedKeys;
};

std::optional<QHash<QString, QString>> iniEntries(const QByteArray& text, IniLayout& layout);
