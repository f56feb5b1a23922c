#include "core/AppDoc.h"

#include "foundation/system/Options.h"
#include "foundation/system/WebAddresses.h"
#include "foundation/text/Localize.h"

namespace {

using Cmd = EVxCommand;
using Doc = CVxAppDoc;

void ToggleCopyProperties(Doc& doc)
{
    doc.SetCopyPropertiesMode(!doc.Gesture.IsCopyingProperties());
}

void ToggleMeasuring(Doc& doc, bool asLine)
{
    doc.Gesture.MeasureAsLine = asLine;
    GetAppHelper().SetMeasurementMode(doc.Gesture.Mode == EVxMouseMode::None);
}

void SelectMoreObjects(Doc& doc)
{
    doc.Gesture.SelectMore = true;
    GetAppHelper().ShowInteractionPanel(true, doc.GetCommandName(Cmd::SelectMoreObjects));
}

void ToggleViewFlag(bool& flag)
{
    flag = !flag;
    GetAppHelper().RepaintPlan();
}

void ToggleViewOption(bool CVxOptions::*option)
{
    bool& value = CVxOptions::GetInstance()->*option;
    value = !value;
    GetAppHelper().UpdateViewToggles();
    if (option == &CVxOptions::ShowGridLabels)
        GetAppHelper().RefreshObjectListing(); // It shows grid references.
    GetAppHelper().RepaintPlan();
}

void ToggleTouchMode(Doc&)
{
    CVxOptions& options = *CVxOptions::GetInstance();
    options.TouchInterface = !options.TouchInterface;
}

/// The two references exclude each other.
void ToggleAlignmentReference(bool toRoom)
{
    CVxOptions& options = *CVxOptions::GetInstance();
    bool& toggled = toRoom ? options.AlignWithRespectToRoom : options.AlignWithRespectToDrawing;
    bool& other = toRoom ? options.AlignWithRespectToDrawing : options.AlignWithRespectToRoom;
    toggled = !toggled;
    other = other && !toggled;
    GetAppHelper().UpdateEditCommands();
}

/// The two locks exclude each other.
void ToggleLock(Doc& doc, EVxPartLock lock, EVxPartLock other)
{
    if (doc.GetCurrentPart()->Locked.testFlag(lock))
        doc.SetSelectionLock({}, lock);
    else
        doc.SetSelectionLock(lock, other);
}

void ShowWhatsNew(Doc& doc)
{
    const CVxString name = CVxLocalize::GetInstance().GetWhatsNewFile();
    GetAppHelper().OpenUrl(doc.AppFolder + (name.IsEmpty() ? "whatsnew.txt" : name));
}

void DimensionPressedWall(Doc& doc)
{
    doc.DimensionThisWall(doc.FindPressedWall());
}

struct CommandRow {
    EVxCommand Command;
    void (*Run)(Doc& doc);
};

// clang-format off
const CommandRow kCommands[] = {
    {Cmd::Attachments, [](Doc& doc) { doc.SetAttachmentEditing(true); }},
    {Cmd::Annotations, [](Doc& doc) { doc.SetAnnotationEditing(true); }},
    {Cmd::EditWalls, [](Doc& doc) { doc.SetWallEditing(true); }},
    {Cmd::TerrainEditor, [](Doc& doc) { doc.SetTerrainEditing(true); }},
    {Cmd::Explore3DSetup, [](Doc& doc) { doc.SetViewpointEditing(true); }},
    {Cmd::EditPolygonPoints, [](Doc& doc) { doc.SetPolygonEditing(true, false, doc.SelectedIndex); }},
    {Cmd::AcceptChanges, [](Doc& doc) { doc.EndEditingMode(false); }},
    {Cmd::DiscardChanges, [](Doc& doc) { doc.EndEditingMode(true); }},
    {Cmd::Undo, [](Doc& doc) { doc.Undo(); }},
    {Cmd::Redo, [](Doc& doc) { doc.Redo(); }},

    {Cmd::AddFloor, [](Doc& doc) { doc.AddFloor(); }},
    {Cmd::RemoveFloor, [](Doc& doc) { doc.RemoveCurrentFloor(); }},
    {Cmd::SwapWithHigherFloor, [](Doc& doc) { doc.SwapFloor(true); }},
    {Cmd::SwapWithLowerFloor, [](Doc& doc) { doc.SwapFloor(false); }},
    {Cmd::GoUpOneFloor, [](Doc& doc) { doc.SetCurrentFloor(doc.Project.GetCurrentFloorIndex() + 1); }},
    {Cmd::GoDownOneFloor, [](Doc& doc) { doc.SetCurrentFloor(doc.Project.GetCurrentFloorIndex() - 1); }},
    {Cmd::Rooms, [](Doc& doc) { doc.ShowRooms(); }},
    {Cmd::FloorColor, [](Doc& doc) { doc.ChooseRoomFloorAppearance(doc.FindPressedRoom()); }},

    {Cmd::SelectAll, [](Doc& doc) { doc.SelectAll(); }},
    {Cmd::Deselect, [](Doc& doc) { doc.DeselectAll(true); }},
    {Cmd::SelectSameColor, [](Doc& doc) { doc.SelectSameColor(); }},
    {Cmd::SelectMoreObjects, SelectMoreObjects},
    {Cmd::CopyProperties, ToggleCopyProperties},
    {Cmd::ContextCopyProperties, ToggleCopyProperties},
    {Cmd::Properties, [](Doc& doc) { doc.ShowPartProperties(); }},
    {Cmd::ContextCopy, [](Doc&) {}}, // The shell has filled the clipboard by now.

    {Cmd::NewMeasurement, [](Doc& doc) { ToggleMeasuring(doc, false); }},
    {Cmd::AddDimensionLine, [](Doc& doc) { ToggleMeasuring(doc, false); }},
    {Cmd::AddLine, [](Doc& doc) { ToggleMeasuring(doc, true); }},
    {Cmd::AddLabel, [](Doc& doc) { doc.AddLabel(false); }},
    {Cmd::AddLabelHere, [](Doc& doc) { doc.AddLabel(true); }},
    {Cmd::InsertAreas, [](Doc& doc) { doc.InsertRoomAreaLabels(); }},
    {Cmd::DimensionAllWalls, [](Doc& doc) { doc.DimensionAllWalls(); }},
    {Cmd::DimensionWall, DimensionPressedWall},
    {Cmd::DimensionObject, [](Doc& doc) { doc.DimensionSelectedObject(); }},
    {Cmd::MoveLabelsToNewLayer, [](Doc& doc) { doc.MoveLabelsToNewLayer(); }},
    {Cmd::RemoveAllObjects, [](Doc& doc) { doc.RemoveAllObjects(); }},
    {Cmd::RemoveAllLabels, [](Doc& doc) { doc.RemoveAllLabels(); }},
    {Cmd::RemoveAllDimensionLines, [](Doc& doc) { doc.RemoveAllDimensionLines(); }},

    {Cmd::Duplicate, [](Doc& doc) { doc.DuplicateSelection(); }},
    {Cmd::Group, [](Doc& doc) { doc.GroupSelection(); }},
    {Cmd::ContextGroup, [](Doc& doc) { doc.GroupSelection(); }},
    {Cmd::Ungroup, [](Doc& doc) { doc.UngroupSelection(); }},
    {Cmd::BringToFront, [](Doc& doc) { doc.BringToFront(); }},
    {Cmd::BringForward, [](Doc& doc) { doc.BringForward(); }},
    {Cmd::SendBackward, [](Doc& doc) { doc.SendBackward(); }},
    {Cmd::SendToBack, [](Doc& doc) { doc.SendToBack(); }},
    {Cmd::OrderByZPosition, [](Doc& doc) { doc.OrderSelectionByZ(true); }},
    {Cmd::DistributeHorizontally, [](Doc& doc) { doc.DistributeSelection(EVxDistribution::Horizontally); }},
    {Cmd::DistributeVertically, [](Doc& doc) { doc.DistributeSelection(EVxDistribution::Vertically); }},
    {Cmd::SnapHorizontally, [](Doc& doc) { doc.DistributeSelection(EVxDistribution::SnapHorizontally); }},
    {Cmd::SnapVertically, [](Doc& doc) { doc.DistributeSelection(EVxDistribution::SnapVertically); }},
    {Cmd::AlignRelativeToProject, [](Doc&) { ToggleAlignmentReference(true); }},
    {Cmd::AlignRelativeToDrawing, [](Doc&) { ToggleAlignmentReference(false); }},

    {Cmd::TouchMode, ToggleTouchMode},
    {Cmd::DrawBlackAndWhite, [](Doc& doc) { ToggleViewFlag(doc.View.BlackAndWhite); }},
    {Cmd::ShowAnnotations, [](Doc& doc) { ToggleViewFlag(doc.View.ShowAnnotations); }},
    {Cmd::DrawFloorTextures, [](Doc&) { ToggleViewOption(&CVxOptions::DrawFloorTextures); }},
    {Cmd::ShowGrid, [](Doc&) { ToggleViewOption(&CVxOptions::ShowGrid); }},
    {Cmd::ShowGridLabels, [](Doc&) { ToggleViewOption(&CVxOptions::ShowGridLabels); }},
    {Cmd::ShowCaptions, [](Doc&) { ToggleViewOption(&CVxOptions::ShowCaptions); }},

    {Cmd::Help, [](Doc& doc) { doc.ShowHelp(); }},
    {Cmd::WhatsNew, ShowWhatsNew},
    {Cmd::VisitWebSite, [](Doc&) { GetAppHelper().OpenUrl(kWebSiteUrl); }},
    {Cmd::Wiki, [](Doc&) { GetAppHelper().OpenUrl(kWikiUrl); }},
};

/// These do nothing without a current object.
const CommandRow kObjectCommands[] = {
    {Cmd::Remove, [](Doc& doc) { doc.RemoveSelection(); }},
    {Cmd::Lock, [](Doc& doc) { ToggleLock(doc, EVxPartLock::Position, EVxPartLock::Size); }},
    {Cmd::LockSize, [](Doc& doc) { ToggleLock(doc, EVxPartLock::Size, EVxPartLock::Position); }},
    {Cmd::Unlock, [](Doc& doc) { doc.SetSelectionLock({}, EVxPartLock::Position | EVxPartLock::Size); }},
    {Cmd::FollowLink, [](Doc& doc) { doc.GetCurrentPart()->OpenFileLink(doc.GetProjectFolder()); }},
    {Cmd::RotateLeft, [](Doc& doc) { doc.RotateSelectedParts(270); }},
    {Cmd::RotateRight, [](Doc& doc) { doc.RotateSelectedParts(90); }},
    {Cmd::Rotate180, [](Doc& doc) { doc.RotateSelectedParts(180); }},
    {Cmd::MirrorHorizontally, [](Doc& doc) { doc.MirrorSelection(true); }},
    {Cmd::MirrorVertically, [](Doc& doc) { doc.MirrorSelection(false); }},
    {Cmd::SetZToTerrainLevel, [](Doc& doc) { doc.SetSelectionZToTerrain(); }},
    {Cmd::AlignLeft, [](Doc& doc) { doc.AlignSelection(EVxAlignment::Left); }},
    {Cmd::AlignHorizontalCenter, [](Doc& doc) { doc.AlignSelection(EVxAlignment::HorizontalCenter); }},
    {Cmd::AlignRight, [](Doc& doc) { doc.AlignSelection(EVxAlignment::Right); }},
    {Cmd::AlignTop, [](Doc& doc) { doc.AlignSelection(EVxAlignment::Top); }},
    {Cmd::AlignVerticalCenter, [](Doc& doc) { doc.AlignSelection(EVxAlignment::VerticalCenter); }},
    {Cmd::AlignBottom, [](Doc& doc) { doc.AlignSelection(EVxAlignment::Bottom); }},
};

constexpr EVxCommand kFloorPlanImageCommands[] = {
    Cmd::BuildOnFloorPlanImage, Cmd::ModeBuildOnFloorPlanImage, Cmd::ShowFloorPlanImage,
    Cmd::SelectFloorPlanImage, Cmd::CalibrateFloorPlanImage, Cmd::RemoveFloorPlanImage,
};
// clang-format on

template <size_t Count>
[[nodiscard]] const CommandRow* FindRow(const CommandRow (&rows)[Count], EVxCommand command)
{
    const auto found =
        std::find_if(rows, rows + Count, [command](const CommandRow& row) { return row.Command == command; });
    return found == rows + Count ? nullptr : found;
}

} // namespace

