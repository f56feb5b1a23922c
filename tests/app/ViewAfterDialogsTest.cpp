#include "app/MainRenderArea.h"
#include "app/MainScrollArea.h"
#include "editors/walls/WallEditor.h"
#include "support/MainWindowTest.h"
#include "widgets/Action.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

using Cmd = EVxCommand;

constexpr double kRight = 1200.4567;
constexpr double kBottom = 1000.789;

/// A zoomed and scrolled view of a room of 12 by 10 m, with a box, a label, a floor opening and a polygon on it.
class ViewAfterDialogsTest : public CVxMainWindowTest {
protected:
    void SetUp() override
    {
        StartAwayFromTheCorner();
        doc->StartNewProject(1200, 1000, EVxUnit::Centimetre, false);
        doc->GetFloor().AddPart(MakePart(EVxPartType::Rectangle, {300, 300, 400, 360}));
        doc->GetFloor().AddPart(MakePart(EVxPartType::Label, {600, 300, 700, 330}, "Kitchen"));
        CVxPart polygon = MakePart(EVxPartType::Polygon, {300, 600, 500, 800});
        polygon.Polygon.vertices = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
        m_polygon = doc->GetFloor().AddPart(polygon);
        // Drawn by hand, at no round lengths, which the dialogs show rounded.
        for (CVxWall& wall : doc->GetFloor().Walls.Walls) {
            for (CVxPoint* end : {&wall.From, &wall.To})
                *end = {end->x == 0 ? 0 : kRight, end->y == 0 ? 0 : kBottom};
            wall.Alignment = EVxWallAlignment::Centre;
            wall.Normalize();
        }
        doc->GetFloor().Walls.IsDefaultRectangle = false;
        CVxWallHole& hole = doc->GetFloor().Walls.Holes.emplace_back();
        hole.Position = {800, 600};
        hole.Width = hole.Length = 100;
        doc->RebuildRooms();
        QApplication::processEvents();
    }

    /// Zooms in and scrolls the point to the middle of the view, and answers the zoom and the offset.
    std::pair<double, QPoint> ZoomAndScroll(const CVxPoint& middle)
    {
        window->ZoomTo(1.3, false);
        CVxMainRenderArea& area = *window->GetRenderArea();
        const CVxPoint canvas = doc->View.PlanToCanvas(middle);
        const QSize view = window->GetScrollArea()->viewport()->size();
        const QPoint offset(view.width() / 2 - RoundToInt(canvas.x), view.height() / 2 - RoundToInt(canvas.y));
        area.ScrollOffset = offset;
        window->UpdateScrollPosition();
        EXPECT_TRUE(area.ScrollOffset.x() < 0 || area.ScrollOffset.y() < 0) << "scrolled into the plan";
        QApplication::processEvents();
        return {doc->View.Zoom, area.ScrollOffset};
    }

    /// As the hand does, on the plan as the window shows it.
    void Click(const CVxPoint& at, bool twice = false)
    {
        CVxMainRenderArea& area = *window->GetRenderArea();
        const CVxPoint canvas = doc->View.PlanToCanvas(at);
        const QPoint point =
            area.mapTo(window.get(), area.ScrollOffset + QPoint(RoundToInt(canvas.x), RoundToInt(canvas.y)));
        QTest::mouseMove(window->windowHandle(), point);
        if (twice)
            QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, point);
        else
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
    }

    /// Right-clicks there and chooses the command in the menu that opens.
    void ChooseFromMenu(const CVxPoint& at, EVxCommand command)
    {
        QTimer::singleShot(100, window.get(), [command] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            for (QAction* action : menu->actions()) {
                const auto* own = qobject_cast<CVxAction*>(action);
                if (own && own->GetCommand() == command) {
                    menu->hide();
                    QTimer::singleShot(0, action, &QAction::trigger);
                    return;
                }
            }
            ADD_FAILURE() << "The menu offers no such command";
            menu->hide();
        });
        CVxMainRenderArea& area = *window->GetRenderArea();
        const CVxPoint canvas = doc->View.PlanToCanvas(at);
        const QPoint point =
            area.mapTo(window.get(), area.ScrollOffset + QPoint(RoundToInt(canvas.x), RoundToInt(canvas.y)));
        QTest::mouseMove(window->windowHandle(), point);
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, point);
    }

    int m_polygon = -1;
};

CVxDialogAnswers::Answer PressOk(std::function<void(QDialog&)> edit = {})
{
    return [edit](QDialog& dialog) {
        if (edit)
            edit(dialog);
        ClickButton(dialog, QDialogButtonBox::Ok);
    };
}

void ThickenTo(QDialog& dialog, const char* thickness)
{
    TypeInto(dialog, "EdThickness", thickness);
}

