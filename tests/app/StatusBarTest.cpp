#include "app/MainRenderArea.h"
#include "app/MainStatusBar.h"
#include "support/DocumentTest.h"
#include "support/MainWindowTest.h"

#include <QApplication>
#include <QCursor>
#include <QPaintEvent>
#include <QScreen>
#include <QStatusTipEvent>

#include <gmock/gmock.h>

namespace {

class StatusBarTest : public CVxDocumentTest {
protected:
    std::string Status() const { return GetAutomaticStatusText(doc).ToQString().toStdString(); }
    std::string CoordinatesAt(int x, int y) const { return GetCoordinatesText(doc, {x, y}).ToQString().toStdString(); }
};

TEST_F(StatusBarTest, SummarisesTheProject)
{
    doc.View.Zoom = 0.996;
    EXPECT_EQ(Status(), "Project: 500 × 300 cm -- Zoom: 100% -- Use Ctrl + mouse wheel to zoom.");

    doc.Project.InsertFloor(1, doc.GetFloor());
    doc.GetFloor().Layers.AddLayer("Lamps");
    doc.View.Zoom = 0.994;
    helper.TouchMode = true;
    EXPECT_EQ(Status(), "Project: 500 × 300 cm, Floor: 1/2, 2 layers -- Zoom: 99%");
}

TEST_F(StatusBarTest, DescribesTheObjectWhoseHandleIsDragged)
{
    const int box = AddBox({10, 10, 130, 70});
    PartAt(box).SetRotation(12.5);
    doc.Gesture.Mode = EVxMouseMode::HandleDrag;
    EXPECT_THAT(Status(), testing::StartsWith("Project: ")) << "There is no handle";

    CVxHandle& handle = doc.Selection.Handles.emplace_back();
    handle.Id = box;
    doc.Selection.SetActiveHandleIndex(0);
    EXPECT_EQ(Status(), "Size: 120 × 60 cm");
    handle.Kind = EVxHandleKind::RotateTopRight;
    EXPECT_EQ(Status(), "Rotation: 12.5deg -- Use Shift to rotate the object in 45deg multiples.");
}

TEST_F(StatusBarTest, ShowsCoordinatesAtThePrecisionOfTheProject)
{
    doc.View.Zoom = 10;
    doc.View.Margins = {20, 30, 0, 0};
    doc.Project.SubUnitMoves = false;
    EXPECT_EQ(CoordinatesAt(0, 50), "");
    EXPECT_EQ(CoordinatesAt(147, 25), "(x: 12 y: -1 cm)");

    doc.Project.SubUnitMoves = true;
    doc.Project.DecimalPrecision = 1;
    doc.Project.UserCoord = true;
    doc.View.UserAxes = {1, -3, 2};
    EXPECT_EQ(CoordinatesAt(147, 30), "(x: 12.7 z: 300 cm) L");
}

/// The bar of the real window, while the pointer moves over the plan.
class StatusBarRepaintTest : public CVxMainWindowTest, public QObject {
protected:
    void SetUp() override
    {
        StartAwayFromTheCorner();
        bar = window->GetStatusBar();
        bar->installEventFilter(this);
    }

    void TearDown() override { bar->removeEventFilter(this); }

    /// Moves the pointer to that point of the plan view, lets the bar repaint what changed, and answers what it
    /// painted.
    QRegion PointAt(QPoint inView)
    {
        QCursor::setPos(window->GetRenderArea()->mapToGlobal(inView));
        m_painted = {};
        bar->RepaintChanges();
        return m_painted;
    }

