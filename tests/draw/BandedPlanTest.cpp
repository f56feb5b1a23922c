#include "draw/DrawScopes.h"
#include "foundation/graphics/Appearance.h"
#include "foundation/graphics/BandPainter.h"
#include "foundation/graphics/DC.h"
#include "model/rooms/RoomModel.h"
#include "support/HouseBuilder.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr double kZoom = 0.83;
constexpr CVxIntPoint kOrigin(17, 23);
constexpr EVxDrawFlags kFlags = EVxDrawFlag::Captions | EVxDrawFlag::Textures;

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray StripedTexture()
{
    QImage image(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(120 + x * 5, 90 + y * 7, 60));
    }
    return Png(image);
}

/// The furnished flat with a tiled floor in each room, crowded with every built-in symbol in rows and with plain
/// shapes, each captioned, as a plan that is painted in bands has them: many objects on every band's edge.
class BandedPlan : public testing::Test {
protected:
    BandedPlan()
    {
        const CVxString texture = folder.Write("oak.png", StripedTexture());
        CVxFloor& floor = project.GetCurrentFloor();
        rooms.Rebuild(floor, project.Unit);
        for (CVxRoom& room : rooms.Rooms) {
            room.FloorAppear.Main = CVxColorTexture(MakeColor(200, 170, 120), 0, texture);
            room.FloorAppear.Tiling = EVxTiling::On;
            room.FloorAppear.Pattern = EVxTilePattern::Bricks;
            room.FloorAppear.TileWidth = 40;
            room.FloorAppear.JointColor = MakeColor(90, 90, 90);
        }
        int slot = 0;
        for (int id = 20; id <= 290; ++id, ++slot) {
            const CVxRect place(5 + (slot % 18) * 27, 5 + (slot / 18) * 19, 5 + (slot % 18) * 27 + 24,
                                5 + (slot / 18) * 19 + 15);
            CVxPart part = MakeLibraryPart(id, place, "Object " + CVxString(id));
            parts.push_back(part);
        }
        for (const EVxPartType type : {EVxPartType::Rectangle, EVxPartType::Ellipse, EVxPartType::Hexagon}) {
            CVxPart shape = MakePart(type, {60, 40 + 80 * double(type), 400, 75 + 80 * double(type)},
                                     "A shape with a caption that wraps over two lines");
            shape.FillStyle = EVxFillStyle::DiagonalCross;
            shape.LineThick = 3;
            parts.push_back(shape);
        }
    }

    void DrawPlan(CVxDC& dc) const
    {
        const CVxFontScope font(dc, project.CaptionFont);
        {
            const CVxPenScope noPen(dc, EVxPenStyle::None, 0, kColorBlack);
            for (const CVxRoom& room : rooms.Rooms)
                room.Draw(dc, kOrigin.x, kOrigin.y, kZoom, kFlags);
        }
        for (const CVxWall& wall : project.GetCurrentFloor().Walls.Walls)
            wall.Draw(dc, kColorBlack, kColorBlack, kOpaque, kOrigin.x, kOrigin.y, kZoom);
        for (const CVxPart& part : parts)
            part.DrawPlan(dc, &project.GetCurrentFloor(), project.Unit, kOrigin.x, kOrigin.y, kZoom, kFlags);
    }

    /// Turns the objects by multiples of the step, each by another one.
    void Turn(int step)
    {
        for (size_t index = 0; index < parts.size(); ++index)
            parts[index].Rotation = (int(index) * step) % 360;
    }

    QImage Paint(CVxBandPainter* bands) const
    {
        QImage image(560, 380, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        if (!bands) {
            DrawPlan(*CreatePainterDC(&painter));
            return image;
        }
        std::vector<std::shared_ptr<CVxTextLayoutCache>> texts;
        for (int band = 0; band < bands->Count(); ++band)
            texts.push_back(CreateTextLayoutCache());
        const bool painted = bands->Paint(painter, image.rect(), [&](int band, QPainter& bandPainter, const QRect&) {
            DrawPlan(*CreatePainterDC(&bandPainter, true, EVxColorMode::Unchanged, texts[band]));
        });
        EXPECT_TRUE(painted);
        return image;
    }

    CVxTestFolder folder;
    CVxProject project = MakeFurnishedHouse();
    CVxRoomModel rooms;
    std::vector<CVxPart> parts;
};

} // namespace

/// The pixels that differ, and the largest difference in any channel.
std::pair<int, int> Compare(const QImage& a, const QImage& b)
{
    int differing = 0;
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            differing += p != q;
            most = std::max(
                {most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return {differing, most};
}

TEST_F(BandedPlan, BandsPaintTheSamePixelsAsOnePaint)
{
    CVxBandPainter bands(4);
    // Turned by quarters, as furniture mostly is, every pixel is the same. At any angle, Qt clips a thick line to the
    // band before it rasterises it, and the slope of its clipped edges rounds otherwise: a pixel along a slanted thick
    // line that crosses a band's edge may come out one level lighter or darker.
    const struct {
        int turn;
        int mostDiffering;
        int mostDifference;
    } cases[] = {{90, 0, 0}, {37, 20, 1}};
    for (const auto& [turn, mostDiffering, mostDifference] : cases) {
        SCOPED_TRACE(turn);
        Turn(turn);
        // Also keeps each object's corners at the zoom, which the bands then only read, as the plan view has them.
        const QImage inOnePiece = Paint(nullptr);
        for (int paint = 0; paint < 2; ++paint) {
            const auto [differing, difference] = Compare(Paint(&bands), inOnePiece);
            EXPECT_LE(differing, mostDiffering);
            EXPECT_LE(difference, mostDifference);
        }
    }
}
