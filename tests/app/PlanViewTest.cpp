#include "app/MainRenderArea.h"
#include "app/MainScrollArea.h"
#include "app/MainToolbar.h"
#include "app/ToolBarHints.h"
#include "support/ChildProcess.h"
#include "support/MainWindowTest.h"
#include "widgets/HomeFormClickableLabel.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace {

/// A window away from the screen's corner, with a box on a plan without margins, at one pixel per unit.
class PlanViewTest : public CVxMainWindowTest {
protected:
    void SetUp() override
    {
        StartAwayFromTheCorner();
        area = window->GetRenderArea();
        scroller = window->GetScrollArea();
        box = AddBox({200, 150, 300, 210});
        SetPlanSize({2000, 2000});
    }

    void SetPlanSize(QSize size)
    {
        doc->Project.Width = size.width();
        doc->Project.Height = size.height();
        doc->Project.SpaceAround = {};
        doc->View.Zoom = 1;
        doc->UpdateZoomScale();
        area->ScrollOffset = {};
        scroller->UpdateScrollBars();
        scroller->AdjustScrollOffset();
    }

    QPoint InWindow(QPoint point) const { return area->mapTo(window.get(), point); }
    QPointF BoxPosition() const { return {Box().PosX, Box().PosY}; }
    const CVxPart& Box() const { return doc->GetFloor().Parts.at(box); }

