#include "editors/AttachmentEditor.h"

#include "core/AppDoc.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/text/Localize.h"

namespace {

constexpr uint32_t kPinColor = MakeColor(215, 70, 55);
/// How far a pin reaches from its anchor, in pixels.
constexpr int kPinReach = 36;

/// A pin that points up, in pixels from its anchor: the arrow head, then two curves round the bulb.
constexpr CVxPoint kPinHead[] = {{-2, -19}, {-8, -16}, {0, -32}, {8, -16}, {2, -19}};
constexpr CVxPoint kPinBulb[] = {{6, 0}, {4, 8}, {0, 8}, {-4, 8}, {-6, 0}, {-2, -19}};

void DrawPin(CVxDC& dc, const CVxPoint& anchor, double angle, bool current)
{
    const auto place = [&](const CVxPoint& point) { return (anchor + point.Rotated(angle)).GetIntPoint(); };
    std::array<CVxIntPoint, std::size(kPinBulb)> bulb;
    std::transform(std::begin(kPinBulb), std::end(kPinBulb), bulb.begin(), place);

    const CVxPenScope pen(dc, current ? EVxPenStyle::Solid : EVxPenStyle::None, 1, kColorBlack);
    const CVxBrushScope brush(dc, kPinColor);
    dc.BeginPath();
    dc.MoveToPt(place(kPinHead[0]));
    for (size_t corner = 1; corner < std::size(kPinHead); ++corner)
        dc.LineToPt(place(kPinHead[corner]));
    dc.PolyBezierTo(bulb.data(), bulb.size());
    dc.EndPath();
    dc.StrokeAndFillPath();
    if (current)
        DrawHandle(dc, NearestInt(anchor.x), NearestInt(anchor.y), kColorWhite);
}

} // namespace

bool CVxAppDoc::SetAttachmentEditing(bool start, bool discard)
{
    return SwitchMode(EVxEditingMode::Attachments, start, discard,
                      [this] { return GetEditor<CVxAttachmentEditor>().Start(); });
}

CVxString CVxAttachmentEditor::GetDefaultCaption()
{
    return "<" + Localize("PartsListDlg", 2, "Caption") + ">";
}

CVxString CVxAttachmentEditor::GetName() const
{
    return Localize("MainMenu", 94, "Attachments");
}

bool CVxAttachmentEditor::Start()
{
    if (Begin())
        return true;
    m_current = -1;
    m_dragged = {};
    m_backup = GetAttachments();
    GetAppHelper().FillAttachmentList(*m_project);
    return true;
}

bool CVxAttachmentEditor::End(bool discard)
{
    if (m_active && discard)
        GetAttachments() = m_backup;
    m_backup.clear();
    return IVxSpecialEditor::End(discard);
}

// The list

void CVxAttachmentEditor::SetCurrentAttachment(int index)
{
    m_current = index;
    GetAppHelper().RepaintPlan();
}

void CVxAttachmentEditor::AddAttachment(const CVxString& path)
{
    if (!m_active)
        return;
    CVxAttachment attachment;
    attachment.Floor = m_project->GetCurrentFloorIndex();
    attachment.Path = m_project->CopyIntoWorkFolder(path);
    SetModified(true);
    if (GetAppHelper().AddAttachmentToList(attachment, attachment.Caption, GetCount()))
        GetAttachments().push_back(std::move(attachment));
}

CVxString CVxAttachmentEditor::RenameAttachment(int index, const CVxString& text)
{
    if (!HasAttachment(index))
        return text;
    CVxString& caption = GetAttachments()[index].Caption;
    const CVxString renamed = text == GetDefaultCaption() ? CVxString() : text;
    if (renamed != caption) {
        SetModified(true);
        caption = renamed;
    }
    return caption.IsEmpty() ? GetDefaultCaption() : caption;
}

void CVxAttachmentEditor::RemoveCurrentAttachment()
{
    if (!HasAttachment(m_current))
        return;
    SetModified(true);
    m_dragged = {};
    GetAttachments().erase(GetAttachments().begin() + std::exchange(m_current, -1));
    GetAppHelper().FillAttachmentList(*m_project);
    GetAppHelper().RepaintPlan();
}

