#include "dialogs/library/LibraryForm.h"
#include "ui_LibraryForm.h"

#include "core/AppDoc.h"
#include "dialogs/library/UserObjects.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"
#include "widgets/DialogSetup.h"
#include "widgets/Icons.h"
#include "widgets/Shell.h"

#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

namespace {

using Tiles = std::vector<CVxTileList::Tile>;

constexpr CVxTileList::Shape kHomeShape = {82, CVxIconStrip::kCellSize, 2};

// Objects and pages share the list: an object's key is its index, and those of the pages are negative.

[[nodiscard]] bool IsPageKey(int key)
{
    return key < 0;
}

/// From a page to its key, and back.
[[nodiscard]] int FlipPageKey(int number)
{
    return -1 - number;
}

[[nodiscard]] Tiles FindObjects(const QString& text)
{
    const CVxUserLibrary& library = CVxAppDoc::GetInstance().Library;
    const CVxPartSlots& objects = library.Parts;
    std::vector<int> indexes;
    for (int index = 0; index < objects.GetSlotCount(); ++index) {
        if (objects.IsUsed(index))
            indexes.push_back(index);
    }
    Tiles tiles = CVxLibraryObjectList::MakeTiles(indexes, true);
    const auto differs = [&](const CVxTileList::Tile& tile) {
        return !tile.Name.contains(text, Qt::CaseInsensitive) &&
               !library.HasSearchWord(objects[tile.Key].LibObjID, text);
    };
    tiles.erase(std::remove_if(tiles.begin(), tiles.end(), differs), tiles.end());
    return tiles;
}

[[nodiscard]] Tiles MakePageTiles(const CVxLibraryOutline& outline, int page)
{
    Tiles tiles;
    for (const int subPage : outline.GetSubPages(page))
        tiles.push_back({FlipPageKey(subPage), outline.Get(subPage)->Page.GetDisplayName().ToQString()});
    if (const CVxLibraryOutline::Entry* entry = outline.Get(page)) {
        const Tiles objects = CVxLibraryObjectList::MakeTiles(entry->Objects, true);
        tiles.insert(tiles.end(), objects.begin(), objects.end());
    }
    return tiles;
}

} // namespace

void CVxLibraryForm::SetUpBrowser()
{
    CVxTileList* list = m_ui->LibView;
    list->DrawPicture = [this](int key) { return DrawTilePicture(key); };
    list->GetDetail = [this](int key) {
        const CVxLibraryOutline::Entry* entry = GetShownEntry();
        return !entry || entry->Page.ObjAddDimensions ? GetObjectSizeText(key) : QString();
    };
    list->installEventFilter(this);
    connect(list, &QListWidget::itemClicked, this, &CVxLibraryForm::OnTileClicked);
    connect(list, &QListWidget::itemActivated, this, &CVxLibraryForm::ActivateTile);
    connect(list, &QWidget::customContextMenuRequested, this, &CVxLibraryForm::ShowListMenu);

    m_ui->EdSearch->addAction(QIcon(":/icons/svg/libSearch.svg"), QLineEdit::LeadingPosition);
    m_ui->EdSearch->installEventFilter(this);
    EnableClearButtonOnFirstUse(m_ui->EdSearch);
    connect(m_ui->EdSearch, &QLineEdit::textChanged, this, &CVxLibraryForm::RefillList);
    connect(m_ui->BtnBack, &QToolButton::clicked, this, &CVxLibraryForm::GoBack);
    connect(m_ui->Btn3D, &QToolButton::clicked, this, [list](bool checked) {
        CVxOptions::GetInstance()->Lib3DChecked = checked;
        list->ForgetPictures();
    });
}

QString CVxLibraryForm::GetSearchText() const
{
    return m_ui->EdSearch->text().trimmed();
}

bool CVxLibraryForm::IsAtHome() const
{
    return m_page == CVxLibraryOutline::kHome && GetSearchText().isEmpty();
}

const CVxLibraryOutline::Entry* CVxLibraryForm::GetShownEntry() const
{
    return GetSearchText().isEmpty() ? m_outline.Get(m_page) : nullptr;
}

QPixmap CVxLibraryForm::DrawTilePicture(int key) const
{
    if (IsPageKey(key)) {
        const int page = FlipPageKey(key);
        if (m_outline.Get(page)->UserPage)
            return LoadIconPixmap(":/icons/svg/libUserPage.svg", CVxIconStrip::kCellSize);
        return DrawObjectThumbnail(this, m_outline.GetCoverObject(page), true);
    }
    const CVxLibraryOutline::Entry* entry = GetShownEntry();
    return DrawObjectThumbnail(this, key,
                               CVxOptions::GetInstance()->Lib3DChecked && !(entry && entry->Page.Hide3DThumbs));
}

