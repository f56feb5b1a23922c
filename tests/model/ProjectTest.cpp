#include "foundation/system/Options.h"
#include "model/payloads/VelmarWardrobePayload.h"
#include "model/project/UndoHistory.h"
#include "support/HouseBuilder.h"

#include <QScopedValueRollback>

#include <gmock/gmock.h>

namespace {

/// Everything that a transformation has to carry along, all at the kitchen's point (60, 100).
CVxProject MakeMarkedHouse()
{
    const CVxPoint mark(60, 100);
    CVxProject project = MakeFurnishedHouse();
    project.Viewpoints.Items[0].Position = mark;
    project.Terrain.Points = {{mark, 5}};
    project.Attachments.Items = {{"a.pdf", mark, 45, 0, {}}, {"unplaced.pdf", {}, 0, 0, {}}};
    CVxFloor& floor = project.Floors[0];
    floor.LocalCoords.Items.push_back({mark, 0, {}});
    floor.Annotations.Strokes.emplace_back().Points = CVxPolygon({mark});
    floor.Parts[HousePart::kBox] = MakePart(EVxPartType::Rectangle, {40, 90, 80, 110});
    return project;
}

void ExpectMarksAt(const CVxProject& project, const CVxPoint& mark)
{
    const CVxFloor& floor = project.Floors[0];
    const CVxPoint marks[] = {project.Viewpoints.Items[0].Position,
                              project.Terrain.Points[0].GetPlanPoint(),
                              project.Attachments.Items[0].Position,
                              floor.LocalCoords.Items[0].Origin,
                              floor.Annotations.Strokes[0].Points.vertices[0],
                              floor.Parts[HousePart::kBox].GetBoundingRect().Center()};
    for (const CVxPoint& found : marks)
        EXPECT_EQ(found, mark) << "mark " << &found - marks << " is at " << found.x << ", " << found.y;
    EXPECT_EQ(GetRoomNameAt(floor, mark), "Kitchen");
    EXPECT_EQ(GetRoomNameAt(project.Floors[1], mark), "Bedroom");
    EXPECT_FALSE(project.Attachments.Items[1].IsPlaced());
}

/// One part on each of the layers a to d, in the reverse order and named after its layer.
CVxFloor MakeLayeredFloor()
{
    CVxFloor floor;
    floor.Layers.SetName(0, "a");
    for (const char* name : {"b", "c", "d"})
        floor.Layers.AddLayer(name);
    for (int layer = 3; layer >= 0; --layer) {
        CVxPart part = MakePart(EVxPartType::Rectangle, {0, 0, 100, 100}, floor.Layers.GetName(layer));
        part.Layer = layer;
        floor.AddPart(part);
    }
    return floor;
}

/// Such as "a(a) b(cb)": each layer with the parts on it, in slot order.
CVxString DescribeLayers(const CVxFloor& floor)
{
    CVxStringArray layers;
    for (int layer = 0; layer < floor.Layers.GetCount(); ++layer) {
        CVxString parts;
        for (const CVxPart& part : floor.Parts)
            parts += part.Used && part.Layer == layer ? part.Caption : "";
        layers.push_back(floor.Layers.GetName(layer) + "(" + parts + ")");
    }
    return layers.Join(" ");
}

/// Whether a floor holding only `part`, mirrored, finds an object at the mirror image of `point`; `asRectangles` as
/// FindPartAt takes it.
bool IsHitWhereMirrored(const CVxPart& part, bool vertical, const CVxPoint& point, bool asRectangles = false)
{
    CVxFloor floor;
    floor.AddPart(part);
    floor.Mirror(vertical);
    const CVxPoint flip = GetMirrorFactors(vertical);
    return floor.FindPartAt(static_cast<int>(point.x * flip.x), static_cast<int>(point.y * flip.y), asRectangles,
                            false) != nullptr;
}

} // namespace

