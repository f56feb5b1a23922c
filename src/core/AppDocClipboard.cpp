#include "core/AppDoc.h"
#include "core/Messages.h"
#include "core/SelectedParts.h"
#include "foundation/ini/IniWriter.h"
#include "model/parts/PartLoader.h"
#include "model/project/UnitReader.h"

#include <new>

namespace {

struct ClipboardContent {
    CVxUnitReader Origin;
    std::vector<CVxPart> Parts;
};

[[nodiscard]] CVxString WriteSelection(const CVxAppDoc& doc)
{
    CVxStringWriter writer;
    writer.BeginSection("Room");
    writer.WriteString("Unit", CVxString(GetUnitKey(doc.Project.Unit)));
    writer.WriteInt("CurrentFloor", doc.Project.GetCurrentFloorIndex());
    writer.WriteString("ProjectFile", doc.FilePath);
    writer.WriteString("ProjectId", doc.Project.WorkFolder.GetPath());

    int number = 0;
    for (const CVxPart& part : doc.GetFloor().Parts) {
        if (IsSelected(part))
            part.WriteToIni(writer, CVxStringA::Formatted("Part%d", ++number));
    }
    return CVxString(writer.GetText());
}

/// No parts for a text of another kind. The project gathers the files that they refer to, since the work folder that
/// those lie in goes with the project that they were copied from.
ClipboardContent ReadClipboard(const CVxString& text, CVxProject& project)
{
    ClipboardContent content;
    CVxStringReader reader{CVxStringA(text)};
    reader.FileVersion = kFileVersion;
    reader.LoadKind = EVxLoadKind::Project;
    reader.SetPathClient(&project);
    reader.SkipToFirstSection();
    if ("[" + reader.SectionName + ']' != kClipboardHeader)
        return content;

    CVxPartLoader loader(content.Parts, kFileVersion);
    while (!reader.SectionName.IsEmpty()) {
        if (reader.SectionName.StartsWith("Part")) {
            CVxPart part;
            part.ReadFromIni(reader);
            loader.AddPart(std::move(part));
        } else {
            reader.ReadSection(reader.SectionName == "Room" ? &content.Origin : nullptr);
            reader.FileUnit = content.Origin.Unit.value_or(project.Unit);
        }
    }
    loader.FinishParts();
    return content;
}

/// Appends the part, so that it lies on top, as a selected and movable object of the active layer.
void AddPastedPart(CVxFloor& floor, CVxPart part, double unitFactor)
{
    for (double* length :
         {&part.Width, &part.Height, &part.ZHeight, &part.PosX, &part.PosY, &part.PosZ, &part.Thickness})
        *length *= unitFactor;
    part.InvalidateCorners();
    part.Locked.setFlag(EVxPartLock::Position, false);
    part.AppTag = 0;
    part.Selected = true;
    part.Layer = floor.Layers.Contains(floor.Layers.Active) ? floor.Layers.Active : 0;
    part.SnapToWall(floor.Walls, part.PosX, part.PosY);
    floor.AddPart(std::move(part), floor.Parts.GetSlotCount());
}

/// Without a mouse the selection goes to the last press.
void BringSelectionToCursor(CVxAppDoc& doc)
{
    CVxPoint& cursor = doc.Gesture.MouseDown;
    GetAppHelper().GetCursorPlanPos(cursor.x, cursor.y);
    CVxPoint offset = cursor / doc.View.Zoom - doc.GetSelectionBounds().Center();
    doc.Project.RoundPoint(offset, EVxRoundKind::Position);
    doc.OffsetSelectedParts(offset.x, offset.y);
}

} // namespace

CVxString CVxAppDoc::CopySelectionAsText()
{
    if (const std::optional<CVxString> text = ActiveEditor ? ActiveEditor->GetCopyText() : std::nullopt)
        return *text;
    return GetCurrentPart() ? WriteSelection(*this) : CVxString();
}

CVxString CVxAppDoc::CutSelectionAsText()
{
    if (const std::optional<CVxString> text = ActiveEditor ? ActiveEditor->GetCutText() : std::nullopt)
        return *text;
    if (!GetCurrentPart())
        return {};

    FinishGesture();
    SetModified();
    const CVxString text = WriteSelection(*this);
    for (CVxPart& part : GetFloor().Parts) {
        if (part.Selected)
            part.Used = false;
    }
    DeselectAll(true);
    return text;
}

void CVxAppDoc::PasteText(const CVxString& text)
{
    if (ActiveEditor && ActiveEditor->PasteText(text))
        return;
    const CVxString projectId = Project.WorkFolder.GetPath();
    ClipboardContent content;
    try {
        content = ReadClipboard(text, Project);
    } catch (const std::bad_alloc&) {
        return ReportOutOfMemory();
    }
    auto& [origin, parts] = content;
    if (parts.empty())
        return;

    FinishGesture();
    bool outOfMemory = false;
    const bool kept = ChangeWithinOpenBounds([&] {
        SetModified(false);
        DeselectAll(false);
        CVxFloor& floor = GetFloor();
        const double unitFactor = ConvertUnits(1, origin.Unit.value_or(Project.Unit), Project.Unit);
        const int firstSlot = floor.Parts.GetSlotCount();
        try {
            for (CVxPart& part : parts)
                AddPastedPart(floor, std::move(part), unitFactor);
        } catch (const std::bad_alloc&) {
            for (int slot = firstSlot; slot < floor.Parts.GetSlotCount(); ++slot)
                floor.Parts[slot].Used = false;
            outOfMemory = true;
        }
    });
    if (outOfMemory)
        return ReportOutOfMemory();
    if (!kept)
        return;
    SelectedIndex = GetFirstSelectedIndex();
    OnSelectionChanged();

    IVxAppHelperCallback& helper = GetAppHelper();
    RevealLayer(GetCurrentPart()->Layer);
    const bool sameFloor = origin.CurrentFloor == Project.GetCurrentFloorIndex() && origin.ProjectId == projectId;
    if (sameFloor)
        BringSelectionToCursor(*this);
    if (sameFloor && !helper.IsTouchMode())
        StartPlacingSelection(Gesture.MouseDown);
    else
        CloseUndoStep();
    helper.RefreshCursor();
    helper.RepaintPlan();
}