struct CDialogCase {
    const char* Name;
    std::function<void()> StartMode; ///< Empty: the plan without a mode.
    CVxPoint Target;                 ///< Double-clicked, or clicked and then its properties opened.
    CVxDialogAnswers::Answer Answer;
    enum class EOpen { DoubleClick, Command, Menu } Open = EOpen::DoubleClick;
};

TEST_F(ViewAfterDialogsTest, EveryDialogOfTheModesAndThePlanLeavesZoomAndScrollAsTheyWere)
{
    const auto walls = [this] { window->ProcessCommand(Cmd::EditWalls); };
    const auto addAt = [this](const CVxPoint& at) {
        std::ignore = ZoomAndScroll(at);
        doc->ExecuteCommand(Cmd::AddAttachment);
        Click(at);
    };
    const CDialogCase cases[] = {
        {"the wall, unchanged", walls, {600, 0}, PressOk()},
        {"the wall, thicker", walls, {600, 0}, PressOk([](QDialog& dialog) { ThickenTo(dialog, "40"); })},
        {"the wall, thinner", walls, {kRight, 500}, PressOk([](QDialog& dialog) { ThickenTo(dialog, "10"); })},
        {"a control point", walls, {kRight, kBottom}, PressOk()},
        {"a floor opening", walls, {850, 650}, PressOk()},
        {"a point of a floor opening", walls, {800, 600}, PressOk()},
        {"a point of a polygon",
         [this] { doc->SetPolygonEditing(true, false, m_polygon); },
         {500, 600},
         PressOk(),
         CDialogCase::EOpen::Menu},
        {"a point of the terrain",
         [&] {
             window->ProcessCommand(Cmd::TerrainEditor);
             const CVxDialogAnswers height({PressOk()}); // A new point asks for its height.
             addAt({900, 300});
             QTest::qWait(250);
         },
         {900, 300},
         PressOk()},
        {"a viewpoint",
         [&] {
             doc->SetViewpointEditing(true);
             addAt({900, 700});
         },
         {900, 700},
         PressOk()},
        {"an object of the plan", {}, {350, 330}, PressOk()},
        {"a label of the plan", {}, {650, 315}, PressOk(), CDialogCase::EOpen::Command},
        {"an object from its menu", {}, {350, 330}, PressOk(), CDialogCase::EOpen::Menu},
    };
    for (const CDialogCase& dialogCase : cases) {
        SCOPED_TRACE(dialogCase.Name);
        if (dialogCase.StartMode)
            dialogCase.StartMode();
        const auto [zoom, offset] = ZoomAndScroll(dialogCase.Target);
        {
            const CVxDialogAnswers answers({dialogCase.Answer});
            if (dialogCase.Open == CDialogCase::EOpen::Menu) {
                ChooseFromMenu(dialogCase.Target, Cmd::Properties);
            } else {
                Click(dialogCase.Target, dialogCase.Open == CDialogCase::EOpen::DoubleClick);
                if (dialogCase.Open == CDialogCase::EOpen::Command)
                    window->ProcessCommand(Cmd::Properties);
            }
            QTest::qWait(250); // The window waits a moment before it takes two clicks for a double click.
        }
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(doc->View.Zoom, zoom);
        EXPECT_EQ(window->GetRenderArea()->ScrollOffset, offset);
        doc->EndEditingMode(false);
        QApplication::processEvents();
    }
}

TEST_F(ViewAfterDialogsTest, AnEditThatTakesThePlanBeyondAWholeViewFitsTheViewToIt)
{
    window->ProcessCommand(Cmd::EditWalls);
    window->ProcessCommand(Cmd::BestFit);
    ASSERT_TRUE(window->ShowsWholePlan());
    const double whole = doc->View.Zoom;
    {
        const CVxDialogAnswers answers({PressOk([](QDialog& dialog) { TypeInto(dialog, "EdFromX", "3000"); })});
        Click({kRight, kBottom}, true);
        QTest::qWait(250);
    }
    EXPECT_LT(doc->View.Zoom, whole);
    EXPECT_TRUE(window->ShowsWholePlan());
}

TEST_F(ViewAfterDialogsTest, TheRoomsDialogLeavesZoomAndScrollAsTheyWere)
{
    const auto [zoom, offset] = ZoomAndScroll({600, 500});
    {
        const CVxDialogAnswers answers({PressOk()});
        window->ProcessCommand(Cmd::Rooms);
    }
    EXPECT_DOUBLE_EQ(doc->View.Zoom, zoom);
    EXPECT_EQ(window->GetRenderArea()->ScrollOffset, offset);
}

} // namespace
