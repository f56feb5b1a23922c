#include "app/MainMenus.h"

#include "app/LibraryMenu.h"
#include "app/MainToolbar.h"
#include "app/MainWindow.h"
#include "core/AppDoc.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"

#include <QGuiApplication>
#include <QMenuBar>

QString ElideRecentFileName(const QString& name, const QFontMetrics& metrics)
{
    return metrics.elidedText(name, Qt::ElideMiddle, metrics.averageCharWidth() * CVxMainMenus::kRecentFileNameChars);
}

CVxMainMenus::CVxMainMenus(CVxMainWindow& window) : m_window(window)
{
    QMenuBar& bar = *window.menuBar();
    bar.setContextMenuPolicy(Qt::PreventContextMenu);
    for (QMenu** menu : {&Project, &Edit, &Floor, &Objects, &View, &Configure, &Help})
        *menu = bar.addMenu(QString());

    CVxMainToolbar& toolbar = *window.GetToolbar();
    toolbar.FillProjectMenu(Project, Import, Export, Samples);
    toolbar.FillEditMenu(Edit);
    toolbar.FillFloorMenu(Floor);
    toolbar.FillObjectsMenu(Objects, AddObject, Align);
    toolbar.FillViewMenu(View);
    toolbar.FillConfigureMenu(Configure);
    toolbar.FillHelpMenu(Help);
    toolbar.FillObjectMenu(&ObjectPopup, PlaceToLayer);
    toolbar.FillPlanMenu(&PlanPopup);
    toolbar.FillEditingModeMenu(&EditingModePopup);
    toolbar.FillImageMenu(&ImagePopup);
    FillSamplesMenu();
    ApplyLanguage();

    // A library may hold thousands of objects, and changes more often than this menu is opened.
    QObject::connect(AddObject, &QMenu::aboutToShow, AddObject, [menu = AddObject] {
        if (menu->isEmpty())
            FillLibraryMenu(menu);
    });
}

void CVxMainMenus::FillSamplesMenu()
{
    const QDir folder(CVxAppDoc::GetInstance().GetSamplesFolder().ToQString());
    for (const QFileInfo& file : folder.entryInfoList({"*.vnp"})) {
        Samples->addAction(EscapeMenuText(file.completeBaseName()), &m_window,
                           [window = &m_window, path = file.filePath()] { window->OpenProjectFile(path); });
    }
}

void CVxMainMenus::ApplyLanguage()
{
    Project->setTitle(LocalizeQ("MainMenu", 1, "Project"));
    Edit->setTitle(LocalizeQ("MainMenu", 42, "Edit"));
    Floor->setTitle(LocalizeQ("MainMenu", 82, "Floor"));
    Objects->setTitle(LocalizeQ("MainMenu", 9, "Objects"));
    View->setTitle(LocalizeQ("MainMenu", 26, "View"));
    Configure->setTitle(LocalizeQ("MainMenu", 19, "Configure"));
    Help->setTitle(LocalizeQ("MainMenu", 17, "Help"));
    Import->setTitle(LocalizeQ("MainMenu", 89, "Import"));
    Export->setTitle(LocalizeQ("MainMenu", 24, "Export"));
    Samples->setTitle(LocalizeQ("Messages", 184, "Samples"));
    AddObject->setTitle(LocalizeQ("MainMenu", 10, "Add object"));
    Align->setTitle(LocalizeQ("MainMenu", 48, "Align or Distribute"));
    PlaceToLayer->setTitle(LocalizeQ("ObjectPopupMenu", 8, "Place to Layer"));

    for (QMenu* popup : {&ObjectPopup, &PlanPopup, &EditingModePopup, &ImagePopup})
        popup->setLayoutDirection(QGuiApplication::layoutDirection());
    UpdateRecentFiles();
}

void CVxMainMenus::UpdateRecentFiles()
{
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    for (int number = 0; number < CVxOptions::kRecentFileCount; ++number) {
        const CVxString path = doc.GetRecentFile(number);
        const CVxString folder = doc.IsSample(path) ? Localize("Messages", 184, "Samples") + QDir::separator() : "";
        const QString name = ElideRecentFileName((folder + path.GetFileName()).ToQString(), Project->fontMetrics());
        const CVxString text = QStringLiteral("&%1  ").arg(number + 1) + EscapeMenuText(name);

        const auto command = static_cast<EVxCommand>(static_cast<int>(EVxCommand::RecentFile1) + number);
        CVxAction* action = m_window.GetToolbar()->GetAction(command);
        action->SetOwnText(path.IsEmpty() ? Localize("MainMenu", 21, "Recent File") : text);
        action->setVisible(!path.IsEmpty() || number == 0);
        action->setEnabled(!path.IsEmpty() && !doc.IsModeActive(EVxEditingMode::Side));
        action->setStatusTip(QDir::toNativeSeparators(path.ToQString()));
    }
}

void CVxMainMenus::RebuildLayerMenu()
{
    CVxMainToolbar& toolbar = *m_window.GetToolbar();
    for (CVxAction* action : GetCommandActions(PlaceToLayer->actions())) {
        toolbar.RemoveAction(action);
        action->deleteLater();
    }
    PlaceToLayer->clear();

    const CVxViewLayers& layers = CVxAppDoc::GetInstance().GetFloor().Layers;
    for (int layer = layers.GetCount() - 1; layer >= 0; --layer) {
        const CVxString name = layers.GetName(layer);
        CVxAction* action = toolbar.GetCheckableAction(EVxCommand::PlaceToLayer, layer);
        action->SetOwnText(QString::number(layers.GetCount() - layer) + ' ' +
                           EscapeMenuText(name.IsEmpty() ? Localize("Messages", 57, "General Layer") : name));
        PlaceToLayer->addAction(action);
    }
}

void CVxMainMenus::RebuildLibraryMenu()
{
    for (QAction* page : AddObject->actions())
        page->menu()->deleteLater();
    AddObject->clear();
}