    void TurnWheel(int delta, Qt::KeyboardModifiers modifiers)
    {
        QWheelEvent event({50, 50}, area->mapToGlobal({50, 50}), {}, {0, delta}, {}, modifiers, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(area, &event);
    }

    QTest::QTouchEventSequence Touch() const { return QTest::touchEvent(window->windowHandle(), device); }

    /// Each finger goes its way in that many equal steps, and is lifted unless `lift` is false.
    void Swipe(const std::vector<QLine>& fingers, int steps, bool lift = true)
    {
        for (int step = 0; step <= steps + (lift ? 1 : 0); ++step) {
            QTest::QTouchEventSequence touch = Touch();
            for (int id = 0; id < int(fingers.size()); ++id) {
                const QLine& way = fingers[id];
                if (step == 0)
                    touch.press(id, InWindow(way.p1()), window->windowHandle());
                else if (step <= steps)
                    touch.move(id, InWindow(way.p1() + (way.p2() - way.p1()) * step / steps), window->windowHandle());
                else
                    touch.release(id, InWindow(way.p2()), window->windowHandle());
            }
        }
    }
    void Tap(QPoint point) { Swipe({{point, point}}, 0); }

    CVxMainRenderArea* area = nullptr;
    CVxMainScrollArea* scroller = nullptr;
    int box = -1;
    QTouchDevice* const device = QTest::createTouchDevice();
};

class TouchViewTest : public PlanViewTest {
protected:
    void SetUp() override
    {
        PlanViewTest::SetUp();
        window->ProcessCommand(EVxCommand::TouchMode);
        QApplication::processEvents();
        SetPlanSize({2000, 2000});
    }
};

TEST_F(PlanViewTest, ShowsJustTheBarsThatReachAllOfThePlan)
{
    const QSize full = scroller->size();
    const std::tuple<QSize, bool, bool> cases[] = {
        {full, false, false},
        {full + QSize(1, -100), true, false},
        {full + QSize(-100, 1), false, true},
        {full + QSize(1, 0), true, true},
        {full + QSize(0, 1), true, true},
        {full - QSize(101, 40), false, false},
    };
    for (const auto& [plan, horizontal, vertical] : cases) {
        SetPlanSize(plan);
        const QSize hidden = (plan - area->size()).expandedTo({0, 0});
        EXPECT_EQ(scroller->horizontalScrollBar()->isVisible(), horizontal);
        EXPECT_EQ(scroller->verticalScrollBar()->isVisible(), vertical);
        EXPECT_EQ(QSize(scroller->horizontalScrollBar()->maximum(), scroller->verticalScrollBar()->maximum()), hidden);
        EXPECT_EQ(area->geometry(), scroller->viewport()->geometry());
    }
    EXPECT_EQ(area->ScrollOffset, QPoint(50, 20));
    EXPECT_EQ(window->RenderPlanImage().size(), full - QSize(100, 40));
}

TEST_F(PlanViewTest, DISABLED_ThePaperKeepsItsWholeFrame)
{
    window->resize(window->screen()->availableSize() * 9 / 10);
    SetPlanSize({600, 400});
    doc->Project.SpaceAround = {110, 110, 110, 110};
    // From outside towards a point of the paper clear of the walls and the box, the frame comes before the paper.
    const auto frameFirst = [](const QImage& image, QPoint from, QPoint step) {
        for (QPoint p = from; image.rect().contains(p); p += step) {
            const QColor color = image.pixelColor(p);
            if (std::max({color.red(), color.green(), color.blue()}) < 140)
                return true;
            if (std::min({color.red(), color.green(), color.blue()}) > 230)
                return false;
        }
        return false;
    };
    const qreal ratio = window->devicePixelRatioF();
    const auto grab = [&] {
        QApplication::processEvents();
        area->repaint();
        const QPoint corner = area->mapTo(window.get(), QPoint());
        return window->screen()
            ->grabWindow(window->winId(), corner.x(), corner.y(), area->width(), area->height())
            .toImage();
    };
    // Best fit puts the paper's edges at those of the view; each step out moves the paper by fractions of a pixel.
    window->ProcessCommand(EVxCommand::BestFit);
    for (int step = 1; step <= 6; ++step) {
        window->ProcessCommand(EVxCommand::ZoomOut);
        SCOPED_TRACE(testing::Message() << "at " << ratio << " after zooming out " << step << " times");
        const QImage shown = grab();
        const QPointF inside = (QPointF(area->ScrollOffset) + QPointF(doc->View.Margins.Left + 100 * doc->View.Zoom,
                                                                      doc->View.Margins.Top + 50 * doc->View.Zoom)) *
                               ratio;
        const int x = qRound(inside.x());
        const int y = qRound(inside.y());
        EXPECT_TRUE(frameFirst(shown, {0, y}, {1, 0})) << "left";
        EXPECT_TRUE(frameFirst(shown, {shown.width() - 1, y}, {-1, 0})) << "right";
        EXPECT_TRUE(frameFirst(shown, {x, 0}, {0, 1})) << "top";
        EXPECT_TRUE(frameFirst(shown, {x, shown.height() - 1}, {0, -1})) << "bottom";
    }
    // Zoomed in, each edge of the frame shows once the bars are taken to its side, across the space around the plan.
    window->ProcessCommand(EVxCommand::BestFit);
    window->ProcessCommand(EVxCommand::ZoomIn); // The paper overflows the view both ways from the second step on.
    for (int step = 2; step <= 4; ++step) {
        window->ProcessCommand(EVxCommand::ZoomIn);
        SCOPED_TRACE(testing::Message() << "at " << ratio << " after zooming in " << step << " times");
        QScrollBar& horizontal = *scroller->horizontalScrollBar();
        QScrollBar& vertical = *scroller->verticalScrollBar();
        ASSERT_TRUE(scroller->HasScrollBar(Qt::Horizontal) && scroller->HasScrollBar(Qt::Vertical));
        const int across = qRound(doc->View.Margins.Left / 2 * ratio);
        horizontal.setValue(horizontal.minimum());
        vertical.setValue(vertical.minimum());
        QImage shown = grab();
        EXPECT_TRUE(frameFirst(shown, {0, across}, {1, 0})) << "left";
        EXPECT_TRUE(frameFirst(shown, {across, 0}, {0, 1})) << "top";
        horizontal.setValue(horizontal.maximum());
        vertical.setValue(vertical.maximum());
        shown = grab();
        EXPECT_TRUE(frameFirst(shown, {shown.width() - 1, shown.height() - 1 - across}, {-1, 0})) << "right";
        EXPECT_TRUE(frameFirst(shown, {shown.width() - 1 - across, shown.height() - 1}, {0, -1})) << "bottom";
    }
}

TEST(PlanViewAtEveryScale, ThePaperKeepsItsWholeFrame)
{
    for (const char* scale : {"1", "1.25", "1.5", "1.75", "2"}) {
        SCOPED_TRACE(scale);
        CVxChildProcess child("PlanViewTest.DISABLED_ThePaperKeepsItsWholeFrame",
                              {QString("QT_SCALE_FACTOR=") + scale, "QT_QPA_PLATFORM=xcb"},
                              {"xvfb-run", "-a", "--server-args=-screen 0 1366x768x24 -noreset"});
        EXPECT_TRUE(child.WaitForSuccess(120000));
    }
}

TEST_F(PlanViewTest, TheWheelScrollsAndZooms)
{
    const int notch = QApplication::wheelScrollLines() * 10;
    TurnWheel(-120, Qt::NoModifier);
    TurnWheel(-240, Qt::ShiftModifier);
    EXPECT_EQ(area->ScrollOffset, QPoint(-2 * notch, -notch));

    TurnWheel(120, Qt::ControlModifier);
    EXPECT_GT(doc->View.Zoom, 1);
}

TEST_F(PlanViewTest, APinchOnTheDesktopZoomsOnceAsTheFingersMove)
{
    // Within the screen, or Qt finds no widget for its gesture.
    const std::vector<QLine> fingers = {{250, 200, 225, 200}, {350, 200, 375, 200}};
    Swipe(fingers, 2, false);
    const double zoomed = doc->View.Zoom;
    EXPECT_GT(zoomed, 1.1);
    {
        QTest::QTouchEventSequence lift = Touch();
        for (int id = 0; id < int(fingers.size()); ++id)
            lift.release(id, InWindow(fingers[id].p2()), window->windowHandle());
    }
    EXPECT_DOUBLE_EQ(doc->View.Zoom, zoomed) << "Lifting the fingers zooms no further";
}

TEST_F(PlanViewTest, TheMouseDragsAnObjectOnAScrolledPlan)
{
    scroller->MovePlanBy({-130, -20});
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, InWindow({100, 160}));
    QTest::mouseMove(window->windowHandle(), InWindow({140, 185}));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, InWindow({140, 185}));
    EXPECT_EQ(BoxPosition(), QPointF(240, 175));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(PlanViewTest, TheMiddleButtonScrollsTowardsTheCursor)
{
    const QPoint anchor = area->mapToGlobal({50, 50});
    QCursor::setPos(anchor);
    QTest::mouseClick(area, Qt::MiddleButton, {}, {50, 50});
    QCursor::setPos(anchor + QPoint(35, 9));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !area->ScrollOffset.isNull(); }));
    EXPECT_LT(area->ScrollOffset.x(), 0);
    EXPECT_EQ(area->ScrollOffset.x() % 3, 0);
    EXPECT_EQ(area->ScrollOffset.y(), 0);
}