    /// What the screen shows of the bar.
    QImage Shown() const
    {
        const QPoint corner = bar->mapTo(window.get(), QPoint());
        return window->screen()
            ->grabWindow(window->winId(), corner.x(), corner.y(), bar->width(), bar->height())
            .toImage();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

    CVxMainStatusBar* bar = nullptr;

private:
    QRegion m_painted;
};

TEST_F(StatusBarRepaintTest, RepaintsWhatChangedAsAWholePaintShowsIt)
{
    // Coordinates of different widths, each way: a shorter text must clear the longer one's pixels.
    const std::vector<QPoint> points = {{5, 5}, {1000, 500}, {400, 9}, {1000, 500}, {5, 5}};
    PointAt(points[0]);
    for (size_t index = 1; index < points.size(); ++index) {
        const QRegion painted = PointAt(points[index]);
        EXPECT_FALSE(painted.isEmpty()) << index;
        EXPECT_FALSE(painted.contains(QPoint(10, bar->height() / 2))) << "the hint stays " << index;
        const QImage partly = Shown();
        bar->repaint();
        EXPECT_TRUE(partly == Shown()) << "stale pixels after point " << index;
    }
    EXPECT_TRUE(PointAt(points.back()).isEmpty()) << "nothing changed";

    const QImage automatic = Shown();
    bar->HintText = "Autosave: The project was saved.";
    EXPECT_EQ(PointAt(points.back()), QRegion(bar->rect()));
    EXPECT_FALSE(Shown() == automatic) << "the hint is drawn";
    bar->HintText = {};
    EXPECT_EQ(PointAt(points.back()), QRegion(bar->rect())) << "the automatic text again";
    EXPECT_TRUE(Shown() == automatic);
}

TEST_F(StatusBarRepaintTest, AStatusTipTakesThePlaceOfTheTextsWhileItShows)
{
    const QPoint onThePlan(400, 300);
    PointAt(onThePlan);
    bar->repaint();
    const QImage automatic = Shown();
    const std::optional<QString> own = bar->GetShownText();
    ASSERT_TRUE(own && own->endsWith(')')) << "The coordinates show";

    const QString tips[] = {"Open", "/home/user/" + QString(40, 'n') + "/" + QString(200, 'n') + ".vnp"};
    for (const QString& tip : tips) {
        SCOPED_TRACE(tip.toStdString());
        QStatusTipEvent show(tip);
        QApplication::sendEvent(window.get(), &show);
        QApplication::processEvents();
        const auto shownText = [&] { return bar->GetShownText().value_or("(never shown whole)").toStdString(); };
        EXPECT_EQ(shownText(), tip.toStdString());
        PointAt({1000, 500});
        EXPECT_EQ(shownText(), tip.toStdString()) << "The pointer moves on without drawing coordinates over it";
        if (tip.size() < 10) {
            // Where the coordinates would stand, the bar is bare.
            const QImage shown = Shown();
            bool bare = true;
            for (int y = shown.height() / 4; y < shown.height() * 3 / 4; ++y) {
                for (int x = shown.width() / 2; x < shown.width() - 24; ++x)
                    bare = bare && shown.pixel(x, y) == shown.pixel(shown.width() / 2, y);
            }
            EXPECT_TRUE(bare) << "Coordinates are drawn beside the tip";
        }

        PointAt(onThePlan);
        QStatusTipEvent hide({});
        QApplication::sendEvent(window.get(), &hide);
        QApplication::processEvents();
        EXPECT_EQ(shownText(), own->toStdString()) << "The bar's own texts are back";
        EXPECT_TRUE(Shown() == automatic);
    }
}

TEST_F(StatusBarRepaintTest, KnowsItsTextsWholeWhenAWidgetOverItCutAPaintShort)
{
    PointAt({400, 300});
    bar->repaint();
    const std::optional<QString> before = bar->GetShownText();
    ASSERT_TRUE(before);

    // As a panel that outgrows its room for a moment while the window lays itself out.
    QWidget cover(window.get());
    cover.setAutoFillBackground(true);
    cover.setGeometry(QRect(bar->mapTo(window.get(), QPoint()), QSize(bar->width() / 3, bar->height())));
    cover.show();
    cover.raise();
    QApplication::processEvents();

    bar->HintText = "Autosave: The project was saved.";
    const QRegion cut = PointAt({400, 300});
    EXPECT_FALSE(cut.contains(QPoint(10, bar->height() / 2))) << "the widget lies over the start of the hint";
    EXPECT_EQ(bar->GetShownText(), std::nullopt) << "the old hint lies under the widget";

    cover.hide();
    QApplication::processEvents();
    const std::optional<QString> shown = bar->GetShownText();
    ASSERT_TRUE(shown) << "the rest is painted once the widget is gone";
    EXPECT_TRUE(shown->startsWith("Autosave: The project was saved.\t")) << shown->toStdString();
    const QImage parts = Shown();
    EXPECT_TRUE(PointAt({400, 300}).isEmpty()) << "nothing is left to repaint";
    bar->repaint();
    EXPECT_TRUE(parts == Shown()) << "the parts show what a whole paint shows";

    // A part painted with other texts than the rest leaves the bar unknown, and the next change repaints it whole.
    bar->HintText = {};
    bar->repaint(QRect(bar->width() / 2, 0, bar->width() / 2, bar->height()));
    EXPECT_EQ(bar->GetShownText(), std::nullopt);
    EXPECT_EQ(PointAt({400, 300}), QRegion(bar->rect()));
    EXPECT_EQ(bar->GetShownText(), before);
}

} // namespace
