#include "foundation/graphics/UiScale.h"

#include <gtest/gtest.h>

TEST(UiScaleTest, IgnoresSmallFactors)
{
    for (const auto& [factor, pixels] : {std::pair(1.5, 222), {1.2, 178}, {1.1, 148}, {1.0, 148}}) {
        SetUiScale(factor);
        EXPECT_EQ(ScaleForUi(148), pixels);
    }
}

TEST(UiScaleTest, BringsWindowsOntoTheScreen)
{
    const QRect screen(0, 20, 1000, 700);
    const std::pair<QRect, QRect> cases[] = {
        {{10, 30, 200, 100}, {10, 30, 200, 100}},
        {{900, 700, 200, 100}, {799, 619, 200, 100}},
        {{-50, 0, 200, 100}, {0, 20, 150, 80}},
        {{300, 300, 2000, 2000}, screen},
    };
    for (const auto& [window, expected] : cases)
        EXPECT_EQ(FitRectToArea(window, screen), expected);
}