void CVxLibraryForm::RebuildPages()
{
    const CVxLibraryOutline former = std::exchange(m_outline, CVxLibraryOutline(CVxAppDoc::GetInstance().Library));
    if (const CVxLibraryOutline::Entry* shown = former.Get(m_page))
        m_page = m_outline.Find(shown->Page.GetUniqueName(), shown->UserPage.has_value());
    m_ui->LibView->ForgetPictures();
}

void CVxLibraryForm::RefreshList()
{
    QScrollBar* scrollBar = m_ui->LibView->verticalScrollBar();
    const int position = scrollBar->value();
    RebuildPages();
    RefillList();
    m_ui->LibView->doItemsLayout();
    scrollBar->setValue(position);
}

void CVxLibraryForm::RefillList()
{
    CVxTileList& list = *m_ui->LibView;
    list.SetShape(IsAtHome() ? kHomeShape : CVxLibraryObjectList::kObjectShape);
    if (const QString text = GetSearchText(); !text.isEmpty()) {
        list.ShowTiles(FindObjects(text));
        list.SetEmptyText(LocalizeQ("LibraryWindow", 10, "No object has such a name."));
        m_ui->LbPageTitle->setText(LocalizeQ("LibraryWindow", 11, "Search Results") +
                                   QString(" (%1)").arg(list.count()));
    } else {
        const CVxLibraryOutline::Entry* entry = m_outline.Get(m_page);
        list.ShowTiles(MakePageTiles(m_outline, m_page));
        list.SetEmptyText(entry && entry->UserPage ? GetEmptyUserPageText() : QString());
        m_ui->LbPageTitle->setText(entry ? entry->Page.GetDisplayName().ToQString()
                                         : LocalizeQ("LibraryWindow", 12, "Objects"));
    }
    ShowSections();
    ShowEnabledParts();
}

void CVxLibraryForm::ShowEntriesFrom(int page)
{
    m_page = m_outline.Get(page) ? page : CVxLibraryOutline::kHome;
    CVxOptions::GetInstance()->LastLibraryPage = m_page;
    m_ui->LibView->ForgetPictures(); // A page may insist on plan symbols.
    if (m_ui->EdSearch->text().isEmpty())
        RefillList();
    else
        m_ui->EdSearch->clear();
}

void CVxLibraryForm::BtnLibHomeClick()
{
    ShowEntriesFrom(CVxLibraryOutline::kHome);
    RunOnPlan({});
}

void CVxLibraryForm::StartSearch()
{
    if (m_ui->EdSearch->hasFocus() || !m_ui->EdSearch->isEnabled())
        return;
    m_ui->EdSearch->setFocus(Qt::ShortcutFocusReason);
    m_ui->EdSearch->selectAll();
}

void CVxLibraryForm::GoBack()
{
    const CVxLibraryOutline::Entry* entry = GetShownEntry();
    ShowEntriesFrom(entry ? entry->Parent : m_page);
}

void CVxLibraryForm::OnTileClicked(const QListWidgetItem* item)
{
    if (item && (IsPageKey(CVxTileList::GetKey(*item)) || m_popup || GetAppHelper().IsTouchMode()))
        ActivateTile(item);
}

void CVxLibraryForm::ActivateTile(const QListWidgetItem* item)
{
    if (!item)
        return;
    const int key = CVxTileList::GetKey(*item);
    if (IsPageKey(key))
        ShowEntriesFrom(FlipPageKey(key));
    else if (m_popup || GetAppHelper().IsTouchMode())
        RunOnPlan([key] { GetShell().AddLibraryObjectAtViewCenter(key); });
    else
        RunOnPlan([key] { GetShell().ProcessCommand(EVxCommand::AddObject, key); });
}

void CVxLibraryForm::ShowListMenu(const QPoint& position)
{
    if (m_popup)
        return;
    QMenu menu(this);
    if (const QListWidgetItem* item = m_ui->LibView->itemAt(position))
        AddUserObjectActions(menu, this, CVxTileList::GetKey(*item));
    if (const CVxLibraryOutline::Entry* entry = GetShownEntry(); entry && entry->UserPage)
        AddSortActions(menu, *entry->UserPage);
    if (!menu.isEmpty())
        menu.exec(m_ui->LibView->viewport()->mapToGlobal(position));
}

bool CVxLibraryForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);

    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_F2) {
        BtnLibHomeClick();
    } else if (key == Qt::Key_F3) {
        StartSearch();
    } else if (key == Qt::Key_Escape) {
        m_ui->EdSearch->clear();
        RunOnPlan({});
    } else if (watched == m_ui->LibView && key == Qt::Key_Backspace) {
        GoBack();
    } else if (watched == m_ui->EdSearch && (enter || key == Qt::Key_Down)) {
        m_ui->LibView->setCurrentRow(0);
        m_ui->LibView->setFocus();
    } else {
        return false;
    }
    return true;
}
