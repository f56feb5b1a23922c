#include "foundation/graphics/DCScopes.h"
#include "foundation/graphics/Printing.h"
#include "foundation/graphics/ShapeDrawing.h"
#include "foundation/graphics/Swatches.h"
#include "support/TestFiles.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

constexpr uint32_t kRed = MakeColor(255, 0, 0);
constexpr uint32_t kBlue = MakeColor(0, 0, 255);

/// A context on a transparent image of 100 x 100 pixels at 600 dots per inch.
class Drawing : public testing::Test {
protected:
    Drawing()
    {
        m_image.setDotsPerMeterY(23622);
        m_painter.begin(&m_image);
        dc = CreatePainterDC(&m_painter);
        dc->SetAntialiasing(false);
        Clear();
    }

    void Clear() { m_image.fill(Qt::transparent); }
    QColor At(int x, int y) const { return m_image.pixelColor(x, y); }
    QPen Pen() const { return dc->GetPainter()->pen(); }
    QBrush Brush() const { return dc->GetPainter()->brush(); }

    /// The bounds of all that was painted.
    QRect Painted() const
    {
        QRect bounds;
        for (int y = 0; y < m_image.height(); ++y) {
            for (int x = 0; x < m_image.width(); ++x)
                bounds |= qAlpha(m_image.pixel(x, y)) > 0 ? QRect(x, y, 1, 1) : QRect();
        }
        return bounds;
    }

    /// 20 x 10 pixels, red on the left and blue on the right.
    static CVxBitmapRef Flag()
    {
        CVxBitmapRef bitmap = CVxBitmap::Create(EVxPixelFormat::Rgb, 20, 10);
        bitmap->FillRect(0, 0, 10, 10, kRed);
        bitmap->FillRect(10, 0, 10, 10, kBlue);
        return bitmap;
    }

private:
    QImage m_image{100, 100, QImage::Format_ARGB32_Premultiplied};
    QPainter m_painter;

protected:
    std::unique_ptr<CVxDC> dc;
};

/// What Qt's own painter draws into a white picture like `drawn`, with the font and hints of `painter`, given the
/// area that a drawing context makes of `box`.
QImage DrawnByQt(const QImage& drawn, const QPainter& painter, const CVxIntRect& box,
                 const std::function<void(QPainter&, const QRectF&)>& draw)
{
    QImage expected(drawn.size(), drawn.format());
    expected.fill(Qt::white);
    QPainter reference(&expected);
    reference.setRenderHints(painter.renderHints());
    reference.setFont(painter.font());
    draw(reference, QRectF(box.left, box.top, box.Width() - 1, box.Height() - 1));
    return expected;
}

} // namespace

TEST_F(Drawing, StacksMapColoursOnceAndRestoreWhatWasBelow)
{
    dc->ColorMode = EVxColorMode::WashedOut;
    dc->PushPen(EVxPenStyle::Dot, 0, kColorBlack);
    dc->PushPen(EVxPenStyle::None, 3, kColorWhite);
    EXPECT_EQ(Pen(), QPen(ToQColor(MakeGrey(0xDF)), 3, Qt::NoPen));
    for (int pops = 0; pops < 3; ++pops) {
        dc->PopPen();
        EXPECT_EQ(Pen(), QPen(ToQColor(MakeGrey(0xA0)), 1, Qt::DotLine));
    }

    dc->ColorMode = EVxColorMode::Grey;
    dc->PushBrush(EVxBrushStyle::Solid, MakeColor(3, 2, 1));
    dc->PushTextureBrush(1, 0, 0, 0, Flag());
    dc->PopBrush();
    EXPECT_EQ(Brush(), QBrush(ToQColor(MakeGrey(2))));
    dc->PopBrush();
    EXPECT_EQ(Brush(), QBrush(Qt::white));
}

TEST_F(Drawing, FixedAlphaReachesLaterPens)
{
    dc->SetFixedAlpha(true);
    dc->PushPen(EVxPenStyle::Solid, 1, kRed, 128);
    dc->PushPen(EVxPenStyle::Solid, 1, kBlue);
    dc->PushBrush(EVxBrushStyle::Solid, kBlue);
    EXPECT_EQ(Pen().color().alpha(), 128);
    EXPECT_EQ(Brush().color().alpha(), 255);
    dc->SetFixedAlpha(false);
    dc->SetFixedAlpha(true);
    dc->PushPen(EVxPenStyle::Solid, 1, kBlue);
    EXPECT_EQ(Pen().color().alpha(), 255);
}

