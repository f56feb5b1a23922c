#include "app/MainRenderArea.h"
#include "support/MainWindowTest.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>

#include <functional>

namespace {

/// Collects what the plan view repaints while it lives.
class CRepaintRecorder : public QObject {
public:
    explicit CRepaintRecorder(QWidget& view) : m_view(view) { m_view.installEventFilter(this); }
    ~CRepaintRecorder() override { m_view.removeEventFilter(this); }

    QRegion Painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QWidget& m_view;
};

/// The furnished house in the window, zoomed so that its objects are large enough to show what each repaint covers.
class PlanRepaintTest : public CVxMainWindowTest {
protected:
    void SetUp() override
    {
        CVxProject house = MakeFurnishedHouse();
        // Objects with a payload count as changed at every undo, and would widen each repaint to the stairs.
        house.Floors[0].Parts[HousePart::kStairs].Used = false;
        StartWith(house);
        options.Autosize = false;
        window->setGeometry(70, 50, 1100, 700);
        QApplication::processEvents();
        area = window->GetRenderArea();
        window->ProcessCommand(EVxCommand::BestFit);
        QApplication::processEvents();
    }

    QImage RenderPlan() const
    {
        QImage image(area->size(), QImage::Format_RGB32);
        area->render(&image);
        return image;
    }

    /// Runs the step, and expects that what the screen shows after it, where only what was repainted took the new
    /// picture, is the whole new picture: no pixel that changed lies outside what was repainted. Answers whether that
    /// was less than the whole plan.
    bool ExpectNothingStaleAfter(const std::function<void()>& step)
    {
        const QImage before = RenderPlan();
        QRegion painted;
        {
            const CRepaintRecorder recorder(*area);
            step();
            QApplication::processEvents();
            painted = recorder.Painted;
        }
        const QImage after = RenderPlan();
        EXPECT_NE(before, after) << "the plan did not change";
        int stale = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x)
                stale += before.pixel(x, y) != after.pixel(x, y) && !painted.contains(QPoint(x, y));
        }
        EXPECT_EQ(stale, 0);
        return !(QRegion(area->rect()) - painted).isEmpty();
    }

    /// Also for the redo; the project is left as it was before the edit.
    void ExpectUndoLeavesNothingStale(const std::function<void(CVxAppDoc&)>& edit, bool partial)
    {
        edit(*doc);
        QApplication::processEvents();
        doc->CloseUndoStep();
        ASSERT_TRUE(doc->CanUndo());
        EXPECT_EQ(ExpectNothingStaleAfter([this] { doc->Undo(); }), partial);
        EXPECT_EQ(ExpectNothingStaleAfter([this] { doc->Redo(); }), partial) << "redone";
        doc->Undo();
    }

    /// Where a plan point lies in the plan view.
    QPoint InView(const CVxPoint& plan) const
    {
        const CVxPoint canvas = doc->View.PlanToCanvas(plan);
        return QPoint(ClampToInt(canvas.x), ClampToInt(canvas.y)) + area->ScrollOffset;
    }

    void SendMouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, area->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(area, &event);
    }

    CVxMainRenderArea* area = nullptr;
};

void MoveBoxByArrowKey(CVxAppDoc& doc)
{
    doc.DeselectAll(true);
    doc.SelectPart(HousePart::kBox, false);
    doc.OnArrowKey(EVxKey::Right, EVxModifier::Shift);
}

} // namespace

/// The names and floor areas of the rooms that the document holds.
std::vector<std::pair<CVxString, double>> DescribeRooms(const CVxAppDoc& doc)
{
    std::vector<std::pair<CVxString, double>> rooms;
    for (const CVxRoom& room : doc.RoomModel.Rooms)
        rooms.emplace_back(room.Name, room.GetFloorArea());
    return rooms;
}

