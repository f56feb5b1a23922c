#include "app/MainWindow.h"

#include "app/MainMenus.h"
#include "app/MainRenderArea.h"
#include "app/MainScrollArea.h"
#include "app/MainToolbar.h"
#include "core/AppDoc.h"
#include "dialogs/project/BkgScanCalibDlg.h"
#include "editors/PolygonEditor.h"
#include "foundation/system/Options.h"

namespace {

using Cmd = EVxCommand;
using Menus = CVxMainMenus;
using Mode = EVxEditingMode;

/// What an editing mode does to the window while it is active.
struct ModeLayout {
    std::vector<QMenu * Menus::*> DisabledMenus;
    std::vector<EVxPanel> RestrictedPanels;
    EVxCommand FirstTool = Cmd::None;
    bool CVxOptions::*ShowObjects = nullptr;
    std::optional<EVxPanel> OwnPanel = {};
};

[[nodiscard]] ModeLayout GetLayout(Mode mode)
{
    const auto project = &Menus::Project, edit = &Menus::Edit, floor = &Menus::Floor, objects = &Menus::Objects;
    const std::vector<EVxPanel> planPanels = {EVxPanel::Library, EVxPanel::Layers, EVxPanel::ObjectListing,
                                              EVxPanel::Align};
    switch (mode) {
    case Mode::Side:
        return {{floor, objects}, {EVxPanel::Library, EVxPanel::Layers}};
    case Mode::Wall:
        return {{project, objects},
                {EVxPanel::Library, EVxPanel::Layers},
                Cmd::SelectionTool,
                &CVxOptions::WallEditShowObjects};
    case Mode::Polygon:
        return {{project, floor, edit, objects}, planPanels, Cmd::None, &CVxOptions::PolyEditShowObjects};
    case Mode::PageLayout:
        return {{project, objects}, {EVxPanel::Library, EVxPanel::Layers, EVxPanel::Comments}};
    case Mode::Attachments:
        return {{project, edit, objects}, planPanels, Cmd::SelectionTool, nullptr, EVxPanel::Attachments};
    case Mode::Annotations:
        return {{project, floor, objects}, planPanels, Cmd::Pen1};
    case Mode::Viewpoints:
        return {{project, edit, objects}, planPanels, Cmd::SelectionTool, nullptr, EVxPanel::Setup3D};
    case Mode::Terrain:
        return {{project, floor, objects}, planPanels, Cmd::SelectionTool, &CVxOptions::TerrEditShowObjects};
    }
    return {};
}

/// A side view can be printed and exported as a picture, and nothing else of the Project menu applies to it.
void EnableProjectMenuForSideView(CVxMainMenus& menus, CVxMainToolbar& toolbar, bool enabled)
{
    for (QAction* action : menus.Project->actions() + menus.Export->actions())
        action->setEnabled(enabled);
    menus.Export->menuAction()->setEnabled(true);
    for (const Cmd command : {Cmd::Print, Cmd::SaveAsImage, Cmd::CopyImageToClipboard})
        toolbar.SetCommandEnabled(command, true);
    if (enabled)
        menus.UpdateRecentFiles();
}

} // namespace

void CVxMainWindow::EnablePanels(EVxEditingMode mode, bool enabled)
{
    const ModeLayout layout = GetLayout(mode);
    for (const auto menu : layout.DisabledMenus)
        (GetMenus().*menu)->setEnabled(enabled);
    if (mode == Mode::Side)
        EnableProjectMenuForSideView(*m_menus, *m_toolbar, enabled);
    for (const EVxPanel id : layout.RestrictedPanels) {
        if (CVxPanel* panel = m_panels.Find(id))
            panel->EnableForMode(mode, enabled);
    }
    if (layout.OwnPanel)
        m_panels.ShowDock(*layout.OwnPanel, !enabled);
    m_scrollArea->setFocus(Qt::OtherFocusReason);
}

void CVxMainWindow::AdaptToEditingMode(EVxEditingMode mode, bool started, bool /*discarded*/)
{
    UpdateToolbarVisibility();
    for (CVxAction* action : m_toolbar->GetEntries())
        action->SetActionTexts();
    m_toolbar->SetCommandChecked(Cmd::ShowAnnotations, m_doc.View.ShowAnnotations);
    const ModeLayout layout = GetLayout(mode);
    if (started && layout.FirstTool != Cmd::None)
        m_doc.ExecuteCommand(layout.FirstTool);
    if (started && layout.ShowObjects)
        m_toolbar->SetCommandChecked(Cmd::ShowObjects, CVxOptions::GetInstance()->*layout.ShowObjects);
    EnablePanels(mode, !started);

    if (mode == Mode::Side && started)
        BestFit();

    IVxAppHelperCallback& helper = GetAppHelper();
    helper.UpdateFloorControls();
    helper.UpdateUndoButtons();
    if (mode == Mode::Wall) {
        // The end of the mode ends a calibration too, whose window would otherwise stay on top.
        if (auto* calibration = findChild<CVxBkgScanCalibDlg*>(); calibration && !started)
            calibration->hide();
        RefreshCommandStates();
        helper.RepaintPlan();
        return;
    }
    m_doc.OnSelectionChanged();
    if (!started && (mode == Mode::Side || mode == Mode::PageLayout)) {
        m_doc.RebuildRooms();
        RestoreViewState();
    }
    helper.OnPlanSizeChanged(started && mode == Mode::PageLayout, false);
    RefreshCommandStates();

    // These were started from the print dialog, and return to it.
    const bool forPrintArea = mode == Mode::Polygon && m_doc.GetEditor<CVxPolygonEditor>().IsForPrintArea();
    if (!started && (mode == Mode::PageLayout || forPrintArea))
        ProcessCommand(Cmd::Print);
}

void CVxMainWindow::ToggleShowObjects()
{
    const auto mode = m_doc.GetActiveMode();
    bool shown = false;
    if (const auto option = mode ? GetLayout(*mode).ShowObjects : nullptr) {
        bool& value = CVxOptions::GetInstance()->*option;
        shown = value = !value;
    }
    m_toolbar->SetCommandChecked(Cmd::ShowObjects, shown);
    m_renderArea->repaint();
}
