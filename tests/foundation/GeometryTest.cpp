#include "foundation/geometry/CornerMapping.h"
#include "foundation/geometry/CurveFitting.h"
#include "foundation/geometry/Lines.h"
#include "foundation/geometry/SlopedRect.h"
#include "foundation/geometry/SolarPosition.h"
#include "support/GeometryPrinting.h"

#include <gtest/gtest.h>

namespace {

using Points = std::vector<CVxPoint>;
using Sides = std::vector<std::array<double, 5>>;

Sides SidesOf(const CVxSlopedRect::Pieces& pieces)
{
    Sides sides;
    for (const CVxSlopedRect& piece : pieces)
        sides.push_back({piece.left, piece.top, piece.right, piece.bottomAtLeft, piece.bottomAtRight});
    return sides;
}

} // namespace

TEST(Point, ComparesRoundsAndTurnsClockwise)
{
    EXPECT_EQ(CVxPoint(5e-8, 0), CVxPoint());
    EXPECT_NE(CVxPoint(1e-7, 0), CVxPoint());
    EXPECT_EQ(CVxPoint(-2.5, 2.5).GetIntPoint(), CVxIntPoint(-3, 3));
    EXPECT_EQ(CVxPoint(1e300, NAN).GetIntPoint(), CVxIntPoint(INT_MAX, 0));
    EXPECT_EQ(CVxPoint(1e-6, 0).Normalized(), CVxPoint(1e-6, 0));
    EXPECT_EQ(CVxPoint().GetAngle(), 0);
    for (double angle : {0, 90, 180, 315})
        EXPECT_NEAR(CVxPoint(0, -2).Rotated(angle).GetAngle(), angle, 1e-9);
    EXPECT_EQ(CVxPoint(1, 0).Rotated(90), CVxPoint(0, 1));
}

TEST(Rect, ContainsItsEdgesButDoesNotOverlapAlongThem)
{
    CVxRect rect(10, 10, 0, 0);
    EXPECT_TRUE(rect.IsEmpty());
    EXPECT_TRUE(rect.Contains({10, 10}));
    EXPECT_EQ(rect, CVxRect(0, 0, 10, 10));
    EXPECT_FALSE(rect.Intersect(rect, {10, 5, 20, 20}));
    EXPECT_EQ(rect, CVxRect(10, 5, 10, 10));
    EXPECT_TRUE(CVxRect(-5, -5, -1, -1).IsNull());

    CVxIntRect huge(INT_MIN, 0, INT_MAX, 10);
    InflateIntRect(huge, 5, 5);
    EXPECT_EQ(huge, CVxIntRect(INT_MIN, -5, INT_MAX, 15));
}

TEST(SlopedRect, IsCutAlongItsSlope)
{
    const CVxSlopedRect rising{0, 0, 100, 10, 30, 7};
    const CVxSlopedRect falling{0, 0, 100, 30, 10, 7};
    EXPECT_EQ(SidesOf(rising.SplitAtX(25, 50)), (Sides{{0, 0, 25, 10, 15}, {25, 0, 50, 15, 20}, {50, 0, 100, 20, 30}}));
    EXPECT_EQ(SidesOf(rising.CutBandY(2, 5)), (Sides{{0, 0, 100, 2, 2}, {}, {0, 5, 100, 10, 30}}));
    EXPECT_EQ(SidesOf(rising.CutBandY(15, 20)),
              (Sides{{0, 0, 25, 10, 15}, {25, 0, 100, 15, 15}, {50, 20, 100, 20, 30}}));
    EXPECT_EQ(SidesOf(falling.CutBandY(15, 20)),
              (Sides{{0, 0, 75, 15, 15}, {75, 0, 100, 15, 10}, {0, 20, 50, 30, 20}}));
    EXPECT_EQ(SidesOf(falling.CutBandY(40, 50)), (Sides{{0, 0, 100, 30, 10}, {}, {}}));
    EXPECT_EQ(rising.CutBandY(15, 20)[2].tag, 7);
}

TEST(Lines, CrossAndMeasure)
{
    double t = -9;
    double s = -9;
    EXPECT_FALSE(IntersectLines({0, 0}, {2, 0}, {0, 1}, {5, 1}, t, s));
    EXPECT_EQ(DistanceToSegment({1, 1}, {1, 1}, {4, 5}, t), 5);
    EXPECT_EQ(t, -9);
    ASSERT_TRUE(IntersectLines({0, 0}, {0, 4}, {-1, 1}, {1, 1}, t, s));
    EXPECT_EQ(CVxPoint(t, s), CVxPoint(0.25, 0.5));
    EXPECT_EQ(DistanceToSegment({0, 0}, {2, 0}, {5, 4}, t), 5);
    EXPECT_EQ(t, 2.5);
}

