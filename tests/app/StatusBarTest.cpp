#include "app/MainStatusBar.h"
#include "support/DocumentTest.h"

#include <gmock/gmock.h>

namespace {

class StatusBarTest : public CVxDocumentTest {
protected:
    std::string Status() const { return GetAutomaticStatusText(doc).ToQString().toStdString(); }
    std::string CoordinatesAt(int x, int y) const { return GetCoordinatesText(doc, {x, y}).ToQString().toStdString(); }
};

TEST_F(StatusBarTest, SummarisesTheProject)
{
    doc.View.Zoom = 0.996;
    EXPECT_EQ(Status(), "Project: 500 × 300 cm -- Zoom: 100% -- Use Ctrl + mouse wheel to zoom.");

    doc.Project.InsertFloor(1, doc.GetFloor());
    doc.GetFloor().Layers.AddLayer("Lamps");
    doc.View.Zoom = 0.994;
    helper.TouchMode = true;
    EXPECT_EQ(Status(), "Project: 500 × 300 cm, Floor: 1/2, 2 layers -- Zoom: 99%");
}

TEST_F(StatusBarTest, DescribesTheObjectWhoseHandleIsDragged)
{
    const int box = AddBox({10, 10, 130, 70});
    PartAt(box).SetRotation(12.5);
    doc.Gesture.Mode = EVxMouseMode::HandleDrag;
    EXPECT_THAT(Status(), testing::StartsWith("Project: ")) << "There is no handle";

    CVxHandle& handle = doc.Selection.Handles.emplace_back();
    handle.Id = box;
    doc.Selection.SetActiveHandleIndex(0);
    EXPECT_EQ(Status(), "Size: 120 × 60 cm");
    handle.Kind = EVxHandleKind::RotateTopRight;
    EXPECT_EQ(Status(), "Rotation: 12.5deg -- Use Shift to rotate the object in 45deg multiples.");
}

TEST_F(StatusBarTest, ShowsCoordinatesAtThePrecisionOfTheProject)
{
    doc.View.Zoom = 10;
    doc.View.Margins = {20, 30, 0, 0};
    doc.Project.SubUnitMoves = false;
    EXPECT_EQ(CoordinatesAt(0, 50), "");
    EXPECT_EQ(CoordinatesAt(147, 25), "(x: 12 y: -1 cm)");

    doc.Project.SubUnitMoves = true;
    doc.Project.DecimalPrecision = 1;
    doc.Project.UserCoord = true;
    doc.View.UserAxes = {1, -3, 2};
    EXPECT_EQ(CoordinatesAt(147, 30), "(x: 12.7 z: 300 cm) L");
}

} // namespace
