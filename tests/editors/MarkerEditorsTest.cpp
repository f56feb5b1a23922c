#include "editors/AttachmentEditor.h"
#include "editors/TerrainEditor.h"
#include "editors/ViewpointsEditor.h"
#include "model/rooms/WallGraph.h"
#include "support/GeometryPrinting.h"
#include "support/MouseTest.h"
#include "support/TestFiles.h"

namespace {

using Cmd = EVxCommand;

class ViewpointsEditorTest : public CVxMouseTest {
protected:
    CVxViewpointsEditor& editor = doc.GetEditor<CVxViewpointsEditor>();
    std::vector<CVxViewpoint>& viewpoints = doc.Project.Viewpoints.Items;
};

TEST_F(ViewpointsEditorTest, AddsTurnsAndReorders)
{
    doc.SetViewpointEditing(true);
    doc.ExecuteCommand(Cmd::AddAttachment);
    const CVxPoint aside = doc.View.PlanToCanvas({300, 300});
    doc.OnMouseDown(EVxMouseButton::Right, {}, aside.x, aside.y);
    doc.OnMouseUp(EVxMouseButton::Right, {}, aside.x, aside.y);
    Drag({50, 50}, {100, 100});
    ASSERT_EQ(viewpoints.size(), 2u);
    EXPECT_EQ(viewpoints[1].Position, CVxPoint(100, 100));
    Drag({100, 76}, {50, 150});
    EXPECT_EQ(viewpoints[1].Heading, 225);
    // The handle lies 24 pixels from the viewpoint in its direction, down and to the left here.
    const CVxPoint turnHandle = CVxPoint(100, 100) + CVxPoint(-17, 17) / doc.View.Zoom;
    EXPECT_EQ(editor.GetCursor({}, doc.View.PlanToCanvas(turnHandle).x, doc.View.PlanToCanvas(turnHandle).y),
              EVxCursor::Rotate);
    Drag(turnHandle, {150, 110}, EVxModifier::Shift);
    EXPECT_EQ(viewpoints[1].Heading, 90);

    doc.ExecuteCommand(Cmd::ModeBringForward);
    EXPECT_EQ(editor.GetViewpointLabel(0), "Viewpoint 1 (Start)");
    EXPECT_FALSE(editor.RemoveViewpoint(2));
    doc.OnArrowKey(EVxKey::Left, {});
    doc.OnArrowKey(EVxKey::Left, {});
    doc.Project.GlobalShadow.Enabled = true;
    doc.Project.Viewpoints.AllFloors = false;
    doc.Undo();
    EXPECT_EQ(viewpoints[0].Position, CVxPoint(100, 100));
    EXPECT_TRUE(doc.Project.GlobalShadow.Enabled);
    EXPECT_FALSE(doc.Project.Viewpoints.AllFloors);
}

TEST_F(ViewpointsEditorTest, AcceptedWorkNeedsSavingAndDiscardedWorkIsGone)
{
    doc.SetViewpointEditing(true);
    doc.EndEditingMode(true);
    EXPECT_TRUE(viewpoints.empty());

    UseProject(MakeFurnishedHouse());
    doc.SetViewpointEditing(true);
    CVxViewpoint upstairs("Bed");
    upstairs.Floor = 1;
    editor.AddViewpoint(upstairs);
    EXPECT_EQ(doc.Project.CurrentFloor, 1);
    EXPECT_EQ(editor.GetViewpointLabel(1), "2 - Bed");
    doc.EndEditingMode(false);
    EXPECT_TRUE(doc.Project.IsModified());
    EXPECT_EQ(UndoAll(), 1);
}

class TerrainEditorTest : public CVxMouseTest {
protected:
    TerrainEditorTest()
    {
        AddBox({10, 10, 50, 50});
        points = {{100, 100, 1}, {200, 100, 2}, {400, 200, 3}};
        doc.SetTerrainEditing(true);
    }

