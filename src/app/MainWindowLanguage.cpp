#include "app/MainWindow.h"

#include "app/MainMenus.h"
#include "app/MainRenderArea.h"
#include "app/MainToolbar.h"
#include "core/AppDoc.h"
#include "foundation/text/Localize.h"

#include <QGuiApplication>

void CVxMainWindow::ApplyLanguage()
{
    QGuiApplication::setLayoutDirection(CVxLocalize::GetInstance().IsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    m_doc.LocalizeLibraryObjectNames();
    LocalizeUnitNames();
    RefreshLibraryMenuAndPanel(true);
    m_toolbar->RefreshActionTexts();
    m_menus->ApplyLanguage();
    m_panels.Notify(&CVxPanel::ApplyLanguage);
    emit languageChanged();

    IVxAppHelperCallback& helper = GetAppHelper();
    helper.UpdateWindowTitle();
    helper.RebuildLayerMenu(true);
    m_renderArea->update();
}
