// SPDX-License-Identifier: MIT

#include "document/output_file.hpp"
#include "document/output_file_system.hpp"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>
#include <io.h>
#include <windows.h>

namespace outputSystem {

namespace {

const wchar_t* wide(const QString& text) {
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

bool systemFailure(QString& error, DWORD code = GetLastError()) {
    wchar_t* text = nullptr;
    const DWORD size = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    error = size == 0 ? QStringLiteral("error %1").arg(code)
                      : QString::fromWCharArray(text, static_cast<qsizetype>(size)).trimmed();
    if (error.endsWith(u'.')) {
        error.chop(1);
    }
    LocalFree(text);
    return false;
}

// Past MAX_PATH a name needs the \\?\ form, which takes it as it stands: whole and absolute.
QString extended(const QString& absolute) {
    if (absolute.size() < MAX_PATH - 12 || absolute.startsWith(QLatin1String("\\\\?\\")) ||
        absolute.startsWith(QLatin1String("\\\\.\\"))) {
        return absolute;
    }
    if (absolute.startsWith(QLatin1String("\\\\"))) {
        return QStringLiteral("\\\\?\\UNC\\") + absolute.mid(2);
    }
    return QStringLiteral("\\\\?\\") + absolute;
}

QString absoluteName(const QString& given) {
    return extended(QDir::toNativeSeparators(QFileInfo(given).absoluteFilePath()));
}

QString folderOf(const QString& name) {
    return name.left(name.lastIndexOf(u'\\'));
}

HANDLE openAttributes(const QString& name) {
    // Backup semantics: a folder opens too, to be told from a file.
    return CreateFileW(wide(name), FILE_READ_ATTRIBUTES,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

struct Identity {
    bool known = false;
    BY_HANDLE_FILE_INFORMATION information{};
};

Identity identityOf(HANDLE handle) {
    Identity identity;
    identity.known = handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_DISK &&
                     GetFileInformationByHandle(handle, &identity.information) != 0;
    return identity;
}

bool sameIdentity(const Identity& first, const Identity& second) {
    return first.known && second.known &&
           first.information.dwVolumeSerialNumber == second.information.dwVolumeSerialNumber &&
           first.information.nFileIndexHigh == second.information.nFileIndexHigh &&
           first.information.nFileIndexLow == second.information.nFileIndexLow;
}

Identity identityOf(const QString& name) {
    const HANDLE handle = openAttributes(extended(name));
    Identity identity = identityOf(handle);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
    }
    return identity;
}

// The name a handle's file has, links followed, in the \\?\ form.
QString finalName(HANDLE handle, const QString& fallback) {
    std::wstring name(32768, L'\0');
    const DWORD size =
        GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()), 0);
    return size == 0 || size >= name.size()
               ? fallback
               : QString::fromWCharArray(name.data(), static_cast<qsizetype>(size));
}

bool writeAll(HANDLE handle, const QByteArray& bytes, qint64 offset, QString& error) {
    qint64 done = 0;
    while (done < bytes.size()) {
        OVERLAPPED at{};
        if (offset >= 0) {
            const auto position = static_cast<quint64>(offset + done);
            at.Offset = static_cast<DWORD>(position & 0xffffffffU);
            at.OffsetHigh = static_cast<DWORD>(position >> 32);
        }
        DWORD written = 0;
        const auto size = static_cast<DWORD>(std::min<qint64>(bytes.size() - done, 1 << 20));
        if (WriteFile(handle, bytes.constData() + done, size, &written,
                      offset >= 0 ? &at : nullptr) == 0) {
            return systemFailure(error);
        }
        if (written == 0) {
            return systemFailure(error, ERROR_WRITE_FAULT);
        }
        done += written;
    }
    return true;
}

} // namespace

File::~File() {
    if (isOpen()) {
        CloseHandle(handle);
    }
}

bool File::isOpen() const {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

bool locate(const Name& given, Target& target, QString& error) {
    const QString absolute = absoluteName(given);
    // A device (NUL, CON, COM1) is a device by its own name, wherever the program stands.
    const QString asGiven =
        given.size() < MAX_PATH - 12 ? QDir::toNativeSeparators(given) : absolute;
    HANDLE handle = openAttributes(asGiven);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code != ERROR_FILE_NOT_FOUND) {
            return systemFailure(error, code);
        }
        target.kind = Kind::missing;
        target.name = absolute;
        target.folder = folderOf(absolute);
        return true;
    }
    const DWORD type = GetFileType(handle);
    if (type != FILE_TYPE_DISK) {
        CloseHandle(handle);
        target.kind = Kind::stream;
        target.name = asGiven;
        return true;
    }
    const Identity identity = identityOf(handle);
    target.name = finalName(handle, absolute);
    target.folder = folderOf(target.name);
    CloseHandle(handle);
    if (!identity.known) {
        return systemFailure(error);
    }
    const DWORD attributes = identity.information.dwFileAttributes;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        target.kind = Kind::directory;
        return true;
    }
    target.kind = Kind::regular;
    target.readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    target.inPlace = identity.information.nNumberOfLinks > 1;
    return true;
}

