#include "draw/PaneLayouts.h"
#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/graphics/Printing.h"
#include "foundation/graphics/QtDC.h"
#include "support/FakeAppHelper.h"
#include "support/HouseBuilder.h"
#include "support/TestCanvas.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using T = EVxPartType;

constexpr EVxUnit kUnit = EVxUnit::Centimetre;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;

CVxPart MakeRedPart(T type, const CVxRect& place = {100, 100, 200, 200}, const CVxString& caption = {})
{
    CVxPart part = MakePart(type, place, caption);
    part.AppearFill = CVxAppearance(kRed);
    part.LineColor = kColorBlack;
    return part;
}

void Draw(CVxDC& dc, const CVxPart& part, EVxDrawFlags flags = EVxDrawFlag::Captions, int fade = 0)
{
    part.DrawPlan(dc, nullptr, kUnit, 0, 0, 1, flags, fade);
}

QByteArray PixelsOf(const CVxTestCanvas& canvas)
{
    return {reinterpret_cast<const char*>(canvas.Image.constBits()), static_cast<int>(canvas.Image.sizeInBytes())};
}

/// Notes the texts in place of drawing them.
class TextRecorder : public CVxQtDC {
public:
    TextRecorder() { BeginPixmap(1, 1); }

    void SetFont(const CVxFontDef& newFont) override { CVxQtDC::SetFont(font = newFont); }
    void TextOut(const CVxString& text, int x, int y, EVxTextAlign, uint32_t) override
    {
        texts.push_back(text);
        anchors.emplace_back(x, y);
    }
    void DrawText(const CVxString& text, CVxIntRect& rect, EVxTextFlags flags, uint32_t color) override
    {
        if (flags.testFlag(EVxTextFlag::MeasureOnly)) {
            CVxQtDC::DrawText(text, rect, flags, color);
        } else {
            texts.push_back(text);
            textFlags.push_back(flags);
        }
    }

    std::vector<CVxString> texts;
    std::vector<EVxTextFlags> textFlags;
    std::vector<CVxIntPoint> anchors;
    CVxFontDef font; ///< The last one selected.
};

std::vector<CVxString> TextsOf(const CVxPart& part, EVxDrawFlags flags = EVxDrawFlag::Captions)
{
    TextRecorder dc;
    Draw(dc, part, flags);
    return dc.texts;
}

using Texts = std::vector<CVxString>;

} // namespace

TEST(PartDrawing, AnyGeometryFromAFileIsDrawnAndLeavesTheContextAsItWas)
{
    CVxTestCanvas canvas(60, 60);
    CVxDC& dc = canvas.DC();
    dc.PushPen(EVxPenStyle::Solid, 1, kGreen);
    dc.PushBrush(EVxBrushStyle::Solid, kGreen);
    for (int type = 0; type < kPartTypeCount; ++type) {
        for (const double size : {40.0, 0.0, -30.0, 1e-9, 1e9, 1e300, std::nan("")}) {
            for (const double turn : {0.0, 45.0}) {
                CVxPart part = MakeRedPart(static_cast<T>(type), {10, 10, 50, 50}, "~ text");
                part.Width = part.Height = part.ZHeight = size;
                part.Rotation = part.Rotation3D = turn;
                part.LineStyle = EVxLineStyle::Dot;
                part.FillStyle = EVxFillStyle::Cross;
                part.LineEnds = EVxLineEnds::InwardArrows;
                part.Doorframe = part.SnapsToWall = true;
                part.Thickness = 5;
                part.SubType = 3;
                part.SubParts = {MakeRedPart(T::Rectangle)};
                Draw(dc, part);
                part.DrawSideView(dc, EVxViewSide::Left, kUnit, 0, 0, 1, EVxDrawFlag::Captions);
                part.DrawElevation(dc, kUnit, 0, 0, 1, false);

                SCOPED_TRACE(testing::Message() << "type " << type << ", size " << size);
                ASSERT_EQ(dc.GetPenColor(), kGreen);
                ASSERT_EQ(dc.GetBrushColor(), kGreen);
                ASSERT_EQ(dc.GetBkMode(), EVxBkMode::Transparent);
                ASSERT_FALSE(dc.SetFixedAlpha(false));
            }
        }
    }
}

