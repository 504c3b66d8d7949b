#include "window/mavek.hpp"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TForm1 Form1(QLocale::system().decimalPoint().toStdString());
    Form1.FormCreate();
    Form1.show();
    return QApplication::exec();
}
