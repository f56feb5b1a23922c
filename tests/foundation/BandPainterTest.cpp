#include "foundation/graphics/BandPainter.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

namespace {

constexpr QSize kSize(331, 257);
/// As a widget lies inside its window.
constexpr QPoint kWidgetOffset(9, 14);

/// A texture of odd size, so that its tiles meet at no band's edge.
QImage Tile()
{
    QImage tile(13, 7, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixel(x, y, qRgb(x * 19, y * 35, (x + y) * 9));
    }
    return tile;
}

/// All that a plan is made of, reaching across every band's edge: antialiased fills and outlines, thick and dashed
/// lines, curves, patterns and textures anchored to the view, turned pictures and text.
void PaintScene(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkBlue, 3));
    painter.setBrush(QColor(200, 40, 40, 150));
    painter.drawEllipse(QRectF(20.3, 10.7, 280.5, 230.2));
    painter.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    painter.drawLine(QPointF(3.5, 250.5), QPointF(327.5, 4.5));
    painter.drawLine(QPointF(40.5, 2.5), QPointF(60.5, 255.5));
    painter.setPen(QPen(Qt::darkGreen, 7, Qt::DashLine, Qt::RoundCap));
    QPainterPath curve(QPointF(10, 200));
    curve.cubicTo(QPointF(120, -80), QPointF(200, 380), QPointF(320, 30));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(Qt::magenta, Qt::DiagCrossPattern));
    painter.drawRect(QRect(150, 20, 90, 200));
    QBrush texture(Tile());
    texture.setTransform(QTransform::fromTranslate(-3.25, 2.5).rotate(17).scale(2.3, 2.3));
    painter.setBrush(texture);
    painter.drawPolygon(QPolygonF({{30.2, 60.1}, {250.7, 90.4}, {190.3, 240.9}, {10.5, 180.2}}));

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.save();
    painter.translate(230, 40);
    painter.rotate(33);
    painter.drawImage(QRectF(0, 0, 90, 160), Tile());
    painter.restore();

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(QRect(5, 5, 320, 245));

    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(23);
    painter.setFont(font);
    painter.drawText(QRect(30, 80, 270, 120), Qt::AlignCenter | Qt::TextWordWrap,
                     "Living room with a long name, bathroom");
    painter.save();
    painter.translate(60, 230);
    painter.rotate(-58);
    painter.drawText(QPointF(0, 0), "Kitchen");
    painter.restore();
}

/// The picture, painted as a widget of the window paints: with its offset and clipped to what is repainted.
QImage Paint(const QRegion& region, CVxBandPainter* bands)
{
    QImage window(kSize + QSize(2, 2) * kWidgetOffset.x(), QImage::Format_RGB32);
    window.fill(Qt::white);
    QPainter painter(&window);
    painter.translate(kWidgetOffset);
    if (!bands) {
        painter.setClipRegion(region);
        PaintScene(painter);
    } else {
        const bool painted = bands->Paint(painter, region, [](int, QPainter& band, const QRect&) { PaintScene(band); });
        EXPECT_TRUE(painted);
    }
    return window;
}

TEST(BandPainter, PaintsEveryPixelAsOnePaintWould)
{
    const QRegion whole(QRect(QPoint(0, 0), kSize));
    const QRegion twoParts = QRegion(10, 30, 200, 150) + QRegion(150, 100, 170, 140);
    for (const int count : {2, 3, 4, 7}) {
        CVxBandPainter bands(count);
        for (const QRegion& region : {whole, twoParts}) {
            const QImage inOnePiece = Paint(region, nullptr);
            const QImage inBands = Paint(region, &bands);
            EXPECT_TRUE(inBands == inOnePiece) << count << " bands, region " << region.rectCount();
        }
    }
}

TEST(BandPainter, PaintsEachBandOnItsOwnThreadBetweenTheRowsAsked)
{
    CVxBandPainter bands(4);
    QImage image(100, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);

    std::mutex mutex;
    std::vector<std::thread::id> threads(4);
    std::vector<QRect> painted(4);
    const auto paint = [&](int band, QPainter& bandPainter, const QRect& rows) {
        bandPainter.fillRect(QRect(0, 0, 100, 400), Qt::red);
        const std::lock_guard lock(mutex);
        threads[band] = std::this_thread::get_id();
        painted[band] = rows;
    };
    // As a widget within its window, repainting part of itself.
    painter.translate(0, 20);
    ASSERT_TRUE(bands.Paint(painter, QRect(0, 10, 100, 360), paint, {100, 350, 360}));
    EXPECT_EQ(painted,
              std::vector<QRect>({{0, 10, 100, 90}, {0, 100, 100, 250}, {0, 350, 100, 10}, {0, 360, 100, 10}}));
    EXPECT_EQ(image.pixelColor(50, 29), QColor(Qt::transparent));
    EXPECT_EQ(image.pixelColor(50, 30), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 389), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 390), QColor(Qt::transparent));
    EXPECT_EQ(threads[0], std::this_thread::get_id());
    EXPECT_EQ(std::set<std::thread::id>(threads.begin(), threads.end()).size(), 4U);

    // The same band keeps its thread; without rows asked for, the bands are of one height.
    const std::vector<std::thread::id> before = threads;
    ASSERT_TRUE(bands.Paint(painter, QRect(0, 0, 100, 400), paint));
    EXPECT_EQ(threads, before);
    EXPECT_EQ(painted[1], QRect(0, 95, 100, 95));
}

TEST(BandPainter, TurnsDownWhatItCannotShare)
{
    CVxBandPainter bands(3);
    const auto paint = [](int, QPainter&, const QRect&) { ADD_FAILURE() << "painted"; };
    QImage image(50, 50, QImage::Format_RGB32);
    QImage narrow(50, 50, QImage::Format_RGB16);
    QPainter onNarrow(&narrow);
    EXPECT_FALSE(bands.Paint(onNarrow, QRect(0, 0, 50, 50), paint));
    onNarrow.end();

    QPainter painter(&image);
    painter.rotate(10);
    EXPECT_FALSE(bands.Paint(painter, QRect(0, 0, 50, 50), paint));
    painter.resetTransform();
    painter.setClipRect(0, 0, 10, 10);
    EXPECT_FALSE(bands.Paint(painter, QRect(0, 0, 50, 50), paint));
    painter.setClipping(false);
    // Nothing to paint is done at once.
    EXPECT_TRUE(bands.Paint(painter, QRect(60, 60, 10, 10), paint));
}

} // namespace
