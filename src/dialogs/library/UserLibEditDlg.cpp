#include "dialogs/library/UserLibEditDlg.h"
#include "ui_UserLibEditDlg.h"

#include "core/AppDoc.h"
#include "core/Messages.h"
#include "dialogs/library/UserObjects.h"
#include "widgets/DialogSetup.h"
#include "widgets/StandardDialogs.h"

#include <QMenu>

namespace {

constexpr int kNone = -1;

[[nodiscard]] QString GetLibraryFilter()
{
    return LocalizeQ("UserLibEditDlg", 13, "Vintora libraries") + " (*.vnl)";
}

[[nodiscard]] QString GetTitleOf(const QPushButton& button)
{
    return button.text().remove('&').remove("...");
}

[[nodiscard]] bool HasUserObjects(const CVxUserLibrary& library)
{
    return std::any_of(library.Parts.begin() + library.GetFirstUserIndex(), library.Parts.end(),
                       [](const CVxPart& object) { return object.Used; });
}

} // namespace

CVxUserLibEditDlg::CVxUserLibEditDlg(QWidget* parent, int page)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxUserLibEditDlg>()), m_library(CVxAppDoc::GetInstance().Library)
{
    m_ui->setupUi(this);
    MakeResizableDialog(this, true);
    SetUpButtonBox(this, m_ui->buttonBox, EVxHelpTopic::LibraryDlg);
    ApplyLanguage();

    connect(m_ui->ListPages, &QListWidget::currentRowChanged, this, &CVxUserLibEditDlg::FillObjects);
    connect(m_ui->BtnAddPage, &QPushButton::clicked, this, &CVxUserLibEditDlg::AddPage);
    connect(m_ui->BtnRenamePage, &QPushButton::clicked, this, &CVxUserLibEditDlg::RenamePage);
    connect(m_ui->BtnRemovePage, &QPushButton::clicked, this, &CVxUserLibEditDlg::RemovePage);
    ConnectObjectButtons();
    ConnectFileButtons();
    FillPages(page);
}

CVxUserLibEditDlg::~CVxUserLibEditDlg() = default;

void CVxUserLibEditDlg::ApplyLanguage()
{
    LocalizeForm("UserLibEditDlg", {{this, 1},
                                    {m_ui->GrpPages, 2},
                                    {m_ui->GrpObjects, 3},
                                    {m_ui->BtnAddPage, 4},
                                    {m_ui->BtnRenamePage, 5},
                                    {m_ui->BtnRename, 5},
                                    {m_ui->BtnRemovePage, 6},
                                    {m_ui->BtnRemove, 6},
                                    {m_ui->BtnEdit, 7},
                                    {m_ui->BtnExport, 8},
                                    {m_ui->BtnSort, 9},
                                    {m_ui->BtnImport, 10},
                                    {m_ui->BtnMerge, 11},
                                    {m_ui->BtnExportLibrary, 12}});
    m_ui->ListObjects->SetEmptyText(GetEmptyUserPageText());
}

void CVxUserLibEditDlg::ConnectObjectButtons()
{
    const std::pair<QPushButton*, std::function<void(int)>> buttons[] = {
        {m_ui->BtnEdit, EditUserObject},
        {m_ui->BtnRename, [this](int index) { RenameUserObject(this, index); }},
        {m_ui->BtnExport, [this](int index) { ExportUserObject(this, index); }},
        {m_ui->BtnRemove, [](int index) { CVxAppDoc::GetInstance().RemoveLibraryObject(index); }},
    };
    for (const auto& [button, change] : buttons)
        connect(button, &QPushButton::clicked, this, [this, change = change] { ChangeCurrentObject(change); });
    connect(m_ui->BtnSort, &QPushButton::clicked, this,
            [this] { ShowMenu(m_ui->BtnSort->mapToGlobal(m_ui->BtnSort->rect().bottomLeft()), kNone); });

    CVxTileList* list = m_ui->ListObjects;
    connect(list, &QListWidget::itemSelectionChanged, this, &CVxUserLibEditDlg::UpdateButtons);
    connect(list, &QListWidget::itemDoubleClicked, m_ui->BtnEdit, &QPushButton::click, Qt::QueuedConnection);
    connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& position) {
        ShowMenu(list->viewport()->mapToGlobal(position), list->GetCurrentKey().value_or(kNone));
    });
}

void CVxUserLibEditDlg::ConnectFileButtons()
{
    connect(m_ui->BtnImport, &QPushButton::clicked, this, [this] {
        const QString filter = LocalizeQ("UserLibEditDlg", 14, "Vintora objects and projects") + " (*.vno *.vnp)";
        for (const QString& path : SelectFilesToOpen(this, GetTitleOf(*m_ui->BtnImport), filter))
            ImportObjects(path);
    });
    connect(m_ui->BtnMerge, &QPushButton::clicked, this, [this] {
        const CVxString path = SelectFileToOpen(this, GetTitleOf(*m_ui->BtnMerge), GetLibraryFilter());
        if (!path.IsEmpty())
            MergeLibraryFile(path);
    });
    connect(m_ui->BtnExportLibrary, &QPushButton::clicked, this, [this] {
        const CVxString path =
            SelectFileToSave(this, GetTitleOf(*m_ui->BtnExportLibrary), "MyLibrary.vnl", GetLibraryFilter());
        if (!path.IsEmpty())
            ExportLibraryFile(path);
    });
}

