#include "scene/Outlines.h"
#include "scene/SceneTest.h"
#include "support/WallPlans.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

const QVector3D kBackwards(0, 0, -1);

/// One room inside centred walls that run round (0, 0) - (500, 300). The ground lies at -20 mm.
class Building : public CVxSceneTest {
protected:
    Building()
    {
        SetWallOutline(doc.GetFloor(), {{0, 0}, {500, 0}, {500, 300}, {0, 300}});
        doc.RebuildRooms();
    }

    void AddMoldings()
    {
        CVxRoom& room = doc.RoomModel.Rooms.at(0);
        room.BaseMold = room.CrownMold = {true, 5, 2, {}};
        doc.GetFloor().FloorPlanDef = CVxFloorPlanDef(doc.RoomModel);
    }

    CVxWall& BackWall() { return doc.GetFloor().Walls.Walls.at(doc.GetFloor().Walls.FindWallAt(250, 0, 1)); }
};

TEST_F(Building, WallsFloorAndCeilingFaceTheRightWayAtTheirHeights)
{
    const CVxReadScene scene = ExportAndRead();
    EXPECT_THAT(scene.Tops(1.1, -0.02), ElementsAre(2650));
    EXPECT_THAT(scene.Undersides(1.1, -0.02), Contains(-300));
    EXPECT_THAT(scene.Tops(1.1, 1), ElementsAre(0));
    EXPECT_THAT(scene.Undersides(1.1, 1), ElementsAre(-305, 2640));
    EXPECT_THAT(scene.Tops(-1, 1), ElementsAre(-20));
    EXPECT_THAT(scene.Hits({1.1, 1, 4}, kBackwards), ElementsAre(950, 3950));

    options.View3DWallsTransp = 1;
    EXPECT_THAT(ExportAndRead().Hits({1.1, 1, 4}, kBackwards), IsEmpty());
}

TEST_F(Building, OpeningsCutWallsAndMoldings)
{
    CVxPart opening = MakeLibraryPart(LibObj::kWallOpening, {100, -5, 190, 5});
    opening.Doorframe = true;
    opening.Thickness = 7;
    AddToWall(opening, 0, 200);
    AddToWall(MakeLibraryPart(LibObj::kWallOpening, {300, 295, 400, 305}), 90, 120);
    AddMoldings();
    const CVxReadScene scene = ExportAndRead();

    EXPECT_THAT(scene.Hits({1.4, 1, 1}, kBackwards), IsEmpty());
    EXPECT_THAT(scene.Hits({3.4, 1, 4}, kBackwards), ElementsAre(3950));
    EXPECT_THAT(scene.Hits({3.4, 2.2, 4}, kBackwards), ElementsAre(950, 3950));
    for (const float z : {2.98f, 3.02f}) {
        EXPECT_THAT(scene.Tops(3.4, z), Contains(900));
        EXPECT_THAT(scene.Hits({3.4, 1, z}, {1, 0, 0}), Contains(600));
    }
    for (const auto& [x, count] : {std::pair{0.925f, 1}, {0.935f, 0}, {1.965f, 0}, {1.975f, 1}, {3.4f, 1}})
        EXPECT_THAT(scene.Tops(x, 0.061), Contains(50).Times(count)) << x;
    EXPECT_THAT(scene.Undersides(1.4, 0.061), Contains(2600).Times(1));
}

TEST_F(Building, OpeningsThatOverlapMakeOneHole)
{
    for (const double left : {100, 100, 150, 250})
        AddToWall(MakeLibraryPart(LibObj::kWallOpening, {left, -5, left + 100, 5}), left / 2, 100);
    const CVxReadScene scene = ExportAndRead();
    for (const auto& [x, y] : {std::pair{1.2f, 0.6f}, {1.7f, 1.0f}, {1.7f, 1.7f}, {3.0f, 2.1f}})
        EXPECT_THAT(scene.Hits({x, y, 1}, kBackwards), IsEmpty()) << x << ' ' << y;
    for (const auto& [x, y] : {std::pair{0.6f, 1.0f}, {1.2f, 1.7f}, {2.2f, 0.6f}, {3.0f, 1.1f}, {4.1f, 2.0f}})
        EXPECT_THAT(scene.Hits({x, y, 1}, kBackwards), ElementsAre(950)) << x << ' ' << y;
}

TEST_F(Building, ALowWallTakesAwayTheCeilingAndItsOwnCrown)
{
    BackWall().HeightFrom = BackWall().HeightTo = 250;
    AddMoldings();
    const CVxReadScene scene = ExportAndRead();
    EXPECT_THAT(scene.Undersides(1.1, 0.061), ElementsAre(-305));
    EXPECT_THAT(scene.Undersides(1.1, 2.939), ElementsAre(-305, 2600));
}

