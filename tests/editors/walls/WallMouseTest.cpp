#include "editors/walls/WallSnapping.h"
#include "support/WallEditorTest.h"
#include "support/WallPlans.h"

namespace {

using Cmd = EVxCommand;

class WallMouse : public CVxWallEditorTest {
protected:
    WallMouse() { Start(); }
};

TEST_F(WallMouse, ADividingWallSplitsItsNeighboursAndMovesOnlySideways)
{
    Draw(Cmd::NewWall, {200, 4}, {203, 295});
    EXPECT_EQ(Walls().size(), 7u);
    EXPECT_EQ(doc.RoomModel.Rooms.size(), 2u);
    EXPECT_TRUE(HasWall({200, 0}, {200, 300}));
    EXPECT_EQ(editor.GetTool(), EVxWallTool::Select);

    Press({200, 150});
    MoveTo({260, 190});
    EXPECT_EQ(CountParts(), 4) << "the stretched walls show their lengths";
    Release({260, 190});
    EXPECT_TRUE(HasWall({260, 0}, {260, 300}));
    EXPECT_TRUE(doc.GetFloor().Parts.empty());

    Drag({100, 300}, {100, 350});
    EXPECT_TRUE(HasWall({260, 350}, {500, 350})) << "a wall in line moves along";
    EXPECT_EQ(doc.Project.Height, 350);
    EXPECT_EQ(UndoAll(), 3);
    EXPECT_EQ(Walls().size(), 4u);
}

TEST_F(WallMouse, ARoomKeepsItsSettingsThroughSplitsDragsAndMerges)
{
    doc.RoomModel.Rooms[0].Name = "Hall";
    doc.GetFloor().FloorPlanDef = CVxFloorPlanDef(doc.RoomModel);
    Draw(Cmd::NewWall, {200, 0}, {200, 300});
    Draw(Cmd::NewWall, {0, 150}, {500, 150});
    Drag({0, 0}, {-60, -40});
    EXPECT_EQ(doc.RoomModel.Rooms.size(), 4u);
    EXPECT_EQ(std::count_if(doc.RoomModel.Rooms.begin(), doc.RoomModel.Rooms.end(),
                            [](const CVxRoom& room) { return room.Name == "Hall"; }),
              1);
    EXPECT_GE(doc.Project.SpaceAround.Left, 60);
}

TEST_F(WallMouse, AnInterruptedDragLeavesNothingBehind)
{
    const std::function<void()> interruptions[] = {
        [this] { Escape(); },
        [this] { doc.Undo(); },
        [this] { helper.PressedKeys.clear(); },
    };
    for (const auto& interrupt : interruptions) {
        Press({500, 150});
        MoveTo({560, 150});
        interrupt();
        MoveTo({580, 150});
        Release({580, 150});
        EXPECT_TRUE(HasWall({500, 0}, {500, 300}));
        EXPECT_EQ(doc.Project.Width, 500);
        EXPECT_TRUE(doc.GetFloor().Parts.empty());
        EXPECT_FALSE(doc.CanUndo());
    }
    EXPECT_FALSE(editor.IsModified());
}

TEST_F(WallMouse, ALooseEndJoinsTheWallItIsDroppedOn)
{
    Draw(Cmd::NewWall, {200, 0}, {200, 100});
    Drag({200, 100}, {203, 290});
    EXPECT_TRUE(HasWall({200, 0}, {200, 300}));
    EXPECT_EQ(Walls().size(), 7u);
}

TEST_F(WallMouse, ACornerDroppedNearAWallMakesAJointOfIt)
{
    // The corner of two new walls goes to the right wall, short of it by the pixels given.
    for (const int short_ : {3, 6, 12, 16}) {
        SCOPED_TRACE(short_);
        Draw(Cmd::NewWall, {100, 100}, {300, 100});
        Draw(Cmd::NewWall, {300, 100}, {300, 200});
        Drag({300, 100}, {500.0 - short_, 100});
        const bool joined = short_ <= 15;
        EXPECT_EQ(HasWall({100, 100}, {500, 100}), joined);
        EXPECT_EQ(HasWall({300, 200}, {500, 100}), joined);
        EXPECT_EQ(HasWall({500, 0}, {500, 100}) && HasWall({500, 100}, {500, 300}), joined);
        EXPECT_EQ(Walls().size(), joined ? 7u : 6u);
        EXPECT_EQ(UndoAll(), 3);
    }
}

TEST_F(WallMouse, BothEndsMayLieOnOneWall)
{
    Draw(Cmd::NewWall, {100, 2}, {400, 2});
    for (const auto& [from, to] : {std::pair(0, 100), {100, 400}, {400, 500}})
        EXPECT_TRUE(HasWall(CVxPoint(from, 0), CVxPoint(to, 0))) << from;
}

TEST_F(WallMouse, AWallPolygonGoesOnUntilItIsEnded)
{
    ClickPoints(Cmd::NewWallPolygon, {{100, 100}, {300, 103}, {298, 200}, {101, 101}});
    EXPECT_EQ(editor.GetTool(), EVxWallTool::DrawWallPolygon);
    EXPECT_TRUE(HasWall({100, 100}, {300, 100}));
    EXPECT_TRUE(HasWall({100, 100}, {300, 200}));
    DoubleClick({101, 101});
    EXPECT_EQ(Walls().size(), 7u);
    EXPECT_EQ(helper.CurrentTool, Cmd::SelectionTool);

    ClickPoints(Cmd::NewWall, {{400, 200}});
    EXPECT_EQ(Walls().size(), 7u);
    EXPECT_EQ(editor.GetTool(), EVxWallTool::Select);

    // The window hands over a double click after its second release, which has ended the polygon on its last point.
    ClickPoints(Cmd::NewWallPolygon, {{200, 250}, {250, 270}});
    Release({250, 270});
    EXPECT_EQ(editor.GetTool(), EVxWallTool::Select);
    EXPECT_TRUE(DoubleClick({250, 270}));
    EXPECT_EQ(helper.CountCalls("ShowControlPointDialog"), 0);
    Click({250, 270});
    EXPECT_TRUE(DoubleClick({250, 270}));
    EXPECT_EQ(helper.CountCalls("ShowControlPointDialog"), 1);
}

TEST_F(WallMouse, BoxOpeningsAreDrawnMovedAndResized)
{
    Draw(Cmd::NewFloorOpening, {100, 100}, {200, 100});
    EXPECT_TRUE(Holes().empty());
    Draw(Cmd::NewEllipticalFloorOpening, {200, 200}, {100, 120});
    ASSERT_EQ(Holes().size(), 1u);
    EXPECT_EQ(Holes()[0].Kind, EVxPartType::Ellipse);
    Drag({150, 160}, {170, 150});
    EXPECT_EQ(Holes()[0].Position, CVxPoint(120, 110));
    Drag({220, 150}, {250, 150});
    EXPECT_EQ(Holes()[0].Width, 130);
    EXPECT_LT(doc.RoomModel.Rooms[0].GetFloorArea(), 150000 - 7000);
}

TEST_F(WallMouse, APolygonalOpeningGainsAndLosesPointsDownToThree)
{
    ClickPoints(Cmd::NewPolygonalFloorOpening, {{100, 100}, {300, 102}, {300, 200}, {50, 250}});
    RightClick({50, 250});
    Escape();
    ASSERT_EQ(Holes().size(), 1u);
    const std::vector<CVxPoint> triangle = {{100, 100}, {300, 100}, {300, 200}};
    EXPECT_EQ(Holes()[0].Polygon.vertices, triangle);

    Drag({200, 103}, {200, 53});
    EXPECT_EQ(Holes()[0].Polygon.vertices[1], CVxPoint(200, 53));
    for (const CVxPoint& point : {CVxPoint(200, 53), CVxPoint(300, 200)}) {
        RightClick(point);
        doc.ExecuteCommand(Cmd::Remove);
    }
    EXPECT_EQ(Holes()[0].Polygon.vertices, triangle);
}

TEST_F(WallMouse, ACurveHandleBendsItsWallAndOpensItsDialog)
{
    BendWall(Walls()[0], {150, 60}, {350, 60});
    doc.RebuildRooms();
    Drag({150, 60}, {120, 100});
    EXPECT_EQ(Walls()[0].GetBezier().control1, CVxPoint(120, 100));
    EXPECT_TRUE(DoubleClick({350, 60}));
    EXPECT_EQ(helper.CountCalls("ShowWallDialog"), 1);
}

TEST_F(WallMouse, ADoubleClickOpensAControlPointAWallOrABoxOpening)
{
    Draw(Cmd::NewFloorOpening, {100, 100}, {200, 150});
    ClickPoints(Cmd::NewPolygonalFloorOpening, {{300, 100}, {400, 100}, {400, 200}});
    Escape();
    ASSERT_EQ(Holes().size(), 2u);

    const std::pair<CVxPoint, const char*> cases[] = {
        {{0, 0}, "ShowControlPointDialog"},
        {{250, 5}, "ShowWallDialog"},
        {{150, 120}, "ShowFloorOpeningDialog"},
        {{400, 100}, nullptr}, // a point of the polygonal opening
        {{380, 130}, nullptr}, // inside it
        {{250, 200}, nullptr},
    };
    for (const auto& [point, dialog] : cases) {
        SCOPED_TRACE(std::to_string(point.x) + ", " + std::to_string(point.y));
        const int before = dialog ? helper.CountCalls(dialog) : 0;
        EXPECT_EQ(DoubleClick(point), dialog != nullptr);
        if (dialog) {
            EXPECT_EQ(helper.CountCalls(dialog), before + 1);
        }
    }
    for (const char* dialog : {"ShowControlPointDialog", "ShowWallDialog", "ShowFloorOpeningDialog"})
        EXPECT_EQ(helper.CountCalls(dialog), 1) << dialog;
}

TEST_F(WallMouse, APressIsTheEditorsOnlyWhereItActs)
{
    const auto pressEditor = [this](const CVxPoint& at, EVxMouseButton button) {
        const CVxPoint point = doc.View.PlanToCanvas(at);
        bool useDefault = true;
        return editor.OnMouseDown(button, {}, point.x, point.y, useDefault);
    };
    // The document selects and drags the dimension lines, and takes a second button.
    EXPECT_FALSE(pressEditor({250, 150}, EVxMouseButton::Left));
    doc.ExecuteCommand(Cmd::NewWall);
    EXPECT_TRUE(Press({100, 100}));
    MoveTo({200, 100});
    EXPECT_FALSE(pressEditor({200, 100}, EVxMouseButton::Right));
    EXPECT_EQ(editor.GetTool(), EVxWallTool::DrawWall);
    Release({200, 100});
    EXPECT_TRUE(HasWall({100, 100}, {200, 100}));

    // A finger on nothing is the editor's: it clears a selection, and there is nothing else to select.
    helper.TouchMode = true;
    EXPECT_TRUE(pressEditor({250, 250}, EVxMouseButton::Left));
    Release({250, 250});
    EXPECT_FALSE(editor.GetSelected());
}

TEST_F(WallMouse, AFingerSelectsFirstAndThenDragsOrNudges)
{
    helper.TouchMode = true;
    Drag({500, 150}, {550, 150});
    EXPECT_EQ(editor.GetSelected(), (CVxWallElement{EVxWallElementKind::Wall, 3}));
    EXPECT_EQ(doc.Project.Width, 500);
    doc.OnArrowKey(EVxKey::Right, {});
    doc.OnArrowKey(EVxKey::Right, {});
    EXPECT_EQ(doc.Project.Width, 502);
    Drag({300, 150}, {348, 150});
    EXPECT_EQ(doc.Project.Width, 550);
    EXPECT_EQ(UndoAll(), 2);

    Click({0, 0});
    Click({250, 150});
    EXPECT_FALSE(editor.GetSelected());

    doc.ExecuteCommand(Cmd::NewPolygonalFloorOpening);
    for (const CVxPoint& point : {CVxPoint(100, 100), CVxPoint(300, 100), CVxPoint(300, 200)})
        Click(point);
    doc.CancelCurrentMode(false);
    doc.OnArrowKey(EVxKey::Down, {});
    ASSERT_EQ(Holes().size(), 1u);
    EXPECT_EQ(Holes()[0].Polygon.vertices, (std::vector<CVxPoint>{{100, 101}, {300, 101}, {300, 201}}));
}

TEST_F(WallMouse, TheCursorTellsWhatAPressWouldDo)
{
    const std::pair<CVxPoint, EVxCursor> cases[] = {
        {{250, 15}, EVxCursor::ResizeVertical},
        {{250, 16}, EVxCursor::Default},
        {{495, 150}, EVxCursor::ResizeHorizontal},
        {{500, 300}, EVxCursor::Move},
    };
    for (const auto& [point, cursor] : cases) {
        const CVxPoint canvas = doc.View.PlanToCanvas(point);
        EXPECT_EQ(editor.GetCursor({}, canvas.x, canvas.y), cursor) << point.x << ", " << point.y;
    }
}

TEST(WallSnapping, ShiftTurnsInSteps)
{
    EXPECT_EQ(ConstrainWallEnd(CVxPoint(100, 0).Rotated(22.5), {}, {}).y, 0);
    EXPECT_EQ(ConstrainWallEnd(CVxPoint(100, 0).Rotated(23.5), {}, {}), CVxPoint(100, 0).Rotated(45));
    EXPECT_EQ(ConstrainWallEnd({-80, 100}, {}, {false, true}), CVxPoint(-100, 100));
    EXPECT_EQ(ConstrainWallEnd({5, 5}, {5, 5}, {}), CVxPoint(5, 5));
    EXPECT_LT(ConstrainPolygonPoint({10, 3}, {}).DistanceTo({9.27, 3.75}), 0.01);
    EXPECT_EQ(ConstrainPolygonPoint({5, 5}, {5, 5}), CVxPoint(5, 5));
}

} // namespace
