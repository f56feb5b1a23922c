#include "foundation/geometry/Triangulation.h"

#include "foundation/geometry/ExactPredicates.h"
#include "foundation/geometry/Polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using Points = std::vector<CVxPoint>;
using Holes = std::vector<std::vector<int>>;

/// So small a grid is full of duplicate, collinear and co-circular points.
constexpr int kGrid = 12;

CVxPoint RandomGridPoint(std::mt19937& random)
{
    const double x = random() % (kGrid + 1);
    return {x, double(random() % (kGrid + 1))};
}

Points RandomPointsInFrame(std::mt19937& random)
{
    Points points{{0, 0}, {kGrid, 0}, {kGrid, kGrid}, {0, kGrid}};
    std::generate_n(std::back_inserter(points), random() % 40, [&] { return RandomGridPoint(random); });
    return points;
}

template <typename Indexes>
CVxPolygon PolygonOf(const Points& points, const Indexes& indexes)
{
    CVxPolygon polygon;
    for (int index : indexes)
        polygon.vertices.push_back(points[index]);
    return polygon;
}

/// Also expects each triangle to run anticlockwise and to have an area.
double TotalArea(const Points& points, const std::vector<CVxTriangle>& triangles)
{
    double total = 0;
    for (const CVxTriangle& triangle : triangles) {
        bool anticlockwise = false;
        total += PolygonOf(points, triangle).GetArea(&anticlockwise);
        EXPECT_TRUE(anticlockwise);
    }
    return total;
}

} // namespace

TEST(ExactPredicates, SeeWhatRoundingHides)
{
    const double justAbove = std::nextafter(0.5, 1.0);
    EXPECT_EQ(OrientationSign({0.5, 0.5}, {12, 12}, {24, 24}), 0);
    EXPECT_EQ(OrientationSign({0.5, justAbove}, {12, 12}, {24, 24}), 1);
    EXPECT_EQ(InCircleSign({0.1, 0.5}, {70.3, 0.5}, {70.3, 90.7}, {0.1, 90.7}), 0);
    EXPECT_EQ(InCircleSign({70.3, 0.5}, {70.3, 90.7}, {0.1, 90.7}, {0.1, justAbove}), 1);
}

TEST(Triangulation, CoversTheHullWithEmptyCircumcircles)
{
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        const Points points = RandomPointsInFrame(random);
        const std::vector<CVxTriangle> triangles = Triangulate(points).value();
        ASSERT_EQ(TotalArea(points, triangles), kGrid * kGrid);
        for (const auto& [a, b, c] : triangles) {
            ASSERT_EQ(std::find(points.begin(), points.end(), points[a]) - points.begin(), a);
            for (const CVxPoint& point : points)
                ASSERT_LE(InCircleSign(points[a], points[c], points[b], point), 0);
        }
    }
}

TEST(Triangulation, CutsOutExactlyTheHole)
{
    std::mt19937 random(2);
    for (int round = 0; round < 200; ++round) {
        Points points = RandomPointsInFrame(random);
        const int first = int(points.size());
        std::generate_n(std::back_inserter(points), 3, [&] { return RandomGridPoint(random); });
        const std::vector hole{first, first + 1, first + 2};
        const std::vector<CVxTriangle> triangles = Triangulate(points, {hole}).value();
        ASSERT_EQ(TotalArea(points, triangles), kGrid * kGrid - PolygonOf(points, hole).GetArea());

        // Turned and scaled, points that were in line no longer quite are.
        for (CVxPoint& point : points)
            point = point.Rotated(round) * (round % 2 ? 1e300 : 1e-300);
        ASSERT_TRUE(Triangulate(points, {hole}));
    }
}

TEST(Triangulation, CopesWithNestedTouchingAndCrossingHoles)
{
    Points points;
    const auto addRect = [&](const CVxRect& rect) {
        const CVxCorners corners = rect.GetCorners();
        points.insert(points.end(), corners.begin(), corners.end());
        const int end = int(points.size());
        return std::vector{end - 4, end - 3, end - 2, end - 1};
    };
    addRect({0, 0, 20, 20});
    Holes holes{addRect({2, 2, 12, 12}), addRect({4, 4, 6, 6}), addRect({12, 5, 20, 7})};
    EXPECT_EQ(TotalArea(points, Triangulate(points, holes).value()), 400 - 100 - 16);

    holes.push_back(addRect({9, 9, 15, 15}));
    EXPECT_FALSE(Triangulate(points, holes));
}

TEST(Triangulation, HasNoTrianglesWithoutAnArea)
{
    for (const Points& points : {Points{}, Points{{1, 1}, {1, 1}, {1, 1}}, Points{{0, 0}, {2, 4}, {1, 2}, {3, 6}}})
        EXPECT_TRUE(Triangulate(points).value().empty());
    EXPECT_FALSE(Triangulate({{0, 0}, {1, 0}, {0, NAN}}));
}