TEST_F(PlanRepaintTest, AnUndoOfAnObjectsStepRepaintsJustWhereItsObjectsWereAndAre)
{
    // Selected, with its handles.
    ExpectUndoLeavesNothingStale(MoveBoxByArrowKey, true);
    // Far from where it was, and then made larger.
    for (const double grown : {1.0, 3.0}) {
        ExpectUndoLeavesNothingStale(
            [grown](CVxAppDoc& doc) {
                doc.DeselectAll(true);
                doc.SetModified(true, EVxStepChanges::ObjectsOnly);
                CVxPart& box = doc.GetFloor().Parts.at(HousePart::kBox);
                box.PosX -= 150;
                box.Width *= grown;
                box.InvalidateCorners();
            },
            true);
    }
    // Such an undo keeps the rooms as traced.
    const auto kept = DescribeRooms(*doc);
    ASSERT_FALSE(kept.empty());
    doc->RebuildRooms();
    EXPECT_EQ(DescribeRooms(*doc), kept);
}

TEST_F(PlanRepaintTest, AnUndoOfAnyOtherStepRepaintsTheWholePlan)
{
    using Edit = std::function<void(CVxAppDoc&)>;
    const std::pair<const char*, Edit> edits[] = {
        {"an object, declaring nothing",
         [](CVxAppDoc& doc) {
             doc.SetModified();
             doc.GetFloor().Parts.at(HousePart::kBox).PosY += 40;
             doc.GetFloor().Parts.at(HousePart::kBox).InvalidateCorners();
         }},
        {"a wall",
         [](CVxAppDoc& doc) {
             doc.SetModified();
             doc.GetFloor().Walls.Walls[0].Thickness = 40;
             doc.GetFloor().Walls.UpdateCorners();
             doc.RebuildRooms();
         }},
        {"a room",
         [](CVxAppDoc& doc) {
             doc.SetModified();
             for (CVxRoomDef& room : doc.GetFloor().FloorPlanDef.Rooms)
                 room.FloorAppear.Main.Color = 0x2040C0;
             doc.RebuildRooms();
         }},
        {"an annotation",
         [](CVxAppDoc& doc) {
             doc.SetModified();
             CVxAnnotationStroke stroke;
             stroke.Points = CVxPolygon({{30, 30}, {400, 250}});
             stroke.Width = 12;
             doc.GetFloor().Annotations.Strokes.push_back(stroke);
         }},
        {"the floors",
         [](CVxAppDoc& doc) {
             doc.SwapFloor(true);
             doc.SetCurrentFloor(0);
         }},
        {"a plan setting",
         [](CVxAppDoc& doc) {
             doc.SetModified();
             doc.GetFloor().WallsColor = 0x0000C0;
         }},
        {"a layer", [](CVxAppDoc& doc) { doc.SetLayerVisible(0, false); }},
        // Steps that began with objects alone and went on to other things.
        {"objects, then a wall in the same step",
         [](CVxAppDoc& doc) {
             MoveBoxByArrowKey(doc);
             doc.SetModified(false);
             doc.GetFloor().Walls.Walls[0].Thickness = 40;
             doc.GetFloor().Walls.UpdateCorners();
             doc.RebuildRooms();
         }},
        {"objects, then another floor shown",
         [](CVxAppDoc& doc) {
             MoveBoxByArrowKey(doc);
             doc.SetCurrentFloor(1);
         }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        doc->SetCurrentFloor(0);
        ExpectUndoLeavesNothingStale(edit, false);
    }
}

TEST_F(PlanRepaintTest, EachStepOfAWallDragRepaintsWhatTheStepChanged)
{
    window->ProcessCommand(EVxCommand::EditWalls);
    QApplication::processEvents();
    ASSERT_TRUE(doc->IsModeActive(EVxEditingMode::Wall));
    // The partition between the two rooms, and then the corner where it meets the outer wall.
    for (const CVxPoint& pressed : {CVxPoint(200, 150), CVxPoint(200, 300)}) {
        SCOPED_TRACE(pressed.y);
        const QPoint from = InView(pressed);
        SendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        QApplication::processEvents();
        int partial = 0;
        for (int step = 1; step <= 6; ++step)
            partial += ExpectNothingStaleAfter(
                [&] { SendMouse(QEvent::MouseMove, from + QPoint(12 * step, -5 * step), Qt::LeftButton); });
        EXPECT_GE(partial, 5);
        ExpectNothingStaleAfter([&] { SendMouse(QEvent::MouseButtonRelease, from + QPoint(72, -30), Qt::NoButton); });
    }
    doc->ActiveEditor->End(true);
}