TEST_F(PlanViewTest, WallsDrawnByHandLeaveTheViewWhereItIs)
{
    doc->StartNewProject(1200, 1000, EVxUnit::Centimetre, false);
    doc->GetFloor().Walls.Walls.clear();
    window->ProcessCommand(EVxCommand::EditWalls);
    window->ZoomTo(0.48, false);
    window->ProcessCommand(EVxCommand::NewWallPolygon);

    // The hand plans every click on the screen as it first sees the plan, each where the last wall ended. The walls
    // left of the plan widen the space around it.
    const std::vector<CVxPoint> corners = {{-150, 100}, {750, 100},  {750, 500}, {350, 500},
                                           {350, 800},  {-150, 800}, {-150, 100}};
    std::vector<QPoint> clicks;
    for (const CVxPoint& corner : corners) {
        const CVxPoint canvas = doc->View.PlanToCanvas(corner);
        clicks.push_back(area->ScrollOffset + QPoint(RoundToInt(canvas.x), RoundToInt(canvas.y)));
    }
    for (const QPoint& click : clicks) {
        QTest::mouseMove(window->windowHandle(), InWindow(click));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, InWindow(click));
    }
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, InWindow(clicks.back()));

    EXPECT_DOUBLE_EQ(doc->View.Zoom, 0.48);
    const std::vector<CVxWall>& walls = doc->GetFloor().Walls.Walls;
    EXPECT_EQ(walls.size(), corners.size() - 1);
    for (size_t corner = 1; corner < corners.size(); ++corner) {
        const CVxPoint from = corners[corner - 1];
        const CVxPoint to = corners[corner];
        EXPECT_TRUE(std::any_of(walls.begin(), walls.end(),
                                [&](const CVxWall& wall) {
                                    return (wall.From == from && wall.To == to) || (wall.From == to && wall.To == from);
                                }))
            << "wall " << corner;
    }
    EXPECT_EQ(doc->RoomModel.Rooms.size(), 1u);
    EXPECT_GT(doc->Project.SpaceAround.Left, 150);

    window->ProcessCommand(EVxCommand::BestFit);
    EXPECT_GT(doc->View.Zoom, 0.48);
}

