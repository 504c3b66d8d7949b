// SPDX-License-Identifier: MIT

#include "document/output_file.hpp"
#include "document/output_file_system.hpp"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace outputSystem {

namespace {

constexpr int linksFollowedAtMost = 40; // as the kernel's own limit

bool systemFailure(QString& error, int code = errno) {
    error = qt_error_string(code);
    return false;
}

bool sameInode(const struct stat& first, const struct stat& second) {
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

QByteArray realFolder(const QByteArray& folder) {
    std::array<char, PATH_MAX> resolved{};
    return ::realpath(folder.constData(), resolved.data()) == nullptr ? QByteArray()
                                                                      : QByteArray(resolved.data());
}

// /proc/<pid>/fd and /proc/<pid>/task/<tid>/fd, where /dev/stdout and /dev/fd/N lead: their
// entries are the process's descriptors, which must be written to, not replaced.
bool isDescriptorFolder(const QByteArray& folder) {
    return folder.startsWith("/proc/") && folder.endsWith("/fd");
}

QByteArray joined(const QByteArray& folder, const QByteArray& name) {
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

bool regularFileIsReadOnly(const QByteArray& path, const struct stat& status) {
    // Root may write any file, so only one without a single write bit counts as read-only.
    if (::geteuid() == 0 && (status.st_mode & 0222) == 0) {
        return true;
    }
    if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0) {
        return false;
    }
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

bool writeAll(int descriptor, const QByteArray& bytes, qint64 offset, QString& error) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const auto size = static_cast<std::size_t>(bytes.size() - done);
        const ssize_t written = offset < 0 ? ::write(descriptor, bytes.constData() + done, size)
                                           : ::pwrite(descriptor, bytes.constData() + done, size,
                                                      static_cast<off_t>(offset + done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return systemFailure(error, written == 0 ? EIO : errno);
        }
        done += written;
    }
    return true;
}

QList<QByteArray> attributeNames(const QByteArray& path, int descriptor, bool& listed) {
    std::vector<char> names;
    for (;;) {
        const ssize_t size = descriptor < 0 ? ::listxattr(path.constData(), nullptr, 0)
                                            : ::flistxattr(descriptor, nullptr, 0);
        if (size < 0) {
            listed = errno == ENOTSUP;
            return {};
        }
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = descriptor < 0
                                ? ::listxattr(path.constData(), names.data(), names.size())
                                : ::flistxattr(descriptor, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            break;
        }
        if (errno != ERANGE) {
            listed = false;
            return {};
        }
    }
    listed = true;
    QList<QByteArray> list =
        QByteArray(names.data(), static_cast<qsizetype>(names.size())).split('\0');
    list.removeAll(QByteArray());
    return list;
}

bool notPermitted(int code) {
    return code == EPERM || code == EACCES || code == ENOTSUP;
}

// Every extended attribute of the old file on the new one, and none the new one was given
// by its folder (a default ACL) that the old one lacked.
Kept keepAttributes(int descriptor, const QByteArray& old, QString& error) {
    bool listed = false;
    const QList<QByteArray> names = attributeNames(old, -1, listed);
    if (!listed) {
        systemFailure(error);
        return notPermitted(errno) ? Kept::notAll : Kept::failed;
    }
    for (const QByteArray& name : names) {
        const ssize_t size = ::getxattr(old.constData(), name.constData(), nullptr, 0);
        QByteArray value(std::max<qsizetype>(size, 0), '\0');
        if (size < 0 ||
            ::getxattr(old.constData(), name.constData(), value.data(),
                       static_cast<std::size_t>(value.size())) != size ||
            ::fsetxattr(descriptor, name.constData(), value.constData(),
                        static_cast<std::size_t>(value.size()), 0) != 0) {
            const int code = errno;
            systemFailure(error, code);
            return notPermitted(code) ? Kept::notAll : Kept::failed;
        }
    }
    for (const QByteArray& name : attributeNames({}, descriptor, listed)) {
        if (!names.contains(name) && ::fremovexattr(descriptor, name.constData()) != 0) {
            systemFailure(error);
            return Kept::notAll;
        }
    }
    return Kept::all;
}

bool closedOutputAtStart = false;

} // namespace

File::~File() {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

bool File::isOpen() const {
    return descriptor >= 0;
}

bool locate(const Name& given, Target& target, QString& error) {
    QByteArray path = given;
    for (int hop = 0; hop <= linksFollowedAtMost; ++hop) {
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArray folder = realFolder(slash < 0    ? QByteArray(".")
                                             : slash == 0 ? QByteArray("/")
                                                          : path.left(slash));
        if (folder.isEmpty()) {
            return systemFailure(error);
        }
        const QByteArray name = joined(folder, path.mid(slash + 1));
        target.folder = folder;
        if (isDescriptorFolder(folder)) {
            struct stat status {};
            if (::stat(given.constData(), &status) != 0) {
                return systemFailure(error);
            }
            target.kind = S_ISDIR(status.st_mode) ? Kind::directory : Kind::stream;
            target.name = given;
            return true;
        }
        struct stat status {};
        if (::lstat(name.constData(), &status) != 0) {
            if (errno != ENOENT) {
                return systemFailure(error);
            }
            target.kind = Kind::missing;
            target.name = name;
            return true;
        }
        if (S_ISLNK(status.st_mode)) {
            std::array<char, PATH_MAX> link{};
            const ssize_t size = ::readlink(name.constData(), link.data(), link.size());
            if (size < 0) {
                return systemFailure(error);
            }
            const QByteArray leadsTo(link.data(), size);
            path = leadsTo.startsWith('/') ? leadsTo : joined(folder, leadsTo);
            continue;
        }
        target.name = name;
        if (S_ISDIR(status.st_mode)) {
            target.kind = Kind::directory;
        } else if (!S_ISREG(status.st_mode)) {
            target.kind = Kind::stream;
        } else {
            target.kind = Kind::regular;
            target.readOnly = regularFileIsReadOnly(name, status);
            target.inPlace = status.st_nlink > 1 || ::faccessat(AT_FDCWD, folder.constData(),
                                                                W_OK | X_OK, AT_EACCESS) != 0;
        }
        return true;
    }
    return systemFailure(error, ELOOP);
}

bool sameFile(const Name& first, const Name& second) {
    struct stat one {};
    struct stat other {};
    if (::stat(first.constData(), &one) == 0 && ::stat(second.constData(), &other) == 0) {
        return sameInode(one, other);
    }
    Target a;
    Target b;
    QString error;
    return locate(first, a, error) && locate(second, b, error) && a.name == b.name;
}

bool createTemporary(const Name& folder, bool privateMode, File& file, Name& name, QString& error) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = joined(folder,
                      ".mavek-" + QByteArray::number(QRandomGenerator::global()->generate(), 36));
        file.descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                 privateMode ? 0600 : 0666);
        if (file.descriptor >= 0) {
            return true;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    name.clear();
    return systemFailure(error);
}

bool openExisting(const Name& path, File& file, QString& error) {
    // A FIFO without a reader fails at once (ENXIO) instead of waiting for one.
    file.descriptor = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (file.descriptor < 0) {
        return systemFailure(error);
    }
    const int flags = ::fcntl(file.descriptor, F_GETFL);
    return (flags >= 0 && ::fcntl(file.descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0) ||
           systemFailure(error);
}

bool readWhole(const Name& path, QByteArray& bytes, QString& error) {
    File file;
    file.descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (file.descriptor < 0) {
        return systemFailure(error);
    }
    bytes.clear();
    std::array<char, 65536> block{};
    for (;;) {
        const ssize_t got = ::read(file.descriptor, block.data(), block.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return systemFailure(error);
        }
        if (got == 0) {
            return true;
        }
        bytes.append(block.data(), got);
    }
}

bool writeAt(File& file, qint64 offset, const QByteArray& bytes, QString& error) {
    return writeAll(file.descriptor, bytes, offset, error);
}

bool writeStream(File& file, const QByteArray& bytes, QString& error) {
    // A regular file reached through a descriptor's name is written whole, as cp and tee do.
    if (struct stat status{}; ::fstat(file.descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                              ::ftruncate(file.descriptor, 0) != 0) {
        return systemFailure(error);
    }
    return writeAll(file.descriptor, bytes, -1, error);
}

bool truncateTo(File& file, qint64 size, QString& error) {
    return ::ftruncate(file.descriptor, static_cast<off_t>(size)) == 0 || systemFailure(error);
}

bool sync(File& file, QString& error) {
    return ::fsync(file.descriptor) == 0 || systemFailure(error);
}

bool close(File& file, QString& error) {
    const int descriptor = std::exchange(file.descriptor, -1);
    return ::close(descriptor) == 0 || systemFailure(error);
}

bool remove(const Name& path, QString& error) {
    return ::unlink(path.constData()) == 0 || systemFailure(error);
}

Kept keepOwnership(File& temporary, const Name& old, QString& error) {
    struct stat status {};
    struct stat mine {};
    if (::stat(old.constData(), &status) != 0 || ::fstat(temporary.descriptor, &mine) != 0) {
        systemFailure(error);
        return Kept::failed;
    }
    // Root keeps both; an owner keeps a group they belong to; anyone else writes in place.
    if ((status.st_uid != mine.st_uid || status.st_gid != mine.st_gid) &&
        ::fchown(temporary.descriptor, status.st_uid, status.st_gid) != 0) {
        systemFailure(error);
        return errno == EPERM ? Kept::notAll : Kept::failed;
    }
    // After the owner, whose change clears the set-user-ID and set-group-ID bits.
    if (::fchmod(temporary.descriptor, status.st_mode & 07777) != 0) {
        systemFailure(error);
        return Kept::failed;
    }
    return keepAttributes(temporary.descriptor, old, error);
}

bool replace(const Name& temporary, const Name& target, bool /*existed*/, QString& error) {
    if (::rename(temporary.constData(), target.constData()) != 0) {
        return systemFailure(error);
    }
    // The new name on disk too, not only the content.
    const qsizetype slash = target.lastIndexOf('/');
    File folder;
    folder.descriptor = ::open(slash <= 0 ? "/" : target.left(slash).constData(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.isOpen()) {
        ::fsync(folder.descriptor);
    }
    return true;
}

bool sameStandardOutput(const Name& path) {
    struct stat output {};
    struct stat file {};
    return ::fstat(STDOUT_FILENO, &output) == 0 && ::stat(path.constData(), &file) == 0 &&
           sameInode(output, file);
}

bool writeStandardOutput(const QByteArray& bytes, QString& error) {
    std::fflush(stdout);
    return writeAll(STDOUT_FILENO, bytes, -1, error);
}

Name temporaryFolder() {
    return QFile::encodeName(QDir::tempPath());
}

} // namespace outputSystem

void reopenClosedStandardStreams() {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number, which is this one: the ones below are open by now.
        const int opened = ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != descriptor) {
            ::dup2(opened, descriptor);
            ::close(opened);
        }
        outputSystem::closedOutputAtStart =
            outputSystem::closedOutputAtStart || descriptor == STDOUT_FILENO;
    }
}

bool standardOutputWasClosed() {
    return outputSystem::closedOutputAtStart;
}
