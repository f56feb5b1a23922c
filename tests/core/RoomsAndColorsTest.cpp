#include "support/DocumentTest.h"
#include "support/GeometryPrinting.h"
#include "support/TestFiles.h"

#include <QImage>

namespace {

using Dimensioning = CVxDocumentTest;

TEST_F(Dimensioning, AllWallsAsksWhatBecomesOfTheOldLines)
{
    doc.Project.SpaceAround = {};
    doc.DimensionAllWalls();
    const int lines = doc.GetFloor().Parts.GetUsedCount();
    ASSERT_GE(lines, 4);
    EXPECT_TRUE(helper.Messages.empty());
    EXPECT_GT(doc.Project.SpaceAround.Left, 0);

    for (const auto& [answer, sets] : {std::pair(EVxAnswer::Cancel, 1), {EVxAnswer::No, 2}, {EVxAnswer::Yes, 2}}) {
        helper.Answers = {answer};
        doc.DimensionAllWalls();
        EXPECT_EQ(doc.GetFloor().Parts.GetUsedCount(), sets * lines);
    }
    EXPECT_EQ(UndoAll(), 3);
}

TEST_F(Dimensioning, TheLinesOfAnObjectRunFromCornerToExactCorner)
{
    Select({AddBox({0.4, 0.3, 1.6, 0.9})});
    PartAt(0).Rotation = 30;
    const CVxCorners corners = PartAt(0).ComputeCorners();
    doc.DimensionSelectedObject();
    for (int side = 0; side < 4; ++side) {
        const CVxCorners line = PartAt(1 + side).ComputeCorners();
        EXPECT_EQ(line[0], corners[side]);
        EXPECT_EQ(line[3], corners[(side + 1) % 4]);
    }
}

TEST_F(Dimensioning, AreaLabelsFollowTheirRoomAndKeepTheirScale)
{
    LocalizeUnitNames();
    doc.StartNewProject(5000, 3000, EVxUnit::Millimetre, false);
    doc.InsertRoomAreaLabels();
    doc.InsertRoomAreaLabels();
    ASSERT_EQ(doc.GetFloor().Parts.GetUsedCount(), 1);
    const CVxPart before = PartAt(0);
    EXPECT_TRUE(before.Caption.StartsWith("15"));
    EXPECT_EQ(before.GetBoundingRect().Center(), CVxPoint(2500, 1500));

    doc.GetFloor().Walls.SetRectangle(6000, 3000, 100, 2650);
    doc.RebuildRooms();
    EXPECT_TRUE(PartAt(0).Caption.StartsWith("18"));
    EXPECT_DOUBLE_EQ(PartAt(0).Height, before.Height);
}

TEST_F(Dimensioning, TheSurfaceIsTheGroundTheFloorOrAnObject)
{
    doc.Project.GroundPosZ = -30;
    PartAt(AddBox({100, 100, 200, 200})).ZHeight = 75;
    EXPECT_EQ(doc.GetSurfaceZAt(-50, 50, 0), -30);
    EXPECT_EQ(doc.GetSurfaceZAt(50, 50, 0), 0);
    EXPECT_EQ(doc.GetSurfaceZAt(150, 150, 0), 75);
}

class ColorPanel : public CVxDocumentTest {
protected:
    void Pick(const CVxAppearance& appearance)
    {
        helper.OnChooseColor = [appearance](CVxColorPickData& data) {
            data.Appearance = appearance;
            return EVxAnswer::Ok;
        };
        doc.ApplyAppearanceToTarget("Title");
    }
};

TEST_F(Dimensioning, LookingAtTheRoomsLeavesThePlanAsItWas)
{
    // The flat's walls take their appearance from the rooms, as older files have it; later one wall has bare sides,
    // as one drawn after that has. The rooms dialog gives them sides of their own in its copy only.
    UseProject(MakeTwoRoomFlat());
    for (const bool bareWall : {false, true}) {
        SCOPED_TRACE(bareWall ? "a bare wall" : "an older floor");
        if (bareWall) {
            CVxWall& wall = doc.GetFloor().Walls.Walls.front();
            wall.AppearIndex1 = wall.AppearIndex2 = CVxWall::kNoAppearance;
        }
        doc.Project.Modified = false;
        const QByteArray asOpened = GetProjectText(doc.Project);
        doc.ExecuteCommand(EVxCommand::Rooms);
        EXPECT_FALSE(doc.Project.IsModified());
        EXPECT_FALSE(doc.CanUndo());
        EXPECT_EQ(GetProjectText(doc.Project).toStdString(), asOpened.toStdString());
    }
}

TEST_F(ColorPanel, HasNoTargetForAnIndexThatNamesNothing)
{
    PartAt(AddBox({0, 0, 10, 10})).Used = false;
    for (const auto& [kind, index] : {std::pair(EVxAppearanceTarget::Fill, -1),
                                      {EVxAppearanceTarget::Fill, 0},
                                      {EVxAppearanceTarget::RoomFloor, 1}}) {
        doc.SetAppearanceTarget(kind, index);
        EXPECT_EQ(doc.AppearanceTarget.Kind, EVxAppearanceTarget::None);
        doc.AppearanceTarget.Kind = kind;
        doc.AppearanceTarget.Index = index;
        Pick(CVxAppearance(0x112233));
    }
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(ColorPanel, ARoomKeepsItsNewFloorUntilUndone)
{
    doc.SetAppearanceTarget(EVxAppearanceTarget::RoomFloor, 0);
    Pick(CVxAppearance(0x112233));
    doc.RebuildRooms();
    EXPECT_EQ(doc.RoomModel.Rooms[0].FloorAppear.Main.Color, 0x112233u);
    EXPECT_EQ(doc.GetFloor().FloorAppear.Main.Color, 0x112233u);
    EXPECT_EQ(UndoAll(), 1);
    EXPECT_NE(doc.GetFloor().FloorAppear.Main.Color, 0x112233u);
}

TEST_F(ColorPanel, APickedColourGoesToEverySelectedObjectThatShowsTheSameSurface)
{
    enum { kCabinet, kBed, kBareCabinet, kBox, kGroup, kLine, kOther };
    const auto furnish = [this] {
        UseProject(CVxProject());
        for (int id : {21, 23, 22}) {
            CVxPart fronted = MakeLibraryPart(id, {100.0 * id, 0, 100.0 * id + 60, 60});
            fronted.FrontColorEnable = id != 22;
            AddPart(fronted);
        }
        AddBox({0, 100, 50, 150});
        CVxPart group = MakePart(EVxPartType::ComplexObject, {100, 100, 200, 150});
        group.SubParts = {MakePart(EVxPartType::Rectangle, {0, 0, 1, 1})};
        AddPart(group);
        AddPart(MakePart(EVxPartType::Line, {300, 100, 301, 200}));
        AddBox({400, 100, 450, 150}); // Not selected.
    };
    const struct {
        const char* Name;
        std::vector<int> Selection; ///< The last one is current, and so the panel's.
        EVxAppearanceTarget Surface;
        std::vector<int> Changed;
    } cases[] = {
        {"fronts", {kBox, kCabinet, kLine, kBareCabinet, kBed}, EVxAppearanceTarget::Front, {kCabinet, kBed}},
        {"fills",
         {kCabinet, kBareCabinet, kGroup, kLine, kBox},
         EVxAppearanceTarget::Fill,
         {kBareCabinet, kGroup, kBox}},
        {"one object", {kBox}, EVxAppearanceTarget::Fill, {kBox}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        furnish();
        doc.DeselectAll(true);
        for (int index : row.Selection)
            doc.SelectPart(index, false);
        ASSERT_EQ(doc.AppearanceTarget.Kind, row.Surface);
        CVxAppearance blue(0xFF0000);
        blue.Main.Transparency = 20;
        Pick(blue);
        for (int index = kCabinet; index <= kOther; ++index) {
            const CVxPart& part = PartAt(index);
            const CVxAppearance& surface =
                row.Surface == EVxAppearanceTarget::Front ? part.AppearFront : part.AppearFill;
            const bool changed = std::count(row.Changed.begin(), row.Changed.end(), index) == 1;
            EXPECT_EQ(surface.Main.Color == 0xFF0000 && surface.Main.Transparency == 20, changed) << index;
        }
        const bool groupChanged = std::count(row.Changed.begin(), row.Changed.end(), kGroup) == 1;
        EXPECT_EQ(PartAt(kGroup).SubParts.front().AppearFill.Main.Color == 0xFF0000, groupChanged);

        EXPECT_EQ(UndoAll(), 1);
        for (int index = kCabinet; index <= kOther; ++index) {
            EXPECT_NE(PartAt(index).AppearFront.Main.Color, 0xFF0000u);
            EXPECT_NE(PartAt(index).AppearFill.Main.Color, 0xFF0000u);
        }
    }
}

TEST_F(ColorPanel, APictureIsTakenIntoTheProjectAndGivesItsProportions)
{
    const CVxTestFolder folder;
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(folder.Path("wide.png").ToQString()));
    CVxAppearance picture;
    picture.Main.TexturePath = folder.Path("wide.png");

    Select({AddPart(MakeLibraryPart(LibObj::kFlatPicture, {0, 0, 80, 80}))});
    Pick(picture);
    EXPECT_TRUE(doc.Project.WorkFolder.Contains(PartAt(0).AppearFill.Main.TexturePath));
    EXPECT_EQ(PartAt(0).Height, 40);

    CVxPart framed = MakeLibraryPart(LibObj::kFramedPicture, {0, 0, 80, 5});
    EXPECT_FALSE(doc.UpdatePictureObject(framed, 60, false));
    framed.AppearFill = picture;
    EXPECT_TRUE(doc.UpdatePictureObject(framed, 60, false));
    EXPECT_EQ(CVxPoint(framed.Width, framed.ZHeight), CVxPoint(60, 30));
}

} // namespace