TEST_F(PlanViewTest, KeysActOnTheCurrentObject)
{
    const QSignalSpy searches(scroller, &CVxMainScrollArea::librarySearchRequested);
    QTest::keyClick(scroller, Qt::Key_F3);
    EXPECT_EQ(searches.count(), 1);
    scroller->setFocus();

    doc->SelectOnly(box, true);
    QTest::keyClick(scroller, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(BoxPosition(), QPointF(201, 150));
    QTest::keyClick(scroller, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Box().Rotation, 90);
    QTest::keyClick(scroller, Qt::Key_F, Qt::ShiftModifier);
    EXPECT_FALSE(options.ConvertFeetInEdit);

    QTest::keyClick(scroller, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_NE(doc->GetCurrentPart(), nullptr);
    QTest::keyClick(scroller, Qt::Key_Backspace);
    EXPECT_EQ(doc->GetFloor().GetUsedPart(box), nullptr);
}

TEST_F(PlanViewTest, TheHelpOverlayLabelsTheButtonsUntilItIsClicked)
{
    const std::vector<CVxToolBarHint> hints = GetToolBarHints(*window->GetToolbar(), *window);
    ASSERT_FALSE(hints.empty());
    EXPECT_EQ(hints.front().Angle, 45);
    EXPECT_EQ(hints.back().Angle, -45) << "It follows the spacer";

    window->ProcessCommand(EVxCommand::HelpOverlay);
    SaveScreenshot(*window, "HelpOverlay");
    const QPointer<QLabel> overlay = &Child<QLabel>(*window, "HelpOverlay");
    EXPECT_EQ(overlay->findChild<QFrame*>(), nullptr);
    QTest::mouseClick(overlay, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return overlay.isNull(); }));
}

TEST_F(PlanViewTest, TheHelpOverlayLabelsLieInsideTheWindowAndClearOfEachOther)
{
    // 1366 x 768 at the scales 1, 1.5 and 2, each way round.
    const std::pair<QSize, Qt::LayoutDirection> cases[] = {
        {{1366, 700}, Qt::LeftToRight}, {{910, 480}, Qt::LeftToRight}, {{910, 480}, Qt::RightToLeft},
        {{683, 360}, Qt::LeftToRight},  {{683, 360}, Qt::RightToLeft},
    };
    for (const auto& [size, direction] : cases) {
        SCOPED_TRACE(testing::Message() << size.width() << (direction == Qt::RightToLeft ? " right to left" : ""));
        window->setLayoutDirection(direction);
        window->resize(size);
        QApplication::processEvents();
        std::vector<CVxToolBarHint> placed;
        for (const QToolBar* bar : window->findChildren<QToolBar*>()) {
            if (!bar->isVisible())
                continue;
            for (const CVxToolBarHint& hint : GetToolBarHints(*bar, *window, placed)) {
                EXPECT_TRUE(window->rect().contains(hint.GetBounds())) << hint.Text.toStdString();
                for (const CVxToolBarHint& other : placed) {
                    EXPECT_FALSE(hint.Overlaps(other))
                        << hint.Text.toStdString() << " lies over " << other.Text.toStdString();
                }
                placed.push_back(hint);
            }
        }
        EXPECT_GT(placed.size(), 10U) << "The buttons are labelled";

        // Where the bar is too short, the overlay's own button lies in its extension, which closes under the overlay:
        // the labels are those of the buttons left in the bar.
        QToolBar& bar = *window->GetToolbar();
        auto* extension = bar.findChild<QToolButton*>("qt_toolbar_ext_button", Qt::FindDirectChildrenOnly);
        QImage fromExtension;
        if (extension && extension->isVisible()) {
            QTest::mouseClick(extension, Qt::LeftButton);
            QWidget* button = bar.widgetForAction(window->FindAction(EVxCommand::HelpOverlay));
            ASSERT_TRUE(button);
            ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); }));
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_FALSE(extension->isChecked());
            const QPointer<QLabel> overlay = &Child<QLabel>(*window, "HelpOverlay");
            fromExtension = overlay->pixmap(Qt::ReturnByValue).toImage();
            QTest::mouseClick(overlay, Qt::LeftButton);
            EXPECT_TRUE(QTest::qWaitFor([&] { return overlay.isNull(); }));
        }
        window->ProcessCommand(EVxCommand::HelpOverlay);
        SaveScreenshot(*window, QString("HelpOverlay-%1-%2").arg(size.width()).arg(direction));
        const QPointer<QLabel> overlay = &Child<QLabel>(*window, "HelpOverlay");
        if (!fromExtension.isNull()) {
            EXPECT_TRUE(fromExtension == overlay->pixmap(Qt::ReturnByValue).toImage()) << "from the extension";
        }
        QTest::mouseClick(overlay, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return overlay.isNull(); }));
    }
}

