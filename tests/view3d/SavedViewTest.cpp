#include "view3d/SavedView.h"
#include "foundation/system/Options.h"
#include "support/HouseBuilder.h"

#include <gtest/gtest.h>

namespace {

CVx3dSavedView MakeView(const QVector3D& position, const QVector3D& direction, int navigation = 0)
{
    CVx3dSavedView view;
    view.Position = position;
    view.Direction = direction;
    view.NavigationType = navigation;
    return view;
}

TEST(SavedView, BecomesAViewpointOfThePlanFacingTheSameWay)
{
    const CVxProject project = MakeFurnishedHouse();
    struct CCase {
        QVector3D Direction;
        double Heading;
        double Tilt;
    };
    const float down30 = float(std::tan(30 * M_PI / 180));
    for (const CCase& test : {CCase{{0, 0, -1}, 0, 0}, CCase{{1, 0, 0}, 90, 0}, CCase{{-1, 0, 0}, -90, 0},
                              CCase{{0, -down30, -1}, 0, 30}, CCase{{0, 1, 1}, 180, -45}}) {
        const CVxViewpoint viewpoint = MakeViewpoint(MakeView({1.5f, 1.6f, 2.25f}, test.Direction), project, "Mine");
        EXPECT_DOUBLE_EQ(viewpoint.Heading, test.Heading) << test.Direction.x() << " " << test.Direction.z();
        EXPECT_DOUBLE_EQ(viewpoint.Tilt, test.Tilt) << test.Direction.y();
        EXPECT_EQ(viewpoint.Position, CVxPoint(150, 225));
        EXPECT_EQ(viewpoint.Name, CVxString("Mine"));
        EXPECT_FALSE(viewpoint.AutoHeight);
    }
    EXPECT_EQ(MakeViewpoint(MakeView({}, {0, 0, -1}, 1), project, {}).Mode, EVxViewpointMode::Fly);
    EXPECT_EQ(MakeViewpoint(MakeView({}, {0, 0, -1}, 3), project, {}).Mode, EVxViewpointMode::Examine);
}

TEST(SavedView, FindsItsFloorAndStandsOnItWhenClose)
{
    CVxProject project = MakeFurnishedHouse();
    const double eye = CVxOptions::GetInstance()->View3DAvatarHeight / 100;
    const double storey = 2.95; // Metres: the lower floor's walls of 265 cm, and the upper floor of 30 cm.
    struct CCase {
        bool AllFloors;
        double Above; ///< Metres between the feet and the second floor.
        int Floor;
        double Height;
    };
    project.CurrentFloor = 0;
    for (const CCase& test : {CCase{true, 0.5, 1, 50}, CCase{true, 0.1, 1, 0}, CCase{true, -0.25, 1, 0},
                              CCase{true, -0.5, 0, 245}, CCase{false, 0.5, 0, 345}}) {
        project.Viewpoints.AllFloors = test.AllFloors;
        const float y = float(eye + storey + test.Above);
        const CVxViewpoint viewpoint = MakeViewpoint(MakeView({1, y, 1}, {0, 0, -1}), project, {});
        EXPECT_EQ(viewpoint.Floor, test.Floor) << test.Above;
        EXPECT_NEAR(viewpoint.Height, test.Height, 0.011) << test.Above;
    }
}

} // namespace