int CVxUserLibEditDlg::GetPage() const
{
    return std::max(m_ui->ListPages->currentRow(), 0);
}

void CVxUserLibEditDlg::FillPages(int page)
{
    const QSignalBlocker blocker(m_ui->ListPages);
    m_ui->ListPages->clear();
    for (const CVxLibraryPage& each : m_library.Pages)
        m_ui->ListPages->addItem(each.GetDisplayName().ToQString());
    m_ui->ListPages->setCurrentRow(std::clamp(page, 0, m_ui->ListPages->count() - 1));
    FillObjects();
}

void CVxUserLibEditDlg::FillObjects()
{
    m_ui->ListObjects->ForgetPictures();
    m_ui->ListObjects->ShowTiles(CVxLibraryObjectList::MakeTiles(m_library.GetObjectsOfUserPage(GetPage()), false));
    UpdateButtons();
}

void CVxUserLibEditDlg::UpdateButtons()
{
    for (QPushButton* button : {m_ui->BtnEdit, m_ui->BtnRename, m_ui->BtnExport, m_ui->BtnRemove})
        button->setEnabled(!m_ui->ListObjects->selectedItems().isEmpty());
    m_ui->BtnSort->setEnabled(m_ui->ListObjects->count() > 1);
    m_ui->BtnRemovePage->setEnabled(m_library.Pages.size() > 1);
    m_ui->BtnExportLibrary->setEnabled(HasUserObjects(m_library));
}

CVxString CVxUserLibEditDlg::AskForPageName(const CVxString& title, int ownPage)
{
    CVxString name;
    if (!AskForText(this, title, Localize("RenameDlg", 2, "Enter new name"),
                    ownPage == kNone ? CVxString() : m_library.Pages[ownPage].GetDisplayName(), name))
        return {};
    name = name.ToQString().trimmed();
    for (int page = 0; page < m_ui->ListPages->count(); ++page) {
        const CVxLibraryPage& other = m_library.Pages[page];
        if (page != ownPage && (other.GetDisplayName() == name || other.GetUniqueName() == name)) {
            ReportLibraryError(Localize("UserLibEditDlg", 15, "There is already a page with this name."), this);
            return {};
        }
    }
    return name;
}

void CVxUserLibEditDlg::AddPage()
{
    const CVxString name = AskForPageName(Localize("UserLibEditDlg", 16, "Add Page"), kNone);
    if (name.IsEmpty())
        return;
    m_library.Pages.emplace_back(name, false);
    SaveUserLibrary();
    FillPages(m_ui->ListPages->count());
}

void CVxUserLibEditDlg::RenamePage()
{
    const CVxString name = AskForPageName(Localize("UserLibEditDlg", 17, "Rename Page"), GetPage());
    if (name.IsEmpty())
        return;
    CVxLibraryPage& page = m_library.Pages[GetPage()];
    const CVxString formerKey = page.GetUniqueName();
    page.Name = name;
    for (CVxLibraryPage& other : m_library.Pages) {
        if (other.ParentPage == formerKey)
            other.ParentPage = page.GetUniqueName();
    }
    SaveUserLibrary();
    FillPages(GetPage());
}

void CVxUserLibEditDlg::RemovePage()
{
    if (m_ui->ListObjects->count() > 0 &&
        !AskToProceed(Localize("UserLibEditDlg", 18, "Are you sure to remove this page with all its objects?")))
        return;
    m_library.RemoveUserPage(GetPage());
    SaveUserLibrary();
    FillPages(GetPage());
}

void CVxUserLibEditDlg::ChangeCurrentObject(const std::function<void(int)>& change)
{
    const std::optional<int> index = m_ui->ListObjects->GetCurrentKey();
    if (!index)
        return;
    change(*index);
    FillObjects();
    m_ui->ListObjects->SelectKey(*index);
}

void CVxUserLibEditDlg::ShowMenu(const QPoint& screenPosition, int libraryIndex)
{
    QMenu menu(this);
    AddUserObjectActions(menu, this, libraryIndex);
    AddSortActions(menu, GetPage());
    if (menu.exec(screenPosition))
        FillObjects();
}

void CVxUserLibEditDlg::ImportObjects(const CVxString& path)
{
    if (EVxReadFailure failure{}; !m_library.ImportObjectsFromFile(path, GetPage(), &failure))
        return ReportOpenFailure(path, failure);
    SaveUserLibrary();
    FillObjects();
}

void CVxUserLibEditDlg::MergeLibraryFile(const CVxString& path)
{
    CVxUserLibrary other;
    if (!other.LoadUserObjects(path)) {
        ReportUnreadableLibrary(path);
    } else if (!HasUserObjects(m_library) ||
               AskToProceed(Localize("UserLibEditDlg", 19,
                                     "Objects of the same name on the same page will be replaced.\nContinue?"))) {
        m_library.MergeLibrary(other);
        FillPages(GetPage());
        if (!SaveUserLibrary())
            return; // The merged objects still need the unpacked files.
    }
    other.DeleteUnpackFolders();
}

void CVxUserLibEditDlg::ExportLibraryFile(const CVxString& path)
{
    if (!m_library.ExportUserLib(path))
        ReportLibraryError(Localize("UserLibEditDlg", 30, "The library could not be saved:") + "\n" + path, this);
}
