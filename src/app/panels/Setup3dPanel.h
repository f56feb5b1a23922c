#pragma once

#include "app/panels/Panel.h"
#include "view3d/SetupForm.h"

class CVxSetup3dPanel final : public CVxFormPanel<CVx3dSetupForm> {
public:
    CVxSetup3dPanel() : CVxFormPanel(Create3dSetupDock()) {}

    void ShowDock(bool show) override { GetForm()->ShowDock(show); }
    void ApplyTouchLayout() override { GetForm()->UpdateToolBarButtonSize(); }
};
