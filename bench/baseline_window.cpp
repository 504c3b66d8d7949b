// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

namespace {

// A menu bar like the program's: four menus, twenty actions, the program's shortcuts.
void addMenus(QMenuBar& bar) {
    QMenu* file = bar.addMenu(QStringLiteral("&Súbor"));
    file->addAction(QStringLiteral("No&vý"))->setShortcut(QKeySequence::New);
    file->addAction(QStringLiteral("&Otvoriť…"))->setShortcut(QKeySequence::Open);
    QMenu* recent = file->addMenu(QStringLiteral("&Naposledy otvorené"));
    recent->setEnabled(false);
    file->addAction(QStringLiteral("&Uložiť"))->setShortcut(QKeySequence::Save);
    file->addAction(QStringLiteral("Uložiť &ako…"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    file->addAction(QStringLiteral("&Exportovať do PDF…"));
    file->addAction(QStringLiteral("&Tlačiť…"))->setShortcut(QKeySequence::Print);
    file->addSeparator();
    file->addAction(QStringLiteral("&Koniec"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu* edit = bar.addMenu(QStringLiteral("Úp&ravy"));
    edit->addAction(QStringLiteral("&Späť"))->setShortcut(QKeySequence::Undo);
    edit->addSeparator();
    edit->addAction(QStringLiteral("&Kopírovať návrh"))->setShortcut(QKeySequence::Copy);
    edit->addAction(QStringLiteral("Kopírovať &graf"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QMenu* view = bar.addMenu(QStringLiteral("&Zobraziť"));
    view->addAction(QStringLiteral("Podklady na navinutie"))->setShortcut(Qt::Key_F2);
    view->addAction(QStringLiteral("Optimalizácia návrhu"))->setShortcut(Qt::Key_F3);
    QMenu* language = view->addMenu(QStringLiteral("&Jazyk"));
    for (const char* name : {"&Automaticky (podľa systému)", "slovensky", "English"}) {
        QAction* action = language->addAction(QString::fromUtf8(name));
        action->setCheckable(true);
    }
    QMenu* help = bar.addMenu(QStringLiteral("&Pomocník"));
    help->addAction(QStringLiteral("&Návod na použitie"))->setShortcut(QKeySequence::HelpContents);
    help->addAction(QStringLiteral("&O programe MAVEK"));
}

} // namespace

// The reference bench/idle and bench/startup compare the program with: a window of the same
// size holding the same number and kinds of controls below a menu bar like the program's, with
// two timers at the program's intervals whose ticks do nothing. Whatever the program costs
// beyond this is its own work.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    // Geometry in px, as the program's form has it.
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("MAVEK baseline"));
    addMenus(*frame.menuBar());
    auto* form = new QWidget;
    form->setFixedSize(801, 511);
    frame.setCentralWidget(form);
    QWidget& window = *form;

    // Two columns of sliders with a readout above each, like the program's form.
    constexpr int sliderCount = 12;
    for (int i = 0; i < sliderCount; ++i) {
        const int column = i < 10 ? 0 : 1;
        const int row = i < 10 ? i : i - 10 + 8;
        const int x = column == 0 ? 17 : 264;
        const int y = 30 + row * 48;
        auto* slider = new QScrollBar(Qt::Horizontal, &window);
        slider->setGeometry(x, y, column == 0 ? 232 : 145, 17);
        slider->setRange(1, 1000);
        auto* label = new QLabel(QStringLiteral("Napätie prim. vinutia U = 230 V"), &window);
        label->move(x, y - 24);
    }
    // The result readouts in two columns to the right.
    constexpr int resultCount = 25 - sliderCount;
    for (int i = 0; i < resultCount; ++i) {
        const int x = i < 7 ? 430 : 555;
        const int y = 272 + (i % 7) * 24;
        auto* label = new QLabel(QStringLiteral("Prierez jadra Sfe = 25,98 cm2"), &window);
        label->move(x, y);
    }

    const char* buttons[] = {"Reset", "Zoom In", "Zoom Out", "Undo Zoom", "Koniec"};
    const QRect buttonRects[] = {{704, 480, 81, 25},
                                 {704, 416, 81, 25},
                                 {616, 416, 81, 25},
                                 {664, 448, 81, 25},
                                 {616, 480, 81, 25}};
    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(buttons[i]), &window);
        button->setGeometry(buttonRects[i]);
    }
    const char* boxes[] = {"2D Graph", "3D Graph", "Visible Graph"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(boxes[i]), &window);
        box->setGeometry(696, 272 + i * 24, 105, 17);
        box->setChecked(i != 1);
    }
    auto* shell = new QRadioButton(QStringLiteral("Plášťový typ"), &window);
    shell->setGeometry(434, 456, 160, 17);
    auto* core = new QRadioButton(QStringLiteral("Jadrový typ"), &window);
    core->setGeometry(434, 480, 160, 17);
    core->setChecked(true);

    // Where the program has its chart: an empty area of the same size.
    auto* chartArea = new QWidget(&window);
    chartArea->setGeometry(264, 0, 537, 273);

    QTimer refresh;
    QTimer chart;
    QObject::connect(&refresh, &QTimer::timeout, [] {});
    QObject::connect(&chart, &QTimer::timeout, [] {});
    refresh.start(50); // ms
    chart.start(100);  // ms

    frame.show();
    return QApplication::exec();
}
