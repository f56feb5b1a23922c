#include "app/panels/Panels.h"

#include "app/MainToolbar.h"
#include "app/MainWindow.h"
#include "app/panels/AttachmentsPanel.h"
#include "app/panels/CommentsPanel.h"
#include "app/panels/LibraryPanel.h"
#include "app/panels/PartListPanel.h"
#include "app/panels/ProjectPanels.h"
#include "app/panels/Setup3dPanel.h"
#include "core/AppDoc.h"
#include "foundation/system/Options.h"

#include <QDockWidget>

namespace {

/// The panels that the user shows and hides. The others belong to an editing mode.
const struct {
    EVxPanel Id;
    EVxCommand Command;
    bool CVxOptions::*Visible;
} kUserPanels[] = {
    {EVxPanel::Library, EVxCommand::ShowLibraryWindow, &CVxOptions::ShowLibTab},
    {EVxPanel::ObjectListing, EVxCommand::ShowObjectListing, &CVxOptions::ShowPartListing},
    {EVxPanel::Align, EVxCommand::ShowAlignmentPalette, &CVxOptions::ShowAlignPalette},
    {EVxPanel::Layers, EVxCommand::ShowLayersWindow, nullptr},
    {EVxPanel::Comments, EVxCommand::Comments, &CVxOptions::CommentsFormVisible},
};

/// Each pair shares one place, with tabs.
constexpr std::pair<EVxPanel, EVxPanel> kTabbedPanels[] = {
    {EVxPanel::ObjectListing, EVxPanel::Setup3D},
    {EVxPanel::Library, EVxPanel::Attachments},
};

/// The panels whose widths stand for those of the two sides.
constexpr std::pair<EVxPanel, int CVxOptions::*> kDockWidths[] = {
    {EVxPanel::Library, &CVxOptions::LeftDockWidth},
    {EVxPanel::ObjectListing, &CVxOptions::RightDockWidth},
};

} // namespace

void CVxPanels::Create()
{
    // Library
    Add(EVxPanel::Library, std::make_unique<CVxLibraryPanel>(m_window));

    // Object listing
    Add(EVxPanel::ObjectListing, std::make_unique<CVxPartListPanel>());

    // 3D set-up
    Add(EVxPanel::Setup3D, std::make_unique<CVxSetup3dPanel>());

    // Alignment and layers
    Add(EVxPanel::Align, std::make_unique<CVxAlignPanel>());
    Add(EVxPanel::Layers, std::make_unique<CVxLayersPanel>());

    // Attachments and comments
    Add(EVxPanel::Attachments, std::make_unique<CVxAttachmentsPanel>());
    Add(EVxPanel::Comments, std::make_unique<CVxCommentsPanel>());

    Arrange();
    RestoreVisibility();
}

void CVxPanels::Add(EVxPanel id, std::unique_ptr<CVxPanel> panel)
{
    QDockWidget* dock = panel->GetDock();
    dock->hide();
    m_panels[id] = std::move(panel);
    QObject::connect(dock->toggleViewAction(), &QAction::toggled, &m_connections, [this] { UpdateCommands(); });
}

void CVxPanels::Arrange()
{
    for (const auto& [first, second] : kTabbedPanels) {
        if (Find(first) && Find(second) && !Find(first)->GetDock()->isFloating())
            m_window.tabifyDockWidget(Find(first)->GetDock(), Find(second)->GetDock());
    }
    SetFirstDockWidths();
    for (const auto& [id, option] : kDockWidths) {
        if (const int width = CVxOptions::GetInstance()->*option; width > 0 && Find(id))
            m_window.resizeDocks({Find(id)->GetDock()}, {width}, Qt::Horizontal);
    }
}

void CVxPanels::SetFirstDockWidths() const
{
    // Every form on a side takes the side's width as its own, and before the user has chosen one a form would be
    // squeezed to its title's first letters.
    CVxOptions& options = *CVxOptions::GetInstance();
    if (const CVxPanel* align = Find(EVxPanel::Align); align && options.LeftDockWidth < 1)
        options.LeftDockWidth = align->GetDock()->minimumWidth();
    if (const CVxPanel* listing = Find(EVxPanel::ObjectListing); listing && options.RightDockWidth < 1)
        options.RightDockWidth = listing->GetForm()->width();
}

CVxPanel* CVxPanels::Find(EVxPanel id) const
{
    const auto found = m_panels.find(id);
    return found == m_panels.end() ? nullptr : found->second.get();
}

bool CVxPanels::IsDockVisible(EVxPanel id) const
{
    const CVxPanel* panel = Find(id);
    return panel && !panel->GetDock()->isHidden();
}

void CVxPanels::ShowDock(EVxPanel id, bool show)
{
    if (CVxPanel* panel = Find(id))
        panel->ShowDock(show);
    UpdateCommands();
}

void CVxPanels::ShowLayersIfNeeded()
{
    if (!m_touch && CVxAppDoc::GetInstance().GetFloor().Layers.GetCount() > 1)
        ShowDock(EVxPanel::Layers, true);
}

void CVxPanels::UpdateCommands() const
{
    for (const auto& panel : kUserPanels)
        m_window.GetToolbar()->SetCommandChecked(panel.Command, IsDockVisible(panel.Id));
}

void CVxPanels::Refresh(EVxPanel id)
{
    if (CVxPanel* panel = Find(id))
        panel->Refresh();
}

void CVxPanels::StoreVisibility() const
{
    for (const auto& panel : kUserPanels) {
        if (panel.Visible && Find(panel.Id))
            CVxOptions::GetInstance()->*panel.Visible = IsDockVisible(panel.Id);
    }
}

void CVxPanels::RestoreVisibility()
{
    for (const auto& panel : kUserPanels) {
        if (panel.Visible)
            ShowDock(panel.Id, CVxOptions::GetInstance()->*panel.Visible);
    }
}

void CVxPanels::ShowFloatingDocksOverWindow()
{
    for (const auto& [id, panel] : m_panels) {
        QDockWidget* dock = panel->GetDock();
        if (dock->isFloating() && !dock->isHidden()) {
            dock->hide();
            dock->show();
        }
    }
}

void CVxPanels::ApplyTouchMode(bool touch)
{
    const bool wasTouch = std::exchange(m_touch, touch);
    if (touch && !wasTouch) {
        StoreVisibility();
        for (const auto& panel : kUserPanels)
            ShowDock(panel.Id, false);
    } else if (wasTouch && !touch) {
        RestoreVisibility();
        ShowLayersIfNeeded();
    }
    Notify(&CVxPanel::ApplyTouchLayout);
}

void CVxPanels::SaveState()
{
    CVxOptions& options = *CVxOptions::GetInstance();
    for (const auto& [id, option] : kDockWidths) {
        if (IsDockVisible(id))
            options.*option = Find(id)->GetForm()->width();
    }
    if (!m_touch)
        StoreVisibility();

    // The forms store their visibility too, which in the touch layout is not the one to come back to.
    const CVxOptions before = options;
    Notify(&CVxPanel::SaveDockState);
    for (const auto& panel : kUserPanels) {
        if (panel.Visible)
            options.*panel.Visible = before.*panel.Visible;
    }
}