TEST(PartDrawing, FillFollowsTransparencyFadeAndBlackAndWhite)
{
    const struct {
        int transparency, fade, alpha;
    } cases[] = {{0, 0, 255}, {50, 0, 166}, {0, 50, 128}, {100, 0, 255}, {0, 100, 0}};
    for (const auto& [transparency, fade, alpha] : cases) {
        CVxTestCanvas canvas;
        CVxPart part = MakeRedPart(T::Rectangle);
        part.AppearFill.Main.Transparency = transparency;
        Draw(canvas.DC(), part, {}, fade);
        EXPECT_NEAR(GreenOf(canvas.At(150, 150)), 255 - alpha, 1) << transparency << " " << fade;
    }
    for (const auto& [type, color] : {std::pair(T::Rectangle, kColorWhite), std::pair(T::EntrTriangle, kColorBlack)}) {
        CVxTestCanvas canvas;
        canvas.DC().ColorMode = EVxColorMode::Grey;
        Draw(canvas.DC(), MakeRedPart(type), EVxDrawFlag::BlackAndWhite);
        EXPECT_EQ(canvas.At(150, 180), color);
    }
}

TEST(PartDrawing, TiltedBoxHatchesTheSideThatItShows)
{
    const QRect upper(110, 110, 80, 40);
    const QRect lower(110, 190, 80, 40);
    CVxTestCanvas canvas;
    CVxPart part = MakeRedPart(T::Rectangle);
    part.ZHeight = 100;
    part.Rotation3D = 45;
    Draw(canvas.DC(), part);
    EXPECT_LT(canvas.Count(kRed, upper), 80 * 40);
    EXPECT_GT(canvas.Count(kRed, upper), 80 * 20);
    EXPECT_EQ(canvas.Count(kRed, lower), 80 * 40);
}

TEST(PartDrawing, TableCellsAreFoundWhereTheyWereDrawn)
{
    CVxPart table = MakeRedPart(T::Table, {0, 0, 300, 100});
    table.SetTableSize(2, 3);
    CVxTestCanvas canvas(400, 200);
    table.DrawPlan(canvas.DC(), nullptr, kUnit, 20, 30, 1, {});
    EXPECT_EQ(canvas.At(120, 50), kColorBlack);
    EXPECT_EQ(canvas.At(60, 80), kColorBlack);

    CVxPart* cell = nullptr;
    ASSERT_TRUE(table.FindTableCell(250, 25, nullptr, nullptr, &cell));
    EXPECT_EQ(cell, &table.SubParts[2]);
    ASSERT_TRUE(table.FindTableCell(150, 75, nullptr, nullptr, &cell));
    EXPECT_EQ(cell, &table.SubParts[4]);
}

TEST(PartDrawing, TurnedGroupTurnsItsMembersWithoutChangingOrCaptioningThem)
{
    CVxPart group = MakeRedPart(T::ComplexObject, {150, 50, 250, 100});
    group.Rotation = 90;
    group.SubParts = {MakeRedPart(T::Rectangle, {500, 0, 1000, 200}, "Member")};
    CVxTestCanvas canvas;
    Draw(canvas.DC(), group);
    EXPECT_EQ(canvas.Count(kRed, {132, 102, 16, 46}), 16 * 46);
    EXPECT_TRUE(canvas.IsBlank({152, 0, 148, 300}));
    EXPECT_EQ(group.SubParts[0].Rotation, 0);
    EXPECT_EQ(TextsOf(group), Texts{});
}

TEST(PartDrawing, DoorCutsItsWallAndShowsJambs)
{
    CVxProject project = MakeFurnishedHouse();
    CVxFloor& floor = project.GetCurrentFloor();
    floor.FloorAppear = CVxAppearance(kGreen);
    CVxPart& door = floor.Parts[HousePart::kDoor];
    door.Doorframe = door.FrontColorEnable = true;
    door.Thickness = 8;
    door.AppearFront = CVxAppearance(kRed);

    CVxTestCanvas canvas(600, 1000);
    door.DrawPlan(canvas.DC(), &floor, kUnit, 0, 0, 3, {});
    EXPECT_EQ(canvas.At(300, 900), kGreen);
    EXPECT_EQ(canvas.At(176, 900), kRed);
    EXPECT_EQ(canvas.At(424, 900), kRed);
    EXPECT_TRUE(canvas.IsBlank({200, 918, 200, 50}));
}

TEST(PartDrawing, QrCodeIsMadeOnceFromTheLinkEvenWhenThatFails)
{
    struct Helper : CVxFakeAppHelper {
        CVxBitmapRef CreateQrCodeBitmap(const CVxString& text) override
        {
            asked.push_back(text);
            return nullptr;
        }
        Texts asked;
    } helper;
    CVxPart code = MakeRedPart(T::QRCode);
    EXPECT_EQ(TextsOf(code), Texts{"QR Code"});
    code.Caption = "caption";
    code.FileLink = "link";
    TextsOf(code);
    TextsOf(code);
    EXPECT_EQ(helper.asked, Texts{"link"});
}