bool sameFile(const Name& first, const Name& second) {
    const Identity one = identityOf(absoluteName(first));
    const Identity other = identityOf(absoluteName(second));
    if (one.known && other.known) {
        return sameIdentity(one, other);
    }
    return absoluteName(first).compare(absoluteName(second), Qt::CaseInsensitive) == 0;
}

bool createTemporary(const Name& folder, bool /*privateMode*/, File& file, Name& name,
                     QString& error) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + QStringLiteral("\\.mavek-") +
               QString::number(QRandomGenerator::global()->generate(), 36);
        file.handle = CreateFileW(wide(extended(name)), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file.isOpen()) {
            name = extended(name);
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) {
            break;
        }
    }
    file.handle = nullptr;
    name.clear();
    return systemFailure(error);
}

bool openExisting(const Name& path, File& file, QString& error) {
    file.handle = CreateFileW(wide(path), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (!file.isOpen()) {
        file.handle = nullptr;
        return systemFailure(error);
    }
    return true;
}

bool readWhole(const Name& path, QByteArray& bytes, QString& error) {
    File file;
    file.handle = CreateFileW(wide(path), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (!file.isOpen()) {
        file.handle = nullptr;
        return systemFailure(error);
    }
    bytes.clear();
    QByteArray block(65536, '\0');
    for (;;) {
        DWORD got = 0;
        if (ReadFile(file.handle, block.data(), static_cast<DWORD>(block.size()), &got, nullptr) ==
            0) {
            return systemFailure(error);
        }
        if (got == 0) {
            return true;
        }
        bytes.append(block.constData(), got);
    }
}

bool writeAt(File& file, qint64 offset, const QByteArray& bytes, QString& error) {
    return writeAll(file.handle, bytes, offset, error);
}

bool writeStream(File& file, const QByteArray& bytes, QString& error) {
    return writeAll(file.handle, bytes, -1, error);
}

bool truncateTo(File& file, qint64 size, QString& error) {
    LARGE_INTEGER end{};
    end.QuadPart = size;
    return (SetFilePointerEx(file.handle, end, nullptr, FILE_BEGIN) != 0 &&
            SetEndOfFile(file.handle) != 0) ||
           systemFailure(error);
}

bool sync(File& file, QString& error) {
    return FlushFileBuffers(file.handle) != 0 || systemFailure(error);
}

bool close(File& file, QString& error) {
    const HANDLE handle = std::exchange(file.handle, nullptr);
    return CloseHandle(handle) != 0 || systemFailure(error);
}

bool remove(const Name& path, QString& error) {
    return DeleteFileW(wide(path)) != 0 || systemFailure(error);
}

// ReplaceFileW keeps the old file's attributes, ACL and alternate streams itself.
Kept keepOwnership(File& /*temporary*/, const Name& /*old*/, QString& /*error*/) {
    return Kept::all;
}

bool replace(const Name& temporary, const Name& target, bool existed, QString& error) {
    if (existed) {
        return ReplaceFileW(wide(target), wide(temporary), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                            nullptr, nullptr) != 0 ||
               systemFailure(error);
    }
    return MoveFileExW(wide(temporary), wide(target),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0 ||
           systemFailure(error);
}

// The C runtime's standard output, which a console attached at start may have replaced.
HANDLE standardOutputHandle() {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stdout)));
}

bool sameStandardOutput(const Name& path) {
    return sameIdentity(identityOf(standardOutputHandle()), identityOf(absoluteName(path)));
}

bool writeStandardOutput(const QByteArray& bytes, QString& error) {
    std::fflush(stdout);
    const HANDLE handle = standardOutputHandle();
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr) {
        return systemFailure(error, ERROR_INVALID_HANDLE);
    }
    return writeAll(handle, bytes, -1, error);
}

Name temporaryFolder() {
    return QDir::toNativeSeparators(QDir::tempPath());
}

} // namespace outputSystem

// Windows gives a program without standard handles none, rather than numbers another file
// could take.
void reopenClosedStandardStreams() {}

bool standardOutputWasClosed() {
    return false;
}
