#include "draw/symbols/SideViewSymbols.h"
#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/DCScopes.h"
#include "model/ModelContext.h"
#include "model/floor/Floor.h"
#include "model/parts/Part.h"
#include "model/project/Project.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <set>
#include <thread>

namespace {

constexpr uint32_t kPaper = MakeColor(255, 255, 240);
constexpr uint32_t kInk = MakeColor(0, 0, 90);
constexpr uint32_t kFill = MakeColor(10, 200, 10);
constexpr uint32_t kFront = MakeColor(200, 10, 10);
constexpr int kOrigin = 100;
constexpr int kImageSize = 361; ///< A part 160 wide lies exactly in the middle.

CVxPart MakeObject(int id, double width = 160, double height = 160)
{
    CVxPart part;
    part.Type = EVxPartType::LibraryObject;
    part.LibObjID = id;
    part.PosX = part.PosY = 0;
    part.Width = width;
    part.Height = height;
    part.LineColor = kInk;
    part.AppearFill.Main.Color = kFill;
    part.AppearFront.Main.Color = kFront;
    return part;
}

struct Drawing {
    QImage Image{kImageSize, kImageSize, QImage::Format_RGB32};
    bool Drawn = false;

    uint32_t At(int x, int y) const { return FromQColor(Image.pixelColor(kOrigin + x, kOrigin + y)); }
    bool IsBlank() const
    {
        QImage blank = Image;
        blank.fill(ToQColor(kPaper));
        return Image == blank;
    }
};

/// Also checks that the caller's pen and brush are on top afterwards.
template <typename Draw>
Drawing Render(Draw draw, EVxColorMode mode = EVxColorMode::Unchanged)
{
    Drawing drawing;
    drawing.Image.fill(ToQColor(kPaper));
    QPainter painter(&drawing.Image);
    const auto dc = CreatePainterDC(&painter, true, mode);
    dc->SetAntialiasing(false);
    const CVxPenScope pen(*dc, kInk);
    const CVxBrushScope brush(*dc, kFill);
    drawing.Drawn = draw(*dc);
    EXPECT_EQ(dc->GetPenColor(), dc->MapColor(kInk));
    EXPECT_EQ(dc->GetBrushColor(), dc->MapColor(kFill));
    painter.end();
    return drawing;
}

Drawing Plan(const CVxPart& part, const CVxFloor* floor = nullptr, EVxDrawFlags flags = {},
             EVxColorMode mode = EVxColorMode::Unchanged)
{
    return Render(
        [&](CVxDC& dc) {
            return part.DrawLibraryPlanSymbol(dc, part.LibObjID, EVxUnit{}, kOrigin, kOrigin, 1, flags, floor);
        },
        mode);
}

CVxIntCorners SideFrame()
{
    constexpr int end = kOrigin + 160;
    return {{{end, end}, {kOrigin, end}, {kOrigin, kOrigin}, {end, kOrigin}}};
}

Drawing Side(const CVxPart& part, EVxViewSide side)
{
    CVxIntCorners corners = SideFrame();
    return Render([&](CVxDC& dc) {
        return DrawSideViewSymbol(part, dc, part.LibObjID, side, corners, part.FrontColorEnable, true);
    });
}

bool Contains(const QImage& image, uint32_t color)
{
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::count(pixels, pixels + image.width() * image.height(), ToQColor(color).rgb()) > 0;
}

/// Ids, singly or as ranges.
std::set<int> Ids(std::initializer_list<std::vector<int>> ranges)
{
    std::set<int> ids;
    for (const auto& range : ranges) {
        for (int id = range.front(); id <= range.back(); ++id)
            ids.insert(id);
    }
    return ids;
}

} // namespace

TEST(PlanSymbols, ExactlyTheBuiltInIdsHaveOneAndOnlyTheirFrontsTakeTheFrontColor)
{
    const std::set<int> withSymbol =
        Ids({{20, 35},   {39, 61},   {63, 75},   {77},       {80, 83}, {85, 89},   {91, 112},  {114, 117}, {120, 121},
             {123, 124}, {126},      {130, 137}, {139, 170}, {173},    {177, 178}, {182, 184}, {186},      {189, 220},
             {222, 234}, {243, 275}, {277},      {280, 286}, {288},    {399},      {801},      {803, 816}, {818, 820}});
    const std::set<int> withFront =
        Ids({{21, 24}, {32, 35},   {61},  {67},       {81},       {83},       {100}, {108}, {116}, {123, 124}, {139},
             {143},    {145, 146}, {162}, {182, 183}, {202, 219}, {228, 234}, {257}, {261}, {274}, {277}});
    for (int id = -1; id <= 830; ++id) {
        SCOPED_TRACE(id);
        CVxPart part = MakeObject(id, 160, 100);
        part.FrontColorEnable = true;
        const Drawing drawing = Plan(part);
        EXPECT_EQ(drawing.Drawn, withSymbol.count(id) > 0);
        EXPECT_NE(drawing.Drawn, drawing.IsBlank());
        EXPECT_EQ(Contains(drawing.Image, kFront), withFront.count(id) > 0);
    }
}

