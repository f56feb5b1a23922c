#include "app/MainWindow.h"

#include "app/OptionsKeeper.h"

#include "app/MainMenus.h"
#include "app/MainRenderArea.h"
#include "app/MainToolbar.h"
#include "app/PlanImage.h"
#include "app/VersionCheck.h"
#include "app/launchers/LibraryDialogs.h"
#include "app/touch/TouchCommands.h"
#include "core/AppDoc.h"
#include "dialogs/library/UserLibEditDlg.h"
#include "dialogs/objprops/AttachForm.h"
#include "dialogs/objprops/CommentsForm.h"
#include "dialogs/output/ExportHtml3DDlg.h"
#include "dialogs/output/ImportObjectsDlg.h"
#include "dialogs/output/PartListForm.h"
#include "dialogs/output/PrintDlg.h"
#include "dialogs/output/ShoppingCartDlg.h"
#include "dialogs/project/MergeProjectDlg.h"
#include "dialogs/project/ProjPropertiesDlg.h"
#include "dialogs/project/ProjectBrowserDlg.h"
#include "dialogs/project/SideSelectDlg.h"
#include "dialogs/project/TransformDlg.h"
#include "foundation/text/Localize.h"
#include "widgets/Clipboard.h"

#include <QProcess>

namespace {

using Cmd = EVxCommand;
using Window = CVxMainWindow;

/// The sub-index of AddObject for part type 0; the other types count downwards.
constexpr int kFirstPartTypeIndex = -10;

[[nodiscard]] CVxAppDoc& Doc()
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

void AddAttachments(Window& window)
{
    auto* form = window.GetPanels().FindForm<CVxAttachForm>(EVxPanel::Attachments);
    if (form && Doc().IsModeActive(EVxEditingMode::Attachments)) {
        form->AddAttachments();
        window.GetToolbar()->SetCommandChecked(Cmd::AddAttachment, false); // A button here, not a tool.
    } else
        Doc().ExecuteCommand(Cmd::AddAttachment);
}

void ShowAlignBar(Window& window, bool show)
{
    (show ? window.GetSelectionBar() : window.GetAlignBar())->hide();
    (show ? window.GetAlignBar() : window.GetSelectionBar())->show();
}

void ExportObjectListing(Window& window)
{
    if (auto* listing = window.GetPanels().FindForm<CVxPartListForm>(EVxPanel::ObjectListing))
        listing->ExportToClipboard();
}

/// The side to edit from is asked only when there is something to edit.
void EditSelectionFromSide(Window& window)
{
    if (Doc().GetSelectedCount() > 0)
        RunDialog<CVxSideSelectDlg>(window);
    else
        GetAppHelper().MessageBox(Localize("Messages", 101, "Select the objects you want to edit first."),
                                  Localize("Messages", 99, "Side Editor"), EVxMsgBox::Critical, &window);
}

/// Each instance keeps a copy of its own, which no other one recovers while it runs, so this window's copy stays to
/// guard its unsaved work.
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
    {Cmd::WhatsNew, &Window::ShowWhatsNew},
    {Cmd::Options, &Window::ShowOptions},
    {Cmd::Language, [](Window& window) { window.ShowLanguageDialog(); }},
    {Cmd::About, &Window::ShowAbout},

    // Projects and transformations
    {Cmd::MergeProjects, RunDialog<CVxMergeProjectDlg>},
    {Cmd::ModeTransformations, RunDialog<CVxTransformDlg>},
    {Cmd::Transformations, RunDialog<CVxTransformDlg>},
    {Cmd::SelectSide, RunDialog<CVxSideSelectDlg>},
    {Cmd::ContextEditFromSide, RunDialog<CVxSideSelectDlg>},
    {Cmd::EditFromSide, EditSelectionFromSide},
    {Cmd::NewProject, &Window::NewProject},
    {Cmd::BrowseProjects, RunDialog<CVxProjectBrowserDlg>},
    {Cmd::ProjectProperties, RunDialog<CVxProjPropertiesDlg>},
    {Cmd::InsertAreas, [](Window& window) {
         if (window.AskAreaLabelPrecision())
             Doc().ExecuteCommand(Cmd::InsertAreas);
     }},

    // Libraries
    {Cmd::AddObject, ShowAddObjectsPopup},
    {Cmd::BrowseUserLibrary, RunDialog<CVxUserLibEditDlg>},
    {Cmd::AdditionalLibraries, ManageAdditionalLibraries},
    {Cmd::SelectObjectImage, [](Window& window) { window.SelectPictureImage(Doc().SelectedIndex); }},

    // Comments and attachments
    {Cmd::Comments, &Window::EditProjectComments},
    {Cmd::AddAttachment, AddAttachments},

    // Printing and the web page
    {Cmd::Print, RunDialog<CVxPrintDlg>},
    {Cmd::ExportWebPage, RunDialog<CVxExportHtml3DDlg>},

    // Listings and exchange
    {Cmd::CopyListingToClipboard, ExportObjectListing},
    {Cmd::ObjectListing, RunDialog<CVxImportObjectsDlg>},
    {Cmd::ShoppingCart, RunDialog<CVxShoppingCartDlg>},

    // 3D
    {Cmd::Explore3D, &Window::ExploreIn3D},
};
// clang-format on

/// Qt keeps the shortcuts of a disabled menu alive. Those of the Edit menu are meant to reach the editing mode.
[[nodiscard]] bool IsOnlyInDisabledMenus(const QAction& action, const QMenu* editMenu)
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
    // Qt has flipped the check mark of a toggle, whatever the command did.
    RefreshCommandStates();
    if (m_optionsKeeper)
        m_optionsKeeper->NoteChange();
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
