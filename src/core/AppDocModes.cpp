#include "core/AppDoc.h"

#include "foundation/system/Options.h"

namespace {

enum class Trait {
    DeselectsAtStart = 0x01,
    ReportsAfterEnd = 0x02, ///< Only ending tells whether it has changed anything.
    RecordsUndoStep = 0x04,
    MarksModified = 0x08,
    ClearsStatusText = 0x10,
};
Q_DECLARE_FLAGS(Traits, Trait)

[[nodiscard]] Traits GetTraits(EVxEditingMode mode)
{
    constexpr Traits kUndoable = Traits(Trait::RecordsUndoStep) | Trait::MarksModified;
    constexpr Traits kWholePlan = Traits(Trait::DeselectsAtStart) | Trait::ClearsStatusText;
    switch (mode) {
    case EVxEditingMode::Side:
        return kUndoable;
    case EVxEditingMode::Wall:
        return kUndoable | Trait::ReportsAfterEnd;
    case EVxEditingMode::Polygon:
        return kUndoable | Trait::ClearsStatusText;
    case EVxEditingMode::Attachments:
    case EVxEditingMode::Annotations:
        return kWholePlan | Trait::MarksModified | Trait::ReportsAfterEnd;
    case EVxEditingMode::Viewpoints:
    case EVxEditingMode::Terrain:
        return kWholePlan | kUndoable;
    case EVxEditingMode::PageLayout:
        break;
    }
    return {};
}

/// Ends the active editor and accounts for its work in the document's history and modified flag.
/// Answers whether the project changed.
bool CloseEditor(CVxAppDoc& doc, Traits traits, bool discard)
{
    doc.FinishGesture();
    IVxSpecialEditor& editor = *doc.ActiveEditor;
    const bool endsFirst = traits.testFlag(Trait::ReportsAfterEnd);
    if (endsFirst)
        editor.End(discard);
    bool changed = false;
    if (!discard && editor.IsModified(&changed) && traits.testFlag(Trait::RecordsUndoStep))
        doc.UndoHistory.Push(editor.GetSavedProject());
    if (!endsFirst)
        editor.End(discard);

    if (changed && traits.testFlag(Trait::MarksModified))
        doc.Project.Modified = true;
    editor.GetSavedProject().Reset();
    doc.CloseUndoStep();
    return changed;
}

void AnnounceEnd(CVxAppDoc& doc, EVxEditingMode mode, bool discard)
{
    doc.SelectedIndex = doc.GetFirstSelectedIndex();
    doc.OnSelectionChanged();
    if (GetTraits(mode).testFlag(Trait::ClearsStatusText))
        GetAppHelper().SetStatusText({});
    GetAppHelper().OnEditingModeChanged(mode, false, discard);
}

bool EndMode(CVxAppDoc& doc, EVxEditingMode mode, bool discard)
{
    if (!discard && !doc.ActiveEditor->SaveChanges())
        return false;
    const bool changed = CloseEditor(doc, GetTraits(mode), discard);
    if (mode == EVxEditingMode::Wall) {
        // Without a change the plan is as it was, which snapping again could move away from its file.
        if (changed) {
            doc.RebuildRoomsAfterWallChange(true);
            doc.GetFloor().UpdateWallSnapping(&doc.RoomModel);
        } else {
            doc.RebuildRooms();
        }
        doc.UpdateZoomScale();
    }
    AnnounceEnd(doc, mode, discard);
    return true;
}

bool StartMode(CVxAppDoc& doc, EVxEditingMode mode, bool discard, const std::function<bool()>& startEditor)
{
    doc.FinishGesture();
    doc.CancelCurrentMode(true);
    if (mode == EVxEditingMode::Annotations)
        doc.View.ShowAnnotations = true;
    if (!startEditor())
        return false;
    if (GetTraits(mode).testFlag(Trait::DeselectsAtStart))
        doc.DeselectAll(true);
    GetAppHelper().OnEditingModeChanged(mode, true, discard);
    return true;
}

[[nodiscard]] CVxRect FitPrintArea(const CVxRect& wanted, const CVxProject& project)
{
    constexpr double kDefaultMargin = 0.05;
    const CVxSpaceAround& space = project.SpaceAround;
    CVxRect canvas(-space.Left, -space.Top, project.Width + space.Right, project.Height + space.Bottom);
    if (CVxRect area; !wanted.IsEmpty() && area.Intersect(wanted, canvas))
        return area;
    canvas.Inflate(-kDefaultMargin * canvas.Width(), -kDefaultMargin * canvas.Height());
    return canvas;
}

[[nodiscard]] CVxPart MakePageArea(const CVxRect& area, int layer)
{
    constexpr uint32_t kRed = MakeColor(255, 0, 0);
    constexpr int kFaintTransparency = 99;

    CVxPart part;
    part.Type = EVxPartType::PageArea;
    part.Used = true;
    part.Selected = true;
    part.Layer = layer;
    part.LineColor = kRed;
    part.LineStyle = EVxLineStyle::Dot;
    part.AppearFill.Main = CVxOptions::GetInstance()->AntiAliasing ? CVxColorTexture(kRed, kFaintTransparency)
                                                                   : CVxColorTexture(kColorOff);
    part.Angle = 0;
    part.SetPlanRect(area);
    return part;
}

} // namespace

std::optional<EVxEditingMode> CVxAppDoc::GetActiveMode() const
{
    for (size_t mode = 0; ActiveEditor && mode < kModeCount; ++mode) {
        if (m_editors[mode].get() == ActiveEditor)
            return static_cast<EVxEditingMode>(mode);
    }
    return {};
}

bool CVxAppDoc::SwitchMode(EVxEditingMode mode, bool start, bool discard, const std::function<bool()>& startEditor)
{
    if (start)
        return ActiveEditor ? IsModeActive(mode) : StartMode(*this, mode, discard, startEditor);
    return !IsModeActive(mode) || EndMode(*this, mode, discard);
}

bool CVxAppDoc::EndEditingMode(bool discard, bool withoutAsking)
{
    if (ActiveEditor && discard && !withoutAsking && !ActiveEditor->ConfirmDiscard())
        return false;
    const auto mode = GetActiveMode();
    return !mode || EndMode(*this, *mode, discard);
}

bool CVxAppDoc::RestartSideEditor(const std::function<bool()>& startEditor)
{
    constexpr EVxEditingMode kMode = EVxEditingMode::Side;
    if (!IsModeActive(kMode))
        return false;
    CloseEditor(*this, GetTraits(kMode), false);

    IVxAppHelperCallback& helper = GetAppHelper();
    if (startEditor()) {
        helper.OnEditingModeChanged(kMode, true, false);
        return true;
    }
    AnnounceEnd(*this, kMode, false);
    helper.UpdateUndoButtons();
    helper.OnPlanSizeChanged(true, true);
    helper.UpdateWindowTitle();
    helper.RepaintPlan();
    return false;
}

bool CVxAppDoc::StartPrintAreaEditing(const CVxRect& area)
{
    const CVxPart pageArea = MakePageArea(FitPrintArea(area, Project), GetFloor().Layers.GetActiveVisibleLayer());
    return !ActiveEditor && SetPolygonEditing(true, false, -1, &pageArea);
}
