#include "editors/SideEditor.h"

#include "core/AppDoc.h"
#include "editors/EditorInput.h"
#include "foundation/text/Localize.h"

#include <algorithm>

namespace {

using Cmd = EVxCommand;
using Type = EVxPartType;

/// Links count in steps of this, so that they never set one of the bits of PartTag.
constexpr int kLinkStep = 0x100;

/// By EVxViewSide.
constexpr CVxUserAxes kUserAxes[] = {{-1, -3, -2}, {2, -3, -1}, {1, -3, 2}, {-2, -3, 1}};

[[nodiscard]] int MakeLink(int sourceSlot)
{
    return (sourceSlot + 1) * kLinkStep;
}

/// -1 for an object that was made in the view or must not be written back.
[[nodiscard]] int GetSourceSlot(const CVxPart& copy)
{
    return std::max(copy.AppTag / kLinkStep - 1, -1);
}

[[nodiscard]] bool BelongsToPlanOnly(const CVxPart& part)
{
    return IsLine(part) || part.Type == Type::Compass || part.Type == Type::Label;
}

/// What the editor takes from the selection.
struct Selection {
    std::vector<CVxPart> Copies; ///< Linked to their sources, and themselves still placed as on the plan.
    CVxRect Extent;
    double Top = std::numeric_limits<double>::lowest();
    bool AnySlanted = false;
};

/// Whatever is not taken is deselected.
Selection TakeSelection(CVxPartSlots& parts, EVxViewSide side)
{
    Selection selection;
    for (CVxPart& part : parts) {
        if (!part.Used || !std::exchange(part.Selected, false))
            continue;
        part.Rotation = NormalizeAngle(part.Rotation);
        if (BelongsToPlanOnly(part))
            continue;
        if (!IsRightAngled(part.Rotation)) {
            selection.AnySlanted = true;
            continue;
        }

        CVxPart copy = part;
        if (copy.IsComplexObject()) {
            BuildGroupSideView(copy, side);
            if (copy.SubParts.empty())
                continue;
        }
        part.Selected = copy.Selected = true;
        copy.AppTag = MakeLink(parts.IndexOf(&part)) * (std::exchange(copy.SnapsToWall, false) ? -1 : 1);

        const CVxRect bounds = part.GetBoundingRect();
        selection.Extent.Union(selection.Copies.empty() ? bounds : selection.Extent, bounds);
        selection.Top = std::max(selection.Top, part.PosZ + part.ZHeight);
        selection.Copies.push_back(std::move(copy));
    }
    return selection;
}

} // namespace

bool CanEditSelectionFromSide()
{
    const CVxPartSlots& parts = CVxAppDoc::GetInstance().GetFloor().Parts;
    return std::any_of(parts.begin(), parts.end(), [](const CVxPart& part) {
        return part.Used && part.Selected && !BelongsToPlanOnly(part) && part.Type != Type::EntrTriangle &&
               part.Type != Type::QRCode && IsRightAngled(part.Rotation);
    });
}

bool CVxAppDoc::SetSideEditing(bool start, bool discard, EVxViewSide side)
{
    return SwitchMode(EVxEditingMode::Side, start, discard, [&] { return GetEditor<CVxSideEditor>().Start(side); });
}

bool CVxAppDoc::SwitchEditSide(EVxViewSide side)
{
    return RestartSideEditor([&] { return GetEditor<CVxSideEditor>().Start(side); });
}

bool CVxSideEditor::Start(EVxViewSide side)
{
    if (m_active)
        return true;
    if (side < EVxViewSide::Top || side > EVxViewSide::Right)
        return false;

    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    CVxFloor& floor = doc.GetFloor();
    Selection selection = TakeSelection(floor.Parts, side);
    if (selection.Copies.empty() || selection.AnySlanted) {
        doc.SelectedIndex = doc.GetFirstSelectedIndex();
        doc.OnSelectionChanged();
        GetAppHelper().RepaintPlan();
        GetAppHelper().MessageBox(
            Localize("Messages", 100, "Only objects with rotation 0, 90, 180 or 270 deg are allowed."), GetName(),
            EVxMsgBox::Warning | EVxMsgBox::Ok);
    }
    if (selection.Copies.empty())
        return false;

    Begin();
    m_project->CopyTo(m_savedProject);
    const double viewHeight = floor.Walls.Walls.empty() ? floor.WallZHeight : floor.Walls.GetMaxHeight();
    m_frame = {m_project->Width, m_project->Height, viewHeight, side};
    floor.Parts.assign(std::make_move_iterator(selection.Copies.begin()),
                       std::make_move_iterator(selection.Copies.end()));
    floor.FloorAppear.Reset();
    floor.Annotations.Clear();
    ConvertToSideView(true);
    MoveLeftmostToZero();
    FitPlanToView(selection.Extent, selection.Top);

    doc.View.UserAxes = kUserAxes[static_cast<int>(side)];
    doc.OrderSelectionByZ(false);
    doc.DeselectAll(false);
    StartUndoHistory();
    doc.CloseUndoStep();
    m_modified = false;
    return true;
}