TEST_F(Drawing, FillStylesChooseTheirBrushes)
{
    const std::tuple<uint32_t, EVxFillStyle, Qt::BrushStyle> cases[] = {
        {kRed, EVxFillStyle::Solid, Qt::SolidPattern},  {kColorOff, EVxFillStyle::Solid, Qt::NoBrush},
        {kColorOff, EVxFillStyle::Cross, Qt::NoBrush},  {kRed, EVxFillStyle::None, Qt::NoBrush},
        {kRed, EVxFillStyle::Vertical, Qt::VerPattern}, {kRed, EVxFillStyle::ForwardDiagonal, Qt::FDiagPattern},
        {kRed, EVxFillStyle(9), Qt::DiagCrossPattern},
    };
    for (const auto& [color, style, expected] : cases) {
        const CVxBrushScope brush(*dc, color, style);
        EXPECT_EQ(Brush().style(), expected) << int(style);
    }
    EXPECT_EQ(dc->GetBkMode(), EVxBkMode::Transparent);

    dc->PushFillBrush(kBlue, EVxFillStyle::Vertical, kOpaque, kRed);
    EXPECT_EQ(Brush().color(), Qt::red);
    EXPECT_EQ(dc->GetBkColor(), kBlue);
    EXPECT_EQ(dc->GetBkMode(), EVxBkMode::Opaque);
}

TEST_F(Drawing, PrintingScalesPensAndHatches)
{
    const CVxPrintingScope printing;
    dc->SetPen(EVxPenStyle::Solid, 2, kRed);
    EXPECT_EQ(Pen().width(), 10);
    dc->SetPen(UnscaledPen(EVxPenStyle::Dash), 2, kRed);
    EXPECT_EQ(Pen(), QPen(Qt::red, 2, Qt::DashLine));

    dc->PushFillBrush(kBlue, EVxFillStyle::Vertical, kOpaque, kRed);
    EXPECT_DOUBLE_EQ(Brush().transform().m11(), 600.0 / 112);
    dc->Rectangle(0, 0, 100, 100);
    EXPECT_EQ(At(5, 50), Qt::blue);
}

TEST_F(Drawing, ShapesCoverTheirPixels)
{
    const CVxIntCorners square = CVxIntRect(10, 10, 30, 30).GetCorners();
    const CVxIntRect clip(12, 0, 15, 100);
    const std::pair<std::function<void()>, QRect> cases[] = {
        {[&] { dc->Rectangle(10, 10, 20, 20); }, {10, 10, 10, 10}},
        {[&] { dc->Rectangle(-1, -1, -1, -1); }, {}},
        {[&] { dc->SetPixel(7, 8, kRed); }, {7, 8, 1, 1}},
        {[&] { DrawPlanRectangle(*dc, 5, 5, 2, 1, 10, 5, 0, 0); }, {5, 5, 21, 6}},
        {[&] { DrawEllipseInCorners(*dc, square); }, {10, 10, 21, 21}},
        {[&] { DrawRoundedRectInCorners(*dc, square, true); }, {10, 10, 21, 21}},
        {[&] { dc->DrawBitmap(50, 50, 20, 10, -270, Flag(), false); }, {40, 50, 10, 20}},
        {[&] { dc->DrawBitmap(50, 50, 20, 10, INFINITY, Flag(), true); }, {50, 50, 20, 10}},
        {[&] { dc->DrawBitmap(50, 50, 0, 10, 0, Flag(), true); }, {}},
        {[&] { dc->SetClipRect(&clip), dc->Rectangle(10, 10, 20, 20); }, {12, 10, 3, 10}},
    };
    dc->SetAntialiasing(true);
    const CVxBrushScope brush(*dc, kRed);
    for (size_t i = 0; i < std::size(cases); ++i) {
        Clear();
        cases[i].first();
        EXPECT_EQ(Painted(), cases[i].second) << "case " << i;
    }
}

TEST_F(Drawing, ArcsTurnTheOtherWayInAPath)
{
    dc->Arc(0, 0, 100, 100, 0, 90);
    EXPECT_TRUE(QRect(48, 48, 52, 52).contains(Painted()));

    Clear();
    dc->BeginPath();
    dc->Arc(0, 0, 100, 100, 0, 90);
    dc->Pie(0, 0, 100, 100, 90, 90);
    EXPECT_TRUE(Painted().isEmpty());
    dc->StrokeAndFillPath();
    EXPECT_TRUE(QRect(48, 0, 52, 52).contains(Painted()));
}

