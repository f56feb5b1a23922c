#include "foundation/graphics/DCScopes.h"
#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "model/walls/WallSearch.h"
#include "support/GeometryPrinting.h"
#include "support/WallPlans.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace {

CVxRoomWalls ReadWalls(const CVxStringA& text)
{
    CVxRoomWalls walls;
    walls.SetRectangle(100, 100, 12, 250);
    walls.DefaultHeight = 250;
    CVxStringReader reader(text);
    reader.SkipToFirstSection();
    reader.ReadSection(&walls);
    return walls;
}

CVxStringA WriteWalls(const CVxRoomWalls& walls)
{
    CVxStringWriter writer("");
    walls.Write(writer, "RoomWalls");
    return writer.GetText();
}

/// Bulges to the left, so that its first pieces run against it.
CVxWall MakeBulgingWall()
{
    CVxWall wall;
    wall.Set(0, 0, 0, 200, EVxWallAlignment::Centre, 10, 200, 360);
    BendWall(wall, {-100, 50}, {-100, 150});
    wall.CompleteOutline();
    return wall;
}

} // namespace

TEST(WallText, ReadsShortReversedAndDamagedTexts)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0|0|500|0|0|10|265|265|-1|-1|0|0|1|0|0.3|0|0.3|180|0|",
         "0|0|500|0|0|10|265|265|-1|-1|0|0|1|0|0.3|0|0.3|180|0|"},
        {"500|0|0|0|0|10|", "0|0|500|0|2|10|250|250|-1|-1|0|0|1|0|0.3|360|0.3|180|10|"},
        {"9|0|0|0|3|10|1|2|3|4|2|5|0|1|0.1|20|0.2|170|4|", "0|0|9|0|3|10|2|1|4|3|2|5|0|1|0.2|350|0.1|200|6|"},
        {"0|0|500|0|1|10|200||", "0|0|500|0|1|10|200|200|-1|-1|0|0|1|0|0.3|0|0.3|180|0|"},
        {"nan|0|500|0|7|inf|", "0|0|500|0|7|12|250|250|-1|-1|0|0|1|0|0.3|0|0.3|180|0|"},
    };
    for (const auto& [stored, expected] : cases) {
        const CVxRoomWalls walls = ReadWalls(CVxStringA::Formatted("[RoomWalls]\nCount=9\nWall07=%s\n", stored));
        ASSERT_EQ(walls.WallCount(), 1) << stored;
        EXPECT_EQ(walls.Walls[0].ToText(), expected);
    }
}

TEST(WallText, SectionDropsWhatIsEmptyAndSurvivesWriting)
{
    CVxRoomWalls walls =
        ReadWalls("[RoomWalls]\nCount=2\nWall=0|0|9|9|\nWall00=0|0|0|0|\nWall01=0|0|90|0|1|10|9|9|2|-1|\n"
                  "Hole00=Ellipse|100|50|80|60|30|\nHole01=Rectangle|1|1|0|5|0|\nHole02=none\n"
                  "Hole03=Polygon|3|0|0;0;0;|10;0;0;|10;5.5;0;|\nAppear00=\nAppear01=\nAppear02=\n");
    ASSERT_EQ(walls.WallCount(), 1);
    ASSERT_EQ(walls.Holes.size(), 2u);
    EXPECT_FALSE(walls.IsDefaultRectangle);
    EXPECT_EQ(walls.Holes[0].ToText(), "Ellipse|100|50|80|60|30|");

    walls.Appearances[2].Main.Color = 0x123456;
    walls.PruneAppearances();
    ASSERT_EQ(walls.Appearances.size(), 1u);
    EXPECT_EQ(walls.GetAppearance(walls.Walls[0].AppearIndex1)->Main.Color, 0x123456u);
    EXPECT_EQ(WriteWalls(ReadWalls(WriteWalls(walls))), WriteWalls(walls));
}

