#include "support/FakeShell.h"

CVxFakeShell::CVxFakeShell()
{
    SetShell(this);
}

CVxFakeShell::~CVxFakeShell()
{
    SetShell(m_previous);
}

bool CVxFakeShell::OpenProjectFile(const CVxString& path, bool /*atStartUp*/)
{
    OpenedProjects.push_back(path);
    return CanOpenProjects;
}

CVxAction* CVxFakeShell::GetAction(EVxCommand command, int subIndex)
{
    CVxAction*& action = m_actions[{command, subIndex}];
    if (!action) {
        action = new CVxAction(command, subIndex, {}, &m_window);
        QObject::connect(action, &QAction::triggered, [this, command, subIndex] { ProcessCommand(command, subIndex); });
    }
    return action;
}

QMenu* CVxFakeShell::UpdatePopupMenu(int partIndex)
{
    PopupMenus.push_back(partIndex);
    return nullptr;
}