TEST(ProjectTransform, FourQuarterTurnsBringEverythingBack)
{
    CVxProject project = MakeMarkedHouse();
    const CVxProject original = project;
    double heading = 45;
    for (const CVxPoint& mark : {CVxPoint(200, 60), CVxPoint(440, 200), CVxPoint(100, 440), CVxPoint(60, 100)}) {
        const double depth = project.Height;
        project.Rotate(90);
        heading = std::fmod(heading + 90, 360);
        EXPECT_EQ(project.Width, depth);
        EXPECT_EQ(project.Viewpoints.Items[0].Heading, heading);
        EXPECT_EQ(project.Attachments.Items[0].Angle, heading);
        ExpectMarksAt(project, mark);
    }
    const auto place = [](const CVxPart& part) { return std::tuple(part.PosX, part.PosY, part.Rotation); };
    for (size_t i = 0; i < original.Floors[0].Parts.size(); ++i)
        EXPECT_EQ(place(project.Floors[0].Parts[i]), place(original.Floors[0].Parts[i])) << i;
}

TEST(ProjectTransform, MirrorCarriesEverythingAlong)
{
    for (const auto& [vertical, mark, heading] :
         {std::tuple(false, CVxPoint(440, 100), 315), std::tuple(true, CVxPoint(60, 200), 135)}) {
        CVxProject project = MakeMarkedHouse();
        project.Mirror(vertical);
        ExpectMarksAt(project, mark);
        EXPECT_EQ(project.Viewpoints.Items[0].Heading, heading);
        EXPECT_EQ(project.Attachments.Items[0].Angle, heading);
    }
}

TEST(ProjectTransform, MirroredShapeIsHitAtTheMirroredPoints)
{
    CVxPart wedge = MakePart(EVxPartType::Polygon, {100, 50, 300, 150});
    wedge.Polygon = CVxPolygon({{0, 0}, {1000, 0}, {0, 1000}});
    wedge.Rotation = 30;
    const CVxPoint inside = CVxPoint(100, 50) + CVxPoint(20, 60).Rotated(30);
    const CVxPoint outside = CVxPoint(100, 50) + CVxPoint(180, 60).Rotated(30);
    for (const bool vertical : {false, true}) {
        EXPECT_TRUE(IsHitWhereMirrored(wedge, vertical, inside)) << vertical;
        EXPECT_FALSE(IsHitWhereMirrored(wedge, vertical, outside)) << vertical;
        EXPECT_TRUE(IsHitWhereMirrored(wedge, vertical, outside, true)) << vertical;
    }
}

TEST(ProjectTransform, MirroredDoorCutsTheMirroredWall)
{
    for (const auto& [vertical, centre] : {std::pair(false, CVxPoint(400, 300)), {true, CVxPoint(100, 0)}}) {
        CVxProject project = MakeFurnishedHouse();
        project.Mirror(vertical);
        project.UpdateWallSnapping();
        const CVxFloor& floor = project.Floors[0];
        const CVxPart& door = floor.Parts[HousePart::kDoor];
        const CVxWall& wall = floor.Walls.Walls.at(door.GetWallPosition());
        const CVxRect opening = door.GetWallOpening(floor.Walls, door.GetWallPosition(), true);
        const CVxPoint found = wall.From + wall.Dir * opening.Center().x;
        EXPECT_LT(found.DistanceTo(centre), 1) << found.x << ", " << found.y;
    }
}

TEST(ProjectTransform, MirroredGroupTurnsItsMembersAround)
{
    CVxPart group = MakePart(EVxPartType::ComplexObject, {100, 0, 200, 50});
    group.SubParts = {MakePart(EVxPartType::Circle, {100, 0, 300, 200})};
    CVxFloor floor;
    floor.AddPart(group);
    floor.Mirror(false);
    EXPECT_EQ(std::tuple(floor.Parts[0].PosX, floor.Parts[0].SubParts[0].PosX), std::tuple(-200, 700));
}

TEST(ProjectTransform, AGroupWithinAGroupIsMirroredToo)
{
    // The inner group fills the outer one, and its only member the left quarter of both.
    CVxPart inner = MakePart(EVxPartType::ComplexObject, {0, 0, 1000, 500});
    inner.SubParts = {MakePart(EVxPartType::Rectangle, {0, 0, 250, 500})};
    CVxPart outer = MakePart(EVxPartType::ComplexObject, {0, 0, 200, 100});
    outer.SubParts = {inner};
    for (const bool vertical : {false, true}) {
        EXPECT_TRUE(IsHitWhereMirrored(outer, vertical, {25, 50})) << vertical;
        EXPECT_FALSE(IsHitWhereMirrored(outer, vertical, {175, 50})) << vertical;
    }
}