TEST_F(TouchViewTest, ATapSelectsAndFingersDragTheObject)
{
    Tap({250, 180});
    ASSERT_EQ(doc->SelectedIndex, box);

    Swipe({{250, 180, 350, 180}}, 5); // The first step only starts the pan.
    EXPECT_EQ(BoxPosition(), QPointF(280, 150));
    Swipe({{330, 180, 330, 280}, {500, 180, 500, 280}}, 5);
    EXPECT_EQ(BoxPosition(), QPointF(280, 170)) << "A second finger slows it to a quarter";
    EXPECT_EQ(area->ScrollOffset, QPoint());

    Swipe({{330, 200, 362, 200}}, 2); // Short enough for Qt to see a tap in it too.
    EXPECT_FALSE(area->IsTouchActive());
}

TEST_F(TouchViewTest, FingersScrollAndZoomTheEmptyPlan)
{
    Swipe({{600, 400, 500, 300}}, 5);
    EXPECT_EQ(area->ScrollOffset, QPoint(-80, -80));

    Swipe({{500, 300, 450, 300}, {600, 300, 650, 300}}, 2);
    EXPECT_DOUBLE_EQ(doc->View.Zoom, 2);
}

TEST_F(TouchViewTest, ATapOnAFloatingBarDoesNotReachThePlan)
{
    window->resize(700, 540); // Qt drops gestures beyond the edge of the screen.
    Tap({250, 180});
    QApplication::processEvents();
    ASSERT_TRUE(window->GetSelectionBar()->isVisible());
    Tap(window->GetSelectionBar()->pos() + QPoint(1, 1));
    EXPECT_EQ(doc->SelectedIndex, box);
}

TEST_F(TouchViewTest, ALongPressOffersToPasteThere)
{
    scroller->MovePlanBy({-30, -20});
    Touch().press(0, InWindow({400, 300}), window->windowHandle());
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QWidget* menu = QApplication::activePopupWidget();
    EXPECT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(doc->Gesture.MouseDown, CVxPoint(430, 320));
    Touch().release(0, InWindow({400, 300}), window->windowHandle());
    EXPECT_TRUE(menu->isVisible());
    menu->close();
}

TEST_F(TouchViewTest, TheOverlayTakesThePlaceOfTheHelpMenu)
{
    Tap({250, 180});
    QApplication::processEvents();
    window->FindAction(EVxCommand::Wiki)->setVisible(false);
    window->ProcessCommand(EVxCommand::HelpOverlay);
    SaveScreenshot(*window, "HelpOverlayTouch");
    EXPECT_EQ(Child<QFrame>(*window, "pLinkParent").findChildren<CVxHomeFormClickableLabel*>().size(), 2);
}

} // namespace
