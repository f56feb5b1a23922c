#include "editors/TerrainEditor.h"

#include "core/AppDoc.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/system/Options.h"
#include "foundation/text/LengthText.h"
#include "foundation/text/Localize.h"
#include "model/rooms/WallGraph.h"

#include <algorithm>
#include <numeric>

namespace {

using Cmd = EVxCommand;

/// The tool bar's Add and Clear buttons, which the modes share.
constexpr Cmd kAddPoint = Cmd::AddAttachment;
constexpr Cmd kClear = Cmd::ClearAnnotations;

constexpr double CVxPoint3D::*kCoordinates[] = {&CVxPoint3D::x, &CVxPoint3D::y, &CVxPoint3D::z};

void DrawTerrainPoint(CVxDC& dc, CVxIntPoint at, const CVxString& height)
{
    constexpr int kArm = 6;
    constexpr int kTextGap = 4;
    dc.DrawLinePt(at - CVxIntPoint(0, kArm), at + CVxIntPoint(0, kArm));
    dc.DrawLinePt(at - CVxIntPoint(kArm, 0), at + CVxIntPoint(kArm, 0));
    CVxIntRect box(at.x, at.y, at.x, at.y);
    OffsetIntRect(box, kTextGap, 0);
    dc.DrawText(height, box, EVxTextFlag::SingleLine | EVxTextFlag::NoClip, kColorBlack);
}

} // namespace

bool CVxAppDoc::SetTerrainEditing(bool start, bool discard)
{
    return SwitchMode(EVxEditingMode::Terrain, start, discard,
                      [this] { return GetEditor<CVxTerrainEditor>().Start(); });
}

bool CVxTerrainEditor::Start()
{
    if (BeginWithBackup())
        return true;
    m_selection.clear();
    m_state = State::Idle;
    CVxFloor& floor = m_project->GetCurrentFloor();
    floor.Parts.clear();
    floor.FloorPlanDef = {};
    floor.FloorAppear.Reset();
    return true;
}

bool CVxTerrainEditor::End(bool discard)
{
    if (!m_active)
        return true;
    EndGesture();
    m_selection.clear();
    CVxTerrain edited = m_project->Terrain;
    edited.RemoveDuplicatePoints();
    RestoreKeepingUnrecorded(*m_project, m_savedProject);
    if (!discard)
        m_project->Terrain = std::move(edited);
    return IVxSpecialEditor::End(discard);
}

void CVxTerrainEditor::OnSnapshotRestored()
{
    IVxSpecialEditor::OnSnapshotRestored();
    EndGesture();
    SetSelection({});
}

CVxString CVxTerrainEditor::GetName() const
{
    return Localize("Messages", 189, "Terrain Editor");
}

// The selection

bool CVxTerrainEditor::IsSelected(int index) const
{
    return std::find(m_selection.begin(), m_selection.end(), index) != m_selection.end();
}

