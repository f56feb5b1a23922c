#include "editors/PolygonEditor.h"

#include "draw/PartShapes.h"
#include "foundation/graphics/QtDC.h"
#include "foundation/text/Localize.h"
#include "library/UserLibrary.h"
#include "model/project/PrintSetup.h"
#include "support/GeometryPrinting.h"
#include "support/MouseTest.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>

#include <map>
#include <set>

namespace {

using Cmd = EVxCommand;
using Points = std::vector<CVxPoint>;

class PolygonEditorTest : public CVxMouseTest {
protected:
    void Edit(EVxPartType type, const Points& framePoints = {}, double rotation = 0)
    {
        CVxPart part = MakePart(type, {100, 100, 300, 200});
        part.Polygon.vertices = framePoints;
        part.Rotation = rotation;
        ASSERT_TRUE(doc.SetPolygonEditing(true, false, AddPart(part)));
    }
    void EditSquare(double rotation = 0)
    {
        Edit(EVxPartType::Polygon, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, rotation);
    }
    void Draw(const Points& points)
    {
        for (const CVxPoint& point : points) {
            MoveTo(point);
            Click(point);
        }
    }
    void RightClick(const CVxPoint& at) { Press(at, {}, EVxMouseButton::Right); }
    const Points& Vertices() const { return editor.GetPoints().vertices; }

