#include "foundation/geometry/PolygonDifference.h"
#include "foundation/text/String.h"
#include "support/GeometryPrinting.h"

#include <gtest/gtest.h>

namespace {

using Points = std::vector<CVxPoint>;

CVxPolygon Square()
{
    return CVxPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, EVxOrientation::Outline);
}

/// Turns the other way than Square().
CVxPolygon Cutter(double left, double top, double right, double bottom)
{
    return CVxPolygon({{left, top}, {left, bottom}, {right, bottom}, {right, top}});
}

CVxPolygon Parsed(const CVxString& text)
{
    CVxPolygon polygon;
    EXPECT_TRUE(polygon.FromText(text));
    return polygon;
}

/// The right side bulges by a stored pair, and the left one by a computed pair.
CVxPolygon Barrel()
{
    return Parsed("4|2|0;0;0;14;0;14;10|10;0;1;|10;10;0;|0;10;1;|");
}

} // namespace

TEST(Polygon, TextSurvivesARoundTripAndDamage)
{
    for (const CVxString text : {"3|0|0;0;0;|10;0;0;|10;5.5;0;|", "3|2|0;0;1;3;-1;7;-1|10;0;0;|5;5;0;|"})
        EXPECT_EQ(Parsed(text).ToText(), text);
    EXPECT_EQ(Parsed("2000000000|1|4;5|nan;2;1;7;7|").ToText(), "2|1|4;5;1;|0;2;0;|");
    EXPECT_FALSE(CVxPolygon().FromText(CVxPolygon().ToText()));
}

TEST(Polygon, MeasuresFollowTheCurves)
{
    CVxPolygon barrel = Barrel();
    EXPECT_EQ(barrel.GetBounds(), CVxRect(-3.75, 0, 13, 10));
    EXPECT_NEAR(barrel.GetArea(), 100 + 24 + 30, 0.5); // The chords cut a little off.
    EXPECT_EQ(barrel.GetPointOnEdge(1, 0.5, false), CVxPoint(13, 5));
    EXPECT_NEAR(barrel.GetLength(false), 20 + barrel.GetEdgeLength(1) + barrel.GetEdgeLength(3), 1e-9);
    EXPECT_NEAR(barrel.GetLength(true, 0, 2), 20, 1e-9);
    EXPECT_TRUE(barrel.ContainsPoint({12, 5}));

    // With a flag too few, the curves count for the open polyline only.
    barrel.curvedFlags.pop_back();
    EXPECT_EQ(barrel.GetArea(), 100);
    EXPECT_EQ(barrel.GetCentroid(), CVxPoint(5, 5));
    EXPECT_GT(barrel.GetLength(true), 32);
    EXPECT_EQ(CVxPolygon({{2e7, 2e7}, {3e7, 4e7}}).GetBounds(), CVxRect(2e7, 2e7, 3e7, 4e7));
}

TEST(Polygon, ContainmentIsNotFooledByLevelVertices)
{
    EXPECT_FALSE(CVxPolygon({{0, 10}, {5, 0}, {10, 10}}).ContainsPoint({1, 0}));
    EXPECT_TRUE(CVxPolygon({{10, 5}, {5, 10}, {0, 5}, {5, 0}}).ContainsPoint({5, 5}));
    EXPECT_TRUE(CVxPolygon({{0, 0}, {5, 0}, {5, 5}, {10, 5}, {10, 10}, {0, 10}}).ContainsPoint({2, 5}));
    EXPECT_TRUE(Square().ContainsPoint({10, 5}));
    EXPECT_FALSE(Square().ContainsPoint({0, 5}));
}

TEST(Polygon, FindsTheNearestEdgeBesideAPoint)
{
    const struct {
        CVxPoint point;
        bool open;
        int edge;
    } cases[] = {{{5, 0.5}, false, 0},  {{13, 5}, false, 1},  {{-3.5, 5}, false, 3},
                 {{-3.5, 5}, true, -1}, {{10, 5}, false, -1}, {{10.2, 10.2}, false, -1}};
    for (const auto& [point, open, expected] : cases) {
        int edge = 9;
        EXPECT_EQ(Barrel().FindEdgeAt(point, 1, edge, open), expected >= 0);
        EXPECT_EQ(edge, expected) << testing::PrintToString(point);
    }
}

