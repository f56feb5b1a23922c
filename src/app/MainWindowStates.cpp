#include "app/MainWindow.h"

#include "app/MainMenus.h"
#include "app/MainToolbar.h"
#include "core/AppDoc.h"
#include "library/TextureLibrary.h"
#include "widgets/SegmentedControl.h"

namespace {

using Cmd = EVxCommand;

[[nodiscard]] bool HasFloorPlanImage(const CVxAppDoc& doc)
{
    return doc.FloorPlanImage.Picture != nullptr;
}

[[nodiscard]] bool IsOneComplexObjectSelected(const CVxAppDoc& doc)
{
    const CVxPart* current = doc.GetCurrentPart();
    return current && current->IsComplexObject() && doc.GetSelectedCount() == 1;
}

[[nodiscard]] bool IsShownOnToolbar(const CVxAppDoc& doc, EVxCommand command)
{
    static const std::set<EVxCommand> kPlanCommands = {
        Cmd::NewProject,
        Cmd::Open,
        Cmd::OpenOrNew,
        Cmd::Save,
        Cmd::Print,
        Cmd::Annotations,
        Cmd::Undo,
        Cmd::Redo,
        Cmd::CopyProperties,
        Cmd::ProjectProperties,
        Cmd::EditWalls,
        Cmd::Rooms,
        Cmd::AddObject,
        Cmd::EditFromSide,
        Cmd::NewMeasurement,
        Cmd::SelectMoreObjects,
        Cmd::BestFit,
        Cmd::ZoomIn,
        Cmd::ZoomOut,
        Cmd::Export,
        Cmd::MoreFunctions,
        Cmd::ShowLibraryWindow,
        Cmd::ShowObjectListing,
        Cmd::Explore3D,
        Cmd::Explore3DSetup,
        Cmd::Options,
    };
    if (command == Cmd::TouchMode || command == Cmd::HelpOverlay)
        return true;
    if (doc.ActiveEditor)
        return doc.ActiveEditor->IsCommandEnabled(command);

    switch (command) {
    case Cmd::Group:
        return !IsOneComplexObjectSelected(doc);
    case Cmd::Ungroup:
        return IsOneComplexObjectSelected(doc);
    case Cmd::Layers:
        return doc.GetFloor().Layers.GetCount() > 1;
    case Cmd::BuildOnFloorPlanImage:
        return HasFloorPlanImage(doc);
    case Cmd::ShoppingCart:
        return CVxTextureLibrary::GetInstance().HasManufacturerItems();
    default:
        return kPlanCommands.count(command) > 0;
    }
}

/// Shows and checks the widget's commands as they apply now. False when none does.
bool ApplyCommandStates(const CVxAppDoc& doc, const QWidget& widget)
{
    bool any = false;
    for (CVxAction* action : GetCommandActions(widget.actions())) {
        bool checked = false;
        const bool visible = doc.GetCommandState(action->GetCommand(), &checked);
        action->setVisible(visible);
        action->setChecked(checked);
        any = any || visible;
    }
    return any;
}

void ShowFloorSegments(CVxSegmentedControl& segments, int count, int current)
{
    segments.setSegmentCount(count);
    for (int floor = 0; floor < count; ++floor)
        segments.setSegmentText(floor, QString::number(floor + 1));
    segments.resize(count * segments.height(), segments.height());
    segments.setSelectedSegment(current);
}

} // namespace

void CVxMainWindow::UpdateToolbarVisibility()
{
    for (CVxAction* action : m_toolbar->GetEntries())
        action->setVisible(IsShownOnToolbar(m_doc, action->GetCommand()));
    m_toolbar->TidySeparators();
}

void CVxMainWindow::UpdateGroupButtons()
{
    const auto applies = [this](Cmd command) {
        return !m_doc.ActiveEditor || m_doc.ActiveEditor->IsCommandEnabled(command);
    };
    const bool complex = IsOneComplexObjectSelected(m_doc);
    m_toolbar->SetCommandVisible(Cmd::Group, !complex && applies(Cmd::Group));
    m_toolbar->SetCommandVisible(Cmd::Ungroup, complex && applies(Cmd::Ungroup));
}

