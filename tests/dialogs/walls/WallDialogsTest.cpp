#include "dialogs/walls/WallEdgeDlg.h"
#include "dialogs/walls/WallHoleDlg.h"
#include "dialogs/walls/WallVertexDlg.h"
#include "editors/walls/WallEditor.h"
#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/GeometryPrinting.h"
#include "support/WallPlans.h"
#include "widgets/SegmentedControl.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

std::string TextOf(const QDialog& dialog, const char* edit)
{
    return Child<QLineEdit>(dialog, edit).text().toStdString();
}

class WallDialogsTest : public CVxDocumentTest {
protected:
    /// Starts the wall editor and double-clicks the point, which selects what is there for its dialog.
    void OpenAt(double x, double y)
    {
        ASSERT_TRUE(doc.SetWallEditing(true));
        doc.OnDoubleClick(doc.Project.SpaceAround.Left + x, doc.Project.SpaceAround.Top + y);
    }
};

TEST_F(WallDialogsTest, EndsFollowLengthAndRotationAndTheOtherWayRound)
{
    CVxRoomWalls walls;
    CVxWallEdgeDlg dialog(AddCentredWall(walls, {0, 0}, {300, 400}));
    EXPECT_EQ(TextOf(dialog, "EdLength"), "500");
    EXPECT_EQ(TextOf(dialog, "EdRotation"), "143.13");

    TypeInto(dialog, "EdLength", "100");
    for (const auto& [rotation, end] :
         {std::pair{"90", "100 0"}, {"180", "0 100"}, {"-90", "-100 0"}, {"x", "0 -100"}}) {
        TypeInto(dialog, "EdRotation", rotation);
        EXPECT_EQ(TextOf(dialog, "EdToX") + " " + TextOf(dialog, "EdToY"), end);
    }

    TypeInto(dialog, "EdToY", "0");
    dialog.show();
    ClickButton(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(helper.Messages.size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(WallDialogsTest, TheTwoOffsetFieldsEditedLastStayAsTyped)
{
    CVxRoomWalls walls;
    CVxWallEdgeDlg dialog(AddCentredWall(walls, {0, 0}, {100, 0}));
    Child<CVxSegmentedControl>(dialog, "SegmAlign").GetSegmentButton(3)->click();

    const char* const steps[][3] = {
        {"EdAlCustA", "8", "8+5=13"},  {"EdThickness", "20", "8+12=20"}, {"EdAlCustB", "3", "17+3=20"},
        {"EdThickness", "9", "6+3=9"}, {"EdAlCustA", "2", "2+7=9"},      {"EdAlCustB", "4", "2+4=6"},
    };
    for (const auto& [edit, text, sum] : steps) {
        TypeInto(dialog, edit, text);
        EXPECT_EQ(TextOf(dialog, "EdAlCustA") + "+" + TextOf(dialog, "EdAlCustB") + "=" + TextOf(dialog, "EdThickness"),
                  sum);
    }
}

TEST_F(WallDialogsTest, OkStylesTheCurvePiecesAndKeepsCodesWithoutASegment)
{
    constexpr auto kUnknownStyle = static_cast<EVxLineStyle>(5);
    doc.GetFloor().Walls.Walls[0].LineStyle = kUnknownStyle;
    helper.OnWallDialog = [](const CVxWall& wall) {
        CVxWallEdgeDlg dialog(wall);
        TypeInto(dialog, "EdFromZHeight", "-200");
        TypeInto(dialog, "EdToZHeight", "");
        Child<CVxSegmentedControl>(dialog, "SegmFillStyle").GetSegmentButton(4)->click();
        ClickButton(dialog, "ChkCurved");
        ClickButton(dialog, QDialogButtonBox::Ok);
    };
    OpenAt(250, -3);

    const CVxWall& wall = doc.GetFloor().Walls.Walls[0];
    EXPECT_TRUE(wall.IsLevelAt(200));
    EXPECT_EQ(wall.LineStyle, kUnknownStyle);
    ASSERT_FALSE(wall.Pieces.empty());
    EXPECT_EQ(static_cast<int>(wall.Pieces.front().FillStyle), 4);
}

TEST_F(WallDialogsTest, HeightsThatDifferSurviveMovingTheControlPoint)
{
    doc.GetFloor().Walls.Walls[0].HeightFrom = 100;
    helper.OnControlPointDialog = [](const CVxWallVertex& vertex, double height) {
        CVxWallVertexDlg dialog(vertex.Point, height);
        EXPECT_EQ(TextOf(dialog, "EdFromZHeight"), "differ.");
        TypeInto(dialog, "EdFromX", "40");
        TypeInto(dialog, "EdFromY", "");
        ClickButton(dialog, QDialogButtonBox::Ok);
    };
    OpenAt(0, 0);

    const CVxWall& wall = doc.GetFloor().Walls.Walls[0];
    EXPECT_EQ(wall.From, CVxPoint(40, 0));
    EXPECT_EQ(wall.HeightFrom, 100);
    EXPECT_TRUE(Child<QLineEdit>(CVxWallVertexDlg({}, CVxWallEditor::kNoHeight), "EdFromZHeight").isHidden());
}

TEST_F(WallDialogsTest, AnOpeningCannotLoseItsArea)
{
    CVxWallHole& added = doc.GetFloor().Walls.Holes.emplace_back();
    added.Position = {100, 100};
    added.Width = added.Length = 80;
    helper.OnFloorOpeningDialog = [](const CVxWallHole& hole) {
        CVxWallHoleDlg dialog(hole);
        TypeInto(dialog, "EdWidth", "0");
        TypeInto(dialog, "EdHeight", "50");
        TypeInto(dialog, "EdRotation", "30");
        ClickButton(dialog, QDialogButtonBox::Ok);
    };
    OpenAt(140, 140);

    const CVxWallHole& hole = doc.GetFloor().Walls.Holes.at(0);
    EXPECT_EQ(std::tuple(hole.Width, hole.Length, hole.Rotation), std::tuple(80, 50, 30));
}

} // namespace
