#include "core/AppDoc.h"
#include "core/SelectedParts.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/text/LengthText.h"
#include "foundation/text/Localize.h"
#include "model/rooms/WallDimensions.h"
#include "model/rooms/WallSideAppearances.h"

#include <optional>

namespace {

constexpr double kAreaLabelExtraPoints = 4;
constexpr double kAreaLabelSlack = 1.1;

/// Floors of old files get their wall sides, and with that other wall indexes, only when somebody needs them.
/// True when the indexes have changed.
bool CompleteWallSides(CVxFloor& floor, CVxRoomModel& rooms)
{
    if (!FillMissingWallSideAppearances(floor, rooms))
        return false;
    floor.UpdateWallSnapping(&rooms);
    return true;
}

[[nodiscard]] bool IsWallDimension(const CVxPart& part)
{
    return part.Used && part.Type == EVxPartType::MeasLine && (part.AppTag & PartTag::kWallDimension);
}

void ReleaseWallDimensions(CVxFloor& floor)
{
    for (CVxPart& part : floor.Parts) {
        if (IsWallDimension(part)) {
            part.AppTag = 0;
            part.WallIndex = -1;
        }
    }
}

/// False when the space around the plan was wide enough.
bool MakeRoomForWallDimensions(CVxProject& project)
{
    const CVxFloor& floor = project.GetCurrentFloor();
    CVxSpaceAround& space = project.SpaceAround;
    CVxRect shown;
    floor.Walls.GetBounds(shown);
    shown.Union(shown, {-space.Left, -space.Top, project.Width + space.Right, project.Height + space.Bottom});

    CVxRect needed = shown;
    for (const CVxPart& part : floor.Parts) {
        if (IsWallDimension(part)) {
            CVxRect bounds = part.GetBoundingRect();
            bounds.Inflate(part.Width / 2, part.Width / 2);
            needed.Union(needed, bounds);
        }
    }
    space.Left += shown.left - needed.left;
    space.Top += shown.top - needed.top;
    space.Right += needed.right - shown.right;
    space.Bottom += needed.bottom - shown.bottom;
    return needed != shown;
}

void AddDimensionsAround(int index, CVxFloor& floor, double baseZoom)
{
    const CVxPart& part = floor.Parts[index];
    const CVxCorners corners = part.ComputeCorners();
    const double sides[] = {part.Width, part.Type == EVxPartType::Door ? part.Width : part.Height};
    const double rotation = part.Rotation;
    for (int side = 0; side < 4; ++side) {
        const int slot = CreateWallDimensionLine(floor, kLengthCaption, -1, 0, baseZoom);
        CVxPart& line = floor.Parts[slot];
        line.Rotation = NormalizeAngle(rotation + (side - 1) * 90);
        line.Height = sides[side % 2];
        MovePartTo(line, corners[side]);
    }
}

[[nodiscard]] bool IsAreaLabel(const CVxPart& part)
{
    return part.Used && part.Type == EVxPartType::Label && part.SnapRegion != -1;
}

[[nodiscard]] CVxString GetAreaLabelText(const CVxRoom& room, EVxUnit projectUnit, EVxUnit areaUnit)
{
    const double factor = ConvertUnits(1, projectUnit, areaUnit);
    const CVxString area = FormatArea(room.Outline.GetArea() * factor * factor, areaUnit);
    return room.Name.IsEmpty() ? area : room.Name + "\r\n" + area;
}

/// A label's font size is in plan units, so the text is measured as it shows at the base zoom.
void FitLabelToText(CVxPart& label, double baseZoom)
{
    const std::unique_ptr<CVxDC> dc = CreatePixmapDC(1, 1);
    std::optional<CVxFontScope> fontScope;
    if (label.Font) {
        CVxFontDef font = *label.Font;
        font.Size *= baseZoom;
        fontScope.emplace(*dc, font);
    }
    constexpr int kMeasuringWidth = 1000; ///< Wide enough that no name breaks.
    constexpr int kMeasuringHeight = 500;
    CVxIntRect bounds(0, 0, kMeasuringWidth, kMeasuringHeight);
    dc->DrawText(label.Caption, bounds, EVxTextFlag::MeasureOnly | EVxTextFlag::VCenter, kColorBlack);
    label.Width = bounds.Width() * kAreaLabelSlack / baseZoom;
    label.Height = bounds.Height() * kAreaLabelSlack / baseZoom;
    label.InvalidateCorners();
}

/// The room's name and area; the label keeps its place and grows or shrinks to the right and below.
void ShowRoomInLabel(CVxPart& label, const CVxRoom& room, const CVxProject& project)
{
    const CVxString text = GetAreaLabelText(room, project.Unit, project.GetAreaUnit());
    if (text != label.Caption) {
        label.Caption = text;
        FitLabelToText(label, project.BaseZoom);
    }
}

/// Answers whether a selected label went.
bool FollowRoomsWithLabels(CVxFloor& floor, const CVxRoomModel& rooms, const CVxProject& project)
{
    std::vector<bool> labelled(rooms.Rooms.size(), false);
    bool selectionChanged = false;
    for (CVxPart& label : floor.Parts) {
        if (!IsAreaLabel(label))
            continue;
        const int room = rooms.FindRoomAt(label.GetBoundingRect().Center());
        if (room < 0 || labelled[room]) {
            label.Used = false;
            selectionChanged |= std::exchange(label.Selected, false);
            continue;
        }
        labelled[room] = true;
        label.SnapRegion = room;
        ShowRoomInLabel(label, rooms.Rooms[room], project);
    }
    return selectionChanged;
}

[[nodiscard]] CVxPart MakeAreaLabel(const CVxRoom& room, const CVxProject& project, EVxUnit areaUnit)
{
    CVxPart label;
    label.Type = EVxPartType::Label;
    label.Layer = project.GetCurrentFloor().Layers.Active;
    label.ZHeight = 0;
    label.Caption = GetAreaLabelText(room, project.Unit, areaUnit);
    label.LineColor = static_cast<uint32_t>(EVxLabelAlignment::Center);
    label.AppearFill.Main.Color = SwitchColorOff(kColorWhite);
    label.Font = project.CaptionFont;
    label.Font->Size = (project.CaptionFont.Size + kAreaLabelExtraPoints) / project.BaseZoom;
    FitLabelToText(label, project.BaseZoom);
    MovePartTo(label, room.GetCentroid() - CVxPoint(label.Width, label.Height) / 2);
    return label;
}

} // namespace

