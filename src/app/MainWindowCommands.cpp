#include "app/MainWindow.h"

#include "app/MainMenus.h"
#include "app/MainRenderArea.h"
#include "app/MainToolbar.h"
#include "app/PlanImage.h"
#include "app/VersionCheck.h"
#include "app/launchers/LibraryDialogs.h"
#include "app/touch/TouchCommands.h"
#include "core/AppDoc.h"
#include "dialogs/library/UserLibEditDlg.h"
#include "dialogs/output/ExportHtml3DDlg.h"
#include "dialogs/output/PrintDlg.h"
#include "dialogs/project/ProjectBrowserDlg.h"
#include "widgets/Clipboard.h"

#include <QProcess>

namespace {

using Cmd = EVxCommand;
using Window = CVxMainWindow;

/// The sub-index of AddObject for part type 0; the other types count downwards.
constexpr int kFirstPartTypeIndex = -10;

CVxAppDoc& Doc()
{
    return CVxAppDoc::GetInstance();
}

/// For the dialogs that need nothing but their parent.
template <typename Dialog>
void RunDialog(Window& window)
{
    Dialog(&window).exec();
}

template <EVxPanel Panel>
void TogglePanel(Window& window)
{
    window.GetPanels().Toggle(Panel);
}

template <EVxCommand Command>
void RunTouchMenu(Window& window)
{
    ShowTouchMenu(window, Command);
}

void AddObjectFromCommand(int subIndex)
{
    const int type = kFirstPartTypeIndex - subIndex;
    if (const CVxPart* entry = Doc().Library.Parts.GetUsed(subIndex))
        Doc().AddObjectAtCursor(entry);
    else if (type >= 0 && type < kPartTypeCount)
        Doc().AddObjectAtCursor(nullptr, static_cast<EVxPartType>(type));
}

void CopySelection(Window&)
{
    SetClipboardText(Doc().CopySelectionAsText());
}

void Paste(Window&)
{
    if (const QString text = QGuiApplication::clipboard()->text(); !text.isEmpty())
        Doc().PasteText(text);
}

void ShowAlignBar(Window& window, bool show)
{
    (show ? window.GetSelectionBar() : window.GetAlignBar())->hide();
    (show ? window.GetAlignBar() : window.GetSelectionBar())->show();
}

void StartNewWindow(Window&)
{
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {"-newinstance"});
}

/// The commands that the window runs. All others are the document's.
// clang-format off
const std::map<EVxCommand, std::function<void(Window&)>> kCommands = {
    // Files
    {Cmd::Open, [](Window& window) { window.OpenProjectFile({}); }},
    {Cmd::Save, &Window::Save},
    {Cmd::SaveAs, &Window::SaveAs},
    {Cmd::RecentFile1, [](Window& window) { window.OpenRecentFile(0); }},
    {Cmd::RecentFile2, [](Window& window) { window.OpenRecentFile(1); }},
    {Cmd::RecentFile3, [](Window& window) { window.OpenRecentFile(2); }},
    {Cmd::RecentFile4, [](Window& window) { window.OpenRecentFile(3); }},
    {Cmd::SaveAsImage, &Window::SaveAsImage},
    {Cmd::SendAsEmail, [](Window&) {}}, // Offered nowhere.
    {Cmd::NewWindow, StartNewWindow},
    {Cmd::CheckForNewVersion, &Window::CheckForNewVersion},
    {Cmd::Exit, &Window::close},

    // Clipboard
    {Cmd::Cut, [](Window&) { SetClipboardText(Doc().CutSelectionAsText()); }},
    {Cmd::Copy, CopySelection},
    {Cmd::ContextCopy, CopySelection},
    {Cmd::Paste, Paste},
    {Cmd::CopyImageToClipboard, [](Window&) { CopyPlanImageToClipboard(); }},
    {Cmd::CopyStatisticsToClipboard, [](Window&) { CopyRoomStatisticsToClipboard(); }},

    // View
    {Cmd::BestFit, &Window::BestFit},
    {Cmd::Zoom100, [](Window& window) { window.ZoomTo(Doc().Project.BaseZoom, false); }},
    {Cmd::ZoomIn, &Window::ZoomIn},
    {Cmd::ZoomOut, &Window::ZoomOut},
    {Cmd::ZoomToSelection, &Window::ZoomToSelection},
    {Cmd::ShowObjects, &Window::ToggleShowObjects},
    {Cmd::Layers, TogglePanel<EVxPanel::Layers>},
    {Cmd::ShowLayersWindow, TogglePanel<EVxPanel::Layers>},
    {Cmd::ShowLibraryWindow, TogglePanel<EVxPanel::Library>},
    {Cmd::ShowObjectListing, TogglePanel<EVxPanel::ObjectListing>},
    {Cmd::ShowAlignmentPalette, TogglePanel<EVxPanel::Align>},

    // Touch
    {Cmd::TouchMode, &Window::ToggleTouchMode},
    {Cmd::HelpOverlay, &Window::ShowHelpOverlay},
    {Cmd::Relocate, ShowTouchMover},
    {Cmd::OpenOrNew, RunTouchMenu<Cmd::OpenOrNew>},
    {Cmd::Export, RunTouchMenu<Cmd::Export>},
    {Cmd::MoreFunctions, RunTouchMenu<Cmd::MoreFunctions>},
    {Cmd::Floor, RunTouchMenu<Cmd::Floor>},
    {Cmd::PlaceToLayer, RunTouchMenu<Cmd::PlaceToLayer>},
    {Cmd::AlignOrDistribute, [](Window& window) { ShowAlignBar(window, true); }},
    {Cmd::Close, [](Window& window) { ShowAlignBar(window, false); }},

    // Settings and information

    // Projects and transformations
    {Cmd::BrowseProjects, RunDialog<CVxProjectBrowserDlg>},

    // Libraries
    {Cmd::AddObject, ShowAddObjectsPopup},
    {Cmd::BrowseUserLibrary, RunDialog<CVxUserLibEditDlg>},
    {Cmd::AdditionalLibraries, ManageAdditionalLibraries},
    {Cmd::SelectObjectImage, [](Window& window) { window.SelectPictureImage(Doc().SelectedIndex); }},

    // Comments and attachments

    // Printing and the web page
    {Cmd::Print, RunDialog<CVxPrintDlg>},
    {Cmd::ExportWebPage, RunDialog<CVxExportHtml3DDlg>},

    // Listings and exchange

    // 3D
    {Cmd::Explore3D, &Window::ExploreIn3D},
};
// clang-format on

