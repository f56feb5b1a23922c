#pragma once

#include "widgets/Shell.h"

#include <QMainWindow>

#include <map>
#include <string>
#include <vector>

/// A shell with an empty, hidden main window, which records what it is asked for. It is the registered shell for as
/// long as it lives.
class CVxFakeShell : public IVxShell {
public:
    using Command = std::pair<EVxCommand, int>; ///< With its sub-index.

    CVxFakeShell();
    ~CVxFakeShell() override;
    Q_DISABLE_COPY_MOVE(CVxFakeShell)

    // What it answers.
    bool CanOpenProjects = true;
    QImage PlanImage;

    // What was asked for.
    std::vector<Command> Commands; ///< Also those of triggered actions.
    std::vector<CVxString> OpenedProjects;
    std::vector<int> AddedLibraryObjects;
    std::vector<int> PopupMenus; ///< Part indices.

    /// How often the operation of that name, such as "ApplyLanguage", was called.
    int CountCalls(const std::string& operation) { return m_calls[operation]; }

    QMainWindow* GetMainWindow() override { return &m_window; }
    void ProcessCommand(EVxCommand command, int subIndex = -1) override { Commands.emplace_back(command, subIndex); }
    bool OpenProjectFile(const CVxString& path, bool atStartUp = false) override;
    void AddLibraryObjectAtViewCenter(int libraryIndex) override { AddedLibraryObjects.push_back(libraryIndex); }
    CVxAction* FindAction(EVxCommand command, int subIndex = -1) override { return m_actions[{command, subIndex}]; }
    CVxAction* GetAction(EVxCommand command, int subIndex = -1) override;
    QMenu* UpdatePopupMenu(int partIndex) override;
    QImage RenderPlanImage() override { return PlanImage; }
    QSize GetPlanImageSize() override { return PlanImage.size(); }

    void ReloadLibraries() override { ++m_calls[__func__]; }
    void UpdateToolbarVisibility() override { ++m_calls[__func__]; }
    void ApplyLanguage() override { ++m_calls[__func__]; }
    void SaveViewState() override { ++m_calls[__func__]; }

private:
    IVxShell* const m_previous = &GetShell();
    std::map<Command, CVxAction*> m_actions;
    std::map<std::string, int> m_calls;
    QMainWindow m_window;
};