void CVxAppDoc::DimensionWall(int wallIndex)
{
    const CVxRoomWalls& walls = GetFloor().Walls;
    if (!walls.HasWall(wallIndex))
        return;
    const CVxWall chosen = walls.Walls[wallIndex];
    SetModified();
    if (CompleteWallSides(GetFloor(), RoomModel)) {
        const CVxPoint middle = chosen.PointAt(0.5);
        double unused = 0;
        wallIndex = walls.FindNearestWall(middle.x, middle.y, unused, chosen.Angle);
    }
    CreateWallDimension(GetFloor(), RoomModel, wallIndex, Project.BaseZoom, true);
    GetAppHelper().RepaintPlan();
}

void CVxAppDoc::DimensionThisWall(int wallIndex)
{
    if (wallIndex >= 0)
        DimensionWall(wallIndex);
}

void CVxAppDoc::DimensionAllWalls()
{
    EVxAnswer removeOld = EVxAnswer::No;
    if (std::any_of(GetFloor().Parts.begin(), GetFloor().Parts.end(), IsWallDimension)) {
        removeOld = GetAppHelper().MessageBox(
            Localize("Messages", 97, "It seems walls already have dimensions. Do you want to remove them?"),
            Localize("MainMenu", 69, "Dimension All Walls"), EVxMsgBox::Question | EVxMsgBox::YesNoCancel);
    }
    if (removeOld == EVxAnswer::Cancel)
        return;

    FinishGesture();
    CVxFloor& floor = GetFloor();
    CompleteWallSides(floor, RoomModel);
    SetModified();
    if (removeOld == EVxAnswer::No)
        ReleaseWallDimensions(floor);
    else
        RemovePartsIf(IsWallDimension);
    for (int wall = 0; wall < floor.Walls.WallCount(); ++wall)
        CreateWallDimension(floor, RoomModel, wall, Project.BaseZoom, true);

    if (MakeRoomForWallDimensions(Project))
        GetAppHelper().OnPlanSizeChanged(true, true);
    else
        GetAppHelper().RepaintPlan();
}

void CVxAppDoc::DimensionSelectedObject()
{
    SetModified();
    CVxFloor& floor = GetFloor();
    for (int index = 0, count = floor.Parts.GetSlotCount(); index < count; ++index) {
        if (IsSelected(floor.Parts[index]))
            AddDimensionsAround(index, floor, Project.BaseZoom);
    }
    GetAppHelper().RepaintPlan();
}

void CVxAppDoc::InsertRoomAreaLabels(EVxUnit areaUnit)
{
    const EVxUnit unit = areaUnit == EVxUnit::Project ? Project.GetAreaUnit() : areaUnit;
    FinishGesture();
    SetModified();
    RemovePartsIf(IsAreaLabel);

    int slot = 0;
    for (size_t room = 0; room < RoomModel.Rooms.size(); ++room) {
        CVxPart label = MakeAreaLabel(RoomModel.Rooms[room], Project, unit);
        label.SnapRegion = static_cast<int>(room);
        slot = GetFloor().AddPart(std::move(label), slot);
    }
    RevealLayer(GetFloor().Layers.Active);
    GetAppHelper().RepaintPlan();
}

