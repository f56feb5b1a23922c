#include "widgets/Icons.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QImage Painted(const QIcon& icon, const QRect& place, QIcon::Mode mode)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    icon.paint(&painter, place, Qt::AlignCenter, mode);
    return image;
}

} // namespace

TEST(DeferredIcon, LooksAndMeasuresAsTheIconOfItsPicture)
{
    const QString path = ":/icons/svg/tbUndo.svg";
    const QIcon deferred = LoadDeferredIcon(path);
    const QIcon made(LoadIconPixmap(path));
    EXPECT_FALSE(deferred.isNull());

    for (const QSize& size : {QSize(25, 25), QSize(16, 16), QSize(40, 40), QSize(30, 12)}) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " mode " << mode);
            EXPECT_EQ(deferred.actualSize(size, mode), made.actualSize(size, mode));
            EXPECT_EQ(deferred.pixmap(size, mode).toImage(), made.pixmap(size, mode).toImage());
            const QRect place(QPoint(3, 5), size.boundedTo({35, 35}));
            EXPECT_EQ(Painted(deferred, place, mode), Painted(made, place, mode));
        }
    }
    EXPECT_EQ(deferred.availableSizes(), made.availableSizes());
}

TEST(DeferredIcon, IsNullExactlyWhereTheIconOfItsPictureIs)
{
    // An unreadable SVG still renders as a transparent square; an unreadable raster file gives no picture.
    for (const QString path :
         {":/icons/svg/tbUndo.svg", ":/icons/svg/missing.svg", ":/icons/missing.png", ":/icons/vintora.png"}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(LoadDeferredIcon(path).isNull(), QIcon(LoadIconPixmap(path)).isNull());
        EXPECT_EQ(LoadDeferredIcon(path, 16).pixmap(16).toImage(),
                  QIcon(LoadIconPixmap(path, 16)).pixmap(16).toImage());
    }
}
