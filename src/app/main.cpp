#include "app/MainWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QFontDatabase>
#include <QImageReader>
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

/// Qt reads a PNG itself, but first loads every image format plugin there is to ask whether one of them would rather,
/// which takes longer than showing the splash picture. Told the format, and not to look further, it reads at once.
[[nodiscard]] QPixmap ReadOwnPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}

/// Qt loads every image format plugin there is when it reads its first picture of a file, which the window does while
/// it is built. A worker loads them beside the showing of the splash picture instead; Qt locks its plugin loader.
[[nodiscard]] std::future<void> LoadImagePluginsMeanwhile()
{
    return std::async(std::launch::async, [] {
        QBuffer nothing;
        std::ignore = QImageReader(&nothing, "png").canRead();
    });
}

} // namespace

int main(int argc, char** argv)
{
    PreferX11();
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    // Only the 3D view draws with OpenGL, in a native window of its own, which loads the graphics libraries when it
    // first opens. Windows of widgets would otherwise load them with the first window, the splash picture.
    QApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    const std::future<void> fonts = ReadFontsMeanwhile();
    UseLightLook();
    QApplication::setWindowIcon(ReadOwnPng(":/icons/vintora.png"));

    // It closes, and goes, when the main window has come up.
    auto* splash = new QSplashScreen(ReadOwnPng(":/icons/splash.png"));
    splash->setAttribute(Qt::WA_DeleteOnClose);
    const std::future<void> imagePlugins = LoadImagePluginsMeanwhile();
    splash->show();
    QApplication::processEvents();

    CVxMainWindow window(CVxCommandLine::Parse(QApplication::arguments(), QApplication::applicationDirPath()));
    window.setUnifiedTitleAndToolBarOnMac(true);
    window.show();
    splash->finish(&window);
    return QApplication::exec();
}
