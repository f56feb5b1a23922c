#include "app/MainRenderArea.h"
#include "support/MainWindowTest.h"

#include <QApplication>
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
class UndoRepaintTest : public CVxMainWindowTest {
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

    /// What the screen shows after the undo, in which only the repainted area took the new picture, is the whole
    /// new picture: no pixel that changed lies outside what was repainted.
    void ExpectUndoLeavesNothingStale(const std::function<void(CVxAppDoc&)>& edit, bool partial)
    {
        edit(*doc);
        QApplication::processEvents();
        doc->CloseUndoStep();
        const QImage before = RenderPlan();
        QRegion painted;
        {
            const CRepaintRecorder recorder(*area);
            ASSERT_TRUE(doc->CanUndo());
            doc->Undo();
            QApplication::processEvents();
            painted = recorder.Painted;
        }
        const QImage after = RenderPlan();
        ASSERT_NE(before, after) << "the undo changed nothing on the plan";
        int stale = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x)
                stale += before.pixel(x, y) != after.pixel(x, y) && !painted.contains(QPoint(x, y));
        }
        EXPECT_EQ(stale, 0);
        EXPECT_EQ((QRegion(area->rect()) - painted).isEmpty(), !partial)
            << "repainted " << painted.boundingRect().width() << " x " << painted.boundingRect().height();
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

TEST_F(UndoRepaintTest, AnUndoOfAnObjectsStepRepaintsJustWhereItsObjectsWereAndAre)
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
}

TEST_F(UndoRepaintTest, AnUndoOfAnyOtherStepRepaintsTheWholePlan)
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
