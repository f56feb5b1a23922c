#pragma once

#include "foundation/system/AppHelperCallback.h"

class QDockWidget;
class QWidget;

/// The docked panels, in the order in which they are created.
enum class EVxPanel { Library, ObjectListing, Setup3D, Align, Layers, Attachments, Comments };

enum class EVxLibraryChange {
    List,     ///< Objects were added, removed or renamed.
    Texts,    ///< Everything is to be shown anew, as after a change of language.
    Reloaded, ///< The libraries were read again, so all indexes and pages have changed.
};

/// What the main window knows of a docked form. A form needs no main window, so each has a small subclass of this
/// beside it in `app/panels`, which passes on the events that the form cares about.
class CVxPanel {
public:
    /// The form already lies in a QDockWidget of the main window, which owns both.
    explicit CVxPanel(QWidget* form);
    virtual ~CVxPanel() = default;
    Q_DISABLE_COPY_MOVE(CVxPanel)

    [[nodiscard]] QWidget* GetForm() const { return m_form; }
    [[nodiscard]] QDockWidget* GetDock() const { return m_dock; }

    /// Shows and raises the dock, or hides it.
    virtual void ShowDock(bool show);
    virtual void ApplyLanguage() = 0;
    virtual void ApplyTouchLayout() {}
    /// Writes the dock's place to the options when the window closes. Visibility and widths are taken care of.
    virtual void SaveDockState() {}
    /// Shows the document's present contents.
    virtual void Refresh() {}
    /// Called at the start and the end of those editing modes that restrict this panel. Disables the whole form.
    virtual void EnableForMode(EVxEditingMode mode, bool enabled);
    virtual void OnFloorsChanged() {}
    virtual void OnLibraryChanged(EVxLibraryChange /*change*/) {}
    /// Called once, shortly after the window is first shown.
    virtual void OnWindowShown() {}

private:
    QWidget* const m_form;
    QDockWidget* const m_dock;
};

/// A panel that knows the class of its form.
template <typename Form>
class CVxFormPanel : public CVxPanel {
public:
    explicit CVxFormPanel(Form* form) : CVxPanel(form) {}

    void ApplyLanguage() override { GetForm()->ApplyLanguage(); }
    [[nodiscard]] Form* GetForm() const { return static_cast<Form*>(CVxPanel::GetForm()); }
};