TEST(ProjectTransform, TheTurnedMembersOfAGroupAreMirroredToo)
{
    // In a group 1000 wide at the origin, its members' frame is the plan's.
    CVxPart wedge = MakePart(EVxPartType::Polygon, {300, 200, 500, 300});
    wedge.Polygon = CVxPolygon({{0, 0}, {1000, 0}, {0, 1000}});
    wedge.Rotation = 30;
    CVxPart group = MakePart(EVxPartType::ComplexObject, {0, 0, 1000, 1000});
    group.SubParts = {wedge};
    const CVxPoint inside = CVxPoint(300, 200) + CVxPoint(20, 60).Rotated(30);
    const CVxPoint outside = CVxPoint(300, 200) + CVxPoint(180, 60).Rotated(30);
    for (const bool vertical : {false, true}) {
        EXPECT_TRUE(IsHitWhereMirrored(group, vertical, inside)) << vertical;
        EXPECT_FALSE(IsHitWhereMirrored(group, vertical, outside)) << vertical;
    }
}

TEST(ProjectTransform, AGroupScaledUnevenlyKeepsItsMembersInItsBox)
{
    // The member fills the lower half of the group.
    CVxPart group = MakePart(EVxPartType::ComplexObject, {0, 0, 100, 100});
    group.SubParts = {MakePart(EVxPartType::Rectangle, {0, 500, 1000, 1000})};
    CVxFloor floor;
    floor.AddPart(group);
    floor.Scale(1, 2, 1, false, false);
    EXPECT_EQ(floor.Parts[0].GetBoundingRect(), CVxRect(0, 0, 100, 200));
    EXPECT_TRUE(floor.FindPartAt(50, 150, false, false));
    EXPECT_FALSE(floor.FindPartAt(50, 75, false, false));
}

TEST(ProjectTransform, TheTilesOfMembersAndPanelsFollowAChangeOfUnitAndNoScale)
{
    CVxAppearance tiled(0x808080);
    tiled.Tiling = EVxTiling::On;
    tiled.TileWidth = 120;
    CVxPart group = MakePart(EVxPartType::ComplexObject, {0, 0, 100, 100});
    group.SubParts = {MakePart(EVxPartType::Rectangle, {0, 0, 1000, 1000})};
    group.SubParts[0].AppearFill = tiled;
    CVxPart wardrobe = MakeLibraryPart(LibObj::kWardrobe, {0, 0, 200, 60});
    auto& panels = wardrobe.Payload.As<CVxVelmarWardrobePayload>()->Panels;
    ASSERT_FALSE(panels.empty());
    panels.front() = tiled;
    for (const bool scaleTextures : {false, true}) {
        CVxFloor floor;
        floor.AddPart(group);
        floor.AddPart(wardrobe);
        floor.Scale(10, 10, 10, false, scaleTextures);
        const double expected = scaleTextures ? 1200 : 120;
        EXPECT_EQ(floor.Parts[0].SubParts[0].AppearFill.TileWidth, expected);
        EXPECT_EQ(floor.Parts[1].Payload.As<CVxVelmarWardrobePayload>()->Panels.front().TileWidth, expected);
    }
}

TEST(ProjectTransform, ScaleAndShiftResizeThePlan)
{
    CVxProject project = MakeMarkedHouse();
    project.Floors[0].BkgScanRect = {0, 0, 10, 10};
    project.Scale(2, 3, 4, true, false);
    ExpectMarksAt(project, {120, 300});
    EXPECT_EQ(std::tuple(project.GridSize, project.Floors[0].WallZHeight), std::tuple(50, 265));

    project.Shift(30, 40, 7);
    ExpectMarksAt(project, {150, 340});
    EXPECT_EQ(project.Floors[0].BkgScanRect, CVxRect(30, 40, 50, 70));
    EXPECT_EQ(std::tuple(project.Width, project.Height), std::tuple(1030, 940));
    EXPECT_EQ(project.Floors[0].Parts[HousePart::kBox].PosZ, 7);

    project.Scale(0.5, 1, 2, false, false);
    EXPECT_EQ(std::tuple(project.GridSize, project.SpaceAround.Left, project.SpaceAround.Top), std::tuple(25, 30, 60));
    EXPECT_EQ(std::tuple(project.Floors[0].WallThickness, project.Floors[0].WallZHeight), std::tuple(5, 530));
}