/// Qt keeps the shortcuts of a disabled menu alive. Those of the Edit menu are meant to reach the editing mode.
bool IsOnlyInDisabledMenus(const QAction& action, const QMenu* editMenu)
{
    const QList<QWidget*> widgets = action.associatedWidgets();
    return !widgets.isEmpty() && std::none_of(widgets.begin(), widgets.end(), [editMenu](const QWidget* widget) {
        return widget->isEnabled() || widget == editMenu;
    });
}

} // namespace

void CVxMainWindow::OnMainToolbarAction()
{
    const auto* action = qobject_cast<CVxAction*>(sender());
    if (action && !IsOnlyInDisabledMenus(*action, m_menus->Edit))
        ProcessCommand(action->GetCommand(), action->GetSubIndex());
}

void CVxMainWindow::ProcessCommand(EVxCommand command, int subIndex)
{
    if (command == Cmd::AddObject && subIndex != -1) {
        AddObjectFromCommand(subIndex);
    } else if (command == Cmd::PlaceToLayer && subIndex >= 0) {
        if (m_doc.GetFloor().Layers.Contains(subIndex))
            m_doc.MoveSelectionToLayer(subIndex);
    } else if (const auto row = kCommands.find(command); row != kCommands.end()) {
        row->second(*this);
    } else {
        m_doc.ExecuteCommand(command);
    }
    // Qt has flipped the check mark, whatever the command did to the panel.
    m_panels.UpdateCommands();
}

void CVxMainWindow::AddLibraryObjectAtViewCenter(int libraryIndex)
{
    const QPoint centre = QPoint(m_renderArea->width() / 2, m_renderArea->height() / 2) - m_renderArea->ScrollOffset;
    if (m_doc.Library.Parts.IsUsed(libraryIndex))
        m_doc.DropLibraryObject(libraryIndex, centre.x(), centre.y());
}

void CVxMainWindow::ReloadLibraries()
{
    m_doc.LoadLibraries();
    m_doc.LocalizeLibraryObjectNames();
    m_menus->RebuildLibraryMenu();
    m_panels.Notify(&CVxPanel::OnLibraryChanged, EVxLibraryChange::Reloaded);
}

void CVxMainWindow::CheckForNewVersion()
{
    m_versionCheck->Start();
}

CVxAction* CVxMainWindow::FindAction(EVxCommand command, int subIndex)
{
    return m_toolbar->FindAction(command, subIndex);
}

CVxAction* CVxMainWindow::GetAction(EVxCommand command, int subIndex)
{
    return m_toolbar->GetAction(command, subIndex);
}