TEST_F(Drawing, GradientsAndTexturesFollowTheirAngles)
{
    dc->PushGradientBrush(kRed, kBlue, 90, {0, 0, 100, 50});
    const QBrush brush = Brush();
    const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
    EXPECT_NEAR(gradient->start().y(), 0, 1e-9);
    EXPECT_NEAR(gradient->finalStop().y(), 50, 1e-9);
    EXPECT_EQ(dc->GetBrushColor(), MakeColor(127, 0, 127));

    dc->PushTextureBrush(2, 90, 0, 10, Flag());
    dc->Rectangle(0, 0, 100, 100);
    EXPECT_EQ(At(50, 20), Qt::red);
    EXPECT_EQ(At(50, 40), Qt::blue);

    for (const double scale : {0.0, -1.0, double(NAN)}) {
        dc->PushTextureBrush(scale, 0, 0, 0, Flag());
        EXPECT_EQ(Brush().style(), Qt::SolidPattern);
        dc->PopBrush();
    }
    EXPECT_EQ(dc->GetBrushColor(), MakeGrey(0xC0));
}

TEST_F(Drawing, ATextureAnchoredFarAwayTilesAsNearby)
{
    // Scaled by 2 the flag repeats every 40 pixels across and 20 down; the anchor lies 5,000 repeats away.
    dc->PushTextureBrush(2, 0, 3 - 40 * 5000, 7 - 20 * 5000, Flag());
    dc->Rectangle(0, 0, 100, 100);
    for (const int x : {13, 53, 93})
        EXPECT_EQ(At(x, 50), Qt::red) << x;
    for (const int x : {33, 73})
        EXPECT_EQ(At(x, 50), Qt::blue) << x;

    // Counted from a tile at the device's corner and repeated across the device, which keeps the painter on its
    // fast fill.
    const QTransform toTexture = Brush().transform().inverted();
    const QPointF corner = toTexture.map(QPointF(0, 0));
    EXPECT_GE(corner.x(), 0);
    EXPECT_GE(corner.y(), 0);
    EXPECT_LT(corner.y(), Brush().textureImage().height());
    EXPECT_LT(toTexture.map(QPointF(100, 0)).x(), Brush().textureImage().width());
}

TEST_F(Drawing, ATextureWidenedAcrossTheDeviceIsHeldOnceByEveryThreadThatFillsWithIt)
{
    // The bands of a view are painted by threads of their own, which fill with the same textures.
    const CVxBitmapRef flag = Flag();
    dc->PushTextureBrush(2, 0, 0, 0, flag);
    const QImage here = Brush().textureImage();
    QImage there;
    std::thread([&] {
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        const std::unique_ptr<CVxDC> other = CreatePainterDC(&painter);
        other->PushTextureBrush(2, 0, 0, 0, flag);
        there = other->GetPainter()->brush().textureImage();
    }).join();
    EXPECT_GE(here.width(), 100);
    EXPECT_EQ(there.cacheKey(), here.cacheKey());
}

TEST_F(Drawing, BitmapPartsAreClippedAndFollowTheGreyMode)
{
    dc->DrawBitmapPart(0, 0, 50, 50, Flag(), 10, -5, 500, 500, true);
    EXPECT_EQ(At(2, 2), Qt::blue);
    dc->ColorMode = EVxColorMode::Grey;
    dc->DrawBitmap(0, 0, 20, 10, 0, Flag(), true);
    EXPECT_EQ(At(2, 2), ToQColor(MakeGrey(85)));
}

