#include "display_probe.hpp"
#include "window/form_accessible.hpp"
#include "window/mavek.hpp"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QLocale>
#include <csignal>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Qt writes its warnings to stderr; when that is a pipe nobody reads, the first one
    // would end the program. Windows has no such signal.
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
    if (const std::string message = missingDisplayMessage(argc, argv); !message.empty()) {
        std::fputs(message.c_str(), stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(MAVEK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(MAVEK_APP_ID));
    // Every size of the packaged icon, so task bars and window switchers need not scale.
    QIcon icon;
    for (QDirIterator it(QStringLiteral(":/icons")); it.hasNext();) {
        icon.addFile(it.next());
    }
    QApplication::setWindowIcon(icon);
    installFormAccessible();
    TForm1 Form1(QLocale::system().decimalPoint().toStdString());
    Form1.FormCreate();
    Form1.show();
    return QApplication::exec();
}