void CVxAttachmentEditor::PlaceCurrentAttachmentAt(double x, double y)
{
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    if (!HasAttachment(m_current) || !doc.IsInsidePlanArea(x, y))
        return;
    SetModified(true);
    CVxAttachment& attachment = GetAttachments()[m_current];
    attachment.Floor = m_project->GetCurrentFloorIndex();
    attachment.Position = doc.View.CanvasToPlan({x, y});
    GetAppHelper().RepaintPlan();
}

// Commands and keys

bool CVxAttachmentEditor::OnCommand(EVxCommand command)
{
    if (command != EVxCommand::RemoveAttachment)
        return false;
    RemoveCurrentAttachment();
    return true;
}

bool CVxAttachmentEditor::IsCommandEnabled(EVxCommand command) const
{
    return IsZoomCommand(command) ||
           IsClosingCommandOr(command, {EVxCommand::AddAttachment, EVxCommand::RemoveAttachment});
}

bool CVxAttachmentEditor::OnKeyDown(EVxKey key, EVxModifiers modifiers)
{
    HandleClosingKey(key, modifiers);
    return true;
}

// The pins

bool CVxAttachmentEditor::IsShown(const CVxAttachment& attachment) const
{
    return attachment.IsPlaced() && attachment.Floor == m_project->GetCurrentFloorIndex();
}

CVxAttachmentEditor::Hit CVxAttachmentEditor::HitTestMarker(const CVxPoint& pixel) const
{
    for (int index = 0; index < GetCount(); ++index) {
        const CVxAttachment& attachment = GetAttachments()[index];
        if (!IsShown(attachment))
            continue;
        const CVxPoint anchor = attachment.Position * CVxAppDoc::GetInstance().View.Zoom;
        if (IsWithinSquare(pixel, anchor, kMarkerPickDistance))
            return {index, false};
        if (IsWithinSquare(pixel, GetTurnHandle(anchor, attachment.Angle), kMarkerPickDistance))
            return {index, true};
    }
    return {};
}

EVxCursor CVxAttachmentEditor::GetCursor(EVxModifiers /*modifiers*/, double x, double y)
{
    const Hit hit = m_dragged.Index != -1 ? m_dragged : HitTestMarker(CanvasToPixel(x, y));
    if (hit.Index == -1)
        return EVxCursor::Arrow;
    return hit.OnTurnHandle ? EVxCursor::Rotate : EVxCursor::Move;
}

bool CVxAttachmentEditor::OnMouseDown(EVxMouseButton button, EVxModifiers /*modifiers*/, double x, double y,
                                      bool& useDefault)
{
    useDefault = false;
    if (button != EVxMouseButton::Left)
        return true;
    m_drag = {CanvasToPixel(x, y), {}};
    m_dragged = HitTestMarker(m_drag.PressPixel);
    if (m_dragged.Index != -1)
        GetAppHelper().SelectAttachmentInList(m_dragged.Index);
    return true;
}

bool CVxAttachmentEditor::OnMouseMove(EVxModifiers modifiers, double x, double y, bool& /*useDefault*/)
{
    if (!IsLeftButtonHeld())
        m_dragged = {};
    const CVxPoint pixel = CanvasToPixel(x, y);
    if (!HasAttachment(m_dragged.Index) || (!m_drag.Started && !m_drag.IsBeyondThreshold(pixel)))
        return true;
    if (!std::exchange(m_drag.Started, true))
        SetModified(true);

    const double zoom = CVxAppDoc::GetInstance().View.Zoom;
    CVxAttachment& attachment = GetAttachments()[m_dragged.Index];
    const CVxPoint before = attachment.Position;
    if (m_dragged.OnTurnHandle)
        attachment.Angle = GetTurnAngle(pixel - before * zoom, modifiers);
    else
        attachment.Position = pixel / zoom;
    RepaintAround({before, attachment.Position}, kPinReach);
    return true;
}

bool CVxAttachmentEditor::OnMouseUp(EVxMouseButton /*button*/, EVxModifiers /*modifiers*/, double /*x*/, double /*y*/)
{
    m_dragged = {};
    return true;
}

bool CVxAttachmentEditor::PrepareFloorChange()
{
    m_dragged = {};
    return true;
}

void CVxAttachmentEditor::Paint(CVxDC& dc, double scale, int originX, int originY)
{
    for (int index = 0; index < GetCount(); ++index) {
        const CVxAttachment& attachment = GetAttachments()[index];
        if (IsShown(attachment))
            DrawPin(dc, attachment.Position * scale + CVxPoint(originX, originY), attachment.Angle, index == m_current);
    }
}
