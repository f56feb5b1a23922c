#include "dialogs/project/MergeProjectDlg.h"

#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/GeometryPrinting.h"
#include "support/IniSections.h"
#include "support/TestCanvas.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

namespace {

using Align = EVxMergeAlignment;

CVxProject MakePlan(double width, double height)
{
    CVxProject project;
    project.Width = width;
    project.Height = height;
    project.GetCurrentFloor().Walls.SetRectangle(width, height, 10, 265);
    return project;
}

/// A floor with two layers, a box on the second, two wall finishes and a floor opening.
CVxFloor MakeSourceFloor()
{
    CVxFloor floor;
    floor.Layers.SetName(0, "Walls");
    floor.Layers.AddLayer("Furniture");
    CVxPart box = MakePart(EVxPartType::Rectangle, {10, 10, 50, 50}, "Box");
    box.Layer = 1;
    floor.AddPart(box);
    CVxRoomWalls& walls = floor.Walls;
    walls.SetRectangle(400, 200, 10, 265);
    walls.Appearances.resize(2);
    walls.Appearances[0].Main.Color = 0x0000FF;
    walls.Appearances[1].Main.Color = 0x00FF00;
    walls.Walls[0].AppearIndex1 = 1;
    walls.Walls[0].AppearIndex2 = -1;
    walls.Walls[1].AppearIndex1 = 7;
    walls.Walls[1].AppearIndex2 = 0;
    CVxWallHole hole;
    hole.FromText("Rect|20|20|60|60");
    walls.Holes.push_back(hole);
    return floor;
}

/// As "name.png" in the folder that VINTORA_SCREENSHOTS names; without that variable, nowhere.
void SaveImage(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("VINTORA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(QDir(folder).filePath(name + ".png")));
}

uint32_t ColorOfSide(const CVxRoomWalls& walls, int index)
{
    const CVxAppearance* appearance = walls.GetAppearance(index);
    return appearance ? appearance->Main.Color : 0xFFFFFFFF;
}

class MergeDialog : public CVxDocumentTest {
protected:
    MergeDialog() { other = folder.Path("other.vnp"); }

    void SaveOther(CVxProject project)
    {
        ASSERT_TRUE(project.SaveToFile(other));
        project.ClearWorkFolder();
    }
    static QString Text(const CVxMergeProjectDlg& dialog, const char* name)
    {
        return Child<QLineEdit>(dialog, name).text();
    }

    const CVxTestFolder folder;
    CVxString other;
};

} // namespace

TEST(ProjectMerge, AlignmentButtonsPlaceTheOtherPlanWithoutNegativeShifts)
{
    const CVxProject open = MakePlan(500, 300);
    const CVxProject other = MakePlan(400, 200);
    const CVxMergeShifts typed{{3, 7}, {5, 9}};
    const struct {
        Align Alignment;
        CVxMergeShifts Start;
        CVxMergeShifts Expected;
    } cases[] = {
        {Align::LeftOf, typed, {{400, 7}, {0, 9}}},
        {Align::LeftEdges, typed, {{0, 7}, {0, 9}}},
        {Align::Centres, typed, {{0, 7}, {50, 9}}},
        {Align::RightEdges, typed, {{0, 7}, {100, 9}}},
        {Align::RightOf, typed, {{0, 7}, {500, 9}}},
        {Align::Above, typed, {{3, 200}, {5, 0}}},
        {Align::TopEdges, typed, {{3, 0}, {5, 0}}},
        {Align::Middles, typed, {{3, 0}, {5, 50}}},
        {Align::BottomEdges, typed, {{3, 0}, {5, 100}}},
        {Align::Below, typed, {{3, 0}, {5, 300}}},
        // A negative shift typed in the other direction: both plans move so that they keep their placement.
        {Align::RightOf, {{0, 0}, {0, -50}}, {{0, 50}, {500, 0}}},
        {Align::LeftOf, {{0, 30}, {0, -50}}, {{400, 80}, {0, 0}}},
        {Align::Centres, {{0, -20}, {0, 10}}, {{0, 0}, {50, 30}}},
        {Align::Below, {{-10, 0}, {-40, 0}}, {{30, 0}, {0, 300}}},
        {Align::Above, {{-10, 0}, {25, 0}}, {{0, 200}, {35, 0}}},
    };
    for (const auto& [alignment, start, expected] : cases) {
        CVxMergeShifts shifts = start;
        AlignForMerge(shifts, alignment, open, other);
        EXPECT_EQ(shifts.Open, expected.Open)
            << int(alignment) << " from " << testing::PrintToString(start.Open) << testing::PrintToString(start.Other);
        EXPECT_EQ(shifts.Other, expected.Other)
            << int(alignment) << " from " << testing::PrintToString(start.Open) << testing::PrintToString(start.Other);
    }
}

TEST(ProjectMerge, FloorKeepsItsLayersFinishesAndOpenings)
{
    CVxFloor target;
    target.Walls.SetRectangle(500, 300, 10, 265);
    target.Walls.Appearances.resize(1);
    target.Walls.Appearances[0].Main.Color = 0x00FF00;
    target.AddPart(MakePart(EVxPartType::Circle, {0, 0, 5, 5}));
    const CVxFloor source = MakeSourceFloor();
    MergeFloorInto(target, source);

    ASSERT_EQ(target.Layers.GetCount(), 3);
    EXPECT_EQ(target.Layers.GetName(1), "Walls");
    EXPECT_EQ(target.Layers.GetName(2), "Furniture");
    ASSERT_EQ(target.Parts.GetUsedCount(), 2);
    EXPECT_EQ(target.Parts.back().Caption, "Box");
    EXPECT_EQ(target.Parts.back().Layer, 2);

    const CVxRoomWalls& walls = target.Walls;
    ASSERT_EQ(walls.WallCount(), 8);
    EXPECT_FALSE(walls.IsDefaultRectangle);
    EXPECT_EQ(walls.Holes.size(), 1u);
    EXPECT_EQ(walls.Appearances.size(), 2u) << "the green finish is shared";
    EXPECT_EQ(ColorOfSide(walls, walls.Walls[4].AppearIndex1), 0x00FF00u);
    EXPECT_EQ(walls.Walls[4].AppearIndex2, -1);
    EXPECT_EQ(walls.Walls[5].AppearIndex1, -1) << "out of range";
    EXPECT_EQ(ColorOfSide(walls, walls.Walls[5].AppearIndex2), 0x0000FFu);
}

TEST(ProjectMerge, FloorsAreAppendedMergedOneByOneOrOnlyTheCurrentOnes)
{
    const struct {
        int OpenFloors;
        int OtherFloors;
        bool AsNewFloors;
        int ExpectedFloors;
        std::vector<int> ExpectedWalls;
    } cases[] = {
        // Merged into a floor, the other plan's corner splits the open plan's right wall.
        {1, 2, true, 3, {4, 4, 4}},
        {2, 2, false, 2, {9, 9}},
        {2, 1, false, 2, {4, 9}},
    };
    for (const auto& [openFloors, otherFloors, asNewFloors, expectedFloors, expectedWalls] : cases) {
        CVxProject working = MakePlan(500, 300);
        CVxProject other = MakePlan(400, 200);
        while (working.GetFloorCount() < openFloors)
            working.InsertFloor(working.GetFloorCount(), working.Floors[0]);
        while (other.GetFloorCount() < otherFloors)
            other.InsertFloor(other.GetFloorCount(), other.Floors[0]);
        working.CurrentFloor = openFloors - 1;
        MergeProjects(working, other, {{0, 0}, {500, 0}}, asNewFloors);

        ASSERT_EQ(working.GetFloorCount(), expectedFloors);
        for (int floor = 0; floor < expectedFloors; ++floor)
            EXPECT_EQ(working.Floors[floor].Walls.WallCount(), expectedWalls[floor]) << floor;
        EXPECT_EQ(working.GetCurrentFloorIndex(), openFloors - 1);
    }
}

TEST(ProjectMerge, PlanAndSpaceAroundCoverBothDrawings)
{
    CVxProject working = MakePlan(500, 300);
    working.SpaceAround = CVxSpaceAround::Uniform(50);
    CVxProject other = MakePlan(400, 200);
    other.SpaceAround = CVxSpaceAround::Uniform(100);
    MergeProjects(working, other, {{400, 0}, {0, 0}}, false);
    EXPECT_DOUBLE_EQ(working.Width, 900);
    EXPECT_DOUBLE_EQ(working.Height, 300);
    EXPECT_DOUBLE_EQ(working.SpaceAround.Left, 100);
    EXPECT_DOUBLE_EQ(working.SpaceAround.Top, 100);
    EXPECT_DOUBLE_EQ(working.SpaceAround.Right, 50);
    EXPECT_DOUBLE_EQ(working.SpaceAround.Bottom, 50);
}

TEST(ProjectMerge, AProjectInMillimetresIsScaledToTheOpenUnit)
{
    CVxProject other = MakePlan(4000, 2000);
    other.Unit = EVxUnit::Millimetre;
    other.GridSize = 100;
    ScaleProjectToUnit(other, EVxUnit::Centimetre);
    EXPECT_DOUBLE_EQ(other.Width, 400);
    EXPECT_DOUBLE_EQ(other.GridSize, 10);
    EXPECT_EQ(other.Unit, EVxUnit::Millimetre);
}

TEST(ProjectMerge, MergedObjectsKeepTheirFilesWhenTheOtherFolderGoes)
{
    const CVxTestFolder folder;
    QImage texture(8, 8, QImage::Format_RGB32);
    texture.fill(Qt::red);
    const CVxString texturePath = folder.Path("brick.png");
    ASSERT_TRUE(texture.save(texturePath.ToQString()));

    CVxProject source = MakePlan(400, 200);
    CVxPart box = MakePart(EVxPartType::Rectangle, {10, 10, 50, 50});
    box.AppearFill.Main.TexturePath = texturePath;
    // An overlay is saved with the project only from its work folder, and read back in the loader's.
    box.OverlayTexture = source.CopyIntoWorkFolder(texturePath);
    source.GetCurrentFloor().AddPart(box);
    source.GetCurrentFloor().Walls.Appearances.resize(1);
    source.GetCurrentFloor().Walls.Appearances[0].Main.TexturePath = texturePath;
    source.GetCurrentFloor().Walls.Walls[0].AppearIndex1 = 0;
    ASSERT_TRUE(source.SaveToFile(folder.Path("source.vnp")));
    source.ClearWorkFolder();

    CVxProject other;
    ASSERT_TRUE(other.LoadFromFile(folder.Path("source.vnp")));
    ASSERT_TRUE(other.WorkFolder.Contains(other.GetCurrentFloor().Parts.back().OverlayTexture));
    CVxProject working = MakePlan(500, 300);
    working.EnsureWorkFolder();
    MergeProjects(working, other, {}, false);
    other.ClearWorkFolder();

    const CVxRoomWalls& walls = working.GetCurrentFloor().Walls;
    const CVxPart& merged = working.GetCurrentFloor().Parts.back();
    const CVxString paths[] = {merged.AppearFill.Main.TexturePath, merged.OverlayTexture,
                               walls.GetAppearance(walls.Walls[4].AppearIndex1)->Main.TexturePath};
    for (const CVxString& path : paths) {
        EXPECT_TRUE(working.WorkFolder.Contains(path)) << path;
        EXPECT_TRUE(QFileInfo::exists(path.ToQString())) << path;
    }
    working.ClearWorkFolder();
}

TEST(ProjectMerge, PreviewMapsOnlyWhatHasExtentAndRoom)
{
    const CVxRect plan(0, 0, 500, 300);
    const CVxRect beside(500, 0, 900, 200);
    const auto map = MapMergePreview(plan, &beside, 200, 120);
    ASSERT_TRUE(map);
    EXPECT_DOUBLE_EQ(map->Scale, 5);
    EXPECT_EQ(map->ToPixel({0, 0}, {}), CVxIntPoint(10, 30));
    EXPECT_EQ(map->ToPixel({400, 200}, {500, 0}), CVxIntPoint(190, 70));

    EXPECT_FALSE(MapMergePreview({}, nullptr, 200, 120)) << "no extent";
    EXPECT_FALSE(MapMergePreview(plan, nullptr, 20, 120)) << "no room across";
    EXPECT_FALSE(MapMergePreview(plan, nullptr, 200, 20)) << "no room down";
    EXPECT_TRUE(MapMergePreview({0, 0, 500, 0}, nullptr, 200, 120)) << "a single wall has width enough";
}

TEST_F(MergeDialog, LoadingPlacesTheOtherPlanBesideAndANewFloorOverTheOpenOne)
{
    SaveOther(MakePlan(400, 200));
    CVxMergeProjectDlg dialog;
    EXPECT_EQ(Child<QLabel>(dialog, "LbWidthW").text(), "Width: ?");
    ASSERT_TRUE(dialog.LoadOtherProject(other));
    EXPECT_EQ(Child<QLabel>(dialog, "LbFileW").text(), "other.vnp");
    EXPECT_EQ(Child<QLabel>(dialog, "LbWidthW").text(), "Width: 400");
    EXPECT_EQ(Text(dialog, "EdSxC"), "0");
    EXPECT_EQ(Text(dialog, "EdSxW"), "500");

    ClickButton(dialog, "BtnAlign1");
    EXPECT_EQ(Text(dialog, "EdSxC"), "400");
    EXPECT_EQ(Text(dialog, "EdSxW"), "0");
    TypeInto(dialog, "EdSyW", "-50");
    ClickButton(dialog, "BtnAlign3");
    EXPECT_EQ(Text(dialog, "EdSyC"), "50") << "a typed negative shift goes at the next button";
    EXPECT_EQ(Text(dialog, "EdSyW"), "0");
    ClickButton(dialog, "BtnAlign5");
    ClickButton(dialog, "ChkNewFloor");
    EXPECT_EQ(Text(dialog, "EdSxW"), "0");
    ClickButton(dialog, "ChkNewFloor");
    TypeInto(dialog, "EdSxW", "120");
    ClickButton(dialog, "ChkNewFloor");
    EXPECT_EQ(Text(dialog, "EdSxW"), "120") << "only once per load";
}

TEST_F(MergeDialog, OkMergesAsOneUndoStepAndCancelChangesNothing)
{
    CVxProject source = MakePlan(400, 200);
    source.GetCurrentFloor().Layers.AddLayer("Second");
    CVxPart box = MakePart(EVxPartType::Rectangle, {10, 10, 50, 50});
    box.Layer = 1;
    source.GetCurrentFloor().AddPart(box);
    SaveOther(source);
    // Shifted with the open plan, and so taken back with the step.
    doc.GetFloor().LocalCoords.Items = {{{30, 40}, 0, "Corner"}};
    doc.Project.Attachments.Items = {{"a.pdf", {60, 100}, 45, 0, {}}};
    const QByteArray before = GetProjectText(doc.Project);
    {
        CVxMergeProjectDlg dialog;
        ASSERT_TRUE(dialog.LoadOtherProject(other));
        ClickButton(dialog, QDialogButtonBox::Cancel);
    }
    EXPECT_EQ(GetProjectText(doc.Project), before);

    CVxMergeProjectDlg dialog;
    ASSERT_TRUE(dialog.LoadOtherProject(other));
    TypeInto(dialog, "EdSyW", "nan");
    TypeInto(dialog, "EdSyC", "25");
    ClickButton(dialog, QDialogButtonBox::Ok);
    EXPECT_NE(dialog.result(), QDialog::Accepted) << "a shift that is no number is refused";
    EXPECT_EQ(GetProjectText(doc.Project), before);
    TypeInto(dialog, "EdSyW", "");
    ClickButton(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const CVxFloor& floor = doc.GetFloor();
    EXPECT_EQ(floor.Walls.WallCount(), 10) << "the open plan's right wall split at both corners of the other";
    EXPECT_EQ(floor.Layers.GetCount(), 3);
    EXPECT_EQ(floor.Parts.back().Layer, 2) << "the former layer count plus one";
    EXPECT_EQ(floor.Parts.back().PosX, 510);
    EXPECT_EQ(floor.Parts.back().PosY, 10) << "an emptied shift keeps its value";
    EXPECT_DOUBLE_EQ(doc.Project.Width, 900);
    EXPECT_TRUE(doc.Project.IsModified());
    EXPECT_EQ(UndoAll(), 1);
    EXPECT_EQ(DiffIniLines(before, GetProjectText(doc.Project)), "");
    EXPECT_EQ(GetProjectText(doc.Project), before);
}

TEST_F(MergeDialog, NothingMergedLiesBeyondThePlan)
{
    // The friend's sofa, its label and a dimension line stand beside its walls, in no space around them.
    CVxProject source = MakePlan(400, 200);
    source.SpaceAround = {};
    CVxFloor& floor = source.GetCurrentFloor();
    floor.AddPart(MakePart(EVxPartType::Rectangle, {420, 20, 480, 180}, "Sofa"));
    floor.AddPart(MakePart(EVxPartType::Label, {410, 190, 520, 215}, "Sofa from Anna"));
    floor.AddPart(MakePart(EVxPartType::MeasLine, {400, -40, 420, 240}, "~"));
    SaveOther(source);
    const QByteArray before = GetProjectText(doc.Project);

    CVxMergeProjectDlg dialog;
    ASSERT_TRUE(dialog.LoadOtherProject(other));
    ClickButton(dialog, QDialogButtonBox::Ok);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    const CVxProject& project = doc.Project;
    const CVxSpaceAround& space = project.SpaceAround;
    const CVxRect plan(-space.Left, -space.Top, project.Width + space.Right, project.Height + space.Bottom);
    for (const CVxPart& part : doc.GetFloor().Parts) {
        const CVxRect bounds = part.GetBoundingRect();
        EXPECT_TRUE(bounds.left >= plan.left && bounds.top >= plan.top && bounds.right <= plan.right &&
                    bounds.bottom <= plan.bottom)
            << part.Caption.ToQString().toStdString() << " reaches " << bounds.right << ", " << bounds.bottom
            << " beyond the plan's " << plan.right << ", " << plan.bottom;
    }
    EXPECT_EQ(doc.GetFloor().Parts.GetUsedCount(), 3);
    EXPECT_DOUBLE_EQ(project.Width, 900) << "the plan still ends with the walls";
    EXPECT_EQ(UndoAll(), 1);
    EXPECT_EQ(GetProjectText(doc.Project), before);
}

TEST_F(MergeDialog, AnUnreadableFileIsReportedAndNothingIsMerged)
{
    const CVxString damaged = folder.Write("damaged.vnp", QByteArray("\x1f\x8b\x08 not a project"));
    for (const CVxString& path : {damaged, folder.Path("missing.vnp"), folder.Path()}) {
        helper.Messages.clear();
        CVxMergeProjectDlg dialog;
        EXPECT_FALSE(dialog.LoadOtherProject(path)) << path;
        ASSERT_EQ(helper.Messages.size(), 1u) << path;
        EXPECT_EQ(Child<QLabel>(dialog, "LbFileW").text(), "<no project loaded>");
        ClickButton(dialog, "BtnAlign5");
        EXPECT_EQ(Text(dialog, "EdSxW"), "0");
        ClickButton(dialog, QDialogButtonBox::Ok);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(doc.GetFloor().Walls.WallCount(), 4);
    EXPECT_FALSE(doc.Project.IsModified());
}

TEST_F(MergeDialog, ALongFileNameIsShortenedInTheMiddle)
{
    other = folder.Path(CVxString(QString(120, 'a')) + ".vnp");
    SaveOther(MakePlan(400, 200));
    CVxMergeProjectDlg dialog;
    const int width = dialog.sizeHint().width();
    ASSERT_TRUE(dialog.LoadOtherProject(other));
    const QLabel& name = Child<QLabel>(dialog, "LbFileW");
    EXPECT_TRUE(name.text().endsWith(".vnp"));
    EXPECT_LT(name.text().size(), 100);
    EXPECT_EQ(name.toolTip(), other.GetFileName().ToQString());
    EXPECT_LT(dialog.sizeHint().width(), width + 200);
}

TEST_F(MergeDialog, PlansMergedSideBySideKeepTheirRoomsAndLabels)
{
    // The open plan's study is 500 x 300, and the friend's kitchen lies to its right, its left wall along the study's
    // right wall at x = 500 over `Shared` of its length. Each plan's walls stand outside its room, so where one wall
    // lies on the other each stands in the other's room. Every stretch of the line is traced along one of the two,
    // and one room, only one, loses that wall's thickness there.
    const struct {
        const char* Placement;
        CVxPoint KitchenSize;
        CVxPoint OpenShift;
        CVxPoint Shift;
        double Shared;
        int ExpectedWalls;
    } cases[] = {
        {"along the whole wall", {400, 300}, {0, 0}, {500, 0}, 300, 8},
        {"from one end", {400, 200}, {0, 0}, {500, 0}, 200, 9},
        {"inside the other", {400, 200}, {0, 0}, {500, 50}, 200, 10},
        {"past one end", {400, 200}, {0, 0}, {500, 150}, 150, 10},
        {"past both ends", {400, 500}, {0, 100}, {500, 0}, 300, 10},
        {"touching at a corner", {400, 200}, {0, 0}, {500, 300}, 0, 8},
        {"apart", {400, 200}, {0, 0}, {600, 0}, 0, 8},
    };
    constexpr double kThickness = 10;
    constexpr uint32_t kStudyColour = 0x00FF00;
    constexpr uint32_t kKitchenColour = 0x0000FF;
    // A plan of one named room, with the area label of its first room around `middle`.
    const auto makeRoom = [](const CVxPoint& size, const char* name, uint32_t colour) {
        CVxProject project = MakePlan(size.x, size.y);
        const CVxPoint middle = size * 0.5;
        DefineRoomAt(project.GetCurrentFloor(), middle, name, colour);
        CVxPart label =
            MakePart(EVxPartType::Label, {middle.x - 50, middle.y - 10, middle.x + 50, middle.y + 10}, name);
        label.SnapRegion = 0;
        project.GetCurrentFloor().AddPart(label);
        return project;
    };
    for (const auto& [placement, kitchenSize, openShift, shift, shared, expectedWalls] : cases) {
        SCOPED_TRACE(placement);
        const CVxPoint studySize(500, 300);
        UseProject(makeRoom(studySize, "Study", kStudyColour));
        SaveOther(makeRoom(kitchenSize, "Kitchen", kKitchenColour));
        const QByteArray before = GetProjectText(doc.Project);

        CVxMergeProjectDlg dialog;
        ASSERT_TRUE(dialog.LoadOtherProject(other));
        TypeInto(dialog, "EdSxC", QString::number(openShift.x));
        TypeInto(dialog, "EdSyC", QString::number(openShift.y));
        TypeInto(dialog, "EdSxW", QString::number(shift.x));
        TypeInto(dialog, "EdSyW", QString::number(shift.y));
        ClickButton(dialog, QDialogButtonBox::Ok);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);

        const CVxFloor& floor = doc.GetFloor();
        const CVxRoomModel& rooms = doc.RoomModel;
        const CVxRect study(openShift, openShift + studySize);
        const CVxRect kitchen(shift, shift + kitchenSize);
        EXPECT_EQ(floor.Walls.WallCount(), expectedWalls);
        ASSERT_EQ(rooms.Rooms.size(), 2u);
        const int studyRoom = rooms.FindRoomAt(study.Center());
        const int kitchenRoom = rooms.FindRoomAt(kitchen.Center());
        ASSERT_NE(studyRoom, -1);
        ASSERT_NE(kitchenRoom, -1);
        EXPECT_NE(studyRoom, kitchenRoom);
        EXPECT_EQ(GetRoomNameAt(floor, study.Center()), "Study");
        EXPECT_EQ(GetRoomNameAt(floor, kitchen.Center()), "Kitchen");
        for (const CVxPart& part : floor.Parts) {
            if (part.Used && part.Type == EVxPartType::Label) {
                EXPECT_EQ(part.SnapRegion, rooms.FindRoomAt(part.GetBoundingRect().Center())) << part.Caption;
            }
        }

        // A floor that ends at the other plan's wall cuts across from one wall's face to the other's.
        for (const CVxRoom& room : rooms.Rooms) {
            ASSERT_EQ(room.FloorPolygons.size(), 1u) << room.Name;
            const std::vector<CVxPoint>& corners = room.FloorPolygons.front().vertices;
            for (size_t i = 0; i < corners.size(); ++i) {
                const CVxPoint& next = corners[(i + 1) % corners.size()];
                EXPECT_TRUE(corners[i].x == next.x || corners[i].y == next.y)
                    << room.Name << " from " << testing::PrintToString(corners[i]) << " to "
                    << testing::PrintToString(next);
            }
        }
        const double studyArea = rooms.Rooms[studyRoom].GetFloorArea();
        const double kitchenArea = rooms.Rooms[kitchenRoom].GetFloorArea();
        const double studyOwn = studySize.x * studySize.y;
        const double kitchenOwn = kitchenSize.x * kitchenSize.y;
        EXPECT_NEAR(studyArea + kitchenArea, studyOwn + kitchenOwn - kThickness * shared, 1e-6);
        EXPECT_LE(studyArea, studyOwn + 1e-6);
        EXPECT_LE(kitchenArea, kitchenOwn + 1e-6);
        EXPECT_GE(studyArea, studyOwn - kThickness * shared - 1e-6);
        EXPECT_GE(kitchenArea, kitchenOwn - kThickness * shared - 1e-6);

        // Beside the line, each room shows its own floor or a wall: no white, and nothing of the other room.
        doc.View.Zoom = 1;
        doc.UpdateZoomScale();
        const CVxPoint end = doc.View.PlanToCanvas({doc.Project.Width, doc.Project.Height});
        CVxTestCanvas canvas(static_cast<int>(end.x) + 20, static_cast<int>(end.y) + 20);
        doc.PaintPlan(canvas.DC(), 0, 0, {0, 0, canvas.Image.width(), canvas.Image.height()}, {});
        SaveImage(canvas.Image, QString("merged-%1").arg(QString(placement).replace(' ', '-')));
        const auto pixelsOf = [&](const CVxRect& strip) {
            const CVxIntPoint from = doc.View.PlanToCanvas({strip.left, strip.top}).GetIntPoint();
            const CVxIntPoint to = doc.View.PlanToCanvas({strip.right, strip.bottom}).GetIntPoint();
            return QRect(QPoint(from.x + 1, from.y + 1), QPoint(to.x - 2, to.y - 2));
        };
        const QRect studyStrip = pixelsOf({study.right - 3 * kThickness, study.top, study.right, study.bottom});
        const QRect kitchenStrip = pixelsOf({kitchen.left, kitchen.top, kitchen.left + 3 * kThickness, kitchen.bottom});
        EXPECT_EQ(canvas.Count(kColorWhite, studyStrip), 0) << "white in the study";
        EXPECT_EQ(canvas.Count(kKitchenColour, studyStrip), 0) << "the kitchen's floor in the study";
        EXPECT_GT(canvas.Count(kStudyColour, studyStrip), 0);
        EXPECT_EQ(canvas.Count(kColorWhite, kitchenStrip), 0) << "white in the kitchen";
        EXPECT_EQ(canvas.Count(kStudyColour, kitchenStrip), 0) << "the study's floor in the kitchen";
        EXPECT_GT(canvas.Count(kKitchenColour, kitchenStrip), 0);

        EXPECT_EQ(UndoAll(), 1);
        const QByteArray undone = GetProjectText(doc.Project);
        EXPECT_EQ(undone, before) << FirstDifferingLine(before, undone);
    }
}