void CVxMainWindow::RefreshCommandStates()
{
    IVxAppHelperCallback& helper = GetAppHelper();
    helper.UpdateUndoButtons();
    helper.UpdateObjectToolbar();
    helper.UpdateEditCommands();
    helper.UpdateViewToggles();
    EnableFloorCommands();
    UpdateFloorPlanImageCommands();
    UpdateToolbarVisibility();
    m_menus->UpdateRecentFiles();
    m_toolbar->SetCommandChecked(Cmd::ShowAnnotations, m_doc.View.ShowAnnotations);
    m_toolbar->SetCommandChecked(Cmd::DrawBlackAndWhite, m_doc.View.BlackAndWhite);
    m_toolbar->SetCommandChecked(Cmd::TouchMode, helper.IsTouchMode());
    m_panels.UpdateCommands();
}

void CVxMainWindow::UpdateFloorCommands()
{
    EnableFloorCommands();
    m_panels.Notify(&CVxPanel::OnFloorsChanged);
    const int count = m_doc.Project.GetFloorCount();
    m_floorBar->setVisible(count > 1 && GetAppHelper().IsTouchMode());
    ShowFloorSegments(*m_floorBar->findChild<CVxSegmentedControl*>("segmFloor"), count,
                      m_doc.Project.GetCurrentFloorIndex());
}

void CVxMainWindow::EnableFloorCommands()
{
    const int count = m_doc.Project.GetFloorCount();
    const int current = m_doc.Project.GetCurrentFloorIndex();
    const bool hasHigher = current < count - 1;
    const bool hasLower = current > 0;
    const bool mayChange = !m_doc.ActiveEditor;
    m_toolbar->SetCommandEnabled(Cmd::Floor, mayChange);
    m_toolbar->SetCommandEnabled(Cmd::AddFloor, mayChange);
    m_toolbar->SetCommandEnabled(Cmd::RemoveFloor, mayChange && count > 1);
    m_toolbar->SetCommandEnabled(Cmd::SwapWithHigherFloor, mayChange && hasHigher);
    m_toolbar->SetCommandEnabled(Cmd::SwapWithLowerFloor, mayChange && hasLower);
    m_toolbar->SetCommandEnabled(Cmd::GoUpOneFloor, hasHigher);
    m_toolbar->SetCommandEnabled(Cmd::GoDownOneFloor, hasLower);
}

void CVxMainWindow::UpdateFloorPlanImageCommands()
{
    const bool hasImage = HasFloorPlanImage(m_doc);
    for (const Cmd command : {Cmd::ShowFloorPlanImage, Cmd::CalibrateFloorPlanImage, Cmd::RemoveFloorPlanImage})
        m_toolbar->SetCommandEnabled(command, hasImage);
    for (const Cmd command : {Cmd::ShowFloorPlanImage, Cmd::BuildOnFloorPlanImage})
        m_toolbar->SetCommandChecked(command, hasImage && m_doc.FloorPlanImage.Used);
    if (m_toolbar->IsCommandVisible(Cmd::BuildOnFloorPlanImage) != hasImage)
        UpdateToolbarVisibility();
}

void CVxMainWindow::UpdateSelectionBar()
{
    const bool hasCommands = GetAppHelper().IsTouchMode() && ApplyCommandStates(m_doc, *m_selectionBar);
    if (hasCommands && !m_alignBar->isHidden())
        return;
    m_alignBar->hide();
    m_selectionBar->setVisible(hasCommands);
}

QMenu* CVxMainWindow::UpdatePopupMenu(int menuIndex)
{
    QMenu* menu = &m_menus->ObjectPopup;
    if (menuIndex == CVxMainMenus::kPlanMenu) {
        menu = &m_menus->PlanPopup;
    } else if (menuIndex == CVxMainMenus::kEditingModeMenu) {
        menu = &m_menus->EditingModePopup;
        for (CVxAction* action : GetCommandActions(menu->actions()))
            action->setText(m_doc.GetCommandName(action->GetCommand()).ToQString());
    } else if (const CVxPart* part = m_doc.GetFloor().GetUsedPart(menuIndex)) {
        for (CVxAction* action : GetCommandActions(m_menus->PlaceToLayer->actions()))
            action->setChecked(action->GetSubIndex() == part->Layer);
    }
    ApplyCommandStates(m_doc, *menu);
    return menu;
}

void CVxMainWindow::RefreshLibraryMenuAndPanel(bool full)
{
    m_menus->RebuildLibraryMenu();
    m_panels.Notify(&CVxPanel::OnLibraryChanged, full ? EVxLibraryChange::Texts : EVxLibraryChange::List);
}
