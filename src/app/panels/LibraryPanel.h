#pragma once

#include "app/panels/Panel.h"
#include "dialogs/library/LibraryForm.h"

class CVxMainWindow;

/// The library form as a panel of the main window.
class CVxLibraryPanel : public CVxFormPanel<CVxLibraryForm> {
public:
    explicit CVxLibraryPanel(const CVxMainWindow& window);

    void ShowDock(bool show) override { GetForm()->ShowDock(show); }
    void ApplyTouchLayout() override { GetForm()->ApplyTouchLayout(); }
    void Refresh() override { GetForm()->Refresh(); }
    void OnFloorsChanged() override { GetForm()->RefreshFloorButtons(); }
    void EnableForMode(EVxEditingMode mode, bool enabled) override;
    void OnLibraryChanged(EVxLibraryChange change) override;
};
