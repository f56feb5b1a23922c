#include "support/GeometryPrinting.h"
#include "support/MouseTest.h"
#include "support/TestCanvas.h"

namespace {

class InputTest : public CVxMouseTest {
protected:
    const int box = AddBox({100, 100, 150, 150});
    const int other = AddBox({200, 100, 250, 150});
};

TEST_F(InputTest, ADragStartsAfterSixPixelsAndIsOneUndoStep)
{
    Press({120, 120});
    MoveTo({126, 120});
    EXPECT_EQ(PositionOf(box), CVxPoint(100, 100));
    EXPECT_FALSE(doc.Project.IsModified());
    MoveTo({127, 120});
    MoveTo({140, 125}, EVxModifier::Shift);
    Release({140, 125});
    EXPECT_EQ(PositionOf(box), CVxPoint(120, 100));

    Drag({140, 120}, {23, 160});
    EXPECT_EQ(PositionOf(box), CVxPoint(0, 140)) << "snaps to the wall";
    Drag({20, 160}, {23, 200}, EVxModifier::Alt);
    EXPECT_EQ(PositionOf(box), CVxPoint(3, 180));
    EXPECT_EQ(UndoAll(), 3);
    EXPECT_EQ(PositionOf(box), CVxPoint(100, 100));
}

TEST_F(InputTest, LockedAndUnselectedObjectsCanBeKeptFromMoving)
{
    options.MoveNonSelected = false;
    Drag({120, 120}, {120, 160});
    EXPECT_EQ(PositionOf(box), CVxPoint(100, 100));
    Drag({120, 120}, {120, 160});
    EXPECT_EQ(PositionOf(box), CVxPoint(100, 140));

    PartAt(box).Locked = EVxPartLock::Position;
    Drag({120, 160}, {120, 180});
    EXPECT_EQ(PositionOf(box), CVxPoint(100, 140));
    EXPECT_EQ(helper.Cursor, EVxCursor::Locked);
}

TEST_F(InputTest, ASelectedObjectIsDraggedFromUnderAnother)
{
    AddBox({90, 90, 160, 160});
    Select({box});
    Drag({120, 120}, {120, 200});
    EXPECT_EQ(PositionOf(box), CVxPoint(100, 180));
}

TEST_F(InputTest, ClicksAndRubberBandsSelect)
{
    Drag({50, 50}, {210, 170});
    EXPECT_EQ(doc.GetSelectedCount(), 2);
    EXPECT_EQ(doc.View.Overlay.Kind, EVxOverlayKind::None);
    Click({220, 120});
    EXPECT_FALSE(PartAt(box).Selected);
    Click({220, 120}, EVxModifier::Control);
    EXPECT_EQ(doc.GetSelectedCount(), 0);
    Drag({50, 50}, {210, 170}, EVxModifier::Control);
    EXPECT_TRUE(PartAt(box).Selected && !PartAt(other).Selected);

    doc.RebuildRooms();
    Click({50, 50});
    EXPECT_EQ(doc.AppearanceTarget.Kind, EVxAppearanceTarget::RoomFloor);
    doc.OnEscapeKey();
    EXPECT_EQ(doc.AppearanceTarget.Kind, EVxAppearanceTarget::None);

    Press({220, 120}, {}, EVxMouseButton::Right);
    Press({50, 50}, {}, EVxMouseButton::Right);
    EXPECT_EQ(helper.ContextMenus, (std::vector{other, -1}));
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(InputTest, AHandleDragEndsEvenWhenTheReleaseIsLost)
{
    Select({box});
    Press({154, 125});
    MoveTo({164, 125});
    MoveTo({174, 125});
    helper.PressedKeys.clear();
    MoveTo({190, 125});
    EXPECT_EQ(doc.Gesture.Mode, EVxMouseMode::None);
    EXPECT_EQ(PartAt(box).Width, 70);
    doc.OnArrowKey(EVxKey::Left, {});
    EXPECT_EQ(UndoAll(), 2);
}

TEST_F(InputTest, AFingerTapsAHandleAndThenDragsItFromAnywhere)
{
    helper.TouchMode = true;
    Select({box});
    Click({154, 125});
    helper.TouchGesture = true;
    Drag({300, 250}, {330, 250});
    EXPECT_EQ(PartAt(box).Width, 80);
}

TEST_F(InputTest, EscapeTakesADragBackWithItsDistanceLines)
{
    UseProject(MakeFurnishedHouse());
    const int count = CountParts();
    const CVxPoint position = PositionOf(HousePart::kWindow);
    const CVxPoint grip = PartAt(HousePart::kWindow).GetBoundingRect().Center() + CVxPoint(15, 0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Press(grip);
        MoveTo(grip + CVxPoint(20, 0));
        EXPECT_EQ(CountParts(), count + 2);
        doc.OnEscapeKey();
        Release(grip);
        EXPECT_EQ(CountParts(), count);
        EXPECT_EQ(PositionOf(HousePart::kWindow), position);
        EXPECT_FALSE(doc.CanUndo() || doc.CanRedo());
    }
    Drag(grip, grip + CVxPoint(20, 0));
    EXPECT_EQ(CountParts(), count);
}

TEST_F(InputTest, AMeasurementEndsWithASecondClickOrALongDrag)
{
    helper.SetMeasurementMode(true);
    Drag({20, 200}, {50, 200});
    EXPECT_EQ(doc.Gesture.Mode, EVxMouseMode::Measuring);
    Click({120, 200});
    ASSERT_EQ(CountParts(), 3);
    EXPECT_EQ(doc.GetCurrentPart()->Height, 100);

    helper.SetMeasurementMode(true);
    Drag({20, 250}, {51, 250});
    EXPECT_EQ(CountParts(), 4);
    EXPECT_EQ(doc.Gesture.Mode, EVxMouseMode::None);
}

TEST_F(InputTest, AMeasurementDrawsItsLineFromTheFirstClickToTheCursor)
{
    struct Case {
        const char* What;
        double Zoom;
        bool ButtonHeld;
        EVxModifiers Modifiers;
        CVxPoint From;
        CVxPoint Cursor;
        CVxPoint End; ///< Where the line ends after snapping.
    };
    const Case cases[] = {
        {"dragged", 1, true, {}, {20, 220}, {230, 300}, {230, 300}},
        {"clicked, then moved", 1, false, {}, {230, 300}, {20, 220}, {20, 220}},
        {"zoomed in", 2.5, true, {}, {20, 200}, {110, 230}, {110, 230}},
        {"zoomed out", 0.4, false, {}, {20, 200}, {480, 290}, {480, 290}},
        {"with Shift, level", 1, true, EVxModifier::Shift, {20, 250}, {220, 262}, {220, 250}},
        {"with Shift, diagonal", 1, true, EVxModifier::Shift, {20, 200}, {120, 290}, {115, 295}},
        {"near an axis", 1, false, {}, {40, 200}, {42, 300}, {40, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        doc.View.Zoom = c.Zoom;
        const auto paint = [&] {
            auto canvas = std::make_unique<CVxTestCanvas>(900, 900);
            doc.PaintPlan(canvas->DC(), 0, 0, {0, 0, 900, 900}, {});
            return canvas;
        };
        const auto before = paint();
        helper.SetMeasurementMode(true);
        Click(c.From);
        if (c.ButtonHeld)
            helper.PressedKeys.insert(EVxKey::LeftMouseButton);
        MoveTo(LerpPoint(c.From, c.Cursor, 0.5), c.Modifiers);
        MoveTo(c.Cursor, c.Modifiers);
        ASSERT_EQ(doc.Gesture.Mode, EVxMouseMode::Measuring);
        const auto during = paint();
        for (const double along : {0.05, 0.3, 0.5, 0.7, 0.95}) {
            const CVxIntPoint pixel = doc.View.PlanToCanvas(LerpPoint(c.From, c.End, along)).GetIntPoint();
            const QRect near(pixel.x - 1, pixel.y - 1, 3, 3);
            EXPECT_GT(during->Count(kColorBlack, near), before->Count(kColorBlack, near)) << along;
        }
        doc.OnEscapeKey();
        helper.PressedKeys.clear();
        EXPECT_TRUE(paint()->Image == before->Image) << "gone again";
    }
}

TEST_F(InputTest, ArrowMovesOfOneObjectJoinUntilTheProjectIsSaved)
{
    Select({box});
    doc.OnArrowKey(EVxKey::Right, {});
    doc.OnArrowKey(EVxKey::Down, EVxModifier::Shift);
    EXPECT_EQ(PositionOf(box), CVxPoint(101, 105));

    doc.Project.Modified = false;
    doc.Project.BaseZoom = doc.View.Zoom = 0.1;
    doc.OnArrowKey(EVxKey::Up, {});
    EXPECT_EQ(PositionOf(box), CVxPoint(101, 95));
    EXPECT_TRUE(doc.Project.IsModified());
    EXPECT_EQ(UndoAll(), 2);
}

} // namespace
