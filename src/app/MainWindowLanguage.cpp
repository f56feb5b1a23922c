#include "app/MainWindow.h"

#include "app/MainMenus.h"
#include "app/MainRenderArea.h"
#include "app/MainToolbar.h"
#include "core/AppDoc.h"
#include "foundation/text/Localize.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

void CVxMainWindow::ApplyLanguageToQt()
{
    const CVxLocalize& localize = CVxLocalize::GetInstance();
    // Qt's translations come with the system; without them Qt's own texts stay English.
    static QTranslator qtTexts;
    QCoreApplication::removeTranslator(&qtTexts);
    const QString code = localize.GetLanguageCode().ToQString();
    if (!code.isEmpty() && qtTexts.load("qtbase_" + code, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    // Last, since a change of translators sets the direction that Qt's own translation gives.
    QGuiApplication::setLayoutDirection(localize.IsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

void CVxMainWindow::ApplyLanguage()
{
    ApplyLanguageToQt();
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