TEST(PlanSymbols, FrontBandTurnsWithThePartAndIsLeftOutOfGreyPrints)
{
    CVxPart part = MakeObject(21);
    part.FrontColorEnable = true;
    const Drawing upright = Plan(part);
    EXPECT_EQ(upright.At(80, 149), kFill);
    EXPECT_EQ(upright.At(80, 150), kInk);
    EXPECT_EQ(upright.At(80, 151), kFront);

    const Drawing grey = Plan(part, nullptr, EVxDrawFlag::BlackAndWhite, EVxColorMode::Grey);
    EXPECT_EQ(grey.At(80, 155), grey.At(80, 80));

    part.PosX = 160;
    part.Rotation = 90;
    part.InvalidateCorners();
    EXPECT_EQ(Plan(part).At(5, 80), kFront);
    EXPECT_EQ(Plan(part).At(80, 155), kFill);
}

TEST(PlanSymbols, ShowTheirTellingDetails)
{
    const struct {
        const char* What;
        int Id, X, Y;
        uint32_t Color;
    } cases[] = {
        {"small burner", 54, 40 + 20, 40, kColorBlack},
        {"beside the small burner", 54, 40 + 25, 40, kFill},
        {"large burner", 54, 120 + 24, 40, kColorBlack},
        {"no pan support", 224, 16, 16, kFill},
        {"pan support", 225, 16, 16, kColorBlack},
        {"one of ten steps", 65, 16, 20, kInk},
        {"none of five steps", 160, 16, 20, kFill},
        {"pot", 152, 40, 30, 0x0054BC},
        {"no pot", 68, 40, 30, kPaper},
        {"deep end of a desk", 109, 20, 150, kFill},
        {"and of its twin", 110, 140, 150, kFill},
        {"shallow end of the twin", 110, 20, 150, kPaper},
        {"thick front edge", 273, 80, 161, kInk},
        {"thick left edge", 123, -1, 80, kInk},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Plan(MakeObject(c.Id)).At(c.X, c.Y), c.Color) << c.What;
}

TEST(PlanSymbols, PoolTablesHaveTheirMiddlePocketsOnTheLongSides)
{
    const struct {
        double Width, Height;
        int LongX, LongY, ShortX, ShortY;
    } cases[] = {{160, 80, 80, 4, 7, 40}, {80, 160, 4, 80, 40, 13}};
    for (const auto& c : cases) {
        const Drawing table = Plan(MakeObject(45, c.Width, c.Height));
        EXPECT_EQ(table.At(c.LongX, c.LongY), kColorBlack) << c.Width << " x " << c.Height;
        EXPECT_EQ(table.At(c.ShortX, c.ShortY), kFill) << c.Width << " x " << c.Height;
    }
}

TEST(PlanSymbols, FrameWidensOnlyFramedPictures)
{
    for (const auto& [id, color] : {std::pair(93, kColorBlack), {272, kColorBlack}, {273, kPaper}}) {
        CVxPart part = MakeObject(id, 100, 20);
        part.Doorframe = true;
        part.Thickness = 10;
        EXPECT_EQ(Plan(part).At(-8, 10), color) << id;
        EXPECT_EQ(Plan(part).At(112, 10), kPaper) << id;
    }
}

TEST(PlanSymbols, PartsWithoutSizeStayWhereTheyAre)
{
    for (const int id : {44, 65, 93, 112, 143, 173, 200, 277, 280}) {
        for (const auto& [width, height] : {std::pair(0, 50), {50, 0}, {0, 0}}) {
            CVxPart part = MakeObject(id, width, height);
            part.Doorframe = true;
            part.Thickness = 1;
            Drawing drawing = Plan(part);
            QPainter(&drawing.Image).fillRect(kOrigin - 3, kOrigin - 3, width + 6, height + 6, ToQColor(kPaper));
            EXPECT_TRUE(drawing.Drawn && drawing.IsBlank()) << id << ": " << width << " x " << height;
        }
    }
}

TEST(DoorSymbols, LeavesReachAsFarInAnyWallAndOpenToTheirOwnFace)
{
    for (const int depth : {10, 40}) {
        const Drawing back = Plan(MakeObject(LibObj::kDoubleDoor, 100, depth));
        EXPECT_EQ(back.At(0, -49), kInk);
        EXPECT_EQ(back.At(0, -53), kPaper);
        EXPECT_EQ(back.At(0, depth + 49), kPaper);
        EXPECT_EQ(Plan(MakeObject(LibObj::kTwoWayDoor, 90, depth)).At(0, depth + 89), kInk);
    }
    EXPECT_EQ(Plan(MakeObject(LibObj::kSlidingDoorBack, 100, 20)).At(-40, -3), kFill);
    EXPECT_EQ(Plan(MakeObject(LibObj::kSlidingDoorFront, 100, 20)).At(-40, 23), kFill);
}

