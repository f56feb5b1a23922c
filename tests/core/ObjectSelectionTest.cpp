#include "core/SelectedParts.h"
#include "model/parts/LibraryObjectIds.h"
#include "support/DocumentTest.h"
#include "support/GeometryPrinting.h"
#include "support/HouseBuilder.h"
#include "support/TestCanvas.h"

namespace {

class ObjectSelection : public CVxDocumentTest {
protected:
    std::vector<double> GetLefts()
    {
        std::vector<double> lefts;
        for (const CVxPart& part : doc.GetFloor().Parts)
            lefts.push_back(part.PosX);
        return lefts;
    }
};

TEST_F(ObjectSelection, TheHighestVisibleLayerWinsThenTheTopmostObject)
{
    doc.GetFloor().Layers.AddLayer("Upper");
    const int raised = AddBox({0, 0, 50, 100});
    const int lower = AddBox({0, 0, 200, 100});
    const int upper = AddBox({0, 0, 200, 100});
    PartAt(raised).Layer = 1;

    EXPECT_EQ(doc.FindPartAt(20, 50), raised);
    EXPECT_EQ(doc.FindPartAt(150, 50), upper);
    EXPECT_EQ(doc.FindPartAt(300, 50), -1);
    Select({lower});
    EXPECT_EQ(doc.FindPartAt(20, 50, true), lower);
    doc.SetLayerVisible(1, false);
    EXPECT_EQ(doc.FindPartAt(20, 50), upper);
}

TEST_F(ObjectSelection, HitTestsAndPaintsFollowAnObjectThroughEditsUndoZoomAndFloors)
{
    constexpr uint32_t kRed = 0x0000FF;
    doc.Project.SpaceAround = CVxSpaceAround::Uniform(100);
    doc.UpdateZoomScale();
    const int box = AddBox({0, 0, 100, 100});
    PartAt(box).AppearFill = CVxAppearance(kRed);
    CVxTestCanvas canvas(700, 500);
    // Each paint keeps the objects' screen rectangles at the view's origin, and each hit test at the plan's.
    const auto found = [&](int x, int y) {
        canvas.Image.fill(Qt::white);
        doc.PaintPlan(canvas.DC(), 0, 0, {0, 0, 700, 500}, {});
        const bool painted = canvas.At(x + 100, y + 100) == kRed;
        EXPECT_EQ(doc.FindPartAt(x, y) == box, painted) << x << ", " << y;
        return painted;
    };
    const auto move = [&](double dx) {
        PartAt(box).PosX += dx;
        PartAt(box).InvalidateCorners();
    };
    EXPECT_TRUE(found(50, 50));
    EXPECT_FALSE(found(250, 50));

    doc.SetModified(true, EVxStepChanges::ObjectsOnly);
    move(200);
    doc.CloseUndoStep();
    EXPECT_FALSE(found(50, 50));
    EXPECT_TRUE(found(250, 50));
    ASSERT_TRUE(doc.CanUndo());
    doc.Undo();
    EXPECT_TRUE(found(50, 50));
    EXPECT_FALSE(found(250, 50));
    doc.Redo();
    EXPECT_FALSE(found(50, 50));
    EXPECT_TRUE(found(250, 50));

    doc.View.Zoom = 2;
    EXPECT_EQ(doc.FindPartAt(500, 100), box);
    EXPECT_EQ(doc.FindPartAt(150, 100), -1);
    doc.View.Zoom = 1;

    doc.Project.InsertFloor(1, doc.GetFloor());
    doc.SetCurrentFloor(1);
    move(-200);
    EXPECT_TRUE(found(50, 50));
    doc.SetCurrentFloor(0);
    EXPECT_FALSE(found(50, 50));
    EXPECT_TRUE(found(250, 50));
}

TEST_F(ObjectSelection, ABandTakesWhatLiesInsideAndAClickToggles)
{
    const int inside = AddBox({10, 10, 40, 40});
    const int cut = AddBox({80, 10, 150, 40});
    doc.SelectInRect({100, 100, 0, 0}, false, true);
    EXPECT_EQ(doc.SelectedIndex, inside);
    EXPECT_FALSE(PartAt(cut).Selected);

    helper.TouchMode = true;
    doc.SelectInRect({0, 0, 100, 100}, false, true);
    EXPECT_EQ(doc.GetSelectedCount(), 2);
    doc.SelectInRect({120, 20, 121, 19}, false, true);
    EXPECT_EQ(doc.GetSelectedCount(), 1);
    EXPECT_EQ(doc.SelectedIndex, inside);
}

TEST_F(ObjectSelection, ALockProtectsFromRemovalOnlyAmongSeveral)
{
    Select({AddBox({0, 0, 10, 10}), AddBox({20, 0, 30, 10}), AddBox({40, 0, 50, 10})});
    PartAt(1).Locked = EVxPartLock::Position;
    doc.RemoveSelection();
    EXPECT_EQ(doc.GetFloor().Parts.GetUsedCount(), 1);
    EXPECT_EQ(doc.SelectedIndex, 1);
    doc.RemoveSelection();
    EXPECT_EQ(doc.GetFloor().Parts.GetUsedCount(), 0);
    EXPECT_EQ(UndoAll(), 2);
}

TEST_F(ObjectSelection, NothingIsLeftOfASelectionWhoseObjectsAreGone)
{
    const std::function<void()> operations[] = {
        [&] { doc.RemoveAllObjects(); },
        [&] { doc.RemoveAllLabels(); },
        [&] { doc.InsertRoomAreaLabels(); },
        [&] { doc.SetLayerVisible(0, false); },
    };
    for (const auto& operation : operations) {
        UseProject(MakeTwoRoomFlat());
        Select({AddPart(MakePart(EVxPartType::Label, {0, 0, 50, 20}, "Note"))});
        doc.GetCurrentPart()->SnapRegion = 0;
        ASSERT_TRUE(doc.AppearanceTarget.IsObject());
        operation();
        EXPECT_EQ(doc.SelectedIndex, -1);
        EXPECT_EQ(doc.GetSelectedCount(), 0);
        EXPECT_TRUE(doc.Selection.Handles.empty());
        EXPECT_FALSE(doc.AppearanceTarget.IsObject());
    }
}

TEST_F(ObjectSelection, AlignsAndDistributes)
{
    struct Case {
        std::function<void()> Run;
        int Locked;
        bool ToDrawing;
        std::vector<double> Lefts;
    };
    const auto align = [&](EVxAlignment how) { return [=] { doc.AlignSelection(how); }; };
    const auto distribute = [&](EVxDistribution how) { return [=] { doc.DistributeSelection(how); }; };
    const Case cases[] = {
        {align(EVxAlignment::Left), 2, false, {5, 5, 15}},
        {align(EVxAlignment::HorizontalCenter), -1, false, {55, 65, 60}},
        {align(EVxAlignment::Right), -1, true, {560, 580, 570}},
        {align(EVxAlignment::Bottom), -1, false, {105, 5, 15}},
        {distribute(EVxDistribution::Horizontally), -1, false, {105, 5, 55}},
        {distribute(EVxDistribution::Horizontally), -1, true, {560, -100, 230}},
        {distribute(EVxDistribution::SnapHorizontally), -1, false, {55, 5, 25}},
        {distribute(EVxDistribution::SnapHorizontally), 2, false, {25, 5, 15}},
    };
    for (const Case& row : cases) {
        UseProject(MakeTwoRoomFlat());
        doc.Project.SpaceAround = CVxSpaceAround::Uniform(100);
        Select({AddBox({105, 0, 145, 10}), AddBox({5, 20, 25, 30}), AddBox({15, 40, 45, 50})});
        if (row.Locked != -1)
            PartAt(row.Locked).Locked = EVxPartLock::Position;
        options.AlignWithRespectToDrawing = row.ToDrawing;
        row.Run();
        EXPECT_EQ(GetLefts(), row.Lefts) << "case " << &row - cases;
    }
}

TEST_F(ObjectSelection, AlignedOrDistributedWindowsStayAgainstAWall)
{
    const std::function<void()> moves[] = {
        [&] { doc.AlignSelection(EVxAlignment::Bottom); },
        [&] { doc.AlignSelection(EVxAlignment::VerticalCenter); },
        [&] { doc.DistributeSelection(EVxDistribution::Vertically); },
    };
    for (const auto& move : moves) {
        UseProject(MakeFurnishedHouse());
        options.AlignWithRespectToDrawing = true;
        Select({HousePart::kWindow, HousePart::kBox});
        move();
        const CVxPart window = PartAt(HousePart::kWindow);
        CVxPart snapped = window;
        snapped.SnapToWall(doc.GetFloor().Walls, snapped.PosX, snapped.PosY);
        EXPECT_NE(window.WallIndex, -1) << &move - moves;
        EXPECT_EQ(CVxPoint(window.PosX, window.PosY), CVxPoint(snapped.PosX, snapped.PosY)) << &move - moves;
        EXPECT_EQ(window.Rotation, snapped.Rotation) << &move - moves;
    }
}

TEST_F(ObjectSelection, ADraggedObjectSnapsToTheNearWallsOfItsRoom)
{
    UseProject(MakeTwoRoomFlat());
    Select({doc.Gesture.DraggedIndex = AddBox({50, 50, 100, 100})});
    double dx = 92;
    double dy = -38;
    doc.SnapOffsetToRoomWalls(dx, dy);
    EXPECT_EQ(CVxPoint(dx, dy), CVxPoint(95, -38));
    doc.SnapOffsetToRoomWalls(dx = 0, dy = -47);
    EXPECT_EQ(CVxPoint(dx, dy), CVxPoint(0, -45));
}

TEST_F(ObjectSelection, DuplicatesFollowTheMouseOrCloseTheirUndoStep)
{
    Select({AddBox({0, 0, 100, 40})});
    PartAt(0).Locked = EVxPartLock::Position;
    helper.CursorPos = QPointF(200, 200);
    doc.DuplicateSelection();
    EXPECT_EQ(doc.Gesture.Mode, EVxMouseMode::Placing);
    EXPECT_EQ(doc.GetDraggedPart()->GetBoundingRect().Center(), CVxPoint(200, 200));

    helper.TouchMode = true;
    doc.DuplicateSelection();
    EXPECT_EQ(doc.Gesture.Mode, EVxMouseMode::None);
    EXPECT_EQ(GetLefts(), (std::vector<double>{0, 150, 162}));
    doc.RotateSelection(90);
    EXPECT_EQ(UndoAll(), 3);
}

TEST_F(ObjectSelection, MirroringFlipsPolylinesWithoutAreaWithinTheirBox)
{
    using Points = std::vector<CVxPoint>;
    struct Case {
        EVxPartType Type;
        Points FramePoints;
        EVxCommand Command;
        Points Expected;
        EVxOrientation ExpectedOrientation;
    };
    const Case cases[] = {
        {EVxPartType::Polyline,
         {{0, 0}, {1000, 1000}},
         EVxCommand::MirrorHorizontally,
         {{1000, 0}, {0, 1000}},
         EVxOrientation::Outline},
        {EVxPartType::Polyline,
         {{0, 0}, {1000, 1000}},
         EVxCommand::MirrorVertically,
         {{0, 1000}, {1000, 0}},
         EVxOrientation::Outline},
        {EVxPartType::Polyline,
         {{0, 0}, {200, 0}, {1000, 0}},
         EVxCommand::MirrorHorizontally,
         {{1000, 0}, {800, 0}, {0, 0}},
         EVxOrientation::Outline},
        {EVxPartType::Polyline,
         {{0, 0}, {0, 300}, {0, 1000}},
         EVxCommand::MirrorVertically,
         {{0, 1000}, {0, 700}, {0, 0}},
         EVxOrientation::Outline},
        {EVxPartType::Polygon,
         {{0, 0}, {1000, 0}, {0, 1000}},
         EVxCommand::MirrorHorizontally,
         {{1000, 0}, {0, 0}, {1000, 1000}},
         EVxOrientation::Hole},
    };
    for (const Case& test : cases) {
        CVxPart part = MakePart(test.Type, {100, 100, 300, 200});
        part.Polygon.vertices = test.FramePoints;
        part.Polygon.orientation = EVxOrientation::Outline;
        doc.GetFloor().Parts.clear();
        Select({AddPart(part)});
        doc.ExecuteCommand(test.Command);
        EXPECT_EQ(PartAt(0).Polygon.vertices, test.Expected) << int(test.Command);
        EXPECT_EQ(PartAt(0).Polygon.orientation, test.ExpectedOrientation) << int(test.Command);
        EXPECT_EQ(PartAt(0).GetBoundingRect(), CVxRect(100, 100, 300, 200));
    }
}

TEST_F(ObjectSelection, TurnsKeepDoorsInTheirWallAndTerrainGivesTheElevation)
{
    UseProject(MakeFurnishedHouse());
    CVxPart& door = PartAt(HousePart::kDoor);
    door.LibObjID = LibObj::kSwingDoorBack;
    const int wall = door.GetWallPosition();
    Select({HousePart::kDoor, HousePart::kBox});
    const CVxPoint centre = PartAt(HousePart::kBox).GetBoundingRect().Center();
    std::vector<double> turns;
    std::vector<int> doors;
    for (const EVxCommand command : {EVxCommand::RotateRight, EVxCommand::Rotate180, EVxCommand::RotateLeft}) {
        doc.ExecuteCommand(command);
        turns.push_back(PartAt(HousePart::kBox).Rotation);
        EXPECT_EQ(door.GetWallPosition(), wall);
        EXPECT_EQ(PartAt(HousePart::kBox).GetBoundingRect().Center(), centre);
        doors.push_back(door.LibObjID);
    }
    EXPECT_EQ(turns, (std::vector<double>{90, 270, 180}));
    EXPECT_EQ(doors, (std::vector{LibObj::kSwingDoorFront, LibObj::kSwingDoorFront, LibObj::kSwingDoorBack}))
        << "a quarter turn swaps the door's hinge side";

    doc.Project.GroundPosZ = -20;
    doc.SetSelectionZToTerrain();
    EXPECT_EQ(PartAt(HousePart::kBox).PosZ, -20) << "a terrain without points is level with the ground";
    EXPECT_EQ(UndoAll(), 4);
}

TEST_F(ObjectSelection, AllAndSameColourTakeOnlyWhatIsShown)
{
    UseProject(MakeFurnishedHouse());
    const int twin = AddBox({0, 0, 10, 10});
    const int hidden = AddBox({20, 0, 30, 10});
    doc.GetFloor().Layers.AddLayer("Hidden");
    PartAt(hidden).Layer = 1;
    doc.GetFloor().Layers.SetVisible(1, false);
    for (const int index : {int(HousePart::kBox), twin, hidden})
        PartAt(index).AppearFill.Main.Color = MakeColor(10, 20, 30);

    Select({HousePart::kBox});
    doc.SelectSameColor();
    EXPECT_EQ(GetSelectedParts(doc.GetFloor().Parts).size(), 2U);
    EXPECT_TRUE(PartAt(twin).Selected && !PartAt(hidden).Selected);
    EXPECT_EQ(doc.SelectedIndex, HousePart::kBox);

    doc.DeselectAll(true);
    doc.SelectAll();
    EXPECT_FALSE(PartAt(HousePart::kDoor).Selected || PartAt(HousePart::kWindow).Selected || PartAt(hidden).Selected);
    EXPECT_TRUE(PartAt(HousePart::kLabel).Selected);
    EXPECT_EQ(doc.SelectedIndex, twin);
}

TEST_F(ObjectSelection, UserCoordinatesConvertBothWays)
{
    doc.View.UserAxes = {-1, -2, 3};
    doc.View.UserOrigin = {1, 2};
    CVxPoint point(10, 20);
    doc.PlanToUserCoords(point.x, point.y);
    EXPECT_EQ(point, CVxPoint(491, 282));
    doc.UserToPlanCoords(point.x, point.y);
    EXPECT_EQ(point, CVxPoint(10, 20));
}

} // namespace
