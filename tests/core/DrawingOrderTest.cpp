#include "foundation/graphics/GroupColors.h"
#include "support/DocumentTest.h"
#include "support/GeometryPrinting.h"

namespace {

using DrawingOrder = CVxDocumentTest;
using Grouping = CVxDocumentTest;

TEST_F(DrawingOrder, TheSelectionPassesOnlyWhatOverlapsIt)
{
    // Capitals overlap each other, "_" is a free slot, and S and T are selected; T is the lower one.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { doc.BringToFront(); }, "ABcdeFGST"},           {[&] { doc.SendToBack(); }, "STABcdeFG"},
        {[&] { doc.BringForward(); }, "ABcdeFSTG"},           {[&] { doc.SendBackward(); }, "ASTBcdeFG"},
        {[&] { doc.OrderSelectionByZ(true); }, "AB_cTdSeFG"},
    };
    for (const auto& [reorder, expected] : cases) {
        UseProject(MakeTwoRoomFlat());
        for (const QChar name : QString("AB_cSdTeFG")) {
            const double left = name.isUpper() ? 0 : 100;
            AddPart(MakePart(EVxPartType::Rectangle, {left, 0, left + 50, 50}, QString(name)));
        }
        PartAt(2).Used = false;
        PartAt(6).ZHeight = 1;
        Select({4, 6});
        reorder();

        QString order;
        for (const CVxPart& part : doc.GetFloor().Parts)
            order += part.Caption.ToQString();
        EXPECT_EQ(order.toStdString(), expected);
        EXPECT_EQ(doc.SelectedIndex, std::max(order.indexOf('S'), order.indexOf('T')));
        EXPECT_EQ(UndoAll(), 1);
    }
}

TEST_F(Grouping, MembersComeOutWhereTheTurnedGroupShowsThem)
{
    Select({AddBox({100, 50, 150, 100}), AddBox({250, 50, 400, 80})});
    PartAt(1).PosZ = 20;
    PartAt(1).AppearFill = CVxAppearance(0x123456);
    helper.OnGroupColorsDialog = [](CVxGroupColors& colors) {
        colors.FillAppearances.Chosen = 1;
        colors.Apply();
    };
    doc.GroupSelection();
    ASSERT_EQ(doc.GetFloor().Parts.GetUsedCount(), 1);
    CVxPart& group = *doc.GetCurrentPart();
    EXPECT_EQ(group.GetBoundingRect(), CVxRect(100, 50, 400, 100));
    EXPECT_EQ(group.AppearFill.Main.Color, 0x123456u);

    group.Rotation = 90;
    group.AppearFill = CVxAppearance(0x00FF00);
    doc.UngroupSelection();
    ASSERT_EQ(doc.GetFloor().Parts.size(), 2u);
    EXPECT_EQ(CVxPoint3D(PartAt(1).PosX, PartAt(1).PosY, PartAt(1).PosZ), CVxPoint3D(100, 200, 20));
    EXPECT_EQ(CVxPoint(PartAt(1).Width, PartAt(1).Height), CVxPoint(150, 30));
    EXPECT_EQ(PartAt(1).Rotation, 90);
    EXPECT_EQ(PartAt(1).AppearFill.Main.Color, 0x00FF00u);
    EXPECT_NE(PartAt(0).AppearFill.Main.Color, 0x00FF00u);
    EXPECT_TRUE(doc.Selection.Handles.empty());
}

TEST_F(Grouping, AnUprightLineSurvivesAlthoughItHasNoWidth)
{
    Select({AddPart(MakePart(EVxPartType::Line, {30, 10, 31, 110}))});
    doc.GroupSelection();
    doc.UngroupSelection();
    EXPECT_EQ(CVxPoint3D(PartAt(0).PosX, PartAt(0).PosY, PartAt(0).Height), CVxPoint3D(30, 10, 100));
}

TEST_F(Grouping, OnlyAnUnlockedGroupIsTakenApart)
{
    Select({AddBox({0, 0, 50, 50})});
    doc.UngroupSelection();
    EXPECT_FALSE(doc.CanUndo());
    doc.GroupSelection();
    PartAt(0).Locked = EVxPartLock::Ungroup;
    doc.UngroupSelection();
    EXPECT_TRUE(PartAt(0).IsComplexObject());
}

} // namespace
