#pragma once

#include "app/panels/Panel.h"
#include "core/AppDoc.h"
#include "dialogs/objprops/CommentsForm.h"

#include <QWidget>

/// The comments form, which shows the comments of each project that is opened or started.
class CVxCommentsPanel final : public CVxFormPanel<CVxCommentsForm> {
public:
    CVxCommentsPanel() : CVxFormPanel(CreateCommentsDock()) {}

    void ShowDock(bool show) override { GetForm()->ShowDock(show); }
    void SaveDockState() override { GetForm()->SaveDockState(); }
    void Refresh() override { GetForm()->SetCommentsText(CVxAppDoc::GetInstance().Project.Comments); }
    /// The saved height only steers the first layout of the dock area.
    void OnWindowShown() override { GetForm()->setMaximumHeight(QWIDGETSIZE_MAX); }
};
