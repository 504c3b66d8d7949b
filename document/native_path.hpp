// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

// A file's name as the system spells it. On POSIX systems a name is bytes and need not be
// UTF-8 (a desktop passes such names on as they are), so it is kept as bytes and only shown
// as text; on Windows a name is UTF-16 and QString holds it whole.
class NativePath {
public:
    NativePath() = default;
    // Names typed or chosen in a dialog are text. Implicit: every such name is a path.
    NativePath(const QString& text); // NOLINT(google-explicit-constructor)
    // The bytes of a command-line argument, as main() receives them.
    static NativePath fromArgument(const char* argument);

    bool isEmpty() const;
    // For titles, menus and messages; bytes that are not UTF-8 show as U+FFFD.
    QString text() const;
    QString fileName() const;
    // Relative names against the current directory, "." and ".." resolved.
    NativePath absolute() const;

#ifdef Q_OS_WIN
    const QString& native() const {
        return text_;
    }
#else
    const QByteArray& native() const {
        return bytes_;
    }
    // True when the name is UTF-8, so that text() spells it exactly.
    bool isText() const;
#endif

    friend bool operator==(const NativePath&, const NativePath&) = default;

private:
#ifdef Q_OS_WIN
    QString text_;
#else
    QByteArray bytes_;
#endif
};
