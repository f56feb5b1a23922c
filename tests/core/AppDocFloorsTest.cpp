#include "support/DocumentTest.h"
#include "support/IniSections.h"
#include "support/TestFiles.h"

#include <QImage>

namespace {

class AppDocFloorsTest : public CVxDocumentTest {
protected:
    AppDocFloorsTest() { UseProject(MakeFurnishedHouse()); }
};

TEST_F(AppDocFloorsTest, NewFloorTakesWallsAndOpeningsAndMayLoseTheInnerOnes)
{
    CVxPart innerDoor = MakePart(EVxPartType::Door, {195, 100, 275, 180});
    innerDoor.SnapsToWall = true;
    innerDoor.SnapToWall(doc.GetFloor().Walls, 200, 150);
    AddPart(innerDoor);

    helper.Answers = {EVxAnswer::No, EVxAnswer::Yes};
    doc.AddFloor();
    EXPECT_EQ(doc.Project.CurrentFloor, 2);
    EXPECT_EQ(doc.RoomModel.Rooms.size(), 2u);
    EXPECT_EQ(doc.GetFloor().Parts.GetUsedCount(), 3);

    doc.AddFloor();
    EXPECT_EQ(doc.RoomModel.Rooms.size(), 1u);
    EXPECT_EQ(doc.GetFloor().Walls.WallCount(), 4);
    EXPECT_EQ(doc.GetFloor().Parts.GetUsedCount(), 2);

    doc.AddFloor();
    EXPECT_EQ(helper.Messages.size(), 2u) << "no inner walls, no question";
    EXPECT_EQ(UndoAll(), 3);
}

TEST_F(AppDocFloorsTest, ViewpointsFollowTheirFloors)
{
    std::vector<CVxViewpoint>& viewpoints = doc.Project.Viewpoints.Items;
    viewpoints = {CVxViewpoint("hall"), CVxViewpoint("bed")};
    viewpoints[1].Floor = 1;

    doc.SwapFloor(false);
    helper.Answers = {EVxAnswer::No};
    doc.RemoveCurrentFloor();
    EXPECT_FALSE(doc.CanUndo());

    doc.SwapFloor(true);
    EXPECT_EQ(doc.Project.CurrentFloor, 1);
    EXPECT_EQ(viewpoints[0].Floor, 1);
    EXPECT_EQ(viewpoints[1].Floor, 0);

    doc.SetCurrentFloor(0);
    doc.RemoveCurrentFloor();
    doc.RemoveCurrentFloor();
    EXPECT_EQ(doc.Project.GetFloorCount(), 1);
    ASSERT_EQ(viewpoints.size(), 1u);
    EXPECT_EQ(viewpoints[0].Name, "hall");
    EXPECT_EQ(viewpoints[0].Floor, 0);
}

TEST_F(AppDocFloorsTest, NewLayers)
{
    doc.AddLayer();
    doc.MoveLabelsToNewLayer();
    const CVxViewLayers& layers = doc.GetFloor().Layers;
    EXPECT_EQ(layers.GetName(1), "Layer 1");
    EXPECT_EQ(layers.Active, 1);
    EXPECT_EQ(layers.GetName(PartAt(HousePart::kLabel).Layer), "Labels");
    EXPECT_EQ(PartAt(HousePart::kBox).Layer, 0);
}

TEST_F(AppDocFloorsTest, TransformationsKeepTheRoomsAndAreOneStepEach)
{
    const QByteArray before = GetProjectText(doc.Project);
    const double gridSize = doc.Project.GridSize;
    doc.ConvertProjectUnit(EVxUnit::Centimetre, EVxUnit::Millimetre);
    EXPECT_EQ(PartAt(HousePart::kBox).PosX, 2500);
    EXPECT_EQ(doc.Project.GridSize, gridSize * 10);
    EXPECT_EQ(doc.Project.BaseZoom, 0.1);

    doc.ShiftProject(-doc.Project.Width, 0);
    EXPECT_EQ(PartAt(HousePart::kBox).PosX, 2500);
    doc.MirrorProject(false);
    doc.RotateProject(90);
    doc.ScaleProject(0.1);
    EXPECT_EQ(doc.RoomModel.Rooms.at(doc.RoomModel.FindRoomAt({150, 400})).Name, "Kitchen");

    doc.ConvertProjectUnit(EVxUnit::Millimetre, EVxUnit::Inch);
    EXPECT_TRUE(doc.Project.SubUnitMoves);
    EXPECT_EQ(UndoAll(), 6);
    EXPECT_EQ(GetProjectText(doc.Project), before);
}

TEST_F(AppDocFloorsTest, ScalesComeBackFromTheFileAsTheyWere)
{
    // A project stretched beyond what a file holds is refused; one shrunk below its precision loses what vanished.
    const int box = AddBox({0, 0, 1e8, 10});
    const QByteArray before = GetProjectText(doc.Project);
    EXPECT_FALSE(doc.ScaleProject(1001));
    EXPECT_FALSE(doc.ConvertProjectUnit(EVxUnit::Kilometre, EVxUnit::Millimetre));
    EXPECT_EQ(GetProjectText(doc.Project), before);
    EXPECT_EQ(UndoAll(), 0);
    ASSERT_TRUE(doc.ScaleProject(1000));
    EXPECT_EQ(LoadProjectText(GetProjectText(doc.Project)).GetCurrentFloor().Parts[box].Width, 1e11);

    AddStraightWall(doc.GetFloor(), {100, 100}, {100.4, 100});
    ASSERT_TRUE(doc.ConvertProjectUnit(EVxUnit::Centimetre, EVxUnit::Metre));
    const QByteArray scaled = GetProjectText(doc.Project);
    EXPECT_EQ(GetProjectText(LoadProjectText(scaled)), scaled);
}

TEST_F(AppDocFloorsTest, UndoAndRedoOfEveryTransformationGiveBackTheWholeProject)
{
    // Settings that undo otherwise keeps as they are, placed where no transformation leaves them.
    const CVxTestFolder folder;
    QImage scan(40, 20, QImage::Format_RGB32);
    scan.fill(Qt::gray);
    ASSERT_TRUE(scan.save(folder.Path("scan.png").ToQString()));
    CVxProject& project = doc.Project;
    project.Attachments.Items = {{"a.pdf", {60, 100}, 45, 0, "Invoice"}, {"unplaced.pdf", {}, 0, 1, {}}};
    project.Comments = "Ground floor first";
    for (CVxFloor& floor : project.Floors) {
        floor.LocalCoords.Items = {{{30, 40}, 0, "Corner"}, {{250, 10}, 0, "Door"}};
        floor.LocalCoords.Selected = 1;
        floor.BkgScan = folder.Path("scan.png");
        floor.BkgScanRect = {-20, -10, 480, 290};
        floor.PrintArea = {10, 10, 200, 100};
    }
    project.Terrain.Points = {{{60, 100}, 5}};
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"shift", [&] { doc.ShiftProject(35, -12.5); }},
        {"scale", [&] { doc.ScaleProject(1.7); }},
        {"quarter turn", [&] { doc.RotateProject(90); }},
        {"half turn", [&] { doc.RotateProject(180); }},
        {"three quarters", [&] { doc.RotateProject(270); }},
        {"mirror", [&] { doc.MirrorProject(false); }},
        {"flip", [&] { doc.MirrorProject(true); }},
        {"units", [&] { doc.ConvertProjectUnit(EVxUnit::Centimetre, EVxUnit::Inch); }},
        {"new floor", [&] { doc.AddFloor(); }},
        {"floor down", [&] { doc.SwapFloor(false); }},
        {"floor up", [&] { doc.SwapFloor(true); }},
        {"floor removed",
         [&] {
             helper.Answers = {EVxAnswer::Yes};
             doc.RemoveCurrentFloor();
         }},
    };
    for (const auto& [name, step] : steps) {
        const QByteArray before = GetProjectText(project);
        step();
        const QByteArray after = GetProjectText(project);
        EXPECT_NE(after, before) << name;
        ASSERT_TRUE(doc.CanUndo()) << name;
        doc.Undo();
        EXPECT_EQ(DiffIniLines(before, GetProjectText(project)), "") << name;
        EXPECT_EQ(GetProjectText(project), before) << name;
        doc.Redo();
        EXPECT_EQ(DiffIniLines(after, GetProjectText(project)), "") << name;
        EXPECT_EQ(GetProjectText(project), after) << name;
    }
}

} // namespace
