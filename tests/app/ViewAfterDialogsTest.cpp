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

[[nodiscard]] double UnitsPerCentimetre(EVxUnit unit)
{
    return ConvertUnits(1, EVxUnit::Centimetre, unit);
}

/// A zoomed and scrolled view of a room of 12 by 10 m, with a box, a label, a floor opening and a polygon on it.
class ViewAfterDialogsTest : public CVxMainWindowTest {
protected:
    void SetUp() override
    {
        StartAwayFromTheCorner();
        MakePlan(EVxUnit::Centimetre);
    }

    /// The plan, in the unit, each length being the same length as in centimetres.
    void MakePlan(EVxUnit unit)
    {
        const double cm = UnitsPerCentimetre(unit);
        doc->StartNewProject(1200 * cm, 1000 * cm, unit, false);
        doc->GetFloor().AddPart(MakePart(EVxPartType::Rectangle, CVxRect(300, 300, 400, 360) * cm));
        doc->GetFloor().AddPart(MakePart(EVxPartType::Label, CVxRect(600, 300, 700, 330) * cm, "Kitchen"));
        CVxPart polygon = MakePart(EVxPartType::Polygon, CVxRect(300, 600, 500, 800) * cm);
        polygon.Polygon.vertices = {{0, 0}, {999.4567, 0.1234}, {1000, 1000}, {0, 1000}};
        m_polygon = doc->GetFloor().AddPart(polygon);
        // Drawn by hand, at no round lengths, which the dialogs show rounded.
        for (CVxWall& wall : doc->GetFloor().Walls.Walls) {
            for (CVxPoint* end : {&wall.From, &wall.To})
                *end = CVxPoint(end->x == 0 ? 0 : kRight, end->y == 0 ? 0 : kBottom) * cm;
            wall.Alignment = EVxWallAlignment::Centre;
            wall.Thickness = 10.4321 * cm;
            wall.Normalize();
        }
        doc->GetFloor().Walls.IsDefaultRectangle = false;
        CVxWallHole& hole = doc->GetFloor().Walls.Holes.emplace_back();
        hole.Position = CVxPoint(800, 600) * cm;
        hole.Width = hole.Length = 100.4321 * cm;
        doc->RebuildRooms();
        doc->Project.Modified = false;
        QApplication::processEvents();
    }

    /// Zooms in and scrolls the point to the middle of the view, and answers the zoom and the offset.
    std::pair<double, QPoint> ZoomAndScroll(const CVxPoint& middle)
    {
        ScrollToMiddle(middle);
        const QPoint offset = window->GetRenderArea()->ScrollOffset;
        EXPECT_TRUE(offset.x() < 0 || offset.y() < 0) << "scrolled into the plan";
        return {doc->View.Zoom, offset};
    }

