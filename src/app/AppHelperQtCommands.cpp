#include "app/AppHelperQt.h"

#include "app/MainToolbar.h"
#include "app/MainWindow.h"
#include "core/AppDoc.h"
#include "foundation/system/Options.h"

namespace {

using Cmd = EVxCommand;
using Mode = EVxEditingMode;

void Enable(CVxMainToolbar& toolbar, std::initializer_list<EVxCommand> commands, bool enabled)
{
    for (const EVxCommand command : commands)
        toolbar.SetCommandEnabled(command, enabled);
}

void UpdateSelectionCommands(CVxMainToolbar& toolbar, const CVxAppDoc& doc, int selected)
{
    const bool wall = doc.IsModeActive(Mode::Wall);
    const bool side = doc.IsModeActive(Mode::Side);
    const bool terrain = doc.IsModeActive(Mode::Terrain);
    const bool hasClipboard = !wall && !side && !terrain;
    Enable(toolbar, {Cmd::Cut, Cmd::Copy}, hasClipboard && selected > 0);
    // The wall editor copies from its context menu only, and pastes the walls and openings that it copied.
    Enable(toolbar, {Cmd::Paste}, hasClipboard || wall);
    Enable(toolbar, {Cmd::EditFromSide}, !side && selected > 0);
    Enable(toolbar, {Cmd::SelectAll},
           terrain ? doc.ActiveEditor->IsCommandEnabled(Cmd::SelectAll)
                   : !wall && doc.GetFloor().Parts.GetUsedCount() > 0);
    Enable(toolbar, {Cmd::Deselect}, terrain ? doc.ActiveEditor->IsCommandEnabled(Cmd::Deselect) : selected > 0);

    const CVxPart* current = doc.GetCurrentPart();
    Enable(toolbar, {Cmd::Group}, !wall && selected > 1);
    Enable(toolbar, {Cmd::Ungroup}, current && !current->Locked.testFlag(EVxPartLock::Ungroup));
    Enable(toolbar, {Cmd::CopyProperties}, selected == 1);
    toolbar.SetCommandChecked(Cmd::CopyProperties, doc.Gesture.IsCopyingProperties());
}

void UpdateArrangingCommands(CVxMainToolbar& toolbar, int selected)
{
    const CVxOptions& options = *CVxOptions::GetInstance();
    // What the objects are aligned with counts as one more.
    const int boxes = selected + (options.AlignWithRespectToRoom || options.AlignWithRespectToDrawing ? 1 : 0);
    Enable(toolbar,
           {Cmd::AlignLeft, Cmd::AlignHorizontalCenter, Cmd::AlignRight, Cmd::AlignTop, Cmd::AlignVerticalCenter,
            Cmd::AlignBottom},
           boxes > 1);
    Enable(toolbar, {Cmd::DistributeHorizontally, Cmd::DistributeVertically}, boxes > 2);
    Enable(toolbar, {Cmd::SnapHorizontally, Cmd::SnapVertically, Cmd::OrderByZPosition}, selected > 1);
    Enable(toolbar, {Cmd::BringToFront, Cmd::BringForward, Cmd::SendBackward, Cmd::SendToBack}, selected > 0);
    toolbar.SetCommandChecked(Cmd::AlignRelativeToProject, options.AlignWithRespectToRoom);
    toolbar.SetCommandChecked(Cmd::AlignRelativeToDrawing, options.AlignWithRespectToDrawing);
}

} // namespace

void CVxAppHelperQt::UpdateAllCommands()
{
    UpdateObjectToolbar();
    UpdateEditCommands();
    RefreshObjectListing();
}

void CVxAppHelperQt::UpdateUndoButtons()
{
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    CVxMainToolbar& toolbar = *m_window.GetToolbar();
    toolbar.SetCommandEnabled(Cmd::Undo, doc.CanUndo());
    toolbar.SetCommandEnabled(Cmd::Redo, doc.CanRedo());
    if (!doc.ActiveEditor)
        toolbar.SetCommandEnabled(Cmd::Save, doc.Project.IsModified() || doc.FilePath.IsEmpty());
    UpdateWindowTitle();
}

void CVxAppHelperQt::UpdateEditCommands()
{
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const int selected = doc.GetSelectedCount();
    UpdateSelectionCommands(*m_window.GetToolbar(), doc, selected);
    UpdateArrangingCommands(*m_window.GetToolbar(), selected);
    m_window.UpdateGroupButtons();
}

void CVxAppHelperQt::UpdateViewToggles()
{
    const CVxOptions& options = *CVxOptions::GetInstance();
    CVxMainToolbar& toolbar = *m_window.GetToolbar();
    toolbar.SetCommandChecked(Cmd::DrawFloorTextures, options.DrawFloorTextures);
    toolbar.SetCommandChecked(Cmd::ShowGrid, options.ShowGrid);
    toolbar.SetCommandEnabled(Cmd::ShowGridLabels,
                              options.ShowGrid && !CVxAppDoc::GetInstance().IsModeActive(Mode::Side));
    toolbar.SetCommandChecked(Cmd::ShowGridLabels, options.ShowGrid && options.ShowGridLabels);
    toolbar.SetCommandChecked(Cmd::ShowCaptions, options.ShowCaptions);
}

void CVxAppHelperQt::UpdateFloorControls()
{
    m_window.UpdateFloorCommands();
}

void CVxAppHelperQt::UpdateFloorPlanImageCommands()
{
    m_window.UpdateFloorPlanImageCommands();
}

void CVxAppHelperQt::UpdateObjectToolbar()
{
    m_window.UpdateSelectionBar();
}

void CVxAppHelperQt::LockCommands(bool lock)
{
    for (CVxAction* action : m_window.GetToolbar()->GetEntries()) {
        const Cmd command = action->GetCommand();
        const bool zooms = command >= Cmd::BestFit && command <= Cmd::ZoomOut;
        const bool undoes = command == Cmd::Undo || command == Cmd::Redo;
        if (action->isVisible() && !zooms && (lock || !undoes))
            action->setEnabled(!lock);
    }
}

void CVxAppHelperQt::SetCurrentTool(EVxCommand tool)
{
    for (const Cmd command : {Cmd::SelectionTool, Cmd::NewWall, Cmd::NewWallPolygon, Cmd::NewFloorOpening,
                              Cmd::NewEllipticalFloorOpening, Cmd::NewPolygonalFloorOpening, Cmd::Pen1, Cmd::Pen2,
                              Cmd::Pen3, Cmd::Highlighter, Cmd::Eraser, Cmd::AddAttachment})
        m_window.GetToolbar()->SetCommandChecked(command, command == tool);
}
