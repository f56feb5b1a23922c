#include "widgets/Shell.h"

#include "widgets/Icons.h"

#include <QApplication>
#include <QDialog>

namespace {

IVxShell* registeredShell = nullptr;

} // namespace

CVxAction* IVxShell::GetAction(EVxCommand command, int subIndex)
{
    return new CVxAction(command, subIndex, {}, qApp);
}

CVxAction* IVxShell::AddToolbarAction(EVxCommand command, const QString& iconPath, bool checkable,
                                      EVxToolbarModes modes)
{
    CVxAction* action = GetAction(command);
    if (!iconPath.isEmpty())
        action->setIcon(LoadDeferredIcon(iconPath));
    action->setCheckable(checkable);
    action->ModeMask = modes;
    return action;
}

void IVxShell::SetCommandChecked(EVxCommand command, bool checked)
{
    if (CVxAction* action = FindAction(command))
        action->setChecked(checked);
}

void IVxShell::SetCommandEnabled(EVxCommand command, bool enabled)
{
    if (CVxAction* action = FindAction(command))
        action->setEnabled(enabled);
}

int IVxShell::ExecPopupDialog(QDialog* dialog, QWidget* /*anchor*/)
{
    return dialog->exec();
}

IVxShell& GetShell()
{
    static IVxShell absent;
    return registeredShell ? *registeredShell : absent;
}

void SetShell(IVxShell* shell)
{
    registeredShell = shell;
}