    CVxPolygonEditor& editor = doc.GetEditor<CVxPolygonEditor>();
};

TEST_F(PolygonEditorTest, ADrawnPolygonIsGuardedAndBecomesOneUndoStep)
{
    Edit(EVxPartType::Polygon);
    Draw({{50, 50}, {250, 53}, {400, 280}});
    RightClick({248, 150});
    Draw({{248, 150}});
    doc.OnDoubleClick(0, 0);
    EXPECT_EQ(Vertices(), (Points{{50, 50}, {250, 50}, {250, 150}}));

    helper.Answers = {EVxAnswer::No};
    editor.OnKeyDown(EVxKey::Escape, {});
    ASSERT_TRUE(editor.IsActive());
    EXPECT_FALSE(doc.SaveProject());

    editor.OnKeyDown(EVxKey::Enter, EVxModifier::Control);
    EXPECT_EQ(PartAt(0).GetBoundingRect(), CVxRect(50, 50, 250, 150));
    EXPECT_EQ(PartAt(0).Polygon.vertices, (Points{{0, 0}, {1000, 0}, {1000, 1000}}));
    EXPECT_TRUE(doc.Project.IsModified());
    EXPECT_EQ(UndoAll(), 1);
}

TEST_F(PolygonEditorTest, ALevelPolylineEndsTheModeAndStaysFinite)
{
    Edit(EVxPartType::Polyline);
    Draw({{50, 50}, {250, 50}});
    doc.OnDoubleClick(0, 0);
    ASSERT_FALSE(editor.IsActive());
    EXPECT_EQ(PartAt(0).Polygon.vertices, (Points{{0, 0}, {1000, 0}}));
    EXPECT_EQ(PartAt(0).Height, 0);

    doc.SetPolygonEditing(true, false, 0);
    Drag({250, 50}, {250, 120});
    doc.Undo();
    EXPECT_EQ(editor.GetState(), EVxPolygonEditState::Editing);
    EXPECT_EQ(Vertices().back(), CVxPoint(250, 50));
    doc.Redo();
    EXPECT_EQ(Vertices().back(), CVxPoint(250, 120));
}

TEST_F(PolygonEditorTest, PointsAreInsertedCurvedMovedAndRemoved)
{
    EditSquare();
    Drag({200, 100}, {200, 40});
    EXPECT_EQ(Vertices()[1], CVxPoint(200, 40));

    RightClick({200, 200});
    EXPECT_FALSE(doc.GetCommandState(Cmd::StraightSegment));
    doc.ExecuteCommand(Cmd::CurvedSegment);
    doc.ExecuteCommand(Cmd::AddControlPoint);
    EXPECT_EQ(editor.GetPoints().curvedFlags, (std::vector{false, false, false, true, true, false}));
    editor.MoveCurrentPoint({1, 2});
    EXPECT_EQ(Vertices()[4], CVxPoint(1, 2));
    doc.ExecuteCommand(Cmd::Remove);
    EXPECT_EQ(Vertices().size(), 5u);
    EXPECT_EQ(UndoAll(), 5);
    EXPECT_EQ(Vertices().size(), 4u);
}

TEST_F(PolygonEditorTest, ATurnedShapeWithStoredCurvesDoesNotDrift)
{
    CVxPart part = MakePart(EVxPartType::Polygon, {100, 100, 300, 200});
    part.Polygon.vertices = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    part.Polygon.curvedFlags = {true, false, false, false};
    part.Polygon.controlPoints = {{300, 400}, {700, 400}};
    part.Rotation = 30;
    doc.SetPolygonEditing(true, false, AddPart(part));
    doc.ExecuteCommand(Cmd::MirrorPolygonHorizontally);
    doc.ExecuteCommand(Cmd::MirrorPolygonHorizontally);
    doc.EndEditingMode(false);
    EXPECT_EQ(PositionOf(0), CVxPoint(100, 100));
    EXPECT_EQ(CVxPoint(PartAt(0).Width, PartAt(0).Height), CVxPoint(200, 100));
    EXPECT_EQ(PartAt(0).Polygon.controlPoints, part.Polygon.controlPoints);
}

TEST_F(PolygonEditorTest, APolylineWithoutAreaIsMirroredToo)
{
    struct Case {
        Points FramePoints;
        Cmd Command;
        Points Expected;
        Points ExpectedFramePoints;
    };
    const Case cases[] = {
        {{{0, 0}, {1000, 1000}}, Cmd::MirrorPolygonHorizontally, {{300, 100}, {100, 200}}, {{1000, 0}, {0, 1000}}},
        {{{0, 0}, {1000, 1000}}, Cmd::MirrorPolygonVertically, {{100, 200}, {300, 100}}, {{0, 1000}, {1000, 0}}},
        {{{0, 0}, {200, 0}, {1000, 0}},
         Cmd::MirrorPolygonHorizontally,
         {{300, 100}, {260, 100}, {100, 100}},
         {{1000, 0}, {800, 0}, {0, 0}}},
    };
    for (const Case& test : cases) {
        Edit(EVxPartType::Polyline, test.FramePoints);
        doc.ExecuteCommand(test.Command);
        EXPECT_EQ(Vertices(), test.Expected) << int(test.Command);
        doc.EndEditingMode(false);
        EXPECT_EQ(PartAt(0).Polygon.vertices, test.ExpectedFramePoints);
        EXPECT_EQ(PositionOf(0), CVxPoint(100, 100));
        doc.GetFloor().Parts.clear();
    }
}

TEST_F(PolygonEditorTest, AFingerFirstChoosesAPointAndThenMovesItFromAnywhere)
{
    helper.TouchMode = true;
    EditSquare();
    Drag({300, 200}, {340, 240});
    EXPECT_EQ(Vertices()[2], CVxPoint(300, 200));
    helper.TouchGesture = true;
    Drag({20, 20}, {70, 80});
    EXPECT_EQ(Vertices()[2], CVxPoint(350, 260));
}

TEST_F(PolygonEditorTest, ThePrintAreaIsMovedButNeverJoinsTheProject)
{
    ASSERT_TRUE(doc.StartPrintAreaEditing({100, 100, 200, 200}));
    EXPECT_EQ(doc.GetSelectedCount(), 1);
    Drag({150, 150}, {170, 180});
    doc.EndEditingMode(false);
    CVxPrintSetup setup;
    setup.FromText(doc.Project.PrintSetup);
    EXPECT_TRUE(setup.UsePrintArea);
    EXPECT_EQ(setup.PrintArea, CVxRect(120, 130, 220, 230));
    EXPECT_EQ(CountParts(), 0);
}

TEST_F(PolygonEditorTest, EveryShapeOfTheLibraryOpensOnThePointsThatThePlanShows)
{
    // What the plan draws for such a shape without points of its own, which the library's shapes once were.
    const std::map<EVxPartType, std::vector<CVxBoxPoint>> shown = {
        {EVxPartType::Polygon, {std::begin(kPolygonPlaceholder), std::end(kPolygonPlaceholder)}},
        {EVxPartType::Polyline, {std::begin(kPolylinePlaceholder), std::end(kPolylinePlaceholder)}},
    };
    CVxUserLibrary library;
    library.LoadAllLibraries(QCoreApplication::applicationDirPath() + "/");
    std::set<EVxPartType> opened;
    for (CVxPart part : library.Parts) {
        const auto placeholder = shown.find(part.Type);
        if (placeholder == shown.end())
            continue;
        SCOPED_TRACE(int(part.Type));
        part.PosX = 100;
        part.PosY = 50;
        part.InvalidateCorners();
        doc.GetFloor().Parts.clear();
        ASSERT_TRUE(doc.SetPolygonEditing(true, false, AddPart(part)));
        EXPECT_EQ(editor.GetState(), EVxPolygonEditState::Editing);
        ASSERT_EQ(Vertices().size(), placeholder->second.size());
        for (size_t i = 0; i < Vertices().size(); ++i) {
            const auto& [a, b, c, d] = placeholder->second[i];
            const CVxPoint expected(part.PosX + part.Width * a / b, part.PosY + part.Height * c / d);
            EXPECT_NEAR(Vertices()[i].x, expected.x, 1e-3) << i;
            EXPECT_NEAR(Vertices()[i].y, expected.y, 1e-3) << i;
        }
        doc.EndEditingMode(false);
        opened.insert(part.Type);
    }
    EXPECT_EQ(opened, (std::set<EVxPartType>{EVxPartType::Polygon, EVxPartType::Polyline}));
}

TEST_F(PolygonEditorTest, TheStartHintStartsAtTheShapesLeadingCornerInEitherDirection)
{
    Edit(EVxPartType::Polygon);
    const CVxRect shape(100, 100, 300, 200); // Where Edit places it.
    // The program lays out and paints right to left in a language that reads so.
    const CVxTestFolder languages;
    constexpr int kHebrew = 1037;
    languages.Write("Hebrew.lng", "[Main]\nLanguage=Hebrew\nLanguageID=1037;he\nDirection=RTL\n");
    CVxLocalize& localize = CVxLocalize::GetInstance();
    const auto english = qScopeGuard([&] { localize.Clear(); });
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        if (direction == Qt::RightToLeft) {
            ASSERT_TRUE(localize.ScanLanguageFiles(languages.Path()));
            ASSERT_TRUE(localize.SelectLanguageByID(kHebrew));
            ASSERT_TRUE(localize.IsRightToLeft());
        }
        QImage image(800, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setLayoutDirection(direction);
            CVxQtDC dc;
            dc.Attach(&painter);
            editor.Paint(dc, 1, 0, 0);
        }
        int first = image.width();
        int last = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        ASSERT_GE(last, first) << "the hint is drawn";
        // Read from the corner where a line of its direction begins, it lies over the shape as far as it reaches.
        if (direction == Qt::LeftToRight) {
            EXPECT_NEAR(first, shape.left, 4);
        } else {
            EXPECT_NEAR(last, shape.right, 4);
        }
    }
}

} // namespace