TEST(Wall, FacesFollowTheAlignment)
{
    const struct {
        int alignment;
        double thickness, right, left;
    } cases[] = {{0, 10, 0, -10}, {1, 10, 5, -5}, {2, 10, 10, 0}, {3, 10, 3, -7}, {3, 0, 3, 3}, {9, 10, 5, -5}};
    for (const auto& [alignment, thickness, right, left] : cases) {
        CVxWall wall;
        wall.AlignOffset = 3;
        wall.Set(0, 0, 100, 0, EVxWallAlignment(alignment), thickness, 1, 1);
        EXPECT_EQ(wall.FacePointAt(0.5, EVxWallFace::Right), CVxPoint(50, right)) << alignment;
        EXPECT_EQ(wall.FacePointAt(0.5, EVxWallFace::Left), CVxPoint(50, left)) << alignment;

        wall.Mirror(true);
        EXPECT_EQ(wall.FacePointAt(0.5, EVxWallFace::Right), CVxPoint(50, -left)) << alignment;
        wall.Mirror(false);
        EXPECT_EQ(wall.FacePointAt(0.5, EVxWallFace::Right), CVxPoint(-50, -left)) << alignment;
    }
}

TEST(WallJoins, MitresACorner)
{
    CVxRoomWalls walls;
    AddCentredWall(walls, {0, 0}, {100, 0});
    AddCentredWall(walls, {100, 0}, {100, 100});
    AddCentredWall(walls, {50, 0}, {50, 100});
    walls.UpdateCorners();

    using Outline = std::array<CVxPoint, 6>;
    EXPECT_EQ(walls.Walls[0].Outline, (Outline{{{0, 0}, {0, 5}, {95, 5}, {100, 0}, {105, -5}, {0, -5}}}));
    EXPECT_EQ(walls.Walls[1].Outline, (Outline{{{100, 0}, {95, 5}, {95, 100}, {100, 100}, {105, 100}, {105, -5}}}));
    EXPECT_EQ(walls.Walls[0].JoinAngles, (std::array<double, 4>{360, 90, 270, 360}));
    EXPECT_FALSE(walls.Walls[2].HasJoin(CVxWall::kJoinRightFrom)) << "no shared end point";
}

TEST(WallJoins, OnlyAlikeVisibleWallsJoinInLine)
{
    for (const auto& [thickness, visible, joined] :
         {std::tuple(10, true, true), {20, true, false}, {10, false, false}}) {
        CVxRoomWalls walls;
        AddCentredWall(walls, {0, 0}, {100, 0});
        walls.AddWall().Set(100, 0, 200, 0, EVxWallAlignment::Centre, thickness, 1, 1, visible);
        walls.UpdateCorners();
        EXPECT_EQ(walls.Walls[0].HasJoin(CVxWall::kJoinLeftTo), joined);
        EXPECT_EQ(walls.Walls[0].Outline[CVxWall::kOutlineLeftTo], CVxPoint(100, -5));
    }
}

TEST(WallJoins, AWallLyingOnAnEarlierOneJoinsNothing)
{
    // A corner where a second wall, thicker, lies on the first, as where plans are merged side by side: the corner
    // meets the first one, along which the rooms are traced.
    CVxRoomWalls walls;
    AddCentredWall(walls, {0, 0}, {0, 100});
    AddCentredWall(walls, {0, 0}, {100, 0});
    walls.AddWall().Set(0, 0, 100, 0, EVxWallAlignment::Centre, 30, 265, 265);
    walls.UpdateCorners();

    EXPECT_EQ(walls.Walls[0].Outline[CVxWall::kOutlineLeftFrom], CVxPoint(5, 5));
    EXPECT_EQ(walls.Walls[1].Outline[CVxWall::kOutlineRightFrom], CVxPoint(5, 5));
    for (const CVxWall::JoinSlot slot :
         {CVxWall::kJoinRightFrom, CVxWall::kJoinRightTo, CVxWall::kJoinLeftTo, CVxWall::kJoinLeftFrom}) {
        EXPECT_FALSE(walls.Walls[2].HasJoin(slot)) << slot;
    }
}

TEST(CurvedWall, IsMeasuredAndHitAlongItsPieces)
{
    const CVxWall wall = MakeBulgingWall();
    ASSERT_TRUE(wall.PieceReversed.front());
    EXPECT_EQ(wall.Pieces.front().HeightTo, 200);
    EXPECT_EQ(wall.Pieces.front().HeightFrom, 210);
    EXPECT_NEAR(wall.GetBounds().left, -75, 1e-9);
    EXPECT_TRUE(wall.ContainsPoint(-148, 190, 2));
    EXPECT_FALSE(wall.ContainsPoint(0, 100, 1));

    for (const EVxWallFace face : {EVxWallFace::Left, EVxWallFace::Right}) {
        const CVxPoint point = wall.FacePointAt(0.3, face);
        double t = 0;
        EXPECT_EQ(wall.DistanceToFaces(point.x, point.y, t), 0);
        EXPECT_NEAR(t, 0.3, 1e-6);
    }
    EXPECT_LT(wall.FacePointAt(0.3, EVxWallFace::Right).x, wall.FacePointAt(0.3, EVxWallFace::Left).x);
    EXPECT_LT(wall.FacePointAt(1.01, EVxWallFace::Right).DistanceTo(wall.To), 10);

    const CVxPoint onFirstChordsLine = wall.PointAt(0.125) * 20;
    double t = 0;
    EXPECT_GT(wall.DistanceTo(nullptr, nullptr, onFirstChordsLine.x, onFirstChordsLine.y, t), 500);
}