TEST(Project, ExtentAndElevations)
{
    CVxProject project = MakeFurnishedHouse();
    project.Floors[1].FloorThickness = 20;
    project.Floors[1].Shift(-50, 0, 0);
    project.Floors[1].AddPart(MakeLibraryPart(LibObj::kBox, {600, 0, 700, 50}));
    project.Floors[1].Parts.back().PosZ = 250;
    project.Terrain.Points = {{0, -200, 0}};

    EXPECT_EQ(project.GetWallsBounds(), CVxRect(-50, 0, 500, 300));
    EXPECT_EQ(project.GetSceneBounds(), CVxRect(-60, -200, 700, 360));
    EXPECT_EQ(project.Floors[1].GetMaxHeight(), 350);
    for (const auto& [index, elevation] : {std::pair(-1, 0), {0, 0}, {1, 285}, {99, 285}})
        EXPECT_EQ(project.GetFloorElevation(index), elevation);
}

TEST(Project, RoundsByItsPrecision)
{
    const struct {
        EVxUnit unit;
        bool subUnits;
        int decimals;
        EVxRoundKind kind;
        double value;
        double rounded;
    } cases[] = {
        {EVxUnit::Centimetre, false, 2, EVxRoundKind::Size, -2.5, -3},
        {EVxUnit::Centimetre, true, 1, EVxRoundKind::Position, -2.25, -2.3},
        {EVxUnit::Metre, true, 7, EVxRoundKind::Size, 1.2345, 1.23},
        {EVxUnit::Inch, true, 2, EVxRoundKind::Size, 10.03, 10},
        {EVxUnit::Inch, true, 2, EVxRoundKind::Size, 10.04, 10.06},
        {EVxUnit::Inch, true, 2, EVxRoundKind::Position, 10.04, 10.04},
    };
    for (auto [unit, subUnits, decimals, kind, value, rounded] : cases) {
        CVxProject project;
        project.Unit = unit;
        project.SubUnitMoves = subUnits;
        project.DecimalPrecision = decimals;
        project.RoundLength(value, kind);
        EXPECT_DOUBLE_EQ(value, rounded);
    }
}

TEST(Project, UnitsChooseDefaultsAndAreaUnits)
{
    CVxProject project;
    project.SetUnitDefaults(EVxUnit::Metre);
    project.SetUnitDefaults(EVxUnit::Yard);
    EXPECT_EQ(std::tuple(project.BaseZoom, project.Floors[0].WallZHeight), std::tuple(100, 2.65));
    project.SetUnitDefaults(EVxUnit::Millimetre);
    EXPECT_EQ(std::tuple(project.SubUnitMoves, project.GridSize, project.Floors[0].WallThickness),
              std::tuple(true, 500, 100));

    CVxStringA& option = CVxOptions::GetInstance()->RoomStatUnit;
    const QScopedValueRollback<CVxStringA> restore(option, "acres");
    EXPECT_EQ(GetAreaUnitFor(EVxUnit::Yard), EVxUnit::Yard);
    option = "dm";
    EXPECT_EQ(GetAreaUnitFor(EVxUnit::Yard), EVxUnit::Decimetre);
    EXPECT_EQ(GetAreaUnitFor(EVxUnit::Centimetre), EVxUnit::Metre);
    EXPECT_EQ(GetAreaUnitFor(EVxUnit::Inch), EVxUnit::Foot);
}

TEST(Project, SunFollowsClockAndCompass)
{
    CVxProject project;
    const CVxPoint3D sun = project.GetSunDirection();
    EXPECT_EQ(std::tuple(project.GlobalShadow.Day, project.GlobalShadow.Time), std::tuple(110, 600));
    EXPECT_NEAR(sun.GetPlanPoint().GetAngle(), 136, 1);
    EXPECT_NEAR(RadToDeg(std::acos(sun.z)), 46, 1);

    CVxGlobalShadow summer = project.GlobalShadow;
    summer.DaylightSaving = true;
    summer.Time += 60;
    EXPECT_EQ(project.GetSunDirection(&summer), sun);

    CVxPart compass = MakePart(EVxPartType::Compass, {0, 0, 50, 50});
    compass.Rotation = 90;
    project.InsertFloor(1, CVxFloor()).AddPart(compass);
    EXPECT_EQ(project.GetSunDirection().GetPlanPoint(), sun.GetPlanPoint().Rotated(90));
}

