// SPDX-License-Identifier: MIT

#include "document/native_path.hpp"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN

NativePath::NativePath(const QString& text) : text_(text) {}

NativePath NativePath::fromArgument(const char* argument) {
    return NativePath(QString::fromLocal8Bit(argument));
}

bool NativePath::isEmpty() const {
    return text_.isEmpty();
}

QString NativePath::text() const {
    return text_;
}

QString NativePath::fileName() const {
    return QFileInfo(text_).fileName();
}

NativePath NativePath::absolute() const {
    return text_.isEmpty() ? NativePath() : NativePath(QFileInfo(text_).absoluteFilePath());
}

#else

NativePath::NativePath(const QString& text) : bytes_(QFile::encodeName(text)) {}

NativePath NativePath::fromArgument(const char* argument) {
    NativePath path;
    path.bytes_ = QByteArray(argument);
    return path;
}

bool NativePath::isEmpty() const {
    return bytes_.isEmpty();
}

QString NativePath::text() const {
    return QFile::decodeName(bytes_);
}

bool NativePath::isText() const {
    return bytes_.isValidUtf8();
}

QString NativePath::fileName() const {
    const qsizetype slash = bytes_.lastIndexOf('/');
    return QFile::decodeName(slash < 0 ? bytes_ : bytes_.mid(slash + 1));
}

// By bytes, as QDir::cleanPath does by characters: a name that is not UTF-8 survives.
NativePath NativePath::absolute() const {
    if (bytes_.isEmpty()) {
        return {};
    }
    const QByteArray whole =
        bytes_.startsWith('/') ? bytes_ : QFile::encodeName(QDir::currentPath()) + '/' + bytes_;
    QList<QByteArray> parts;
    for (const QByteArray& part : whole.split('/')) {
        if (part.isEmpty() || part == ".") {
            continue;
        }
        if (part == "..") {
            if (!parts.isEmpty()) {
                parts.removeLast();
            }
            continue;
        }
        parts.append(part);
    }
    NativePath path;
    path.bytes_ = '/' + parts.join('/');
    return path;
}

#endif
