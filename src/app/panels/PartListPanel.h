#pragma once

#include "app/panels/Panel.h"
#include "dialogs/output/PartListForm.h"

/// The object listing as a panel of the main window.
class CVxPartListPanel final : public CVxPanel {
public:
    CVxPartListPanel() : CVxPanel(CreatePartListDock()) {}

    [[nodiscard]] CVxPartListForm* GetForm() const { return static_cast<CVxPartListForm*>(CVxPanel::GetForm()); }

    void ShowDock(bool show) override { GetForm()->ShowDock(show); }
    void ApplyLanguage() override { GetForm()->Localize(); }
    void ApplyTouchLayout() override { GetForm()->UpdateButtonSizes(); }
    void SaveDockState() override { GetForm()->SaveState(); }
    void Refresh() override { GetForm()->RefreshListing(); }
    void OnFloorsChanged() override { GetForm()->RefreshListing(); }
};
