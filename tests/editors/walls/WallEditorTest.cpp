#include "support/WallEditorTest.h"

#include "editors/walls/RoomTemplates.h"
#include "model/rooms/WallDimensions.h"
#include "support/RefusedPictures.h"
#include "support/TestCanvas.h"
#include "support/WallPlans.h"

#include <QTemporaryDir>

namespace {

using Cmd = EVxCommand;

class WallEditor : public CVxWallEditorTest {
protected:
    int AddLine(int tag)
    {
        CVxPart line = MakePart(EVxPartType::MeasLine, {50, 50, 75, 150});
        line.AppTag = tag;
        return AddPart(line);
    }
    void LoadScan()
    {
        const QString path = m_folder.filePath("scan.png");
        QImage scan(200, 100, QImage::Format_RGB32);
        scan.fill(Qt::yellow);
        ASSERT_TRUE(scan.save(path));
        helper.ImageToChoose = path;
        doc.ExecuteCommand(Cmd::SelectFloorPlanImage);
    }

private:
    QTemporaryDir m_folder;
};

TEST_F(WallEditor, ObjectsWaitAndComeBackWithTheEditedLinesInOneUndoStep)
{
    const int box = AddBox({10, 10, 60, 60});
    const int bound = AddLine(PartTag::kWallDimension);
    const int moved = AddLine(4);
    const int removed = AddLine(0);
    Start();
    ASSERT_EQ(CountParts(), 2);
    PartAt(0).PosX = 77;
    PartAt(1).Used = false;
    AddLine(PartTag::kWallDimension);
    Draw(Cmd::NewWall, {200, 0}, {200, 300});
    Accept();

    EXPECT_EQ(CountParts(), 4);
    EXPECT_EQ(PartAt(box).Type, EVxPartType::Rectangle);
    EXPECT_EQ(PartAt(bound).AppTag, PartTag::kWallDimension);
    EXPECT_EQ(PartAt(moved).PosX, 77);
    EXPECT_EQ(PartAt(moved).AppTag, 4);
    EXPECT_EQ(PartAt(removed).AppTag, 0) << "the new line has taken the free slot";
    EXPECT_TRUE(doc.Project.IsModified());
    EXPECT_EQ(UndoAll(), 1);
    EXPECT_EQ(Walls().size(), 4u);
}

TEST_F(WallEditor, UndoAndDiscardingKeepTheComments)
{
    AddBox({10, 10, 60, 60});
    Start();
    Draw(Cmd::NewWall, {200, 0}, {200, 300});
    doc.Project.Comments = "typed meanwhile";
    doc.Undo();
    doc.Redo();
    helper.Answers = {EVxAnswer::No, EVxAnswer::Yes};
    Escape();
    EXPECT_TRUE(editor.IsActive());
    Escape();
    EXPECT_FALSE(editor.IsActive());
    EXPECT_EQ(Walls().size(), 4u);
    EXPECT_EQ(CountParts(), 1);
    EXPECT_EQ(doc.Project.Comments, "typed meanwhile");
}

TEST_F(WallEditor, EndingWithoutAChangeLeavesTheUnmodifiedPlanAsItsFileHasIt)
{
    // A window that its wall would place otherwise, as a saved file may leave it. A change of the walls places it and
    // marks the project modified.
    for (const Cmd end : {Cmd::DiscardChanges, Cmd::AcceptChanges, Cmd::None}) {
        UseProject(MakeFurnishedHouse());
        CVxPart& window = PartAt(HousePart::kWindow);
        window.PosY = 20;
        window.Rotation = 90;
        const QByteArray before = GetProjectText(doc.Project);
        CVxProject snapped = doc.Project;
        snapped.UpdateWallSnapping();
        ASSERT_NE(GetProjectText(snapped), before);

        Start();
        ASSERT_TRUE(editor.IsActive());
        if (end == Cmd::None)
            Draw(Cmd::NewWall, {600, 400}, {700, 400});
        doc.ExecuteCommand(end == Cmd::None ? Cmd::AcceptChanges : end);
        EXPECT_FALSE(editor.IsActive());
        EXPECT_EQ(doc.Project.IsModified(), end == Cmd::None) << int(end);
        if (end == Cmd::None)
            EXPECT_EQ(PartAt(HousePart::kWindow).Rotation,
                      snapped.GetCurrentFloor().Parts[HousePart::kWindow].Rotation);
        else
            EXPECT_EQ(GetProjectText(doc.Project).toStdString(), before.toStdString()) << int(end);
    }
}

TEST_F(WallEditor, EndingWithoutAChangeKeepsWallsThatMeetUnsplit)
{
    // Walls that end on the middle of others, on a floor that is not the current one, as a saved file may have them.
    for (const Cmd end : {Cmd::DiscardChanges, Cmd::AcceptChanges}) {
        UseProject(MakeFurnishedHouse());
        AddStraightWall(doc.Project.Floors[1], {250, 0}, {250, 300});
        AddStraightWall(doc.GetFloor(), {250, 0}, {250, 150});
        doc.Project.Modified = false;
        const QByteArray before = GetProjectText(doc.Project);

        Start();
        ASSERT_TRUE(editor.IsActive());
        doc.ExecuteCommand(end);
        EXPECT_FALSE(doc.Project.IsModified()) << int(end);
        EXPECT_EQ(GetProjectText(doc.Project).toStdString(), before.toStdString()) << int(end);
    }
}

TEST_F(WallEditor, FloorsKeepTheirOwnObjectsAndNoDrawingAids)
{
    AddBox({10, 10, 60, 60});
    doc.AddFloor();
    AddLine(0);
    AddLine(0);
    doc.SetCurrentFloor(0);
    Start();
    doc.ExecuteCommand(Cmd::NewWall);
    MoveTo({200, 3});
    ASSERT_EQ(CountParts(), 2);
    EXPECT_NEAR(PartAt(0).Height, 200, 1e-9);
    EXPECT_NEAR(PartAt(1).Height, 300, 1e-9);
    doc.SetCurrentFloor(1);
    MoveTo({200, 100});
    doc.SwapFloor(false);
    Accept();
    EXPECT_EQ(doc.Project.Floors[0].Parts.GetUsedCount(), 2);
    EXPECT_EQ(doc.Project.Floors[1].Parts.GetUsedCount(), 1);
}

TEST_F(WallEditor, RemovingMergesWhatIsLeftInLine)
{
    Start();
    Draw(Cmd::NewWall, {200, 0}, {200, 300});
    RightClick({200, 0});
    EXPECT_FALSE(doc.GetCommandState(Cmd::Remove));
    RightClick({200, 150});
    EXPECT_EQ(doc.GetCommandName(Cmd::Remove), "Remove Wall");
    doc.ExecuteCommand(Cmd::Remove);
    EXPECT_EQ(Walls().size(), 4u);

    RightClick({120, 4});
    doc.ExecuteCommand(Cmd::AddControlPoint);
    EXPECT_TRUE(HasWall({120, 0}, {500, 0}));
    for (const CVxPoint& point : {CVxPoint(120, 0), CVxPoint(500, 300)}) {
        RightClick(point);
        doc.ExecuteCommand(Cmd::Remove);
    }
    EXPECT_EQ(Walls().size(), 2u);
    EXPECT_TRUE(HasWall({0, 0}, {500, 0}));

    RightClick({0, 150});
    doc.ExecuteCommand(Cmd::Remove);
    EXPECT_EQ(doc.Project.Height, 1);
}

TEST_F(WallEditor, TheDialogsMoveTheJoinedWallsToo)
{
    Start();
    helper.OnWallDialog = [this](CVxWall wall) {
        wall.Set(600, 0, 500, 300, EVxWallAlignment::Centre, 24, 200, 200);
        editor.ApplyWallDialog(wall);
    };
    DoubleClick({500, 150});
    EXPECT_TRUE(HasWall({0, 0}, {600, 0}));
    EXPECT_TRUE(HasWall({0, 300}, {500, 300}));
    EXPECT_EQ(doc.GetFloor().WallThickness, 24);

    helper.OnControlPointDialog = [this](const CVxWallVertex&, double height) {
        EXPECT_EQ(height, CVxWallEditor::kHeightsDiffer);
        editor.ApplyControlPointDialog({550, 20}, 300);
    };
    DoubleClick({600, 0});
    EXPECT_EQ(Walls()[0].To, CVxPoint(550, 20));
    EXPECT_EQ(Walls()[0].HeightTo, 300);
    EXPECT_EQ(Walls()[3].HeightTo, 300);
    EXPECT_EQ(doc.RoomModel.Rooms.size(), 1u);
}

TEST_F(WallEditor, PastingTakesOnlyWhatIsSound)
{
    Start();
    Draw(Cmd::NewFloorOpening, {100, 100}, {200, 200});
    RightClick({150, 150});
    const CVxString opening = doc.CopySelectionAsText();
    EXPECT_TRUE(opening.StartsWith("[Vintora Wall Editor]\nHole1="));
    RightClick({250, 0});
    EXPECT_TRUE(doc.CopySelectionAsText().StartsWith("[Vintora Wall Editor]\r\nWall1=0|0|500|0|"));

    doc.PasteText(opening);
    doc.PasteText(
        "[Vintora Wall Editor]\nWallA=300|50|400|50\nWall2=7|7|7|7\nWall3=1e300|0|-1e300|0\nHole1=Rect|1|1|0|5\n"
        // Far beyond any plan: three of these once took half a minute to trace.
        "Wall4=4e40|500|0|0\nWall5=4e40|5|0|0\nWall6=0|-2e11|0|0");
    EXPECT_EQ(Holes().size(), 2u);
    ASSERT_EQ(Walls().size(), 5u);
    EXPECT_EQ(Walls()[4].Thickness, 10);
    EXPECT_EQ(Walls()[4].HeightTo, 265);
    EXPECT_FALSE(editor.PasteText("[Other]\nWall1=0|0|9|9"));
}

TEST_F(WallEditor, CalibrationScalesTheScanAndLosesNoLine)
{
    AddLine(0);
    doc.AddFloor();
    doc.SetCurrentFloor(0);
    LoadScan();
    EXPECT_FALSE(doc.FloorPlanImage.Picture) << "only inside the editor";
    Start();
    LoadScan();
    doc.ExecuteCommand(Cmd::CalibrateFloorPlanImage);
    doc.ExecuteCommand(Cmd::NewWall);
    EXPECT_FALSE(doc.SetCurrentFloor(1));
    EXPECT_EQ(PartAt(0).Height, 100);

    const CVxPart before = doc.FloorPlanImage;
    editor.SetCalibrationLength(0);
    editor.SetCalibrationLength(250);
    Drag({300, 200}, {310, 220});
    Accept();
    const CVxRect& place = doc.GetFloor().BkgScanRect;
    EXPECT_EQ(place.TopLeft(), CVxPoint(before.PosX + 10, before.PosY + 20));
    EXPECT_DOUBLE_EQ(place.Width(), before.Width * 2.5);
    EXPECT_DOUBLE_EQ(place.GetAspectRatio(), 2);
    EXPECT_EQ(CountParts(), 1);
    EXPECT_EQ(PartAt(0).PosX, 50);
    EXPECT_TRUE(doc.Project.IsModified());
}

TEST_F(WallEditor, AFileThatIsNoPictureIsRefusedAloudAndChangesNothing)
{
    const CVxTestFolder folder;
    const std::vector<CVxRefusedPicture> refused = WriteRefusedPictures(folder);
    Start();
    for (const bool withScan : {false, true}) {
        if (withScan) {
            LoadScan();
            ASSERT_TRUE(editor.FinishImageCalibration());
        }
        const CVxString scan = doc.GetFloor().BkgScan;
        for (const auto& [kind, path] : refused) {
            SCOPED_TRACE(std::string(kind) + (withScan ? " over a scan" : ""));
            helper.Messages.clear();
            helper.ForgetCalls();
            helper.ImageToChoose = path;
            doc.ExecuteCommand(Cmd::SelectFloorPlanImage);
            ASSERT_EQ(helper.Messages.size(), 1u);
            EXPECT_EQ(helper.Messages[0].Text, "This file is no picture:\n" + path);
            EXPECT_EQ(doc.GetFloor().BkgScan, scan);
            EXPECT_EQ(doc.FloorPlanImage.Picture != nullptr, withScan);
            EXPECT_FALSE(editor.IsCalibrating());
            EXPECT_GE(helper.CountCalls("UpdateFloorPlanImageCommands"), 1) << "the image button shows the state again";
        }
    }
}

TEST_F(WallEditor, DiscardingAChangedScanAsksFirstEvenWithTheWallsUnchanged)
{
    Start();
    LoadScan();
    helper.Answers = {EVxAnswer::No, EVxAnswer::No};
    EXPECT_FALSE(doc.EndEditingMode(true)) << "while the scan is calibrated";
    editor.FinishImageCalibration();
    Escape();
    ASSERT_TRUE(editor.IsActive());
    Accept();
    const CVxString scan = doc.GetFloor().BkgScan;
    ASSERT_FALSE(scan.IsEmpty());

    Start();
    editor.RemoveFloorPlanImage();
    helper.Answers = {EVxAnswer::No, EVxAnswer::Yes};
    Escape();
    EXPECT_TRUE(editor.IsActive());
    Escape();
    EXPECT_FALSE(editor.IsActive());
    EXPECT_EQ(doc.GetFloor().BkgScan, scan);
    EXPECT_EQ(helper.Messages.size(), 4u);
}

TEST_F(WallEditor, TheWaitingObjectsShowOnRequest)
{
    AddBox({100, 100, 200, 200});
    Start();
    for (const bool shown : {false, true}) {
        options.WallEditShowObjects = shown;
        CVxTestCanvas canvas;
        editor.PaintStage(canvas.DC(), 1, 0, 0, {0, 0, 300, 300}, {}, EVxPaintStage::AfterWalls);
        EXPECT_NE(canvas.IsBlank(), shown);
    }
}

TEST_F(WallEditor, EveryLetterOfEveryShapeChangesItsOwnLength)
{
    doc.Project.Comments = "mine";
    editor.Start(true, true);
    const std::vector<CVxFloor> shapes = BuildRoomTemplates();
    ASSERT_EQ(shapes.size(), 13u);
    CVxProject project;
    CVxRoomModel rooms;
    editor.SetTarget(project, rooms);
    for (int shape = 0; shape < GetRoomTemplateCount(); ++shape) {
        for (int slot = 0; slot < shapes[shape].Parts.GetSlotCount(); ++slot) {
            SCOPED_TRACE(testing::Message() << "shape " << shape << ", line " << slot);
            CVxFloor& floor = project.Floors[0] = shapes[shape];
            rooms = TraceFloor(floor);
            UpdateWallDimensionLines(floor, rooms, true, false);
            const CVxPart& line = floor.Parts[slot];
            const double length = line.Height;
            ASSERT_TRUE(editor.MoveRoomWall(line.AppTag, 30, line.WallIndex, MovesCornerOnly(shape, line.AppTag)));
            EXPECT_NEAR(line.Height, length + 30, 1e-6);
            EXPECT_EQ(TraceFloor(floor).Rooms.size(), 1u);
        }
    }
    EXPECT_FALSE(editor.MoveRoomWall(3, 30, 99, false));

    editor.ApplyToLiveProject();
    EXPECT_EQ(Walls().size(), 8u);
    EXPECT_FALSE(editor.Undo());
    editor.End(true);
    EXPECT_EQ(Walls().size(), 4u);
    EXPECT_EQ(doc.Project.Comments, "mine");
}

} // namespace
