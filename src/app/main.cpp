#include "app/MainWindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QSplashScreen>
#include <QStyle>

#include <future>
#include <tuple>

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

/// Qt reads the system's fonts when the first text is measured, which is long after the start. They are read beside
/// the showing of the splash picture instead; Qt locks its font database, so whoever comes first fills it.
[[nodiscard]] std::future<void> ReadFontsMeanwhile()
{
    return std::async(std::launch::async, [] { std::ignore = QFontDatabase().families(); });
}

} // namespace

int main(int argc, char** argv)
{
    PreferX11();
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    const std::future<void> fonts = ReadFontsMeanwhile();
    UseLightLook();
    QApplication::setWindowIcon(QIcon(":/icons/vintora.png"));

    // It closes, and goes, when the main window has come up.
    auto* splash = new QSplashScreen(QPixmap(":/icons/splash.png"));
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    QApplication::processEvents();

    CVxMainWindow window(CVxCommandLine::Parse(QApplication::arguments(), QApplication::applicationDirPath()));
    window.setUnifiedTitleAndToolBarOnMac(true);
    window.show();
    splash->finish(&window);
    return QApplication::exec();
}