TEST(PartDrawing, EmptyLabelIsFramedOnTheScreenOnly)
{
    CVxPart label = MakeRedPart(T::Label);
    label.AppearFill.Main.Color = SwitchColorOff(kRed);
    CVxTestCanvas screen, paper;
    Draw(screen.DC(), label);
    const CVxPrintingScope printing;
    Draw(paper.DC(), label);
    EXPECT_FALSE(screen.IsBlank());
    EXPECT_TRUE(paper.IsBlank());
}

TEST(PartDrawing, HatchGrowsWithTheResolutionOfAPdf)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&file);
        writer.setResolution(448);
        QPainter painter(&writer);
        const CVxPrintingScope printing;
        CVxPart part = MakeRedPart(T::Rectangle);
        part.FillStyle = EVxFillStyle::Cross;
        Draw(*CreatePainterDC(&painter), part);
    }
    // A pattern pixel is 72 / 112 points wide at any resolution.
    EXPECT_TRUE(file.data().contains("/Matrix [0.64285"));
}

TEST(PartCaptions, AngleVariables)
{
    const struct {
        double angle;
        int subType;
        const char* text;
    } cases[] = {{30, 0, "30° 58% 1 : 1.7 ~"},
                 {90, 0, "90° inf% 1 : 0 ~"},
                 {0, 0, "0° 0% 1 : 0 ~"},
                 {315, 0, "315° 100% 1 : 1 ~"},
                 {210, 1, "150° 58% 1 : 1.7 ~"}};
    for (const auto& [angle, subType, text] : cases) {
        CVxPart part = MakeRedPart(T::Angle, {0, 0, 100, 50}, "~ %SLOPE% %GRADIENT% ~");
        part.Angle = angle;
        part.SubType = subType;
        EXPECT_EQ(TextsOf(part), Texts{text});
    }
}

TEST(PartCaptions, WhichTextsShow)
{
    const CVxRect place(0, 0, 100, 100);
    EXPECT_EQ(TextsOf(MakeRedPart(T::Rectangle, place, "a"), {}), Texts{});
    EXPECT_EQ(TextsOf(MakeRedPart(T::Label, place, "a"), {}), Texts{"a"});
    EXPECT_EQ(TextsOf(MakeRedPart(T::Label, place, "a"), EVxDrawFlag::NoText), Texts{});
    EXPECT_EQ(TextsOf(MakeRedPart(T::Rectangle, {0, 0, 100, 3}, "a")), Texts{"..."});
    EXPECT_EQ(TextsOf(MakeRedPart(T::Logo, place)), Texts{"Logo"});
}

TEST(PartCaptions, ACaptionThatDoesNotFitIsCutAtItsEndOnly)
{
    using F = EVxTextFlag;
    constexpr EVxTextFlags kWrapped = F::HCenter | F::VCenter | F::WordWrap;
    constexpr EVxTextFlags kShortened = F::HCenter | F::VCenter | F::SingleLine | F::EndEllipsis;
    const CVxFontDef font{"DejaVu Sans", 10};
    const struct {
        CVxRect Place;
        EVxTextFlags Flags;
    } cases[] = {
        {{0, 0, 200, 80}, kWrapped},  // On two lines.
        {{0, 0, 70, 20}, kShortened}, // Too low for two lines.
        {{0, 0, 30, 80}, kShortened}, // Each word wider than the object: wrapped, it would lose its first letters.
    };
    for (const auto& [place, flags] : cases) {
        CVxPart cabinet = MakeRedPart(T::LibraryObject, place, "Bedside cabinet");
        cabinet.LibObjID = 116;
        TextRecorder dc;
        const CVxFontScope scope(dc, font);
        Draw(dc, cabinet);
        ASSERT_EQ(dc.texts, Texts{"Bedside cabinet"}) << place.right;
        EXPECT_EQ(dc.textFlags.front(), flags) << place.right;
    }
}

TEST(PartCaptions, TurnedLabelSplitsAtEveryLineBreakAndStaysCentred)
{
    CVxPart label = MakeRedPart(T::Label, {100, 100, 200, 180}, "a\r\nb\nc\rd");
    label.Rotation = 90;
    label.Font = CVxFontDef{"Arial", 10};
    TextRecorder dc;
    label.DrawLabel(dc, 0, 0, 1, 4);
    EXPECT_EQ(dc.texts, (Texts{"a", "b", "c", "d"}));
    EXPECT_GT(dc.anchors.front().x, dc.anchors.back().x);
    EXPECT_NEAR(dc.anchors.front().x + dc.anchors.back().x, 2 * 60, 1);
    EXPECT_EQ(dc.font.Size, 4);
}

