#pragma once

#include <QMenu>

class CVxMainWindow;

/// The menu bar and the context menus of the main window, and the entries that change while the program runs.
class CVxMainMenus {
public:
    /// The context menus that belong to no object.
    static constexpr int kPlanMenu = -1;
    static constexpr int kEditingModeMenu = -2;

    explicit CVxMainMenus(CVxMainWindow& window);

    void ApplyLanguage();
    void UpdateRecentFiles();
    void RebuildLayerMenu();
    void RebuildLibraryMenu();

    QMenu* Project;
    QMenu* Edit;
    QMenu* Floor;
    QMenu* Objects;
    QMenu* View;
    QMenu* Configure;
    QMenu* Help;

    QMenu* Import = nullptr;
    QMenu* Export = nullptr;
    QMenu* Samples = nullptr;
    QMenu* AddObject = nullptr;
    QMenu* Align = nullptr;
    QMenu* PlaceToLayer = nullptr;

    QMenu ObjectPopup;
    QMenu PlanPopup;
    QMenu EditingModePopup;
    QMenu ImagePopup;

private:
    void FillSamplesMenu();

    CVxMainWindow& m_window;
};
