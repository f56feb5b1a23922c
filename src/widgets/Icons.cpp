#include "widgets/Icons.h"

#include "widgets/ScreenScale.h"
#include "widgets/Shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

constexpr int kDefaultIconSize = 25;
/// Smaller factors are not worth a blurred picture.
constexpr double kNoticeableScale = 1.1;

[[nodiscard]] QPixmap RenderSvg(const QString& path, int size, double scale, double ratio)
{
    const int side = qRound((size > 0 ? size : kDefaultIconSize) * scale * ratio);
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QSvgRenderer(path).render(&painter);
    }
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}

[[nodiscard]] QPixmap LoadRaster(const QString& path, double scale, double ratio)
{
    const QFileInfo file(path);
    const QString companion = file.path() + '/' + file.completeBaseName() + "@2x." + file.suffix();
    const bool dense = scale * ratio > kNoticeableScale && QFile::exists(companion);
    QPixmap pixmap(dense ? companion : path);
    if (dense && scale > kNoticeableScale) {
        pixmap.setDevicePixelRatio(1);
        scale /= 2;
    }
    if (pixmap.isNull() || (scale > 0.9 && scale < kNoticeableScale))
        return pixmap;
    return pixmap.scaled(pixmap.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

[[nodiscard]] QIcon Mirrored(const QIcon& icon, const QSize& size)
{
    return QPixmap::fromImage(icon.pixmap(size).toImage().mirrored(true, false));
}

} // namespace

QPixmap LoadIconPixmap(const QString& path, int size)
{
    const double scale = GetDpiScaleFactor();
    const double ratio = qApp->devicePixelRatio();
    const QString key = QString("icon|%1|%2|").arg(size).arg(ratio) + path;
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = path.endsWith(".svg") ? RenderSvg(path, size, scale, ratio) : LoadRaster(path, scale, ratio);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

void MirrorButtonIcon(QAbstractButton* button)
{
    button->setIcon(Mirrored(button->icon(), button->iconSize()));
}

void MirrorActionIcon(QAction* action, const QSize& size)
{
    action->setIcon(Mirrored(action->icon(), size));
}

void SetWindowIconFromCommand(QWidget* window, EVxCommand command)
{
    const CVxAction* action = GetShell().FindAction(command);
    if (action && !action->icon().isNull())
        window->setWindowIcon(action->icon());
}
