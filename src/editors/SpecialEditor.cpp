#include "editors/SpecialEditor.h"

#include "core/AppDoc.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/graphics/Printing.h"
#include "foundation/text/Localize.h"

#include <QScopedValueRollback>

namespace {

[[nodiscard]] bool IsWorthPainting(const CVxPart& part, double scale, int originX, int originY, const CVxIntRect& clip)
{
    constexpr int kOverhang = 10;
    CVxIntRect rect = part.GetRedrawRect(originX, originY, scale);
    if (rect.Width() <= 1 && rect.Height() <= 1)
        return false;
    InflateIntRect(rect, kOverhang, kOverhang);
    CVxIntRect overlap;
    return IntersectIntRect(overlap, rect, clip);
}

} // namespace

bool IVxSpecialEditor::Begin()
{
    if (m_active)
        return true;
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    doc.ActiveEditor = this;
    m_project = &doc.Project;
    m_active = true;
    m_modified = false;
    m_step = {};
    return false;
}

bool IVxSpecialEditor::BeginWithBackup()
{
    if (Begin())
        return true;
    m_project->CopyTo(m_savedProject);
    StartUndoHistory();
    return false;
}

bool IVxSpecialEditor::End(bool /*discard*/)
{
    if (!std::exchange(m_active, false))
        return true;
    m_undoHistory.reset();
    if (CVxAppDoc& doc = CVxAppDoc::GetInstance(); doc.ActiveEditor == this)
        doc.ActiveEditor = nullptr;
    return false;
}

bool IVxSpecialEditor::IsModified(bool* projectChanged) const
{
    if (projectChanged)
        *projectChanged = m_modified;
    return m_modified;
}

bool IVxSpecialEditor::ConfirmDiscard()
{
    return !IsModified() ||
           GetAppHelper().MessageBox(
               Localize("Messages", 105, "Project was modified. Do you really want to lose all changes?"),
               GetName() + " - " + Localize("Messages", 33, "Warning"),
               EVxMsgBox::Warning | EVxMsgBox::YesNo) != EVxAnswer::No;
}

void IVxSpecialEditor::StartUndoHistory()
{
    m_undoHistory.emplace(*m_project).SetLimit(CVxUndoHistory::kUsualLimit);
}

void IVxSpecialEditor::SetModified(bool newStepAfter)
{
    const bool opensStep = m_step.NewStepPending;
    if (opensStep && m_undoHistory)
        m_undoHistory->Push(*m_project);
    m_step = {newStepAfter};
    m_modified = true;
    if (opensStep)
        GetAppHelper().UpdateUndoButtons();
}

void IVxSpecialEditor::BeginArrowStep(int target)
{
    if (target == m_step.ArrowTarget)
        return;
    SetModified(true);
    m_step.ArrowTarget = target;
}

bool IVxSpecialEditor::Undo()
{
    return IVxSpecialEditor::CanUndo() && ApplySnapshot(m_undoHistory->Undo(m_project));
}

bool IVxSpecialEditor::Redo()
{
    return IVxSpecialEditor::CanRedo() && ApplySnapshot(m_undoHistory->Redo());
}

void IVxSpecialEditor::DropRedo()
{
    if (m_undoHistory)
        m_undoHistory->DropRedo();
}

bool IVxSpecialEditor::ApplySnapshot(CVxUndoSnapshot& snapshot)
{
    CloseUndoStep();
    CopyUndoExemptSettings(snapshot.GetFrame(), *m_project);
    snapshot.GetFrame().Modified = m_project->Modified;
    const bool resized = RestoreSnapshot(*m_project, snapshot);
    OnSnapshotRestored();
    GetAppHelper().UpdateUndoButtons();
    return resized;
}

void IVxSpecialEditor::OnSnapshotRestored()
{
    CVxAppDoc::GetInstance().RoomModel.Rebuild(m_project->GetCurrentFloor(), m_project->Unit);
}

void IVxSpecialEditor::PaintSavedProjectFaded(CVxDC& dc, double scale, int originX, int originY, const CVxIntRect& clip,
                                              EVxDrawFlags flags, int skipIndex) const
{
    const CVxFloor& floor = m_savedProject.GetCurrentFloor();
    const CVxPart* skipped = floor.GetUsedPart(skipIndex);
    PaintSavedFloorFaded(floor, dc, scale, originX, originY, clip, flags,
                         [skipped](const CVxPart& part) { return &part != skipped; });
}

void IVxSpecialEditor::PaintSavedFloorFaded(const CVxFloor& floor, CVxDC& dc, double scale, int originX, int originY,
                                            const CVxIntRect& clip, EVxDrawFlags flags,
                                            const std::function<bool(const CVxPart&)>& isShown) const
{
    const QScopedValueRollback washedOut(dc.ColorMode, EVxColorMode::WashedOut);
    const CVxFontScope font(dc, IsPrinting() ? m_savedProject.CaptionPrintFont : m_savedProject.CaptionFont);
    for (int layer = 0; layer < floor.Layers.GetCount(); ++layer) {
        if (!floor.Layers.IsVisible(layer))
            continue;
        for (const CVxPart& part : floor.Parts) {
            if (part.Used && part.Layer == layer && isShown(part) &&
                IsWorthPainting(part, scale, originX, originY, clip))
                part.DrawPlan(dc, &floor, m_savedProject.Unit, originX, originY, scale, flags);
        }
    }
}
