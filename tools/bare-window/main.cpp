// An empty QMainWindow of the program's size and style, nothing more: what any Qt program costs at its start.
// `bare-window [title]` shows it with that title until it is closed.

#include <QApplication>
#include <QMainWindow>
#include <QStyle>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    QMainWindow window;
    window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("bare-window"));
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}