TEST_F(Drawing, TextIsMeasuredAndPlaced)
{
    dc->FontDpi = 96;
    const CVxFontScope font(*dc, {});
    const CVxPenScope pen(*dc, kRed);
    EXPECT_EQ(dc->GetPainter()->font().pixelSize(), 14);

    const CVxIntRect box(0, 0, 100, 100);
    CVxIntRect rect = box;
    dc->DrawText("HH", rect, EVxTextFlag::MeasureOnly, kBlue);
    EXPECT_NEAR(rect.Width(), dc->GetTextExtent("HH").width(), 2);
    EXPECT_TRUE(Painted().isEmpty());
    // The same text measured again, in another place or another font.
    CVxIntRect moved(30, 40, 130, 140);
    dc->DrawText("HH", moved, EVxTextFlag::MeasureOnly, kBlue);
    EXPECT_TRUE(moved.left == rect.left + 30 && moved.top == rect.top + 40 && moved.Width() == rect.Width());
    {
        CVxFontDef larger;
        larger.Size *= 2;
        const CVxFontScope font(*dc, larger);
        CVxIntRect measured = box;
        dc->DrawText("HH", measured, EVxTextFlag::MeasureOnly, kBlue);
        EXPECT_GT(measured.Width(), rect.Width() + 4);
    }
    // Wrapped in a narrow box, the words lie on two lines; its high flag once overflowed the measurements' hash.
    CVxIntRect wrapped(0, 0, 30, 100);
    dc->DrawText("HH HH", wrapped, EVxTextFlag::MeasureOnly | EVxTextFlag::WordWrap, kBlue);
    EXPECT_GT(wrapped.Height(), rect.Height() * 3 / 2);

    rect = box;
    dc->DrawText("HH", rect, EVxTextFlag::Right | EVxTextFlag::HCenter | EVxTextFlag::Bottom, kBlue);
    EXPECT_TRUE(QRect(60, 60, 40, 40).contains(Painted()));

    Clear();
    dc->TextOut("HH", 10, 50, EVxTextAlign::Baseline, kBlue);
    EXPECT_NEAR(Painted().bottom(), 49, 1);
    EXPECT_EQ(Pen().color(), Qt::red);
}

TEST_F(Drawing, CurvedEdgesUseStoredPairsWhileTheyLast)
{
    const std::vector<CVxIntPoint> triangle = {{10, 50}, {90, 50}, {50, 60}};
    const std::vector<CVxIntPoint> pairAndAHalf = {{10, 10}, {90, 10}, {50, 900}};
    const CVxBrushScope brush(*dc, kRed);

    DrawCurvedPolygon(*dc, triangle, {true, false}, pairAndAHalf, false);
    EXPECT_EQ(Painted().top(), 50) << "too few flags";

    DrawCurvedPolygon(*dc, triangle, {true, true}, pairAndAHalf, true);
    EXPECT_NEAR(Painted().top(), 20, 1);
    EXPECT_LT(Painted().bottom(), 90);
    EXPECT_EQ(At(50, 35).alpha(), 0) << "open shapes are not filled";

    DrawCurvedPolygon(*dc, triangle, {true, false, false}, pairAndAHalf, false);
    EXPECT_EQ(At(50, 35), Qt::red);

    Clear();
    DrawCurvedPolygonEdge(*dc, triangle, {false, true, false}, pairAndAHalf, 1, false);
    EXPECT_LT(Painted().top(), 30);
    EXPECT_EQ(MapPlanPoints({{-7.3, 1.2}}, 2, 10, 10).front(), CVxIntPoint(-4, 12));
}

TEST_F(Drawing, AnOpeningTakesTheFloorsColours)
{
    const CVxOpeningColors floor{kColorWhite, kBlue, kColorUnset};
    dc->SetAntialiasing(true);
    DrawOpeningQuad(*dc, CVxIntRect(10, 10, 50, 20).GetCorners(), kColorBlack, false, &floor);
    EXPECT_EQ(At(30, 15), Qt::white);
    EXPECT_EQ(At(50, 15), Qt::blue);
    EXPECT_EQ(At(30, 10), ToQColor(MakeGrey(178)));
}

TEST_F(Drawing, AMarkerHangsFromItsCorner)
{
    const CVxTestFolder folder;
    folder.Write("textures/mk_link.png", "");
    DrawPartMarker(*dc, 60, 80, EVxPictureAlignFlag::BottomRight, EVxPartMarker::Link, folder.Path());
    ASSERT_TRUE(Flag()->SaveToFile(folder.Path("textures/mk_link.png")));
    DrawPartMarker(*dc, 60, 80, EVxPictureAlignFlag::BottomRight, EVxPartMarker::Link, folder.Path());
    EXPECT_EQ(Painted(), QRect(40, 70, 20, 10));
}