TEST(FloorLayers, PartsStayWithTheirLayer)
{
    const std::pair<std::function<void(CVxFloor&)>, const char*> cases[] = {
        {[](CVxFloor& f) { f.MoveLayer(0, 2); }, "b(b) c(c) a(a) d(d)"},
        {[](CVxFloor& f) { f.MoveLayer(3, 1); }, "a(a) d(d) b(b) c(c)"},
        {[](CVxFloor& f) { f.MoveLayer(1, 4); }, "a(a) b(b) c(c) d(d)"},
        {[](CVxFloor& f) { f.SwapLayers(0, 3); }, "d(d) b(b) c(c) a(a)"},
        {[](CVxFloor& f) { f.RemoveLayer(1); }, "a(a) c(c) d(d)"},
        {[](CVxFloor& f) { f.MergeAllLayers(), f.RemoveLayer(0); }, "a(abcd)"},
        {[](CVxFloor& f) { f.Layers.SetVisible(0, false), f.Layers.SetVisible(2, false), f.MergeVisibleLayers(); },
         "a(a) b(bd) c(c)"},
    };
    for (const auto& [operation, expected] : cases) {
        CVxFloor floor = MakeLayeredFloor();
        operation(floor);
        EXPECT_EQ(DescribeLayers(floor), expected);
    }
}

TEST(FloorLayers, HiddenLayersTakeNoNewPartsAndMayLeaveTheScene)
{
    CVxFloor floor = MakeLayeredFloor();
    floor.Layers.Active = 3;
    floor.Layers.SetVisible(3, false);
    floor.Layers.SetVisible(0, false);
    EXPECT_EQ(floor.Layers.GetActiveVisibleLayer(), 1);
    EXPECT_EQ(floor.FindPartAt(50, 50, false, true)->Caption, "d");
    floor.Layers.SetVisibility3D(false);
    EXPECT_EQ(floor.FindPartAt(50, 50, false, true)->Caption, "c");
}

TEST(UndoHistory, WalksBackAndForthThroughWholeHouses)
{
    CVxProject live = MakeFurnishedHouse();
    CVxUndoHistory history(live);
    const std::function<void()> edits[] = {
        [&] { live.Floors[0].Parts[HousePart::kBox].PosX += 10; },
        [&] { live.Rotate(90); },
        [&] { live.Floors.pop_back(); },
    };
    std::vector<QByteArray> states = {GetProjectText(live)};
    for (const auto& edit : edits) {
        history.Push(live);
        edit();
        states.push_back(GetProjectText(live));
    }

    for (int step = 2; step >= 0; --step) {
        history.Undo(&live).CopyTo(live);
        EXPECT_EQ(GetProjectText(live), states[step]);
    }
    EXPECT_FALSE(history.CanUndo());
    history.SetAllModified();
    for (int step = 1; step <= 3; ++step) {
        history.Redo().CopyTo(live);
        EXPECT_EQ(GetProjectText(live), states[step]);
        EXPECT_TRUE(live.IsModified());
    }
    EXPECT_FALSE(history.CanRedo());

    history.Undo(&live).CopyTo(live);
    history.Push(live);
    EXPECT_FALSE(history.CanRedo());
}

TEST(UndoHistory, LimitCountsThePresentStateAndNeverDropsIt)
{
    for (const auto& [limit, steps] : {std::pair(40, 39), {1, 2}, {0, 50}, {-1, 50}}) {
        CVxProject live;
        CVxUndoHistory history(live);
        history.SetLimit(limit);
        for (live.Width = 0; live.Width < 50; ++live.Width)
            history.Push(live);
        while (history.CanUndo())
            history.Undo(&live).CopyTo(live);
        EXPECT_EQ(live.Width, 50 - steps);

        history.SetLimit(3);
        EXPECT_EQ(history.Redo().GetFrame().Width, live.Width + 1);
    }
}

TEST(UndoHistory, SnapshotsKnowTheirFloorsAfterReordering)
{
    CVxProject live = MakeFurnishedHouse();
    const CVxProject snapshot = live;
    std::swap(live.Floors[0], live.Floors[1]);
    live.InsertFloor(0, live.Floors[0]);
    EXPECT_EQ(snapshot.FindSameFloor(live.Floors[0]), nullptr);
    EXPECT_EQ(snapshot.FindSameFloor(live.Floors[1]), &snapshot.Floors[1]);
    EXPECT_EQ(snapshot.FindSameFloor(live.Floors[2]), &snapshot.Floors[0]);
}