    /// The same, where the whole plan may fit the view. The zoom is in pixels per plan unit.
    void ScrollToMiddle(const CVxPoint& middle, double zoom = 1.3)
    {
        window->ZoomTo(zoom, false);
        CVxMainRenderArea& area = *window->GetRenderArea();
        const CVxPoint canvas = doc->View.PlanToCanvas(middle);
        const QSize view = window->GetScrollArea()->viewport()->size();
        const QPoint offset(view.width() / 2 - RoundToInt(canvas.x), view.height() / 2 - RoundToInt(canvas.y));
        area.ScrollOffset = offset;
        window->UpdateScrollPosition();
        QApplication::processEvents();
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

    /// The project as the end of the mode leaves it, after the mode's start and the case's dialog.
    QByteArray EndModeAndSave()
    {
        EXPECT_TRUE(doc->EndEditingMode(false));
        QApplication::processEvents();
        return GetProjectText(doc->Project);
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

/// The wall whose ends lie at y = 0.
CVxWall& TopWall(CVxFloor& floor)
{
    for (CVxWall& wall : floor.Walls.Walls) {
        if (wall.From.y == 0 && wall.To.y == 0)
            return wall;
    }
    ADD_FAILURE() << "no top wall";
    return floor.Walls.Walls.front();
}

TEST_F(ViewAfterDialogsTest, OkKeepsEveryExactValueThatWasNotTypedInEachUnit)
{
    struct CTyped {
        const char* Text; ///< In centimetres, metres and inches.
        double Value;
    };
    const struct {
        EVxUnit Unit;
        const char* Name;
        CTyped Thickness, Height, Width;
    } units[] = {
        {EVxUnit::Centimetre, "cm", {"20", 20}, {"250", 250}, {"150", 150}},
        {EVxUnit::Metre, "m", {"0.2", 0.2}, {"2.5", 2.5}, {"1.5", 1.5}},
        {EVxUnit::Inch, "inches", {"8", 8}, {"100", 100}, {"60", 60}},
    };
    for (const auto& unit : units) {
        const double cm = UnitsPerCentimetre(unit.Unit);
        const auto walls = [this] { window->ProcessCommand(Cmd::EditWalls); };
        // The same size on the screen in each unit.
        const double zoom = 1.3 / cm;
        const auto addAt = [this, zoom](const CVxPoint& at) {
            ScrollToMiddle(at, zoom);
            doc->ExecuteCommand(Cmd::AddAttachment);
            Click(at);
        };
        const auto typing = [](const char* edit, const CTyped& typed) {
            return PressOk([edit, typed](QDialog& dialog) { TypeInto(dialog, edit, typed.Text); });
        };
        const struct {
            const char* Name;
            std::function<void()> StartMode;
            CVxPoint Target; ///< In centimetres.
            CVxDialogAnswers::Answer Answer;
            /// What OK changes in the floor: what was typed and what the dialog's rules make of it. Empty: nothing.
            std::function<void(CVxFloor&)> Expect = {};
            /// Command: the plan's command for Project Properties, with no click.
            CDialogCase::EOpen Open = CDialogCase::EOpen::DoubleClick;
            /// A change of the walls writes the rooms' definitions anew, which keeps their appearances.
            bool RedefinesRooms = false;
        } cases[] = {
            // OK sets the offset that a centred wall has, and makes the wall's values the floor's for new walls.
            {"the wall, unchanged",
             walls,
             {600, 0},
             PressOk(),
             [](CVxFloor& floor) {
                 CVxWall& wall = TopWall(floor);
                 wall.AlignOffset = wall.Thickness / 2;
                 floor.WallThickness = wall.Thickness;
                 floor.WallZHeight = wall.HeightFrom;
             },
             CDialogCase::EOpen::DoubleClick,
             true},
            {"the wall, its thickness typed",
             walls,
             {600, 0},
             typing("EdThickness", unit.Thickness),
             [&unit](CVxFloor& floor) {
                 // The offset is the one the alignment gave when the dialog opened; only a custom one uses it.
                 CVxWall& wall = TopWall(floor);
                 wall.AlignOffset = wall.Thickness / 2;
                 wall.Thickness = floor.WallThickness = unit.Thickness.Value;
                 floor.WallZHeight = wall.HeightFrom;
             },
             CDialogCase::EOpen::DoubleClick,
             true},
            {"a control point, unchanged", walls, {kRight, kBottom}, PressOk()},
            {"a control point, its height typed",
             walls,
             {kRight, kBottom},
             typing("EdFromZHeight", unit.Height),
             [&unit, cm](CVxFloor& floor) {
                 const CVxPoint corner = CVxPoint(kRight, kBottom) * cm;
                 for (CVxWall& wall : floor.Walls.Walls) {
                     if (wall.From == corner)
                         wall.HeightFrom = unit.Height.Value;
                     if (wall.To == corner)
                         wall.HeightTo = unit.Height.Value;
                 }
             },
             CDialogCase::EOpen::DoubleClick,
             true},
            {"a floor opening, unchanged", walls, {850, 650}, PressOk()},
            {"a floor opening, its width typed",
             walls,
             {850, 650},
             typing("EdWidth", unit.Width),
             [&unit](CVxFloor& floor) { floor.Walls.Holes.at(0).Width = unit.Width.Value; }},
            {"a point of a floor opening", walls, {800, 600}, PressOk()},
            {"a point of a polygon",
             [this] { doc->SetPolygonEditing(true, false, m_polygon); },
             {500, 600},
             PressOk(),
             {},
             CDialogCase::EOpen::Menu},
            {"a point of the terrain",
             [&] {
                 window->ProcessCommand(Cmd::TerrainEditor);
                 const CVxDialogAnswers height({PressOk()}); // A new point asks for its height.
                 addAt(CVxPoint(900.4567, 300.1234) * cm);
                 QTest::qWait(250);
             },
             {900.4567, 300.1234},
             PressOk()},
            {"a viewpoint",
             [&] {
                 doc->SetViewpointEditing(true);
                 addAt(CVxPoint(900.4567, 700.1234) * cm);
             },
             {900.4567, 700.1234},
             PressOk()},
            {"Project Properties",
             [this, cm] {
                 doc->Project.SpaceAround.Left = 50.4567 * cm;
                 doc->Project.GridSize = 10.4567 * cm;
                 doc->Project.GroundPosZ = -3.4567 * cm;
                 doc->GetFloor().FloorThickness = 20.4567 * cm;
             },
             {},
             PressOk(),
             // The walls' common thickness, which the dialog shows, becomes the floor's for new walls.
             [](CVxFloor& floor) { floor.WallThickness = floor.Walls.Walls.front().Thickness; },
             CDialogCase::EOpen::Command,
             true},
        };
        for (const auto& dialogCase : cases) {
            const std::string name = std::string(dialogCase.Name) + " in " + unit.Name;
            SCOPED_TRACE(name);
            MakePlan(unit.Unit);
            dialogCase.StartMode();
            // The mode's own start, such as a new terrain point, without the dialog.
            EXPECT_TRUE(doc->EndEditingMode(false));
            CVxProject expected = doc->Project;
            if (dialogCase.Expect)
                dialogCase.Expect(expected.GetCurrentFloor());

            MakePlan(unit.Unit);
            dialogCase.StartMode();
            const CVxPoint target = dialogCase.Target * cm;
            ScrollToMiddle(target, zoom);
            {
                int shown = 0;
                const CVxDialogAnswers answers({[&](QDialog& dialog) {
                    ++shown;
                    dialogCase.Answer(dialog);
                }});
                if (dialogCase.Open == CDialogCase::EOpen::Menu)
                    ChooseFromMenu(target, Cmd::Properties);
                else if (dialogCase.Open == CDialogCase::EOpen::Command)
                    window->ProcessCommand(Cmd::ProjectProperties);
                else
                    Click(target, true);
                QTest::qWait(250); // The window waits a moment before it takes two clicks for a double click.
                EXPECT_EQ(shown, 1) << name;
            }
            const QByteArray after = EndModeAndSave();
            if (dialogCase.RedefinesRooms)
                expected.GetCurrentFloor().FloorPlanDef = doc->GetFloor().FloorPlanDef;
            EXPECT_EQ(FirstDifferingLine(GetProjectText(expected), after), "") << name;
        }
    }
}

} // namespace
