#include "editors/AnnotationsEditor.h"

#include "support/GeometryPrinting.h"
#include "support/MouseTest.h"

namespace {

class AnnotationsEditorTest : public CVxMouseTest {
protected:
    AnnotationsEditorTest() { doc.SetAnnotationEditing(true); }

    void Stroke(EVxCommand tool, const std::vector<CVxPoint>& points)
    {
        doc.ExecuteCommand(tool);
        Press(points.front());
        std::for_each(points.begin() + 1, points.end(), [this](const CVxPoint& point) { MoveTo(point); });
        Release(points.back());
    }
    const std::vector<CVxAnnotationStroke>& Strokes() const { return doc.GetFloor().Annotations.Strokes; }
};

TEST_F(AnnotationsEditorTest, LongStrokesAreSmoothedAndKeptWithoutAnUndoStep)
{
    Stroke(EVxCommand::Pen2, {{10, 10}, {20, 30}, {40, 35}, {60, 10}});
    Stroke(EVxCommand::Highlighter, {{10, 110}, {20, 130}, {40, 135}, {60, 130}, {70, 110}});
    doc.EndEditingMode(false);

    ASSERT_EQ(Strokes().size(), 2u);
    EXPECT_EQ(Strokes()[0].Color, 0xFF0000u);
    EXPECT_TRUE(Strokes()[0].Points.controlPoints.empty());
    const CVxPolygon& smoothed = Strokes()[1].Points;
    EXPECT_EQ(smoothed.vertices.back(), CVxPoint(70, 110));
    EXPECT_EQ(smoothed.controlPoints.size(), 2 * (smoothed.vertices.size() - 1));
    EXPECT_FALSE(smoothed.curvedFlags.back());
    EXPECT_TRUE(doc.Project.IsModified());
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(AnnotationsEditorTest, OneSweepOfTheEraserIsOneStepAndMissesTheUndrawnEdge)
{
    Stroke(EVxCommand::Pen1, {{100, 100}, {200, 100}, {200, 200}});
    Stroke(EVxCommand::Pen3, {{300, 50}, {300, 50}, {300, 50}});
    Stroke(EVxCommand::Eraser, {{150, 150}});
    EXPECT_EQ(Strokes().size(), 2u);
    Stroke(EVxCommand::Eraser, {{150, 103}, {302, 51}});
    EXPECT_TRUE(Strokes().empty());
    doc.Undo();
    EXPECT_EQ(Strokes().size(), 2u);
    doc.EndEditingMode(true, true);
    EXPECT_TRUE(Strokes().empty());
}

} // namespace