TEST(DoorSymbols, TakeTheColorsOfTheFloorBeingDrawn)
{
    CVxFloor floor;
    floor.FloorAppear.Main.Color = MakeColor(1, 2, 3);
    floor.WallsColor = MakeColor(4, 5, 6);
    CVxPart door = MakeObject(LibObj::kDoubleDoor, 100, 20);
    door.LineColor = SwitchColorOff(kInk);
    EXPECT_EQ(Plan(door, &floor).At(50, 10), floor.FloorAppear.Main.Color);
    EXPECT_EQ(Plan(door, &floor).At(0, -30), floor.WallsColor);

    uint32_t& openFloorColor = GetModelContext().GetProject().GetCurrentFloor().FloorAppear.Main.Color;
    const uint32_t previous = std::exchange(openFloorColor, kFront);
    EXPECT_EQ(Plan(door).At(50, 10), kFront);
    std::thread([&] { EXPECT_EQ(Plan(door).At(50, 10), kColorWhite); }).join();
    openFloorColor = previous;
}

TEST(PictureSymbols, LoadTheirFileOnceAndDoNotKeepTryingAMissingOne)
{
    const QTemporaryDir folder;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(ToQColor(kFront));
    ASSERT_TRUE(picture.save(folder.filePath("red.png")));

    CVxPart rug = MakeObject(LibObj::kPictureBoard);
    rug.OverlayTexture = folder.filePath("late.png");
    EXPECT_EQ(Plan(rug).At(80, 80), kFill);
    ASSERT_TRUE(picture.save(folder.filePath("late.png")));
    EXPECT_EQ(Plan(rug).At(80, 80), kFill);
    rug.OverlayTexture = folder.filePath("red.png");
    EXPECT_EQ(Plan(rug).At(80, 80), kFront);
    EXPECT_EQ(Plan(rug, nullptr, EVxDrawFlag::BlackAndWhite).At(80, 80), kFill);

    CVxPart board = MakeObject(LibObj::kFramedBoard);
    board.AppearFill.Main.TexturePath = folder.filePath("red.png");
    EXPECT_EQ(Side(board, EVxViewSide::Bottom).At(80, 80), kFill);
    board.LibObjID = LibObj::kBillboard;
    EXPECT_EQ(Side(board, EVxViewSide::Left).At(80, 80), kFront);
    board.LibObjID = LibObj::kFlatPicture;
    EXPECT_EQ(Plan(board).At(80, 80), kFront);
}

TEST(SideViews, EveryCodeInTheTableHasAPicture)
{
    std::set<int> codes;
    for (int id = -1; id <= 1100; ++id) {
        for (int side = -1; side <= 4; ++side) {
            const int code = GetSideViewCode(id, EVxViewSide(side));
            if (codes.insert(code).second) {
                const Drawing drawing = Side(MakeObject(id), EVxViewSide(side));
                EXPECT_EQ(drawing.Drawn, code != 0) << code;
                EXPECT_EQ(drawing.IsBlank(), code == 0) << code;
            }
        }
    }
    EXPECT_EQ(codes, Ids({{0, 208}}));
}

TEST(SideViews, TurnTheFrameUprightOnlyWhenTheyDraw)
{
    const auto dc = CreatePixmapDC(1, 1);
    CVxIntCorners corners = SideFrame();
    EXPECT_FALSE(DrawSideViewSymbol(MakeObject(21), *dc, 21, EVxViewSide::Top, corners, false, true));
    EXPECT_TRUE(corners == SideFrame());
    EXPECT_TRUE(DrawSideViewSymbol(MakeObject(21, 0, 0), *dc, 21, EVxViewSide::Left, corners, false, true));
    EXPECT_TRUE(corners[0] == CVxIntPoint(kOrigin, kOrigin) && corners[3] == SideFrame()[1]);
}

TEST(SideViews, FaceTheRightWay)
{
    const struct {
        const char* What;
        int Id;
        EVxViewSide Side;
        int X, Y;
        uint32_t Color;
    } cases[] = {
        {"cabinet front at the right", 21, EVxViewSide::Left, 155, 80, kFront},
        {"cabinet front at the left", 21, EVxViewSide::Right, 5, 80, kFront},
        {"stairs rising to the right", 65, EVxViewSide::Bottom, 150, 8, kFill},
        {"and seen from behind", 65, EVxViewSide::Top, 150, 8, kPaper},
        {"dome", 125, EVxViewSide::Top, 8, 150, kFill},
        {"bowl", 127, EVxViewSide::Top, 8, 150, kPaper},
        {"wall of a tube", 252, EVxViewSide::Top, 80, 8, kFill},
        {"its hole", 252, EVxViewSide::Top, 80, 80, kPaper},
        {"its hidden seam", 252, EVxViewSide::Top, 8, 80, kFill},
        {"spandrel", 258, EVxViewSide::Bottom, 10, 10, kFill},
        {"glass door", 211, EVxViewSide::Bottom, 80, 80, 0xFFFFE1},
    };
    for (const auto& c : cases) {
        CVxPart part = MakeObject(c.Id);
        part.FrontColorEnable = true;
        EXPECT_EQ(Side(part, c.Side).At(c.X, c.Y), c.Color) << c.What;
    }
}