TEST_F(Building, AFloorOpeningCutsItsFloorAndTheCeilingBelow)
{
    CVxWallHole hole;
    hole.Position = {100, 100};
    hole.Width = hole.Length = 100;
    doc.Project.InsertFloor(1, doc.GetFloor()).Walls.Holes.push_back(hole);
    const CVxReadScene scene = ExportAndRead();
    EXPECT_THAT(scene.Tops(1.3, 1.4), ElementsAre(0));
    EXPECT_THAT(scene.Undersides(1.3, 1.4), ElementsAre(-305, 5590));
    EXPECT_THAT(scene.Tops(3.1, 1.4), ElementsAre(2950, 0));
    EXPECT_THAT(scene.Hits({1.3, 2.8, 1.4}, kBackwards), Contains(400)); // The edge of the slab.

    doc.Project.Viewpoints.AllFloors = false;
    EXPECT_THAT(ExportAndRead().Undersides(1.3, 1.4), ElementsAre(-305));
}

TEST_F(Building, CurvedAndSlopingWallsCloseAtTheirJoins)
{
    BackWall().HeightTo = 350;
    BendWall(BackWall(), {-200, -300}, {700, -300});
    doc.GetFloor().Walls.UpdateCorners();
    const CVxReadScene scene = ExportAndRead();
    EXPECT_THAT(scene.Tops(2.4, -1), ElementsAre(0)); // No ground in the bay.
    for (float angle = 0.013f; angle < 2 * kPi; angle += 0.02f) {
        const QVector3D outwards(std::cos(angle), 0, std::sin(angle));
        const QVector3D centre(2.5, 1.3, 0.1);
        EXPECT_THAT(scene.Hits(centre, outwards), Not(IsEmpty())) << angle;
        EXPECT_LT(scene.Hits(centre + 10 * outwards, -outwards).at(0), 10000) << angle;
    }
}

TEST_F(Building, TheTerrainSlopesAroundTheFootprint)
{
    SetWallOutline(doc.GetFloor(), {{0, 0}, {500, 0}, {500, 150}, {250, 150}, {250, 300}, {0, 300}});
    doc.Project.Terrain.Points = {{-100, -100, 0}, {600, -100, 70}, {600, 400, 70}, {-100, 400, 0}, {400, 250, 50}};
    const CVxReadScene scene = ExportAndRead();
    EXPECT_THAT(scene.Tops(1.1, 2.2), ElementsAre(0));
    EXPECT_THAT(scene.Tops(4.1, 0.7), ElementsAre(0));
    EXPECT_THAT(scene.Tops(3.3, 2.2), ElementsAre(430 - 20));
    EXPECT_THAT(scene.Tops(-0.5, 1.1), ElementsAre(50 - 20));
}

TEST(CurvedOutlines, UseStoredControlPointsOnlyInWholePairs)
{
    CVxPolygon square({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    square.curvedFlags = {true, true, false, false};
    square.controlPoints = {{30, -40}, {70, -40}, {140, 30}};
    const auto [first, second] = ComputeCurveControlPoints({0, 0}, {100, 0}, {100, 100}, {0, 100}, true, false);
    const CVxPoint expected[] = {BezierPoint({{0, 0}, {30, -40}, {70, -40}, {100, 0}}, 0.5),
                                 BezierPoint({{100, 0}, first, second, {100, 100}}, 0.5)};

    const CVxPolygon flat = FlattenCurves(square, 2);
    ASSERT_EQ(flat.GetVertexCount(), 6);
    for (const auto& [index, point] : {std::pair{1, expected[0]}, {3, expected[1]}}) {
        EXPECT_NEAR(flat.vertices[index].x, point.x, 1e-9) << index;
        EXPECT_NEAR(flat.vertices[index].y, point.y, 1e-9) << index;
    }
}

TEST_F(Building, TilesKeepTheirSizeOnWallsAndFloors)
{
    CVxAppearance tiles;
    tiles.Main.TexturePath = WritePicture("tile.png");
    tiles.Tiling = EVxTiling::On;
    tiles.TileWidth = 100;
    tiles.TileHeight = 50;
    doc.GetFloor().FloorPlanDef = {};
    doc.GetFloor().FloorAppear = doc.GetFloor().WallExtAppear = tiles;
    ExportAndRead();
    const QByteArray text = Export();
    EXPECT_TRUE(text.contains("scale 5.100 10.200 rotation 0.0000"));
    EXPECT_TRUE(text.contains("TextureTransform {scale 5.000 10.000 rotation 0.0000}"));
}

} // namespace