TEST(PartCaptions, DimensionTextNeverStandsOnItsHead)
{
    for (const auto& [rotation, textAngle] : {std::pair(0, 270), {90, 0}, {135, 45}, {180, 90}, {270, 0}}) {
        CVxPart line = MakeRedPart(T::MeasLine, {0, 0, 10, 200}, "a");
        line.Rotation = rotation;
        TextRecorder dc;
        Draw(dc, line);
        EXPECT_EQ(NormalizeAngle(dc.font.Angle), textAngle) << rotation;
    }
}

TEST(PartElevation, EveryVariantHasItsOwnPicture)
{
    const auto countPictures = [](T type, int variants, auto choose) {
        QSet<QByteArray> pictures;
        for (int variant = 0; variant < variants; ++variant) {
            CVxPart part = MakeRedPart(type, {0, 0, 200, 200});
            choose(part, variant);
            CVxTestCanvas canvas;
            part.DrawElevation(canvas.DC(), kUnit, 10, 10, 1, true);
            pictures.insert(PixelsOf(canvas));
        }
        return pictures.size();
    };
    const auto subType = [](CVxPart& part, int variant) { part.SubType = variant; };
    // One more than there are: it falls back on the first.
    EXPECT_EQ(countPictures(T::Window, 28, subType), 27);
    EXPECT_EQ(countPictures(T::Door, 21, subType), 20);
    EXPECT_EQ(countPictures(T::Compass, 5, subType), 4);
    EXPECT_EQ(countPictures(T::Door, 10, [](CVxPart& part, int variant) { part.HandleType = variant; }), 9);
}

TEST(PartElevation, HandlesOfADoubleDoorMeetInTheMiddle)
{
    constexpr uint32_t kHandleGrey = 0xC8C8C8;
    CVxPart door = MakeLibraryPart(LibObj::kDoubleDoor, {0, 0, 200, 200});
    door.HandleType = 8;
    CVxTestCanvas canvas;
    door.DrawElevation(canvas.DC(), kUnit, 0, 0, 1, true);
    EXPECT_EQ(canvas.At(90, 100), kHandleGrey);
    EXPECT_EQ(canvas.At(110, 100), kHandleGrey);
    EXPECT_NE(canvas.At(190, 100), kHandleGrey);
}

TEST(PartSideView, PlanRotationDecidesWhichSideShows)
{
    const auto picture = [](double planRotation, EVxViewSide side) {
        CVxPart cupboard = MakeLibraryPart(21, {200, 200, 300, 350});
        cupboard.Rotation = 180;
        cupboard.SavedPlanRotation = planRotation;
        CVxTestCanvas canvas;
        cupboard.DrawSideView(canvas.DC(), side, kUnit, 0, 0, 1, {});
        return PixelsOf(canvas);
    };
    EXPECT_NE(picture(0, EVxViewSide::Top), picture(0, EVxViewSide::Bottom));
    EXPECT_EQ(picture(180, EVxViewSide::Top), picture(0, EVxViewSide::Bottom));
    EXPECT_EQ(picture(90.01, EVxViewSide::Top), picture(0, EVxViewSide::Left));
}

TEST(PartDrawing, EachTableCellShowsItsOwnTransparencyOrTheTables)
{
    constexpr uint32_t kHalfRed = 0x5959FF; // 166 of red over white
    const struct {
        int table, firstCell;
        uint32_t first, others;
    } cases[] = {{0, 50, kHalfRed, kRed}, {50, 0, kHalfRed, kHalfRed}, {0, 0, kRed, kRed}};
    for (const auto& [tableTransparency, cellTransparency, first, others] : cases) {
        CVxPart table = MakeRedPart(T::Table, {0, 0, 300, 100});
        table.AppearFill.Main.Color = SwitchColorOff(kColorWhite);
        table.AppearFill.Main.Transparency = tableTransparency;
        table.SetTableSize(2, 3);
        for (CVxPart& cell : table.SubParts)
            cell.AppearFill = CVxAppearance(kRed);
        table.SubParts[0].AppearFill.Main.Transparency = cellTransparency;
        CVxTestCanvas canvas(400, 200);
        table.DrawPlan(canvas.DC(), nullptr, kUnit, 0, 0, 1, {});
        SCOPED_TRACE(testing::Message() << tableTransparency << " " << cellTransparency);
        EXPECT_EQ(canvas.At(50, 25), first);
        EXPECT_EQ(canvas.At(150, 25), others);
        EXPECT_EQ(canvas.At(250, 75), others);
    }
}
