#pragma once

#include "app/panels/Panel.h"
#include "dialogs/project/AlignToolForm.h"
#include "dialogs/project/LayersForm.h"

/// The layers form as a panel of the main window. The side view keeps the list but not its tool bar.
class CVxLayersPanel final : public CVxPanel {
public:
    CVxLayersPanel() : CVxPanel(CreateLayersDock()) {}

    [[nodiscard]] CVxLayersForm* GetLayersForm() const { return static_cast<CVxLayersForm*>(GetForm()); }

    void ShowDock(bool show) override { GetLayersForm()->ShowDock(show); }
    void ApplyLanguage() override { GetLayersForm()->SetTexts(); }
    void ApplyTouchLayout() override { GetLayersForm()->ApplyTouchMode(); }
    void SaveDockState() override { GetLayersForm()->SaveState(); }
    void Refresh() override { GetLayersForm()->RefreshLayerList(); }
    void OnFloorsChanged() override { GetLayersForm()->RefreshLayerList(); }
    void EnableForMode(EVxEditingMode mode, bool enabled) override
    {
        if (mode != EVxEditingMode::Side) {
            CVxPanel::EnableForMode(mode, enabled);
            return;
        }
        GetLayersForm()->SetToolBarEnabled(enabled);
        GetLayersForm()->RefreshLayerList();
    }
};

/// The align and distribute palette as a panel of the main window.
class CVxAlignPanel final : public CVxPanel {
public:
    CVxAlignPanel() : CVxPanel(CreateAlignToolDock()) {}

    [[nodiscard]] CVxAlignToolForm* GetAlignForm() const { return static_cast<CVxAlignToolForm*>(GetForm()); }

    void ShowDock(bool show) override { GetAlignForm()->ShowDock(show); }
    void ApplyLanguage() override { GetAlignForm()->SetTexts(); }
    void ApplyTouchLayout() override { GetAlignForm()->ApplyTouchMode(); }
    void SaveDockState() override { GetAlignForm()->SaveState(); }
};
