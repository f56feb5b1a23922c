#pragma once

#include "widgets/Action.h"

#include <QToolBar>

#include <map>
#include <vector>

class QToolButton;

/// An action that runs its command through the main window, which is also its parent unless another is given.
CVxAction* CreateCommandAction(EVxCommand command, int subIndex, const CVxString& text, QObject* parent = nullptr);

/// A button of a tool bar; without a command, a separator.
struct CVxToolbarEntry {
    EVxCommand Command = EVxCommand::None;
    const char* Icon = nullptr; ///< The title of a file in ":/icons/svg".
    bool Checkable = false;
    EVxToolbarModes Modes = EVxToolbarMode::All;
};

/// The main tool bar, and the register of the window's command actions: menus and bars show the same action for a
/// command, so that it has one state everywhere.
class CVxMainToolbar : public QToolBar {
    Q_OBJECT

public:
    explicit CVxMainToolbar(QWidget* parent);

    // The register (MainToolbar.cpp)

    /// Made on first use.
    CVxAction* GetAction(EVxCommand command, int subIndex = -1);
    CVxAction* GetCheckableAction(EVxCommand command, int subIndex = -1);
    [[nodiscard]] CVxAction* FindAction(EVxCommand command, int subIndex = -1) const;
    /// Forgets the action without deleting it.
    void RemoveAction(CVxAction* action);
    /// The command's plain action, with the properties of the entry.
    CVxAction* AddToolbarAction(const CVxToolbarEntry& entry);
    /// After a change of language, which may also turn the Undo and Redo arrows round.
    void RefreshActionTexts();

    // These act on the plain action, and do nothing for a command without one.

    void SetCommandChecked(EVxCommand command, bool checked);
    void SetCommandEnabled(EVxCommand command, bool enabled);
    void SetCommandVisible(EVxCommand command, bool visible);
    [[nodiscard]] bool IsCommandVisible(EVxCommand command) const;
    /// The button on this bar, or null. It lasts until the next ShowActionsForMode.
    [[nodiscard]] QToolButton* GetToolButton(EVxCommand command) const;

    // The bar itself

    /// The commands that the bar has a button for in any mode.
    [[nodiscard]] std::vector<CVxAction*> GetEntries() const;
    void ShowActionsForMode(EVxToolbarMode mode);
    /// Hides the separators that have no visible command to separate.
    void TidySeparators();

    // The bars that float over the plan (MainToolbarContextBars.cpp)

    void FillSelectionBar(QToolBar* bar);
    void FillAlignBar(QToolBar* bar);
    void FillFloorBar(QToolBar* bar);

    // The menus (MainToolbarMenus.cpp). The submenus that are handed back get their titles from CVxMainMenus.

    void FillProjectMenu(QMenu* menu, QMenu*& importMenu, QMenu*& exportMenu, QMenu*& samplesMenu);
    void FillEditMenu(QMenu* menu);
    void FillFloorMenu(QMenu* menu);
    void FillObjectsMenu(QMenu* menu, QMenu*& addObjectMenu, QMenu*& alignMenu);
    void FillViewMenu(QMenu* menu);
    void FillConfigureMenu(QMenu* menu);
    void FillHelpMenu(QMenu* menu);
    void FillObjectMenu(QMenu* menu, QMenu*& layerMenu);
    void FillPlanMenu(QMenu* menu);
    void FillEditingModeMenu(QMenu* menu);
    void FillImageMenu(QMenu* menu);
    void AddPasteAction(QWidget* widget);

private:
    /// `EVxCommand::None` stands for a separator.
    void AddCommands(QMenu* menu, std::initializer_list<EVxCommand> commands);
    void AddOrderCommands(QMenu* menu);
    void FillBar(QToolBar* bar, std::initializer_list<CVxToolbarEntry> entries);
    void ApplyLanguageToEntries();

    std::map<std::pair<EVxCommand, int>, CVxAction*> m_actions;
    QList<QAction*> m_entries; ///< With the separators and the spacer, in the order of the bar.
};
