#include "core/AppDoc.h"

#include "core/Messages.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"
#include "model/rooms/WallCleanup.h"

namespace {

/// Opens the undo step of a change that no running gesture could survive.
void BeginChange(CVxAppDoc& doc, EVxStepChanges changes = EVxStepChanges::Anything)
{
    doc.FinishGesture();
    doc.SetModified(true, changes);
}

/// A transformation moves the local origins, the floor-plan images and the attachments along, which undo and redo
/// must then take back and bring again with the rest.
void BeginTransformation(CVxAppDoc& doc)
{
    BeginChange(doc, EVxStepChanges::WholePlan);
}

[[nodiscard]] CVxFloor MakeFloorAbove(const CVxFloor& below)
{
    CVxFloor floor = below;
    floor.Parts.clear();
    floor.BkgScan.Empty();
    floor.BkgScanRect = {};
    floor.Annotations.Clear();
    for (const CVxPart& part : below.Parts) {
        if (part.Used && part.SnapsToWall)
            floor.Parts.emplace_back(part).Selected = false;
    }
    return floor;
}

/// Those on no outer outline, the highest index first.
[[nodiscard]] std::vector<int> FindInnerWalls(const CVxRoomWalls& walls, const CVxRoomModel& rooms)
{
    std::vector<int> inner;
    for (int index = walls.WallCount() - 1; index >= 0; --index) {
        const auto hasWall = [index](const CVxRoom& outline) { return outline.HasWall(index); };
        if (std::none_of(rooms.Outlines.begin(), rooms.Outlines.end(), hasWall))
            inner.push_back(index);
    }
    return inner;
}

void RemoveWallWithOpenings(CVxFloor& floor, int wallIndex)
{
    floor.Walls.RemoveWall(wallIndex);
    for (CVxPart& part : floor.Parts) {
        if (part.SnapsToWall && part.GetWallPosition() == wallIndex)
            part.Used = false;
    }
}

void OfferToRemoveInnerWalls(CVxAppDoc& doc)
{
    CVxFloor& floor = doc.GetFloor();
    const std::vector<int> inner = FindInnerWalls(floor.Walls, doc.RoomModel);
    if (floor.Walls.IsDefaultRectangle || inner.empty() || inner.size() == floor.Walls.Walls.size())
        return;
    const EVxAnswer answer =
        GetAppHelper().MessageBox(Localize("Messages", 117, "Do you want to remove all inner walls in the new floor?"),
                                  Localize("MainMenu", 83, "Add New Floor"), EVxMsgBox::Question | EVxMsgBox::YesNo);
    if (answer != EVxAnswer::Yes)
        return;

    for (const int index : inner)
        RemoveWallWithOpenings(floor, index);
    doc.RebuildRooms();
    MergeCollinearWalls(floor, doc.RoomModel, true);
    floor.UpdateWallSnapping(&doc.RoomModel);
    doc.SelectedIndex = -1;
    doc.OnSelectionChanged();
    GetAppHelper().OnPlanSizeChanged(false, false);
}

void FinishTransformation(CVxAppDoc& doc)
{
    doc.Project.Modified = true;
    doc.RebuildRoomsAfterWallChange(true);
    doc.Project.UpdateWallSnapping();
    GetAppHelper().OnPlanSizeChanged(CVxOptions::GetInstance()->OpenInBestFit, true);
    GetAppHelper().RefreshObjectListing();
}

} // namespace

bool CVxAppDoc::SetCurrentFloor(int floorIndex)
{
    if (floorIndex < 0 || floorIndex >= Project.GetFloorCount())
        return false;
    if (ActiveEditor && !ActiveEditor->PrepareFloorChange())
        return false;
    FinishGesture();
    CloseUndoStep();
    Project.CurrentFloor = floorIndex;
    SelectedIndex = GetFirstSelectedIndex();

    IVxAppHelperCallback& helper = GetAppHelper();
    helper.RebuildLayerMenu(true);
    OnSelectionChanged();
    helper.UpdateFloorControls();
    LoadFloorPlanImage();
    if (IsModeActive(EVxEditingMode::Wall))
        RebuildRooms();
    helper.OnPlanSizeChanged(false, false);
    return true;
}

void CVxAppDoc::AddFloor()
{
    const int top = Project.GetFloorCount();
    const bool kept = ChangeWithinOpenBounds([&] {
        BeginChange(*this);
        Project.InsertFloor(top, MakeFloorAbove(GetFloor()));
        SetCurrentFloor(top);
    });
    if (kept)
        OfferToRemoveInnerWalls(*this);
}

