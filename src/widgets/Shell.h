#pragma once

#include "widgets/Action.h"

#include <QImage>

class CVx3dActiveXWnd;
class QDialog;
class QMainWindow;
class QMenu;

/// What dialogs and panels may ask of the main window. The default bodies mean "there is no window", so that a dialog
/// can be built and run alone.
class IVxShell {
public:
    virtual ~IVxShell() = default;

    /// The parent of dialogs and the home of docks; may be null.
    virtual QMainWindow* GetMainWindow() { return nullptr; }

    // Commands

    virtual void ProcessCommand(EVxCommand /*command*/, int /*subIndex*/ = -1) {}
    /// Offers to save a modified project first, and reports its own failures. False when nothing was opened.
    virtual bool OpenProjectFile(const CVxString& /*path*/, bool /*atStartUp*/ = false) { return false; }
    virtual void AddLibraryObjectAtViewCenter(int /*libraryIndex*/) {}
    /// Reads the libraries again and refreshes all that shows them.
    virtual void ReloadLibraries() {}

    // The command actions, which menus, bars and panels share

    /// Null when the command has no action yet.
    virtual CVxAction* FindAction(EVxCommand /*command*/, int /*subIndex*/ = -1) { return nullptr; }
    /// Made on first use, and never null. Triggering it runs the command.
    virtual CVxAction* GetAction(EVxCommand command, int subIndex = -1);
    /// The command's plain action with that icon, unless the path is empty, and those properties.
    CVxAction* AddToolbarAction(EVxCommand command, const QString& iconPath, bool checkable = false,
                                EVxToolbarModes modes = EVxToolbarMode::All);
    /// These two do nothing for a command without an action.
    void SetCommandChecked(EVxCommand command, bool checked);
    void SetCommandEnabled(EVxCommand command, bool enabled);
    virtual void UpdateToolbarVisibility() {}
    /// Brings the state of every command in step with the document.
    virtual void RefreshCommandStates() {}
    /// Prepares the actions of the context menu for the object in that slot, and answers the menu; may be null.
    virtual QMenu* UpdatePopupMenu(int /*partIndex*/) { return nullptr; }

    // The window and its view

    /// Pushes the selected language into everything that the window shows.
    virtual void ApplyLanguage() {}
    /// Called before the side and page layout modes start; their end restores it.
    virtual void SaveViewState() {}
    /// The plan as the view shows it, without selection handles; may be null.
    virtual QImage RenderPlanImage() { return {}; }
    /// The size of that picture, which is not drawn for it; empty while there is no view.
    virtual QSize GetPlanImageSize() { return {}; }
    /// Runs the dialog as a frameless pop-up, with a pointer towards `anchor` unless that is null.
    virtual int ExecPopupDialog(QDialog* dialog, QWidget* anchor);

    // The 3D windows

    /// Made on first use; may be null.
    virtual CVx3dActiveXWnd* Get3dActiveXWnd() { return nullptr; }
    virtual void Close3dViewer() {}
};

/// The registered shell, or one with the default bodies while there is none.
[[nodiscard]] IVxShell& GetShell();
/// `shell` is not owned; null brings back the default.
void SetShell(IVxShell* shell);
