#include "app/panels/Panel.h"

#include <QDockWidget>

namespace {

QDockWidget* FindDock(QWidget* form)
{
    for (QWidget* widget = form; widget; widget = widget->parentWidget()) {
        if (auto* dock = qobject_cast<QDockWidget*>(widget))
            return dock;
    }
    qFatal("A panel's form must lie in a dock");
}

} // namespace

CVxPanel::CVxPanel(QWidget* form) : m_form(form), m_dock(FindDock(form)) {}

void CVxPanel::ShowDock(bool show)
{
    m_dock->setVisible(show);
    if (show)
        m_dock->raise();
}

void CVxPanel::EnableForMode(EVxEditingMode, bool enabled)
{
    m_form->setEnabled(enabled);
}