TEST_F(Drawing, SwatchesStandOutFromTheWindow)
{
    DrawColorSwatchBox(*dc, 40, 20, kColorWhite);
    EXPECT_EQ(Painted(), QRect(0, 0, 40, 20));
    EXPECT_EQ(At(20, 0), ToQColor(kSwatchFrameColor));
    EXPECT_EQ(At(20, 3), ToQColor(MakeGrey(0xE6)));

    DrawColorTextureSwatchBox(*dc, 40, 20, CVxColorTexture(kColorBlack, 50));
    EXPECT_EQ(At(20, 10), ToQColor(MakeGrey(127)));

    DrawShadedPanel(*dc, 100, 100, nullptr, false, false);
    EXPECT_EQ(At(50, 3), Qt::white);
    EXPECT_EQ(At(50, 41), ToQColor(MakeGrey(245)));
}

TEST(TextDrawing, CentredCaptionsComeOutAsThePainterDrawsThem)
{
    const QString texts[] = {"Obj",
                             "W",
                             "Küche 2",
                             "שלום",
                             "مطبخ 12",
                             "Sofa  bed",
                             " lead",
                             "two\nlines",
                             "A caption too long for its box",
                             "ÅÄÖ",
                             "Wardrobe",
                             "...",
                             QString("Short") + QChar(0x9c) + "Much longer"};
    const CVxIntRect boxes[] = {{0, 0, 61, 20}, {3, 5, 40, 26}, {10, 2, 27, 30}, {20, 10, 29, 17}, {5, 5, 70, 14}};
    using Flag = EVxTextFlag;
    // Wrapped, and on one line as captions that do not fit their box are drawn.
    const std::pair<EVxTextFlags, int> ways[] = {
        {Flag::HCenter | Flag::VCenter | Flag::WordWrap, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap},
        {Flag::HCenter | Flag::VCenter | Flag::SingleLine, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine},
        {Flag::HCenter | Flag::VCenter | Flag::SingleLine | Flag::NoClip,
         Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip}};
    // Kept from one paint to the next, as the plan view keeps it.
    const std::shared_ptr<CVxTextLayoutCache> cache = CreateTextLayoutCache();
    for (const auto& [flags, qtFlags] : ways) {
        for (const QString& text : texts) {
            for (const CVxIntRect& box : boxes) {
                SCOPED_TRACE(text.toStdString() + " in a box " + std::to_string(box.Width()) + " x " +
                             std::to_string(box.Height()) + ", flags " + std::to_string(qtFlags));
                QImage drawn(80, 40, QImage::Format_ARGB32_Premultiplied);
                drawn.fill(Qt::white);
                QPainter painter(&drawn);
                for (int time = 0; time < 2; ++time) { // The second time as remembered.
                    const std::unique_ptr<CVxDC> dc = CreatePainterDC(&painter, true, EVxColorMode::Unchanged, cache);
                    const CVxFontScope font(*dc, {});
                    CVxIntRect rect = box;
                    dc->DrawText(text, rect, flags, kColorBlack);
                }

                const QImage expected = DrawnByQt(drawn, painter, box, [&](QPainter& reference, const QRectF& area) {
                    for (int time = 0; time < 2; ++time)
                        reference.drawText(area, qtFlags, text);
                });
                painter.end();
                EXPECT_TRUE(drawn == expected);
            }
        }
    }
}

TEST(TextDrawing, EachLineTooWideIsCutAtItsEnd)
{
    // A room's name and area, in a room narrower than its name: the name keeps its start, the area stays whole.
    const QString text = "Bathroom and shower\r\n4 m²";
    const CVxIntRect box(5, 5, 65, 45);
    QImage drawn(80, 50, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    {
        const std::unique_ptr<CVxDC> dc = CreatePainterDC(&painter, false);
        const CVxFontScope font(*dc, {});
        CVxIntRect rect = box;
        dc->DrawText(text, rect, EVxTextFlag::HCenter | EVxTextFlag::VCenter | EVxTextFlag::EndEllipsis, kColorBlack);
    }

    const QString name = QFontMetrics(painter.font(), &drawn).elidedText("Bathroom and shower", Qt::ElideRight, 59);
    ASSERT_TRUE(name.startsWith("Bath") && name.endsWith(QChar(0x2026)));
    const QImage expected = DrawnByQt(drawn, painter, box, [&](QPainter& reference, const QRectF& area) {
        reference.drawText(area, Qt::AlignHCenter | Qt::AlignVCenter, name + "\r\n4 m²");
    });
    painter.end();
    EXPECT_TRUE(drawn == expected);
}
