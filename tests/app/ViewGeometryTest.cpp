#include "app/ViewGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewGeometry, ZoomStepsEndAtBothEndsAndIgnoreRoundingErrors)
{
    EXPECT_EQ(GetNextZoomStep(2.0000001, 2), 2.6);
    EXPECT_EQ(GetPreviousZoomStep(2.0000001, 2), 1.5);
    EXPECT_EQ(GetNextZoomStep(100, 2), std::nullopt);
    EXPECT_EQ(GetPreviousZoomStep(0.05, 2), std::nullopt);
}

TEST(ViewGeometry, BestFitZoomsInNoFurtherThanTheNaturalScale)
{
    const QSize view(1002, 802);
    EXPECT_EQ(GetBestFitZoom({2000, 800}, view, 3, 1), 0.5);
    EXPECT_EQ(GetBestFitZoom({100, 100}, view, 0.2, 1), 1);
    EXPECT_EQ(GetBestFitZoom({100, 100}, view, 3, 1), 3);
}

TEST(ViewGeometry, TheFrameGrowsRoundThePlanAndStaysOnTheScreen)
{
    const QRect screen(0, 30, 1600, 970);
    const auto fit = [&](QSize wanted) { return FitFrame({400, 300, 800, 500}, wanted, {600, 400}, screen, 15); };
    EXPECT_EQ(fit({830, 530}), QRect(375, 250, 900, 600));
    EXPECT_EQ(fit({100, 100}), QRect(450, 350, 600, 400));
    EXPECT_EQ(fit({5000, 500}), QRect(0, 292, 1600, 516)) << "with room for a scroll bar";
    EXPECT_EQ(fit({5000, 5000}), screen);
    EXPECT_TRUE(FillsHalfOf({800, 30, 800, 970}, screen));

    // A least size taller than a small screen still leaves the title bar on it.
    const QRect small(0, 0, 683, 384);
    EXPECT_EQ(FitFrame({40, 60, 600, 300}, {600, 300}, {600, 430}, small, 15).top(), 0);
}

TEST(ViewGeometry, APopupPointsAtItsAnchor)
{
    const QRegion shape = MakePopupShape({200, 100}, {50, -20}, 10);
    EXPECT_TRUE(shape.contains(QPoint(50, 3)) && shape.contains(QPoint(100, 99)));
    EXPECT_FALSE(shape.contains(QPoint(100, 3)) || shape.contains(QPoint(0, 99)));
}

} // namespace
