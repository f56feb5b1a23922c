#pragma once

#include "app/panels/Panel.h"
#include "dialogs/objprops/AttachForm.h"

/// The attachments form, which belongs to the attachment editing mode.
class CVxAttachmentsPanel final : public CVxFormPanel<CVxAttachForm> {
public:
    CVxAttachmentsPanel() : CVxFormPanel(CreateAttachDock()) {}

    void ShowDock(bool show) override { GetForm()->ShowDock(show); }
};
