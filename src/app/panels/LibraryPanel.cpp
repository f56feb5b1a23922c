#include "app/panels/LibraryPanel.h"

#include "app/AppHelperQt.h"
#include "app/MainScrollArea.h"
#include "app/MainWindow.h"

namespace {

[[nodiscard]] EVxLibraryParts GetRestrictedParts(EVxEditingMode mode)
{
    const EVxLibraryParts all = EVxLibraryPart::All;
    switch (mode) {
    case EVxEditingMode::Side:
        return all ^ EVxLibraryPart::Appearance;
    case EVxEditingMode::PageLayout:
        return EVxLibraryPart::BuildLinks | EVxLibraryPart::EditLinks;
    case EVxEditingMode::Attachments:
    case EVxEditingMode::Viewpoints:
        return all ^ EVxLibraryPart::Floors;
    default:
        return all;
    }
}

} // namespace

CVxLibraryPanel::CVxLibraryPanel(const CVxMainWindow& window) : CVxFormPanel(CreateLibraryDock())
{
    const CVxMainScrollArea* plan = window.GetScrollArea();
    QObject::connect(plan, &CVxMainScrollArea::libraryHomeRequested, GetForm(), &CVxLibraryForm::BtnLibHomeClick);
    QObject::connect(plan, &CVxMainScrollArea::librarySearchRequested, GetForm(), &CVxLibraryForm::StartSearch);
}

void CVxLibraryPanel::EnableForMode(EVxEditingMode mode, bool enabled)
{
    if (mode == EVxEditingMode::PageLayout && !enabled)
        GetForm()->ShowEntriesFrom(GetForm()->GetEntryCount());
    GetForm()->EnableParts(GetRestrictedParts(mode), enabled);
}

void CVxLibraryPanel::OnLibraryChanged(EVxLibraryChange change)
{
    if (change == EVxLibraryChange::Texts)
        GetForm()->Refresh();
    else
        GetForm()->RefreshList();
}

void CVxAppHelperQt::UpdateAppearancePanel(const CVxString& caption, const CVxString& title)
{
    if (auto* form = m_window.GetPanels().FindForm<CVxLibraryForm>(EVxPanel::Library))
        form->UpdateAppearancePart(caption, title);
}
