#include "app/MainWindow.h"

#include <QApplication>
#include <QSplashScreen>
#include <QStyle>

namespace {

/// The window places itself and follows the cursor outside its widgets, neither of which Wayland allows.
void PreferX11()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

/// The icons and style sheets are made for a light background, whatever the desktop's theme.
void UseLightLook()
{
    QApplication::setStyle("Fusion");
    QApplication::setPalette(QApplication::style()->standardPalette());
}

} // namespace

int main(int argc, char** argv)
{
    PreferX11();
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    UseLightLook();
    QApplication::setWindowIcon(QIcon(":/icons/vintora.png"));

    QSplashScreen splash(QPixmap(":/icons/splash.png"));
    splash.show();
    QApplication::processEvents();

    CVxMainWindow window(CVxCommandLine::Parse(QApplication::arguments(), QApplication::applicationDirPath()));
    window.setUnifiedTitleAndToolBarOnMac(true);
    window.show();
    splash.finish(&window);
    return QApplication::exec();
}
