#include "model/terrain/Terrain.h"

#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"

#include <gtest/gtest.h>

namespace {

double HeightAt(const CVxTerrain& terrain, const CVxPoint& point)
{
    double height = NAN;
    EXPECT_TRUE(terrain.GetHeightAt(point, height));
    return height;
}

/// The plane z = x / 10 + y / 5 over a square.
CVxTerrain Slope()
{
    CVxTerrain terrain;
    terrain.Points = {{0, 0, 0}, {100, 0, 10}, {100, 100, 30}, {0, 100, 20}};
    return terrain;
}

} // namespace

TEST(Terrain, ReadsAndWritesItsSection)
{
    CVxTerrain terrain;
    CVxStringWriter writer;
    terrain.WriteSection(writer, "Terrain");
    EXPECT_FALSE(writer.GetText().Contains("Terrain"));

    CVxStringReader reader("");
    terrain.OnValue("Points", "100~50~0|bad|1~nan~2|4~5|250.5~80~12|100~50~9", reader);
    terrain.RemoveDuplicatePoints();
    terrain.WriteSection(writer, "Terrain");
    EXPECT_TRUE(writer.GetText().Contains("[Terrain]\r\nPoints=100~50~0|250.5~80~12|\r\n"));
}

TEST(Terrain, InterpolatesWithinItsHullAndTakesTheNearestPointOutside)
{
    double untouched = 7;
    EXPECT_FALSE(CVxTerrain().GetHeightAt({0, 0}, untouched));
    EXPECT_EQ(untouched, 7);

    CVxTerrain terrain = Slope();
    terrain.Points.emplace_back(100, 100, 99);
    for (const CVxPoint3D& expected : {CVxPoint3D(20, 70, 16), {50, 50, 15}, {50, 0, 5}, {100, 100, 30}, {300, 90, 30}})
        EXPECT_NEAR(HeightAt(terrain, expected.GetPlanPoint()), expected.z, 1e-9);

    std::vector<CVxPoint3D> points{{90, 50, 0}, {500, 50, 0}, {0, 0, 77}};
    std::vector<bool> known{false, false, true};
    terrain.InterpolateHeights(points, known);
    EXPECT_EQ(points, (std::vector<CVxPoint3D>{{90, 50, 19}, {500, 50, 19}, {0, 0, 77}}));

    terrain.Points.resize(2);
    EXPECT_EQ(HeightAt(terrain, {60, 0}), 10);
}

TEST(Terrain, HeightsFollowEveryChange)
{
    CVxTerrain terrain = Slope();
    EXPECT_NEAR(HeightAt(terrain, {30, 0}), 3, 1e-9);
    terrain.Rotate(30);
    EXPECT_NEAR(HeightAt(terrain, CVxPoint(30, 0).Rotated(30)), 3, 1e-9);
    terrain.Mirror(true);
    terrain.Points[1].z = 20;
    EXPECT_NEAR(HeightAt(terrain, CVxPoint(30, 0).Rotated(-30)), 6, 1e-9);
}

TEST(Terrain, MeshCoversTheGroundLessTheBuilding)
{
    const CVxPolygon house({{20, 20}, {60, 20}, {60, 20}, {60, 50}, {20, 50}});
    const CVxTerrainMesh mesh = Slope().BuildMesh({-50, -50, 150, 150}, {house}).value();
    ASSERT_EQ(mesh.vertices.size(), 12u);
    EXPECT_EQ(mesh.vertices[1], CVxPoint3D(-50, 150, 20));
    EXPECT_EQ(mesh.vertices[6], CVxPoint3D(60, 50, 16));

    double area = 0;
    for (const auto& [a, b, c] : mesh.triangles) {
        const CVxPoint3D& corner = mesh.vertices[a];
        area += (mesh.vertices[c] - corner).GetPlanPoint().Cross((mesh.vertices[b] - corner).GetPlanPoint()) / 2;
    }
    EXPECT_EQ(area, 200 * 200 - 40 * 30);
}