TEST(CurvedWall, KeepsItsShapeWhenSplitAndItsPiecesFollowBulkEdits)
{
    CVxRoomWalls walls;
    const CVxWall whole = walls.AddWall() = MakeBulgingWall();
    walls.SplitWall(0, 0.5);
    ASSERT_EQ(walls.WallCount(), 2);
    EXPECT_EQ(walls.Walls[0].PointAt(0.5), whole.PointAt(0.25));
    EXPECT_EQ(walls.Walls[1].PointAt(0.5), whole.PointAt(0.75));
    EXPECT_EQ(walls.Walls[1].HeightFrom, 280);
    EXPECT_EQ(walls.GetCommonHeight(), CVxRoomWalls::kDiffering);

    walls.SetAllHeights(240);
    walls.ReplaceFillStyle(whole.FillStyle, EVxWallFillStyle::Cross);
    EXPECT_EQ(walls.GetCommonHeight(), 240);
    EXPECT_EQ(walls.GetMostCommonFillStyle(), EVxWallFillStyle::Cross);
    EXPECT_EQ(walls.Walls[1].Pieces[3].HeightTo, 240);
    EXPECT_EQ(walls.Walls[1].Pieces[3].FillStyle, EVxWallFillStyle::Cross);
}

TEST(WallSearch, BreaksTiesByAngleAndSecondPoint)
{
    CVxRoomWalls walls;
    double t = -7;
    EXPECT_EQ(walls.FindNearestWall(0, 0, t, 0), -1);
    EXPECT_EQ(t, -7);

    walls.SetRectangle(500, 300, 10, 265);
    EXPECT_EQ(walls.FindNearestWall(30, 30, t, 0), 0);
    EXPECT_EQ(walls.FindNearestWall(30, 30, t, 90), 1);
    EXPECT_DOUBLE_EQ(t, 0.1);
    EXPECT_EQ(walls.FindNearestWall(900000, 150, t, 0), 3) << "beyond 32 bits of distance steps";

    walls.SplitWall(0, 0.5);
    EXPECT_EQ(walls.FindWallForPart(250, 0, t, 0, 200, 0), 0);
    EXPECT_EQ(walls.FindWallForPart(250, 0, t, 0, 300, 0), 4);
}

TEST(WallSearch, ASearchForManyPointsChoosesTheWallThatAllWallsGive)
{
    // Rooms in rows with walls split at their junctions, so that many are equally near; a curved wall and one of no
    // length.
    CVxRoomWalls walls;
    for (int row = 0; row <= 3; ++row) {
        for (int column = 0; column < 6; ++column)
            AddCentredWall(walls, {column * 300.0, row * 250.0}, {column * 300.0 + 300, row * 250.0});
    }
    for (int column = 0; column <= 6; ++column) {
        for (int row = 0; row < 3; ++row)
            AddCentredWall(walls, {column * 300.0, row * 250.0}, {column * 300.0, row * 250.0 + 250});
    }
    BendWall(AddCentredWall(walls, {300, 750}, {900, 750}), {400, 1100}, {800, 1100});
    AddCentredWall(walls, {1200, 900}, {1200, 900});
    walls.UpdateCorners();

    const CVxWallSearch search(walls);
    for (double y = -300; y <= 1300; y += 37.5) {
        for (double x = -400; x <= 2200; x += 41.25) {
            for (const double angle : {0.0, 90.0, 45.0}) {
                double t = -1;
                double searchedT = -1;
                const int wall = walls.FindWallForPart(x, y, t, angle, x + 20, y + 10);
                ASSERT_EQ(walls.FindWallForPart(x, y, searchedT, angle, x + 20, y + 10, &search), wall)
                    << x << ", " << y << " at " << angle;
                ASSERT_EQ(searchedT, t) << x << ", " << y << " at " << angle;
            }
        }
    }
    // On the lines of the walls, where walls in one line meet, and beyond all of them.
    for (const CVxPoint& point : {CVxPoint(300, 250), CVxPoint(450, 250), CVxPoint(600, 760), CVxPoint(1200, 900),
                                  CVxPoint(-1e6, 3e5), CVxPoint(1e7, 500)}) {
        double t = -1;
        double searchedT = -1;
        const int wall = walls.FindWallForPart(point.x, point.y, t, 0, point.x - 20, point.y);
        EXPECT_EQ(walls.FindWallForPart(point.x, point.y, searchedT, 0, point.x - 20, point.y, &search), wall)
            << point.x << ", " << point.y;
        EXPECT_EQ(searchedT, t);
    }
}

