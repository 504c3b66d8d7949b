// SPDX-License-Identifier: MIT

#pragma once

#include "document/native_path.hpp"

#include <QFile>
#include <QString>
#include <memory>

class QSaveFile;

// A file replaced whole or not at all: written to a new file beside it, which takes the
// old one's name only when every byte is on disk. A full disk or any other write error
// leaves the old file as it was and reports itself. (Qt's QSaveFile alone commits a file
// whose last buffered write failed, and takes names only as text.)
class AtomicFile {
public:
    explicit AtomicFile(NativePath target);
    ~AtomicFile(); // drops the new file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool open();
    QIODevice& device();
    // Flushes, checks every write, syncs and renames. False with errorString() on failure.
    bool commit();
    QString errorString() const { return error_; }

private:
    bool fail(const QString& error);

    NativePath target_;
    QString error_;
#ifdef Q_OS_WIN
    std::unique_ptr<QSaveFile> file_;
#else
    void discard();
    QFile file_;
    QByteArray temporary_;
    int descriptor_ = -1;
#endif
};
