#include "app/panels/Panel.h"

#include "widgets/Docks.h"

#include <QDockWidget>

CVxPanel::CVxPanel(QWidget* form) : m_form(form), m_dock(GetDockOf(form)) {}

void CVxPanel::ShowDock(bool show)
{
    ShowDockOf(m_form, show);
}

void CVxPanel::EnableForMode(EVxEditingMode, bool enabled)
{
    m_form->setEnabled(enabled);
}
