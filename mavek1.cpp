#include "window/form_accessible.hpp"
#include "window/mavek.hpp"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QLocale>

int main(int argc, char* argv[]) {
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