std::vector<int> CVxTerrainEditor::GetAllIndexes() const
{
    std::vector<int> indexes(GetPoints().size());
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

void CVxTerrainEditor::SetSelection(std::vector<int> selection)
{
    m_selection = std::move(selection);
    ShowSelectionChange();
}

void CVxTerrainEditor::SelectPoint(int index, bool add)
{
    if (IsSelected(index))
        return;
    if (!add)
        m_selection.clear();
    if (index >= 0 && index < GetPointCount())
        m_selection.push_back(index);
    ShowSelectionChange();
}

void CVxTerrainEditor::DeselectPoint(int index)
{
    if (!IsSelected(index))
        return;
    m_selection.erase(std::find(m_selection.begin(), m_selection.end(), index));
    ShowSelectionChange();
}

void CVxTerrainEditor::SetSelectedPointsPosition(const CVxPoint& position, double height)
{
    if (m_selection.empty())
        return;
    SetModified(true);
    const CVxPoint3D given(position, height);
    for (const int index : m_selection) {
        for (const auto coordinate : kCoordinates) {
            if (given.*coordinate != kDiffers)
                GetPoints()[index].*coordinate = given.*coordinate;
        }
    }
    GetAppHelper().RepaintPlan();
}

void CVxTerrainEditor::ShowProperties()
{
    if (m_selection.empty())
        return;
    CVxPoint3D common = GetPoints()[m_selection.front()];
    for (const int index : m_selection) {
        for (const auto coordinate : kCoordinates) {
            if (!IsNearZero(GetPoints()[index].*coordinate - common.*coordinate))
                common.*coordinate = kDiffers;
        }
    }
    GetAppHelper().ShowControlPointDialog(CVxWallVertex(common.GetPlanPoint()), common.z);
}

void CVxTerrainEditor::RemovePoints(std::vector<int> indexes)
{
    if (indexes.empty())
        return;
    EndGesture();
    SetModified(true);
    std::sort(indexes.begin(), indexes.end(), std::greater());
    for (const int index : indexes)
        GetPoints().erase(GetPoints().begin() + index);
    SetSelection({});
}

// Commands and keys

bool CVxTerrainEditor::OnCommand(EVxCommand command)
{
    switch (command) {
    case Cmd::SelectionTool:
    case kAddPoint:
        EndGesture();
        m_state = command == kAddPoint ? State::AddArmed : State::Idle;
        GetAppHelper().SetCurrentTool(command);
        GetAppHelper().RefreshCursor();
        return true;
    case Cmd::SelectAll:
    case Cmd::Deselect:
        EndGesture();
        SetSelection(command == Cmd::SelectAll ? GetAllIndexes() : std::vector<int>());
        return true;
    case kClear:
        RemovePoints(GetAllIndexes());
        return true;
    case Cmd::Remove:
        RemovePoints(m_selection);
        return true;
    case Cmd::Properties:
        ShowProperties();
        return true;
    default:
        return false;
    }
}

bool CVxTerrainEditor::IsCommandEnabled(EVxCommand command) const
{
    if (command == Cmd::SelectAll)
        return GetPointCount() > 0;
    return IsUndoCommand(command) || IsZoomCommand(command) ||
           IsClosingCommandOr(command, {Cmd::SelectionTool, kAddPoint, Cmd::ShowObjects, kClear, Cmd::Deselect});
}

std::optional<bool> CVxTerrainEditor::GetCommandState(EVxCommand command) const
{
    return !m_selection.empty() && (command == Cmd::Remove || command == Cmd::Relocate || command == Cmd::Properties);
}

std::optional<CVxString> CVxTerrainEditor::GetCommandText(EVxCommand command, bool /*longForm*/) const
{
    if (command == kAddPoint)
        return Localize("WallPropertiesDlg", 6, "Add Control Point");
    return {};
}

bool CVxTerrainEditor::OnKeyDown(EVxKey key, EVxModifiers modifiers)
{
    if (key == EVxKey::Delete)
        RemovePoints(m_selection);
    else
        HandleClosingKey(key, modifiers);
    return true;
}

bool CVxTerrainEditor::OnArrowKey(EVxKey key, EVxModifiers /*modifiers*/)
{
    if (m_selection.empty())
        return true;
    BeginArrowStep(static_cast<int>(m_selection.size()) * 100 + m_selection.front());
    const CVxPoint offset = GetArrowOffset(key);
    for (const int index : m_selection)
        GetPoints()[index].Offset(offset.x, offset.y, 0);
    GetAppHelper().RepaintPlan();
    return true;
}

// Painting

void CVxTerrainEditor::Paint(CVxDC& dc, double scale, int originX, int originY)
{
    const CVxPenScope pen(dc, kColorBlack);
    for (int index = 0; index < GetPointCount(); ++index) {
        const CVxPoint3D& point = GetPoints()[index];
        const CVxIntPoint at = (point.GetPlanPoint() * scale + CVxPoint(originX, originY)).GetIntPoint();
        const bool selected = IsSelected(index);
        if (selected && GetAppHelper().IsTouchMode())
            DrawControlPoint(dc, at.x, at.y);
        DrawTerrainPoint(dc, at, FormatLength(point.z, EVxLengthStyle::FeetAndInches, true));
        if (selected)
            DrawHandle(dc, at.x, at.y, kColorWhite);
    }
}

void CVxTerrainEditor::PaintStage(CVxDC& dc, double scale, int originX, int originY, const CVxIntRect& clip,
                                  EVxDrawFlags flags, EVxPaintStage stage)
{
    if (stage == EVxPaintStage::AfterWalls && CVxOptions::GetInstance()->TerrEditShowObjects)
        PaintSavedProjectFaded(dc, scale, originX, originY, clip, flags);
}
