#include "app/launchers/LibraryDialogs.h"

#include "app/MainToolbar.h"
#include "app/MainWindow.h"
#include "core/AppDoc.h"
#include "dialogs/library/LibraryFilesDlg.h"
#include "dialogs/library/LibraryForm.h"
#include "dialogs/library/TextureLibraryDlg.h"
#include "foundation/system/Options.h"

namespace {

CVxLibraryForm& GetLibraryForm(CVxMainWindow& window)
{
    return *window.GetPanels().FindForm<CVxLibraryForm>(EVxPanel::Library);
}

} // namespace

void ShowAddObjectsPopup(CVxMainWindow& window)
{
    GetLibraryForm(window).ShowAddObjectsPopup(
        window.GetToolbar()->widgetForAction(window.FindAction(EVxCommand::AddObject)));
}

void ManageAdditionalLibraries(CVxMainWindow& window)
{
    CVxLibraryFilesDlg dialog(&window);
    dialog.exec();
    if (dialog.AreLibrariesChanged())
        window.ReloadLibraries();
    GetLibraryForm(window).on_DownloadCheckFinished(CVxOptions::GetInstance()->DownLibCheckedCount);
}

void CVxMainWindow::SelectPictureImage(int index)
{
    if (!m_doc.GetFloor().Parts.IsUsed(index))
        return;
    CVxTextureLibraryDlg dialog(nullptr, this);
    dialog.SetCurrentTexture({}, 0, {}, {});
    dialog.SelectPage("Decorations");
    if (dialog.exec() != QDialog::Accepted || !m_doc.GetFloor().Parts.IsUsed(index))
        return;

    m_doc.SetModified();
    CVxPart& part = m_doc.GetFloor().Parts[index];
    CVxAppearance& fill = part.AppearFill;
    CVxString path;
    double width = 0;
    dialog.GetCurrentTexture(path, width, fill.TextureFlags, fill.TextureId);
    fill.Main.TexturePath = m_doc.Project.CopyIntoWorkFolder(path);
    fill.ClearTintedImage();
    m_doc.UpdatePictureObject(part, width, true);
}