TEST(WallHole, MirrorImageCoversTheMirroredPoints)
{
    for (const char* text : {"Rectangle|100|50|80|60|0|", "Rectangle|100|50|80|60|90|", "Ellipse|100|50|80|60|30|",
                             "Rectangle|100|50|80|60|200|", "Polygon|3|0|100;50;0;|180;50;0;|100;110;0;|"}) {
        for (const bool vertical : {false, true}) {
            CVxWallHole hole;
            hole.FromText(text);
            CVxWallHole image = hole;
            image.Mirror(vertical);

            int inside = 0;
            for (double x = 0.3; x < 200; x += 2) {
                for (double y = -49.9; y < 200; y += 2) {
                    inside += hole.ContainsPoint(x, y, 1);
                    ASSERT_EQ(hole.ContainsPoint(x, y, 1), image.ContainsPoint(vertical ? x : -x, vertical ? -y : y, 1))
                        << text;
                }
            }
            EXPECT_NEAR(inside * 4, hole.GetOutline().GetArea(), 150) << text;
        }
    }
}

TEST(WallHole, MovesToTheProjectPrecision)
{
    const struct {
        std::function<void(CVxWallHole&)> transform;
        CVxPoint position;
    } cases[] = {
        {[](CVxWallHole& hole) { hole.Offset(0.3, 0.6); }, {10, 21}},
        {[](CVxWallHole& hole) { hole.Scale(1.05, 1.05); }, {11, 21}},
        {[](CVxWallHole& hole) { hole.Rotate(30); }, {-1, 22}},
    };
    for (const auto& [transform, position] : cases) {
        CVxWallHole hole;
        hole.Position = {10, 20};
        transform(hole);
        EXPECT_EQ(std::pair(hole.Position.x, hole.Position.y), std::pair(position.x, position.y));
    }
}

TEST(WallHole, OutlineTurnsAnticlockwiseWithItsCurves)
{
    CVxWallHole hole;
    hole.FromText("Polygon|3|0|0;0;1;30;-40;70;-40|100;0;0;|50;80;0;|");
    bool anticlockwise = false;
    EXPECT_NEAR(hole.GetOutline().GetArea(&anticlockwise), hole.Polygon.GetArea(), 1e-6);
    EXPECT_TRUE(anticlockwise);
}

TEST(WallDrawing, ShowsNoEdgeAcrossAMitre)
{
    CVxRoomWalls walls;
    AddCentredWall(walls, {0, 0}, {40, 0});
    AddCentredWall(walls, {40, 0}, {40, 40});
    AddCentredWall(walls, {0, 30}, {20, 30}).Visible = false;
    walls.Walls.back().Normalize();
    walls.UpdateCorners();

    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        const auto dc = CreatePainterDC(&painter);
        dc->SetAntialiasing(false);
        const uint32_t red = MakeColor(255, 0, 0);
        const CVxPenScope pen(*dc, red);
        const CVxBrushScope brush(*dc, red);
        for (const CVxWall& wall : walls.Walls)
            wall.Draw(*dc, red, MakeColor(0, 0, 255), kOpaque, 20, 20, 2);
    }
    EXPECT_EQ(image.pixelColor(95, 25), Qt::red);
    EXPECT_EQ(image.pixelColor(20, 25), Qt::blue) << "free end";
    EXPECT_EQ(image.pixelColor(60, 10), Qt::blue) << "face";
    EXPECT_EQ(image.pixelColor(40, 80), Qt::blue) << "line of the invisible wall";
    EXPECT_EQ(image.pixelColor(40, 84), Qt::white);
}