bool CVxAppDoc::ExecuteCommand(EVxCommand command)
{
    if (ActiveEditor && ActiveEditor->OnCommand(command))
        return true;
    if (const CommandRow* row = FindRow(kCommands, command)) {
        row->Run(*this);
        return true;
    }
    if (const CommandRow* row = FindRow(kObjectCommands, command)) {
        if (GetCurrentPart())
            row->Run(*this);
        return true;
    }
    if (std::count(std::begin(kFloorPlanImageCommands), std::end(kFloorPlanImageCommands), command) > 0) {
        ExecuteFloorPlanImageCommand(command);
        return true;
    }
    return false;
}

int CVxAppDoc::FindPressedWall() const
{
    return GetFloor().Walls.FindWallAt(Gesture.MouseDown.x, Gesture.MouseDown.y, View.Zoom);
}

int CVxAppDoc::FindPressedRoom() const
{
    return RoomModel.FindRoomAt(Gesture.MouseDown / View.Zoom);
}

bool CVxAppDoc::ShowPartProperties(CVxPart* part)
{
    if (!part)
        part = GetCurrentPart();
    if (!part)
        part = GetFloor().GetUsedPart(FindPartAt(ClampToInt(Gesture.MouseDown.x), ClampToInt(Gesture.MouseDown.y)));
    if (!part)
        return false;
    CVxPart* reference = part->AppTag & PartTag::kTableCell ? nullptr : GetMultiSelectionReference();
    CVxPart& shown = reference ? *reference : *part;
    return GetAppHelper().ShowPartProperties(shown.Type == EVxPartType::Label, shown, reference != nullptr) !=
           EVxAnswer::Ok;
}

void IVxAppHelperCallback::SetMeasurementMode(bool on)
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    doc.FinishGesture();
    doc.View.Overlay.Kind = EVxOverlayKind::None;
    if (on) {
        doc.Gesture.Mode = EVxMouseMode::MeasurementArmed;
        doc.Gesture.MeasuredLength = 0;
        SetStatusText(Localize("Messages", 95, "Click to start measurement."));
    } else {
        doc.Gesture.Mode = EVxMouseMode::None;
        RepaintPlan();
        SetStatusText({});
    }
    RefreshCursor();
}
