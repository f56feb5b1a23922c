#include "widgets/Icons.h"

#include "widgets/ScreenScale.h"
#include "widgets/Shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <tuple>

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

/// Holds the file until a picture is asked for, then answers as an icon of that one pixmap does.
class CVxDeferredIconEngine final : public QIconEngine {
public:
    CVxDeferredIconEngine(QString path, int size) : m_path(std::move(path)), m_size(size) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The icon of the pixmap never enlarges it, and neither does the one asked for at the application's ratio.
        const QPixmap picture = GetIcon().pixmap(size, mode, state);
        if (picture.width() <= size.width() && picture.height() <= size.height())
            return picture;
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        QSize actual = GetPicture().size();
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }
    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) const override
    {
        return {GetPicture().size()};
    }
    QIconEngine* clone() const override { return new CVxDeferredIconEngine(*this); }
    void virtual_hook(int id, void* data) override
    {
        // An SVG that cannot be read still gives a transparent picture; other files are looked at.
        if (id == IsNullHook)
            *static_cast<bool*>(data) = (m_loaded || !m_path.endsWith(".svg")) && GetIcon().isNull();
        else
            QIconEngine::virtual_hook(id, data);
    }

private:
    [[nodiscard]] const QPixmap& GetPicture() const
    {
        if (!m_loaded) {
            m_picture = LoadIconPixmap(m_path, m_size);
            m_icon = QIcon(m_picture);
            m_loaded = true;
        }
        return m_picture;
    }
    [[nodiscard]] const QIcon& GetIcon() const
    {
        std::ignore = GetPicture();
        return m_icon;
    }

    QString m_path;
    int m_size;
    mutable QPixmap m_picture;
    mutable QIcon m_icon;
    mutable bool m_loaded = false;
};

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

QIcon LoadDeferredIcon(const QString& path, int size)
{
    return QIcon(new CVxDeferredIconEngine(path, size));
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
