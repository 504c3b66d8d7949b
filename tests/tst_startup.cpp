// SPDX-License-Identifier: MIT

#include <QtTest>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The program as a user starts it: its exit without a display and its life with a stderr
// nobody reads. MAVEK_BINARY is the built program.

namespace {

struct Started {
    pid_t pid = -1;
    int stderrFd = -1; // read end, or -1 when the test closed it
};

// Starts the program with only the given environment (plus PATH and HOME), stdout to
// /dev/null and stderr into a pipe; SIGPIPE at its default, whatever this process has.
Started start(const QStringList& environment, bool closeReader) {
    std::vector<std::string> entries;
    for (const char* keep : {"PATH", "HOME"}) {
        entries.push_back(std::string(keep) + "=" + qgetenv(keep).toStdString());
    }
    for (const QString& entry : environment) {
        entries.push_back(entry.toStdString());
    }
    std::vector<char*> envp;
    envp.reserve(entries.size() + 1);
    for (std::string& entry : entries) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0) {
        return {};
    }
    if (closeReader) {
        close(fds[0]);
        fds[0] = -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    if (fds[0] >= 0) {
        posix_spawn_file_actions_addclose(&actions, fds[0]);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::string program = MAVEK_BINARY;
    char* argv[] = {program.data(), nullptr};
    Started started;
    if (posix_spawn(&started.pid, program.c_str(), &actions, &attributes, argv, envp.data()) != 0) {
        started.pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(fds[1]);
    started.stderrFd = fds[0];
    return started;
}

// Everything the program writes to stderr until it closes it, waiting at most timeoutMs.
QByteArray readAll(int fd, int timeoutMs) {
    QByteArray text;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<qsizetype>(n));
    }
    return text;
}

// The status of a finished child, or -1 if it is still running after timeoutMs.
int waitFor(pid_t pid, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    do {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return status;
        }
        QTest::qSleep(20);
    } while (clock.elapsed() < timeoutMs);
    return -1;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void withoutDisplayExitsWithOneLine_data();
    void withoutDisplayExitsWithOneLine();
    void startsWhenAListedPlatformNeedsNoDisplay_data();
    void startsWhenAListedPlatformNeedsNoDisplay();
    void survivesAStderrNobodyReads();
};

void TestStartup::withoutDisplayExitsWithOneLine_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("slovak");
    QTest::addColumn<QString>("english");
    QTest::newRow("no DISPLAY") << QStringList{} << QStringLiteral("DISPLAY nie je nastavená")
                                << QStringLiteral("DISPLAY is not set");
    QTest::newRow("DISPLAY without a server")
        << QStringList{QStringLiteral("DISPLAY=:987")}
        << QStringLiteral("k displeju DISPLAY=:987 sa nedá pripojiť")
        << QStringLiteral("cannot connect to DISPLAY=:987");
    QTest::newRow("xcb asked for, no DISPLAY")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")}
        << QStringLiteral("DISPLAY nie je nastavená") << QStringLiteral("DISPLAY is not set");
    QTest::newRow("Wayland socket missing")
        << QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-mavek-none"),
                       QStringLiteral("XDG_RUNTIME_DIR=/nonexistent")}
        << QStringLiteral("DISPLAY nie je nastavená") << QStringLiteral("DISPLAY is not set");
}

void TestStartup::withoutDisplayExitsWithOneLine() {
    QFETCH(QStringList, environment);
    QFETCH(QString, slovak);
    QFETCH(QString, english);
    const Started started = start(environment, false);
    QVERIFY(started.pid > 0);
    const QString text = QString::fromUtf8(readAll(started.stderrFd, 10000));
    close(started.stderrFd);
    const int status = waitFor(started.pid, 10000);
    QVERIFY2(status != -1, "still running");
    // Exit 1, not a signal: no abort, no core file.
    QVERIFY2(WIFEXITED(status), qPrintable(QString::number(WTERMSIG(status))));
    QCOMPARE(WEXITSTATUS(status), 1);
    QVERIFY2(text.endsWith(u'\n') && text.count(u'\n') == 1, qPrintable(text));
    QVERIFY2(text.contains(slovak) && text.contains(english), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("QT_QPA_PLATFORM=offscreen")));
}

// Qt tries the platforms of a list in turn, so one that needs no display is enough to start.
void TestStartup::startsWhenAListedPlatformNeedsNoDisplay_data() {
    QTest::addColumn<QString>("platforms");
    QTest::newRow("wayland, then offscreen") << QStringLiteral("wayland;offscreen");
    QTest::newRow("xcb, then offscreen") << QStringLiteral("xcb;offscreen");
}

void TestStartup::startsWhenAListedPlatformNeedsNoDisplay() {
    QFETCH(QString, platforms);
    const Started started = start({QStringLiteral("QT_QPA_PLATFORM=") + platforms}, false);
    QVERIFY(started.pid > 0);
    const int status = waitFor(started.pid, 1500);
    const QString text = QString::fromUtf8(readAll(started.stderrFd, 100));
    close(started.stderrFd);
    if (status != -1) {
        QFAIL(qPrintable(QStringLiteral("exited with %1: %2").arg(WEXITSTATUS(status)).arg(text)));
    }
    kill(started.pid, SIGTERM);
    QVERIFY(waitFor(started.pid, 10000) != -1);
}

// Qt's plugin debugging writes at once; the program must go on running, not die of SIGPIPE.
void TestStartup::survivesAStderrNobodyReads() {
    const Started started = start(
        {QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("QT_DEBUG_PLUGINS=1")}, true);
    QVERIFY(started.pid > 0);
    const int status = waitFor(started.pid, 1500);
    if (status != -1) {
        QFAIL(qPrintable(WIFSIGNALED(status)
                             ? QStringLiteral("died of signal %1").arg(WTERMSIG(status))
                             : QStringLiteral("exited with %1").arg(WEXITSTATUS(status))));
    }
    kill(started.pid, SIGTERM);
    QVERIFY(waitFor(started.pid, 10000) != -1);
}

QTEST_APPLESS_MAIN(TestStartup)
#include "tst_startup.moc"
