#include "foundation/geometry/Numeric.h"

#include <gtest/gtest.h>

TEST(Numeric, AnglesEndInOneTurn)
{
    const std::pair<double, double> cases[] = {{450, 90},     {-90, 270},        {360, 0},       {-1e-20, 0},
                                               {INFINITY, 0}, {std::nan(""), 0}, {-9181, -9181}, {-9182, -9182}};
    for (const auto& [angle, expected] : cases)
        EXPECT_EQ(NormalizeAngle(angle), expected) << angle;
    EXPECT_LT(NormalizeAngle(1e300), 360);
}

TEST(Numeric, ConversionToIntIsDefinedEverywhere)
{
    EXPECT_EQ(ClampToInt(-2.9), -2);
    EXPECT_EQ(ClampToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(ClampToInt(-INFINITY), std::numeric_limits<int>::min());
    EXPECT_EQ(ClampToInt(std::nan("")), 0);
}