TEST(Bezier, SplitsAndFollowsItsChord)
{
    const CVxBezier curve{{0, 0}, {2, 6}, {6, 6}, {10, 0}};
    EXPECT_EQ(BezierPoint(SplitBezier(curve, 0.4).second, 0.5), BezierPoint(curve, 0.7));
    EXPECT_NEAR(BezierTangentAngle(curve, 0.5), 0, 1e-9);
    EXPECT_NEAR(BezierPoint(curve, BezierParamAtChordFraction(curve, 0.3)).x, 3, 1e-3);
    EXPECT_EQ(BezierParamAtChordFraction({{1, 1}, {2, 6}, {6, 6}, {1, 1}}, 0.3), 0.3);
    EXPECT_EQ(ComputeCurveControlPoints({0, 10}, {0, 0}, {10, 0}, {10, 10}, false, true),
              std::pair(CVxPoint(0, -5), CVxPoint(8.75, -1.25)));
}

TEST(CurveFitting, SplitsOnlyWhereTheErrorDemands)
{
    Points chain;
    FitCubic({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 0, 4, {1, 0}, {-1, 0}, 0.01, chain);
    EXPECT_EQ(chain, (Points{{4.0 / 3, 0}, {8.0 / 3, 0}, {4, 0}}));

    chain.clear();
    FitCubic({{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}, 0, 4, {1, 0}, {0, -1}, 0.01, chain);
    ASSERT_EQ(chain.size(), 12u);
    EXPECT_EQ(chain[5], CVxPoint(10, 0));
    EXPECT_NEAR((chain[4] - chain[5]).GetAngle(), 315, 1e-9);

    // Chord lengths alone miss this curve; it takes the improved parameters to find it in one piece.
    const CVxBezier original{{0, 0}, {0, 150}, {200, 100}, {300, 0}};
    Points stroke;
    for (int i = 0; i <= 30; ++i)
        stroke.push_back(BezierPoint(original, i / 30.0));
    chain.clear();
    FitCubic(stroke, 0, 30, {0, 1}, CVxPoint(-1, 1).Normalized(), 10, chain);
    EXPECT_EQ(chain.size(), 3u);
}

TEST(CornerMapping, RoundsExactHalvesAwayFromZeroAtAnySize)
{
    EXPECT_EQ(MapFractionToCorners(CVxIntRect(0, 0, 3, -3).GetCorners(), 1, 2, 1, 2), CVxIntPoint(2, -2));

    const CVxIntCorners page = CVxIntRect(0, 0, 10000, 20000).GetCorners();
    EXPECT_EQ(MapFractionToCornersMirrorX(page, 333, 1000, 250, 1000),
              std::pair(CVxIntPoint(3330, 5000), CVxIntPoint(6670, 5000)));
    EXPECT_EQ(MapFractionToCornersMirrorY(page, 1, 3, 1, 4).second, CVxIntPoint(3333, 15000));
    EXPECT_EQ(MapFractionToCornersFromFar(page, 0, 0, 0, 0), page[2]);
    EXPECT_EQ(MapFractionRectToCorners(page, 0, 1, 1, 0, 1, 1), (CVxIntCorners{page[0], page[3], page[2], page[1]}));
    EXPECT_EQ(MapFractionRectToCornersMirrorX(page, 1, 2, 4, 1, 3, 5).second,
              MapUVRectToCorners(page, 0.75, 0.5, 0.2, 0.6));
}

TEST(SolarPosition, MatchesKnownSkies)
{
    const CVxSolarPosition spring = ComputeSolarPosition({2001, 4, 21, 9}, 14, 50);
    EXPECT_NEAR(spring.zenithAngle, 46, 1);
    EXPECT_NEAR(spring.azimuth, 136, 1);
    EXPECT_NEAR(ComputeSolarPosition({2001, 4, 22, -14, -60}, 14, 50).azimuth, spring.azimuth, 1e-6);

    const CVxSolarPosition southernMidwinterNoon = ComputeSolarPosition({2001, 6, 21, 12, 10}, 0, -30);
    EXPECT_NEAR(southernMidwinterNoon.zenithAngle, 53.5, 0.1);
    EXPECT_NEAR(southernMidwinterNoon.azimuth, 357.6, 0.2);
}
