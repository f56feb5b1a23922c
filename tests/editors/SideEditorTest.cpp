#include "editors/SideEditor.h"

#include "support/GeometryPrinting.h"
#include "support/MouseTest.h"

namespace {

using Side = EVxViewSide;

CVxPart MakeBox(double rotation = 0, double tilt = 0)
{
    CVxPart box = MakePart(EVxPartType::Rectangle, {100, 50, 180, 90});
    box.ZHeight = 70;
    box.Rotation = rotation;
    box.Rotation3D = tilt;
    return box;
}

std::vector<double> GetPlacement(const CVxPart& part)
{
    std::vector<double> values = {part.PosX,   part.PosY,    part.PosZ,     part.Width,
                                  part.Height, part.ZHeight, part.Rotation, part.Rotation3D};
    std::for_each(values.begin(), values.end(), RoundToHundredthsInPlace);
    return values;
}

TEST(SideViewTest, PlacesABoxAndBringsItBack)
{
    CVxPart turned = MakeBox(90);
    PartToSideView(turned, {500, 300, 250, Side::Top});
    EXPECT_EQ(GetPlacement(turned), (std::vector<double>{440, 250, 50, 40, 70, 80, 180, 0}));

    for (const Side side : {Side::Top, Side::Left, Side::Bottom, Side::Right}) {
        for (const double rotation : {0, 90, 180, 270, 450}) {
            for (const double tilt : {0, 25}) {
                CVxPart box = MakeBox(rotation, tilt);
                PartToSideView(box, {500, 300, 250, side});
                PartFromSideView(box, {500, 300, 250, side});
                EXPECT_EQ(GetPlacement(box), GetPlacement(MakeBox(rotation, tilt))) << int(side);
            }
        }
    }
}

TEST(SideViewTest, AFlatGroupStaysFinite)
{
    CVxPart group = MakePart(EVxPartType::ComplexObject, {0, 0, 100, 0});
    group.ZHeight = 0;
    group.SubParts = {MakeBox(0, 20)};
    BuildGroupSideView(group, Side::Left);
    for (const double value : GetPlacement(group.SubParts.at(0)))
        EXPECT_TRUE(std::isfinite(value));
}

using SideEditorTest = CVxMouseTest;

TEST_F(SideEditorTest, RaisingABoxChangesOnlyItsHeight)
{
    Select({AddPart(MakeBox(90)), AddPart(MakeBox(45))});
    ASSERT_TRUE(doc.SetSideEditing(true, false, Side::Bottom));
    EXPECT_EQ(helper.Messages.size(), 1u);
    ASSERT_EQ(CountParts(), 1);
    EXPECT_FALSE(doc.CanUndo());

    const CVxPoint middle = PartAt(0).GetBoundingRect().Center();
    Drag(middle, middle - CVxPoint(0, 60));
    doc.Project.Comments = "typed meanwhile";
    ASSERT_TRUE(doc.SwitchEditSide(Side::Left));
    doc.EndEditingMode(true);

    CVxPart raised = MakeBox(90);
    raised.PosZ = 60;
    EXPECT_EQ(GetPlacement(PartAt(0)), GetPlacement(raised));
    EXPECT_EQ(GetPlacement(PartAt(1)), GetPlacement(MakeBox(45)));
    EXPECT_EQ(doc.Project.Comments, "typed meanwhile");
    EXPECT_EQ(doc.View.UserAxes.Vertical, 2);
    EXPECT_EQ(UndoAll(), 1);
}

TEST_F(SideEditorTest, WritesBackRemovalsCopiesAndColoursButNeitherLinesNorWallObjects)
{
    UseProject(MakeFurnishedHouse());
    CVxPart group = MakePart(EVxPartType::ComplexObject, {300, 200, 400, 250});
    group.SubParts = {MakeBox(), MakeBox(30)};
    group.RememberGroupStyle();
    const int groupSlot = AddPart(group);
    Select({HousePart::kWindow, HousePart::kBox, groupSlot});
    const auto window = GetPlacement(PartAt(HousePart::kWindow));
    ASSERT_TRUE(doc.SetSideEditing(true, false, Side::Top));
    EXPECT_EQ(CountParts(), 3);
    EXPECT_FALSE(doc.SetCurrentFloor(1));

    doc.SetModified();
    CVxPart copy;
    for (CVxPart& part : doc.GetFloor().Parts) {
        if (part.IsComplexObject()) {
            EXPECT_EQ(part.SubParts.size(), 1u);
            part.LineColor = 0x123456;
        } else if (part.AppTag < 0) {
            part.PosX += 50;
        } else {
            copy = std::exchange(part, {});
        }
    }
    copy.AppTag = 0;
    copy.Caption = "copy";
    AddPart(MakePart(EVxPartType::MeasLine, {0, 0, 10, 100}));
    AddPart(copy);
    doc.EndEditingMode(false);

    EXPECT_EQ(CountParts(), groupSlot + 1);
    EXPECT_EQ(PartAt(HousePart::kBox).Caption, "copy");
    EXPECT_EQ(GetPlacement(PartAt(HousePart::kWindow)), window);
    EXPECT_EQ(PartAt(groupSlot).SubParts.at(1).LineColor, 0x123456u);
}

TEST_F(SideEditorTest, RefusesLabelsAndCopesWithoutWalls)
{
    Select({AddPart(MakePart(EVxPartType::Label, {0, 0, 50, 20}))});
    EXPECT_FALSE(doc.GetCommandState(EVxCommand::ContextEditFromSide));
    EXPECT_FALSE(doc.SetSideEditing(true, false, Side::Top));
    EXPECT_EQ(doc.GetSelectedCount(), 0);

    doc.GetFloor().Walls.Walls.clear();
    doc.GetFloor().Parts.resize(15);
    Select({doc.GetFloor().AddPart(MakeBox(), 15)});
    ASSERT_TRUE(doc.SetSideEditing(true, false, Side::Top));
    EXPECT_EQ(PartAt(0).PosY, doc.GetFloor().WallZHeight);
    Select({0});
    EXPECT_TRUE(doc.GetCommandState(EVxCommand::Properties)) << "the link to slot 16 is no calibration line";
}

} // namespace
