#pragma once

#include "editors/EditorInput.h"
#include "editors/SpecialEditor.h"

/// The editing mode in which pictures are attached to the project and shown on the plan as pins that can be moved and
/// turned. It works on the live list and has no undo history, only a backup of that list.
class CVxAttachmentEditor final : public IVxSpecialEditor {
public:
    static constexpr EVxEditingMode kMode = EVxEditingMode::Attachments;

    CVxAttachmentEditor() : IVxSpecialEditor(false) {}

    /// What the panel shows for an attachment without a caption.
    [[nodiscard]] static CVxString GetDefaultCaption();

    bool Start();
    /// The one chosen in the panel, or -1.
    [[nodiscard]] int GetCurrentAttachment() const { return m_current; }
    void SetCurrentAttachment(int index);
    /// Adds a copy of the file, without a pin, if the panel can show it.
    void AddAttachment(const CVxString& path);
    /// An empty text or the default caption leaves the attachment without a caption. Answers the text to show.
    CVxString RenameAttachment(int index, const CVxString& text);
    void RemoveCurrentAttachment();
    /// Puts its pin on the current floor at a canvas point, unless that lies outside the plan area.
    void PlaceCurrentAttachmentAt(double x, double y);

    [[nodiscard]] CVxString GetName() const override;
    bool OnCommand(EVxCommand command) override;
    [[nodiscard]] bool IsCommandEnabled(EVxCommand command) const override;
    bool OnMouseMove(EVxModifiers modifiers, double x, double y, bool& useDefault) override;
    bool OnMouseDown(EVxMouseButton button, EVxModifiers modifiers, double x, double y, bool& useDefault) override;
    bool OnMouseUp(EVxMouseButton button, EVxModifiers modifiers, double x, double y) override;
    EVxCursor GetCursor(EVxModifiers modifiers, double x, double y) override;
    bool OnKeyDown(EVxKey key, EVxModifiers modifiers) override;
    void Paint(CVxDC& dc, double scale, int originX, int originY) override;
    bool PrepareFloorChange() override;
    bool End(bool discard) override;

private:
    struct Hit {
        int Index = -1;
        bool OnTurnHandle = false;
    };

    [[nodiscard]] std::vector<CVxAttachment>& GetAttachments() const { return m_project->Attachments.Items; }
    [[nodiscard]] int GetCount() const { return static_cast<int>(GetAttachments().size()); }
    /// The panel may still call after the mode has ended, and then finds none.
    [[nodiscard]] bool HasAttachment(int index) const { return m_active && index >= 0 && index < GetCount(); }
    [[nodiscard]] bool IsShown(const CVxAttachment& attachment) const;
    /// At a pixel from the plan's origin.
    [[nodiscard]] Hit HitTestMarker(const CVxPoint& pixel) const;

    std::vector<CVxAttachment> m_backup;
    int m_current = -1;
    Hit m_dragged;
    CVxPointDrag m_drag;
};
