#pragma once

#include <QMenu>

class CVxMainWindow;

/// The name of a recent file as its menu entry shows it: whole, or cut in the middle, so that a long name cannot widen
/// the menu beyond reach.
[[nodiscard]] QString ElideRecentFileName(const QString& name, const QFontMetrics& metrics);

/// The menu bar and the context menus of the main window, and the entries that change while the program runs.
class CVxMainMenus {
public:
    /// The context menus that belong to no object.
    static constexpr int kPlanMenu = -1;
    static constexpr int kEditingModeMenu = -2;
    /// A recent file's entry is cut in the middle to about so many characters; its status tip names the whole path.
    static constexpr int kRecentFileNameChars = 32;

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