void CVxAppDoc::UpdateRoomAreaLabels()
{
    for (CVxPart& label : GetFloor().Parts) {
        if (IsAreaLabel(label) && HasRoom(label.SnapRegion))
            ShowRoomInLabel(label, RoomModel.Rooms[label.SnapRegion], Project);
    }
}

void CVxAppDoc::RebuildRooms()
{
    if (RoomsAreCurrent)
        return;
    TraceRooms();
    UpdateRoomAreaLabels();
}

void CVxAppDoc::RebuildRoomsAfterWallChange(bool everyFloor)
{
    if (!RoomsAreCurrent)
        TraceRooms();
    bool selectionChanged = false;
    for (int index = 0; index < Project.GetFloorCount(); ++index) {
        CVxFloor& floor = Project.GetFloor(index);
        if (index == Project.GetCurrentFloorIndex()) {
            selectionChanged = FollowRoomsWithLabels(floor, RoomModel, Project);
        } else if (everyFloor && std::any_of(floor.Parts.begin(), floor.Parts.end(), IsAreaLabel)) {
            CVxRoomModel rooms;
            floor.Walls.UpdateCorners();
            rooms.Rebuild(floor, Project.Unit);
            FollowRoomsWithLabels(floor, rooms, Project);
        }
    }
    if (selectionChanged) {
        SelectedIndex = GetFirstSelectedIndex();
        OnSelectionChanged();
    }
}

void CVxAppDoc::TraceRooms()
{
    GetFloor().Walls.UpdateCorners();
    RoomModel.Rebuild(GetFloor(), Project.Unit);
    if (IsModeActive(EVxEditingMode::Wall))
        ActiveEditor->UpdateHandles();
}

EVxAnswer CVxAppDoc::ShowRooms(int room)
{
    // The dialog gives the walls' sides appearances of their own in its copy of the project. Doing it here would join
    // and renumber the walls of a project that the user only looks at.
    return GetAppHelper().ShowRoomsDialog(HasRoom(room) ? room : -1);
}

double CVxAppDoc::GetSurfaceZAt(double x, double y, int floorIndex) const
{
    // Exactly at the point: neither whole units nor a handle's reach at zoom 1, which in metres or feet is wider than
    // many an object.
    const CVxPart* part = Project.GetFloor(floorIndex).FindPartAt(x, y, true, false, kGeometryTolerance);
    if (part && part->Type != EVxPartType::Door && part->IsOfKind(EVxPartKind::ShownIn3D))
        return part->PosZ + part->ZHeight;
    if (floorIndex != 0 || RoomModel.FindRoomAt({x, y}) != -1)
        return 0;
    double terrainHeight = 0;
    Project.Terrain.GetHeightAt({x, y}, terrainHeight);
    return Project.GroundPosZ + terrainHeight;
}

void CVxAppDoc::EnsureStartViewpoint(CVxViewpointSet* viewpoints)
{
    std::vector<CVxViewpoint>& items = (viewpoints ? *viewpoints : Project.Viewpoints).Items;
    if (!items.empty())
        return;
    CVxViewpoint& start = items.emplace_back(Localize("Messages", 49, "Start"));
    start.Position = FindStartPosition();
    start.Tilt = 0;
}

CVxPoint CVxAppDoc::FindStartPosition() const
{
    const CVxPoint centre = CVxPoint(Project.Width, Project.Height) / 2;
    // The room model is the current floor's; the start stands on the lowest.
    const std::vector<CVxRoom>& rooms = RoomModel.Rooms;
    if (Project.GetCurrentFloorIndex() != 0 || rooms.empty() || RoomModel.FindRoomAt(centre) != -1)
        return centre;
    // A plan that reaches beyond the house on one side has its centre in a wall or outside, where the walk would
    // begin beside the house, looking past it.
    std::optional<CVxPoint> best;
    double bestArea = 0;
    for (int index = 0; index < static_cast<int>(rooms.size()); ++index) {
        const CVxPoint middle = rooms[index].GetCentroid();
        if (const double area = rooms[index].GetFloorArea(); area > bestArea && RoomModel.FindRoomAt(middle) == index) {
            best = middle;
            bestArea = area;
        }
    }
    if (!best)
        return centre;
    Project.RoundPoint(*best, EVxRoundKind::Position);
    return *best;
}