TEST(Polygon, RearrangingKeepsCurvesOnTheirEdges)
{
    CVxPolygon reversed = Barrel();
    reversed.Reverse();
    EXPECT_EQ(reversed.GetPointOnEdge(1, 0.25, false), Barrel().GetPointOnEdge(1, 0.75, false));
    EXPECT_EQ(reversed.GetPointOnEdge(3, 0.25, false), Barrel().GetPointOnEdge(3, 0.75, false));

    CVxPolygon doubled = Parsed("5|2|0;0;1;1;1;2;2|0;0;0;14;0;14;10|10;0;1;|10;10;0;|0;10;1;|");
    doubled.vertexTags = {0, 1, 2, 3, 4};
    EXPECT_TRUE(doubled.RemoveDuplicateVertices());
    EXPECT_EQ(doubled.ToText(), Barrel().ToText());
    EXPECT_EQ(doubled.vertexTags, (std::vector{1, 2, 3, 4}));

    CVxPolygon mirrored = Barrel();
    mirrored.Mirror(true);
    EXPECT_EQ(mirrored.GetPointOnEdge(1, 0.5, false), CVxPoint(-3.75, 5));
    EXPECT_EQ(mirrored.orientation, EVxOrientation::Hole);
}

TEST(PolygonDifference, LeavesThePiecesInWalkingOrder)
{
    const struct {
        const char* name;
        CVxPolygon clip;
        std::vector<Points> pieces;
    } cases[] = {
        {"corner", Cutter(5, -5, 15, 5), {{{0, 0}, {5, 0}, {5, 5}, {10, 5}, {10, 10}, {0, 10}}}},
        {"band", Cutter(4, -5, 6, 15), {{{0, 0}, {4, 0}, {4, 10}, {0, 10}}, {{10, 0}, {10, 10}, {6, 10}, {6, 0}}}},
        {"door", Cutter(4, 0, 6, 8), {{{0, 0}, {4, 0}, {4, 8}, {6, 8}, {6, 0}, {10, 0}, {10, 10}, {0, 10}}}},
        {"fork",
         CVxPolygon({{2, -5}, {2, 5}, {4, 5}, {4, -2}, {6, -2}, {6, 5}, {8, 5}, {8, -5}}),
         {{{0, 0},
           {2, 0},
           {2, 5},
           {4, 5},
           {4, 0},
           {5, 0},
           {6, 0},
           {6, 5},
           {8, 5},
           {8, 0},
           {10, 0},
           {10, 10},
           {0, 10}}}},
        {"hole",
         Cutter(2, 2, 8, 8),
         {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {2, 2}, {2, 8}, {8, 8}, {8, 2}, {2, 2}}}},
        {"touching", Cutter(10, 0, 20, 10), {Square().vertices}},
        {"far", Cutter(50, 50, 60, 60), {Square().vertices}},
        {"covering", Cutter(0, 0, 10, 10), {}},
    };
    for (const auto& [name, clip, expected] : cases) {
        std::vector<Points> pieces;
        for (const CVxPolygon& piece : PolygonDifference(Square(), clip))
            pieces.push_back(piece.vertices);
        EXPECT_EQ(pieces, expected) << name;
    }
}

TEST(PolygonDifference, CarriesTagsReferenceAndTheCurvesOfAHole)
{
    CVxPolygon subject = Square();
    subject.vertexTags = {10, 11, 12, 13};
    subject.reference = 7;
    const CVxPolygon piece = PolygonDifference(subject, Cutter(5, -5, 15, 5)).at(0);
    EXPECT_EQ(piece.vertexTags, (std::vector{10, -1, -1, 11, 12, 13}));
    EXPECT_EQ(piece.reference, 7);
    EXPECT_EQ(piece.orientation, EVxOrientation::Outline);

    const CVxPolygon hole = Parsed("3|1|4;4;1;3;5;3;6|4;7;0;|7;7;0;|");
    EXPECT_NEAR(PolygonDifference(Barrel(), hole).at(0).GetArea(), Barrel().GetArea() - hole.GetArea(), 1e-9);
}

TEST(PolygonDifference, SubtractsAListInTheOrderOfFirstVertices)
{
    CVxPolygonList clips{Cutter(7, 1, 9, 3), {}, Cutter(1, 6, 3, 8), Cutter(1 + 1e-8, 2, 3, 4)};
    const CVxPolygonList pieces = ClipPolygonListByAll({Square()}, clips);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NEAR(pieces[0].GetArea(), 100 - 3 * 4, 1e-6);
    EXPECT_EQ((Points{clips[0].vertices[0], clips[1].vertices[0], clips[2].vertices[0]}),
              (Points{{1, 2}, {1, 6}, {7, 1}}));
}
