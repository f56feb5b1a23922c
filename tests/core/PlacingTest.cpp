#include "support/DocumentTest.h"
#include "support/GeometryPrinting.h"

namespace {

class Placing : public CVxDocumentTest {
protected:
    const CVxPart& Measure(const CVxPoint& from, const CVxPoint& to, EVxModifiers modifiers = {})
    {
        doc.View.Margins = {};
        doc.Gesture.MouseDown = from;
        doc.UpdateMeasurement(modifiers, ClampToInt(to.x), ClampToInt(to.y));
        doc.AddMeasuredLine();
        return *doc.GetCurrentPart();
    }
};

TEST_F(Placing, ALibraryObjectHasTheSameSizeAddedOrDropped)
{
    CVxPart cupboard = MakePart(EVxPartType::Rectangle, {0, 0, 45, 60}, "Cupboard");
    cupboard.LibraryPageMask = 1 << static_cast<int>(EVxLibraryPageType::Kitchen);
    doc.Library.Parts = {cupboard};
    const std::pair<EVxUnit, CVxPoint> cases[] = {
        {EVxUnit::Millimetre, {450, 600}},
        {EVxUnit::Inch, {18, 24}},
        {EVxUnit::Decimetre, {4.5, 6}},
        {EVxUnit::Metre, {0.45, 0.6}},
    };
    for (const auto& [unit, size] : cases) {
        doc.Project.Unit = unit;
        doc.Project.SetUnitDefaults(unit);
        doc.RemoveAllObjects();
        doc.AddObjectAtCursor(&cupboard);
        ASSERT_TRUE(doc.DropLibraryObject(0, 150, 150));
        for (const int index : {0, 1}) {
            EXPECT_EQ(CVxPoint(PartAt(index).Width, PartAt(index).Height), size);
            EXPECT_TRUE(PartAt(index).Caption.IsEmpty());
        }
    }
    EXPECT_FALSE(doc.DropLibraryObject(0, -10, 150));
    EXPECT_FALSE(doc.DropLibraryObject(1, 150, 150));
}

TEST_F(Placing, ANewDoorGoesToTheNearestWallAndShowsItsLayer)
{
    doc.GetFloor().Layers.SetVisible(0, false);
    helper.CursorPos = QPointF(250, 280);
    doc.AddObjectAtCursor(nullptr, EVxPartType::Door);
    ASSERT_EQ(doc.Gesture.Mode, EVxMouseMode::Placing);
    EXPECT_NE(doc.GetDraggedPart()->GetWallPosition(), -1);
    EXPECT_TRUE(doc.GetFloor().Layers.IsVisible(0));

    doc.UpdateWallDistanceLines(nullptr);
    doc.RemoveSelection();
    EXPECT_EQ(doc.GetFloor().Parts.GetUsedCount(), 0);
    EXPECT_EQ(doc.Gesture.Mode, EVxMouseMode::None);
}

TEST_F(Placing, ALabelNeedsItsDialogAccepted)
{
    doc.Gesture.MouseDown = {40, 60};
    doc.AddLabel(true);
    EXPECT_FALSE(doc.CanUndo());
    helper.OnPartDialog = [](CVxPart&) { return EVxAnswer::Ok; };
    doc.AddLabel(true);
    EXPECT_EQ(doc.GetCurrentPart()->GetBoundingRect().TopLeft(), CVxPoint(40, 60));
    EXPECT_EQ(doc.Gesture.Mode, EVxMouseMode::None);
}

TEST_F(Placing, AMeasuredLineRunsBetweenItsPoints)
{
    doc.Project.SubUnitMoves = true;
    const CVxPart level = Measure({100, 100}, {130, 109}, EVxModifier::Shift);
    EXPECT_EQ(helper.StatusText, "Measurement: 30cm -- Use Shift to draw horizontal or vertical line.");
    EXPECT_EQ(CVxPoint3D(level.PosX, level.PosY, level.Height), CVxPoint3D(100, 112.5, 30));
    EXPECT_EQ(level.Rotation, 270);
    EXPECT_NEAR(Measure({100, 100}, {130, 128}, EVxModifier::Shift).Rotation, 315, 1e-9);

    doc.Gesture.MeasureAsLine = true;
    doc.View.Zoom = 100;
    const CVxPart upright = Measure({100, 100}, {98, 215});
    EXPECT_EQ(upright.Type, EVxPartType::Line);
    EXPECT_EQ(CVxPoint3D(upright.PosX, upright.PosY, upright.Height), CVxPoint3D(1, 1, 1.15));
}

TEST_F(Placing, DistanceLinesReachFromTheDraggedWindowToItsNeighbours)
{
    for (const double left : {50, 250}) {
        CVxPart window = MakePart(EVxPartType::Window, {left, -5, left + 100, 5});
        window.SnapsToWall = true;
        Select({doc.Gesture.DraggedIndex = AddPart(window)});
    }
    doc.GetFloor().UpdateWallSnapping();
    doc.Gesture.DistanceLinesShown = true; // Left over from lines that an undo took away.
    for (int step = 0; step < 2; ++step)
        doc.UpdateWallDistanceLines(nullptr);

    ASSERT_EQ(doc.GetFloor().Parts.size(), 4u);
    EXPECT_EQ(CVxPoint(PartAt(2).PosX, PartAt(2).Height), CVxPoint(150, 100));
    EXPECT_EQ(CVxPoint(PartAt(3).PosX, PartAt(3).Height), CVxPoint(350, 150));
}

TEST_F(Placing, AnUndoLeavesNoDistanceLinesOfTheDragThatItsStepWasRecordedIn)
{
    CVxPart window = MakePart(EVxPartType::Window, {50, -5, 150, 5});
    window.SnapsToWall = true;
    Select({doc.Gesture.DraggedIndex = AddPart(window)});
    doc.GetFloor().UpdateWallSnapping();
    doc.UpdateWallDistanceLines(nullptr);
    doc.SetModified();
    doc.FinishGesture();
    ASSERT_TRUE(doc.CanUndo());
    doc.Undo();

    const auto isDistanceLine = [](const CVxPart& part) {
        return part.Used && part.Type == EVxPartType::MeasLine && (part.AppTag & PartTag::kDistanceLine);
    };
    const CVxPartSlots& parts = doc.GetFloor().Parts;
    EXPECT_EQ(std::count_if(parts.begin(), parts.end(), isDistanceLine), 0);
    EXPECT_EQ(parts.GetUsedCount(), 1);
}

TEST_F(Placing, CopiedPropertiesSpareTheAlignmentOfALabel)
{
    Select({AddBox({0, 0, 50, 50})});
    PartAt(0).LineColor = PartAt(0).TextColor = 0xFF0000;
    doc.SetCopyPropertiesMode(true, true);
    const int box = AddBox({0, 0, 50, 50});
    const int label = AddPart(MakePart(EVxPartType::Label, {0, 0, 50, 50}));
    doc.CopyPropertiesToPart(box);
    doc.CopyPropertiesToPart(label);
    EXPECT_EQ(PartAt(box).LineColor, 0xFF0000u);
    EXPECT_EQ(PartAt(label).LineColor, 0u);
    EXPECT_EQ(PartAt(label).TextColor, 0xFF0000u);
}

} // namespace
