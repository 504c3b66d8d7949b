// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <utility>
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

// A folder whose writes fail as on a full disk, for the saves that must then fail loudly and
// keep the old file. Where the tests run as root it is a small tmpfs, filled to the last
// block before the write; elsewhere on a POSIX system the write runs under a file-size limit
// (the kernel then fails it with EFBIG, an injected fault); on Windows there is neither.
class FullDisk {
public:
    FullDisk() {
#ifdef Q_OS_UNIX
        if (::geteuid() == 0 && QProcess::execute(QStringLiteral("mount"),
                                                  {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                   QStringLiteral("-o"), QStringLiteral("size=64k"),
                                                   QStringLiteral("tmpfs"), folder_.path()}) == 0) {
            mounted_ = true;
        }
#endif
    }
    ~FullDisk() {
        if (mounted_) {
            QProcess::execute(QStringLiteral("umount"), {folder_.path()});
        }
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Empty where a full disk can be had; else why not, for QSKIP.
    static QString unavailable() {
#ifdef Q_OS_UNIX
        return {};
#else
        return QStringLiteral("no tmpfs and no file-size limit to fill a disk with here");
#endif
    }
    // A real full disk rather than an injected fault.
    bool isTmpfs() const {
        return mounted_;
    }
    QString filePath(const QString& name) const {
        return folder_.filePath(name);
    }

    // Runs `write` while nothing more fits, then makes room again.
    template <class Write> auto whileFull(Write&& write) {
        if (mounted_) {
            fill();
            auto result = std::forward<Write>(write)();
            QFile::remove(filePath(filler));
            return result;
        }
#ifdef Q_OS_UNIX
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 16; // bytes: less than any design or PDF
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &small);
        auto result = std::forward<Write>(write)();
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);
        return result;
#else
        return std::forward<Write>(write)();
#endif
    }

private:
    static constexpr const char* filler = "filler";

    void fill() const {
        QFile file(filePath(QString::fromLatin1(filler)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return;
        }
        const QByteArray block(512, 'x');
        while (file.write(block) == block.size()) {
        }
        // What a partly written block left.
        while (file.write("x", 1) == 1) {
        }
    }

    QTemporaryDir folder_;
    bool mounted_ = false;
};