    CVxTerrainEditor& editor = doc.GetEditor<CVxTerrainEditor>();
    std::vector<CVxPoint3D>& points = doc.Project.Terrain.Points;
};

TEST_F(TerrainEditorTest, PlacesSelectsMovesAndEditsPoints)
{
    EXPECT_EQ(CountParts(), 0);
    helper.OnControlPointDialog = [&](const CVxWallVertex& at, double) {
        editor.SetSelectedPointsPosition(at.Point, 40);
    };
    doc.ExecuteCommand(Cmd::AddAttachment);
    Click({400, 200});
    EXPECT_EQ(points.back(), CVxPoint3D(400, 200, 40));

    Drag({250, 150}, {50, 50});
    EXPECT_EQ(editor.GetSelection(), (std::vector{0, 1}));
    Drag({200, 100}, {210, 130});
    doc.ExecuteCommand(Cmd::Properties);
    Click({110, 130}, EVxModifier::Shift);
    EXPECT_EQ(editor.GetSelection(), std::vector{1});

    doc.EndEditingMode(false);
    EXPECT_EQ(points, (std::vector<CVxPoint3D>{{110, 130, 40}, {210, 130, 40}, {400, 200, 3}}));
    EXPECT_EQ(CountParts(), 1);
    EXPECT_EQ(UndoAll(), 1);
}

TEST_F(TerrainEditorTest, RemovingOrUndoingEndsTheDrag)
{
    Press({400, 200});
    MoveTo({420, 220});
    editor.OnKeyDown(EVxKey::Delete, {});
    MoveTo({440, 240});
    EXPECT_EQ(points.size(), 2u);

    doc.ExecuteCommand(Cmd::AddAttachment);
    Press({300, 50});
    doc.Undo();
    MoveTo({310, 60});
    EXPECT_EQ(points.size(), 2u);
    doc.EndEditingMode(true, true);
    EXPECT_EQ(points.back(), CVxPoint3D(400, 200, 3));
}

TEST_F(TerrainEditorTest, SelectsByShiftOrCtrlAloneAndMovesUnselectedPointsOnlyWhenAllowed)
{
    const CVxPoint start = points[0].GetPlanPoint();
    const CVxPoint offset(0, 40);
    for (const bool moveNonSelected : {true, false}) {
        options.MoveNonSelected = moveNonSelected;
        doc.ExecuteCommand(Cmd::Deselect);
        points[0] = {start, 1};
        Drag(start, start + offset);
        EXPECT_EQ(editor.GetSelection(), std::vector{0});
        EXPECT_EQ(points[0].GetPlanPoint(), moveNonSelected ? start + offset : start) << moveNonSelected;
    }
    Drag(start, start + offset);
    EXPECT_EQ(points[0].GetPlanPoint(), start + offset);

    const struct {
        EVxModifiers Modifiers;
        std::vector<int> Selection;
    } presses[] = {
        {EVxModifier::Shift, {0, 1}},
        {EVxModifier::Control, {0}},
        {EVxModifiers(EVxModifier::Shift) | EVxModifier::Control, {1}},
    };
    for (const auto& press : presses) {
        Click(points[1].GetPlanPoint(), press.Modifiers);
        EXPECT_EQ(editor.GetSelection(), press.Selection) << int(press.Modifiers);
    }
    Click({300, 20});
    EXPECT_TRUE(editor.GetSelection().empty());
}

using AttachmentEditorTest = CVxMouseTest;

TEST_F(AttachmentEditorTest, EveryAcceptedChangeNeedsSaving)
{
    CVxAttachmentEditor& editor = doc.GetEditor<CVxAttachmentEditor>();
    const std::vector<CVxAttachment>& attachments = doc.Project.Attachments.Items;
    const CVxTestFolder folder;
    const CVxString picture = folder.Path("door.png");
    ASSERT_TRUE(QImage(4, 4, QImage::Format_Mono).save(picture.ToQString()));
    const CVxPoint drop = doc.View.PlanToCanvas({100, 100});

    const std::function<void()> changes[] = {
        [&] { editor.AddAttachment(picture); },
        [&] { editor.RenameAttachment(0, "Door"); },
        [&] { editor.PlaceCurrentAttachmentAt(drop.x, drop.y); },
        [&] {
            Drag({100, 100}, {200, 150});
        },
        [&] {
            Drag({200, 126}, {100, 150});
        },
    };
    for (const auto& change : changes) {
        doc.Project.Modified = false;
        doc.SetAttachmentEditing(true);
        editor.SetCurrentAttachment(0);
        change();
        doc.EndEditingMode(false);
        EXPECT_TRUE(doc.Project.IsModified()) << &change - changes;
    }

    doc.SetAttachmentEditing(true);
    editor.SetCurrentAttachment(0);
    for (const CVxString& text : {CVxString(), CVxAttachmentEditor::GetDefaultCaption()}) {
        EXPECT_EQ(editor.RenameAttachment(0, text), CVxAttachmentEditor::GetDefaultCaption());
        EXPECT_TRUE(attachments.at(0).Caption.IsEmpty());
    }
    doc.ExecuteCommand(Cmd::RemoveAttachment);
    EXPECT_TRUE(attachments.empty());
    doc.EndEditingMode(true, true);
    EXPECT_EQ(attachments.at(0), (CVxAttachment{doc.Project.CopyIntoWorkFolder(picture), {200, 150}, 270, 0, "Door"}));
    EXPECT_FALSE(doc.CanUndo());
}

} // namespace