void CVxAppDoc::SwapFloor(bool withHigher)
{
    const int current = Project.GetCurrentFloorIndex();
    const int other = current + (withHigher ? 1 : -1);
    if (other < 0 || other >= Project.GetFloorCount())
        return;
    BeginChange(*this);
    std::swap(Project.Floors[current], Project.Floors[other]);
    for (CVxViewpoint& viewpoint : Project.Viewpoints.Items) {
        if (viewpoint.Floor == current || viewpoint.Floor == other)
            viewpoint.Floor = viewpoint.Floor == current ? other : current;
    }
    SetCurrentFloor(other);
}

void CVxAppDoc::RemoveCurrentFloor()
{
    if (Project.GetFloorCount() < 2 ||
        !AskToProceed(
            Localize("Messages", 116, "Do you really want to remove current floor with everything it contains?")))
        return;
    BeginChange(*this);
    const int removed = Project.GetCurrentFloorIndex();
    Project.Floors.erase(Project.Floors.begin() + removed);

    std::vector<CVxViewpoint>& viewpoints = Project.Viewpoints.Items;
    const auto isOnRemovedFloor = [removed](const CVxViewpoint& viewpoint) { return viewpoint.Floor == removed; };
    viewpoints.erase(std::remove_if(viewpoints.begin(), viewpoints.end(), isOnRemovedFloor), viewpoints.end());
    for (CVxViewpoint& viewpoint : viewpoints) {
        if (viewpoint.Floor > removed)
            --viewpoint.Floor;
    }
    SetCurrentFloor(std::min(removed, Project.GetFloorCount() - 1));
}

void CVxAppDoc::AddLayer(const CVxString& name)
{
    if (!MayGrowFloor(GetFloor(), 1, 0))
        return;
    SetModified(true);
    CVxViewLayers& layers = GetFloor().Layers;
    layers.Active = layers.GetCount();
    layers.AddLayer(name.IsEmpty() ? Localize("Messages", 56, "Layer") + " " + CVxString(layers.Active) : name);
}

void CVxAppDoc::MoveLabelsToNewLayer()
{
    if (!MayGrowFloor(GetFloor(), 1, 0))
        return;
    SetModified(true);
    CVxFloor& floor = GetFloor();
    const int layer = floor.Layers.GetCount();
    floor.Layers.AddLayer(Localize("Messages", 83, "Labels"));
    for (CVxPart& part : floor.Parts) {
        if (part.Used && part.Type == EVxPartType::Label)
            part.Layer = layer;
    }
    GetAppHelper().RebuildLayerMenu(true);
    GetAppHelper().RepaintPlan();
}

bool CVxAppDoc::ConvertProjectUnit(EVxUnit from, EVxUnit to)
{
    const double factor = ConvertUnits(1, from, to);
    if (Project.GetLargestLength() * factor > kLargestStoredLength)
        return false;
    BeginTransformation(*this);
    Project.Unit = to;
    Project.BaseZoom = GetDefaultBaseZoom(to);
    if (to >= EVxUnit::Inch)
        Project.SubUnitMoves = true;
    Project.Scale(factor, factor, factor, false, true);
    LoadFloorPlanImage();
    FinishTransformation(*this);
    GetAppHelper().RefreshLibraryPanel(false); // The sizes of the library's objects.
    return true;
}

void CVxAppDoc::ShiftProject(double dx, double dy)
{
    BeginTransformation(*this);
    Project.Shift(dx > -Project.Width ? dx : 0, dy > -Project.Height ? dy : 0, 0);
    LoadFloorPlanImage();
    FinishTransformation(*this);
}

bool CVxAppDoc::ScaleProject(double factor)
{
    if (Project.GetLargestLength() * factor > kLargestStoredLength)
        return false;
    BeginTransformation(*this);
    Project.Scale(factor, factor, factor, false, false);
    LoadFloorPlanImage();
    FinishTransformation(*this);
    return true;
}

void CVxAppDoc::RotateProject(int degrees)
{
    BeginTransformation(*this);
    Project.Rotate(degrees);
    FinishTransformation(*this);
}

void CVxAppDoc::MirrorProject(bool vertical)
{
    BeginTransformation(*this);
    Project.Mirror(vertical);
    FinishTransformation(*this);
}