void CVxSideEditor::MoveLeftmostToZero()
{
    CVxPartSlots& parts = m_project->GetCurrentFloor().Parts;
    m_sideOffset = std::numeric_limits<double>::max();
    for (const CVxPart& part : parts)
        m_sideOffset = std::min(m_sideOffset, part.PosX - part.Width);
    for (CVxPart& part : parts)
        part.PosX -= m_sideOffset;
}

void CVxSideEditor::FitPlanToView(const CVxRect& extent, double top)
{
    constexpr double kWallHeight = 100;
    constexpr double kHeadroomPixels = 10;
    constexpr double kMarginPixels = 15;

    CVxFloor& floor = m_project->GetCurrentFloor();
    const bool looksAlongY = m_frame.Side == EVxViewSide::Top || m_frame.Side == EVxViewSide::Bottom;
    floor.Walls.SetRectangle(looksAlongY ? extent.Width() : extent.Height(), m_frame.ViewHeight, floor.WallThickness,
                             kWallHeight);
    floor.Walls.Holes.clear();
    floor.Walls.UpdateCorners();

    CVxRect bounds;
    floor.Walls.GetBounds(bounds);
    m_project->Width = bounds.right;
    m_project->Height = bounds.bottom;
    const double overhang = std::max(0.0, top + kHeadroomPixels / m_project->BaseZoom - m_frame.ViewHeight);
    const double beside = m_project->Width / 2;
    const double above = std::max(kMarginPixels / m_project->BaseZoom + overhang, m_project->Height / 2);
    m_project->SpaceAround = {beside, above, beside, above};
}

void CVxSideEditor::ConvertToSideView(bool keepOffset)
{
    for (CVxPart& part : m_project->GetCurrentFloor().Parts) {
        if (!part.Used)
            continue;
        PartToSideView(part);
        part.PosX -= keepOffset ? 0 : m_sideOffset;
    }
}

void CVxSideEditor::ConvertFromSideView(bool keepOffset)
{
    for (CVxPart& part : m_project->GetCurrentFloor().Parts) {
        if (!part.Used)
            continue;
        part.PosX += keepOffset ? 0 : m_sideOffset;
        PartToPlan(part);
    }
}

void CVxSideEditor::RestoreGroupParts(CVxPart& part) const
{
    const CVxPart* source = m_savedProject.GetCurrentFloor().GetUsedPart(GetSourceSlot(part));
    if (!source || !part.IsComplexObject())
        return;
    part.SubParts = source->SubParts;
    part.GroupStyle = source->GroupStyle;
    part.PropagateGroupColors();
}

void CVxSideEditor::WriteBack()
{
    ConvertFromSideView(false);
    CVxFloor& view = m_project->GetCurrentFloor();
    CVxFloor& plan = m_savedProject.GetCurrentFloor();

    for (CVxPart& source : plan.Parts) {
        if (!source.Used || !source.Selected)
            continue;
        const int link = MakeLink(plan.Parts.IndexOf(&source));
        const auto copy = std::find_if(view.Parts.begin(), view.Parts.end(), [link](const CVxPart& part) {
            return part.Used && !IsLine(part) && (part.AppTag == link || part.AppTag == -link);
        });
        if (copy == view.Parts.end()) {
            source.Used = source.Selected = false;
        } else if (copy->AppTag == link) {
            RestoreGroupParts(*copy);
            copy->AppTag = source.AppTag;
            copy->Selected = true;
            source = std::exchange(*copy, {});
        }
    }

    for (CVxPart& made : view.Parts) {
        if (!made.Used || made.AppTag < 0 || IsLine(made))
            continue;
        made.AppTag = 0;
        made.Selected = true;
        plan.AddPart(made);
    }
    plan.Layers = view.Layers;
}

bool CVxSideEditor::End(bool discard)
{
    if (!m_active)
        return true;
    if (!discard && m_modified)
        WriteBack();
    RestoreKeepingUnrecorded(*m_project, m_savedProject);
    CVxAppDoc::GetInstance().View.UserAxes = {};
    return IVxSpecialEditor::End(discard);
}

CVxString CVxSideEditor::GetName() const
{
    return Localize("Messages", 99, "Side Editor");
}

bool CVxSideEditor::IsCommandEnabled(EVxCommand command) const
{
    return IsUndoCommand(command) || IsZoomCommand(command) ||
           IsClosingCommandOr(command, {Cmd::Print, Cmd::SelectSide, Cmd::CopyProperties, Cmd::NewMeasurement,
                                        Cmd::SelectMoreObjects, Cmd::Export});
}

bool CVxSideEditor::OnKeyDown(EVxKey key, EVxModifiers modifiers)
{
    // On the plan these turn and group objects, which an elevation cannot do.
    const bool barred = key == CharacterKey('R') || key == CharacterKey('L') || key == CharacterKey('G');
    return barred || HandleClosingKey(key, modifiers);
}
