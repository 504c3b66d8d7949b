// SPDX-License-Identifier: MIT

#pragma once

#include "document/native_path.hpp"

#include <QByteArray>
#include <QString>
#include <type_traits>
#include <utility>

// What OutputFile asks of the system, one function a step, each false with the system's
// reason in `error`. POSIX and Windows each implement it in a file of their own.
namespace outputSystem {

using Name = std::remove_cvref_t<decltype(std::declval<NativePath>().native())>;

enum class Kind {
    missing,   // nothing there yet (a dangling link's target among them)
    regular,   // a file that is replaced or written in place
    directory, // never written
    stream,    // a device, a pipe, a socket or a descriptor: written to as it is
};

struct Target {
    Kind kind = Kind::missing;
    Name name;   // where the bytes go: links followed, except for a stream, named as given
    Name folder; // the folder of `name`
    bool readOnly = false;
    // Replacing would lose a hard link, or the folder may not be written.
    bool inPlace = false;
};

bool locate(const Name& given, Target& target, QString& error);
bool sameFile(const Name& first, const Name& second);

// An open file, closed when it goes.
class File {
public:
    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    bool isOpen() const;
#ifdef Q_OS_WIN
    void* handle = nullptr;
#else
    int descriptor = -1;
#endif
};

// A new file of a short name (a fixed prefix and a random part) in `folder`, which fits any
// folder that holds a name. A private one is the user's alone (a copy of old content, or a
// file that takes the old one's mode later); else it is made as any new file is.
bool createTemporary(const Name& folder, bool privateMode, File& file, Name& name, QString& error);
// An existing file for writing, not truncated; a FIFO without blocking for a reader.
bool openExisting(const Name& path, File& file, QString& error);
bool readWhole(const Name& path, QByteArray& bytes, QString& error);
bool writeAt(File& file, qint64 offset, const QByteArray& bytes, QString& error);
// Writes at the file's own position, as a pipe or a terminal takes bytes.
bool writeStream(File& file, const QByteArray& bytes, QString& error);
bool truncateTo(File& file, qint64 size, QString& error);
bool sync(File& file, QString& error);
bool close(File& file, QString& error);
bool remove(const Name& path, QString& error);

enum class Kept { all, notAll, failed };
// The old file's owner, group, mode and extended attributes (ACLs among them) on the
// temporary file; `notAll` where this user may not set them.
Kept keepOwnership(File& temporary, const Name& old, QString& error);
// The temporary file takes the target's name; `existed` when it replaces a file.
bool replace(const Name& temporary, const Name& target, bool existed, QString& error);

// The standard output, written as a stream, and whether it is the file `path`.
bool sameStandardOutput(const Name& path);
bool writeStandardOutput(const QByteArray& bytes, QString& error);
Name temporaryFolder();

} // namespace outputSystem
