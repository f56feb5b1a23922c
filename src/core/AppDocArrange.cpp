#include "core/AppDoc.h"
#include "core/MouseInput.h"
#include "core/SelectedParts.h"
#include "foundation/system/AppHelperCallback.h"

namespace {

/// A quarter turn changes such a door or window into its left or right counterpart, on the spot.
[[nodiscard]] bool TurnsIntoCounterpart(const CVxPart& part, double degrees)
{
    return part.SnapsToWall && degrees != 180 && part.WallIndex != -1 && part.GetMirroredLibObjID() != -1;
}

} // namespace

void CVxAppDoc::SetLayerVisible(int layer, bool visible)
{
    if (GetFloor().Layers.IsVisible(layer) == visible)
        return;
    FinishGesture();
    if (!ActiveEditor)
        SetModified();
    GetFloor().Layers.SetVisible(layer, visible);
    DeselectAll(false);
    GetAppHelper().RepaintPlan();
    GetAppHelper().UpdateAllCommands();
}

void CVxAppDoc::RevealLayer(int layer)
{
    CVxViewLayers& layers = GetFloor().Layers;
    if (layers.IsVisible(layer))
        return;
    layers.SetVisible(layer, true);
    GetAppHelper().RefreshLayersPanel();
}

void CVxAppDoc::MoveSelectionToLayer(int layer)
{
    if (!GetCurrentPart() || !GetFloor().Layers.Contains(layer))
        return;
    SetModified();
    for (CVxPart* part : GetSelectedParts(GetFloor().Parts))
        part->Layer = layer;
    RevealLayer(layer);
    GetAppHelper().RepaintPlan();
    GetAppHelper().UpdateAllCommands();
}

void CVxAppDoc::RemovePartsIf(const PartFilter& doomed)
{
    bool selectionChanged = false;
    for (CVxPart& part : GetFloor().Parts) {
        if (part.Used && doomed(part)) {
            part.Used = false;
            selectionChanged |= std::exchange(part.Selected, false);
        }
    }
    if (selectionChanged) {
        SelectedIndex = GetFirstSelectedIndex();
        OnSelectionChanged();
    }
}

void CVxAppDoc::RemoveSelection()
{
    const bool single = GetSelectedCount() == 1;
    SetModified();
    FinishGesture();
    RemovePartsIf([single](const CVxPart& part) {
        return part.Selected && part.Type != EVxPartType::PageArea && (single || !IsPinned(part));
    });
    GetAppHelper().RepaintPlan();
    GetAppHelper().RefreshCursor();
}

void CVxAppDoc::RemoveAllOfType(EVxPartType type)
{
    const auto isOfType = [type](const CVxPart& part) { return part.Used && part.Type == type; };
    if (std::none_of(GetFloor().Parts.begin(), GetFloor().Parts.end(), isOfType))
        return;
    FinishGesture();
    SetModified();
    DeselectAll(false);
    RemovePartsIf(isOfType);
    GetAppHelper().UpdateAllCommands();
    GetAppHelper().RepaintPlan();
}

void CVxAppDoc::RemoveAllLabels()
{
    RemoveAllOfType(EVxPartType::Label);
}

void CVxAppDoc::RemoveAllDimensionLines()
{
    RemoveAllOfType(EVxPartType::MeasLine);
}

void CVxAppDoc::RemoveAllObjects()
{
    FinishGesture();
    SetModified();
    GetFloor().Parts.clear();
    DeselectAll(false);
    GetAppHelper().UpdateAllCommands();
    GetAppHelper().RepaintPlan();
}

void CVxAppDoc::SetSelectionLock(EVxPartLocks set, EVxPartLocks clear)
{
    SetModified();
    for (CVxPart* part : GetSelectedParts(GetFloor().Parts))
        part->Locked = set | (part->Locked & ~clear);
    UpdateSelectionHandles();
    GetAppHelper().RepaintPlan();
    GetAppHelper().UpdateAllCommands(); // Ungroup follows the lock.
}

void CVxAppDoc::SetSelectionZToTerrain()
{
    SetModified();
    const double ground = Project.GroundPosZ - Project.GetFloorElevation(Project.GetCurrentFloorIndex());
    for (CVxPart* part : GetSelectedParts(GetFloor().Parts)) {
        double height = 0;
        Project.Terrain.GetHeightAt(part->GetBoundingRect().Center(), height);
        part->PosZ = ground + height;
        Project.RoundLength(part->PosZ, EVxRoundKind::Size);
        RoundToHundredthsInPlace(part->PosZ);
    }
    GetAppHelper().RefreshObjectListing();
}

void CVxAppDoc::OnSelectionMoved()
{
    UpdateSelectionHandles();
    GetAppHelper().RepaintPlan();
    GetAppHelper().RefreshObjectListing();
}

void CVxAppDoc::RotateSelectedParts(double degrees)
{
    SetModified();
    for (CVxPart* part : GetSelectedParts(GetFloor().Parts)) {
        if (!part->IsOfKind(EVxPartKind::CanRotate))
            continue;
        if (TurnsIntoCounterpart(*part, degrees))
            part->Rotation += degrees;
        else
            part->SetRotation(part->Rotation + degrees);
        part->SnapToWall(GetFloor().Walls, part->PosX, part->PosY, true, true);
        part->InvalidateCorners();
    }
    OnSelectionMoved();
}

void CVxAppDoc::RotateSelection(double degrees)
{
    if (GetCurrentPart())
        RotateSelectedParts(degrees);
}

void CVxAppDoc::MirrorSelection(bool horizontal)
{
    SetModified();
    for (CVxPart* part : GetSelectedParts(GetFloor().Parts)) {
        if (part->IsOfKind(EVxPartKind::CanMirror))
            part->Mirror(horizontal);
    }
    UpdateSelectionHandles();
    GetAppHelper().RepaintPlan();
}

void CVxAppDoc::OnPartPropertiesChanged(bool userLibraryChanged)
{
    IVxAppHelperCallback& helper = GetAppHelper();
    if (userLibraryChanged) {
        Library.ReloadUserLib();
        helper.RefreshLibraryPanel(false);
    }
    FinishGesture();
    Gesture.Mode = EVxMouseMode::None;
    if (GetCurrentPart())
        SetAppearanceTarget(EVxAppearanceTarget::Fill, SelectedIndex);
    OnSelectionMoved();
    helper.RefreshCursor();
}

void CVxAppDoc::ApplyEditedProject(CVxProject& edited, int room)
{
    SetModified();
    const int floorIndex = Project.CurrentFloor;
    edited.CopyTo(Project);
    edited.Reset();
    Project.Modified = true;
    Project.CurrentFloor = floorIndex;
    RebuildRooms();
    GetAppHelper().RepaintPlan();
    if (room >= 0)
        FollowRoomInColorPanel(room);
}
