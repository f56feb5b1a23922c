#pragma once

#include "app/panels/Panel.h"

#include <QObject>

#include <map>
#include <memory>

class CVxMainWindow;

/// The docked panels of the main window: their arrangement, their visibility with its check marks and options, and the
/// events that go to all of them.
class CVxPanels {
public:
    explicit CVxPanels(CVxMainWindow& window) : m_window(window) {}

    /// Makes the docks and shows those that the options ask for. Before that every operation does nothing.
    void Create();

    [[nodiscard]] CVxPanel* Find(EVxPanel id) const;
    /// Such as `FindForm<CVxLibraryForm>(EVxPanel::Library)`.
    template <typename Form>
    [[nodiscard]] Form* FindForm(EVxPanel id) const
    {
        const CVxPanel* panel = Find(id);
        return panel ? static_cast<Form*>(panel->GetForm()) : nullptr;
    }

    /// Also true behind another tab, and before the window is shown.
    [[nodiscard]] bool IsDockVisible(EVxPanel id) const;
    void ShowDock(EVxPanel id, bool show);
    void Toggle(EVxPanel id) { ShowDock(id, !IsDockVisible(id)); }
    /// A floor with several layers brings the layers panel up.
    void ShowLayersIfNeeded();
    /// Sets the check marks of the commands that show and hide panels.
    void UpdateCommands() const;
    void Refresh(EVxPanel id);

    /// Shows the floating docks that are shown once more, over the window. Called when the window has come onto the
    /// screen: a window manager may keep a dock that came before its window below that window for good.
    void ShowFloatingDocksOverWindow();

    /// The touch layout has no docks; they come back as they were when it ends.
    void ApplyTouchMode(bool touch);
    void SaveState();

    /// Such as `Notify(&CVxPanel::ApplyLanguage)`.
    template <typename... Arguments>
    void Notify(void (CVxPanel::*event)(Arguments...), Arguments... arguments)
    {
        for (const auto& [id, panel] : m_panels)
            ((*panel).*event)(arguments...);
    }

private:
    void Add(EVxPanel id, std::unique_ptr<CVxPanel> panel);
    void Arrange();
    /// Gives the sides the widths that they have before the user has chosen any.
    void SetFirstDockWidths() const;
    void StoreVisibility() const;
    void RestoreVisibility();

    CVxMainWindow& m_window;
    std::map<EVxPanel, std::unique_ptr<CVxPanel>> m_panels;
    QObject m_connections; ///< Ends them before the window deletes the docks.
    bool m_touch = false;
};
