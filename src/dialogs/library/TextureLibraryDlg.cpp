#include "dialogs/library/TextureLibraryDlg.h"
#include "ui_TextureLibraryDlg.h"

#include "core/AppDoc.h"
#include "core/Messages.h"
#include "dialogs/library/UserObjects.h"
#include "foundation/graphics/ImageFile.h"
#include "foundation/graphics/UiScale.h"
#include "foundation/system/Folders.h"
#include "foundation/system/Options.h"
#include "widgets/DialogSetup.h"
#include "widgets/Docks.h"
#include "widgets/Fields.h"
#include "widgets/FitToScreen.h"
#include "widgets/WaitCursor.h"

#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QImageReader>
#include <QMimeData>
#include <QRegularExpression>

namespace {

constexpr int kCellWidth = 148;
constexpr int kPictureSize = 128;
constexpr int kPageListSlack = 24; ///< For the frame and a scroll bar.
constexpr int kMaxPageListWidth = 260;

[[nodiscard]] CVxTextureLibrary& Library()
{
    return CVxTextureLibrary::GetInstance();
}

[[nodiscard]] const CVxString& GetPath(const CVxTextureLibItem& item)
{
    return item.Appearance.Main.TexturePath;
}

/// The clipboard's picture within the decoding bound. It is decoded from the bytes that the clipboard offers where it
/// can be, so that a huge picture is scaled down while it is decoded instead of being held whole first.
/// `tooLarge` tells whether the clipboard offered a picture that is refused for its size alone.
[[nodiscard]] QImage TakeClipboardPicture(bool& tooLarge)
{
    tooLarge = false;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data)
        return {};
    QStringList formats = data->formats().filter(QRegularExpression("^image/"));
    // These two scale while they decode.
    for (const char* preferred : {"image/jpeg", "image/png"}) {
        if (formats.removeAll(preferred) > 0)
            formats.prepend(preferred);
    }
    for (const QString& format : formats) {
        QByteArray bytes = data->data(format);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        if (const QImage picture = DecodeImage(reader); !picture.isNull())
            return picture;
        tooLarge = tooLarge || (reader.size().isValid() && IsTooLargeToDecode(reader.size(), reader.format()));
    }
    if (!formats.isEmpty() || !data->hasImage())
        return {};
    // Only a picture of this program itself comes without bytes, and is held already.
    const QImage picture = QApplication::clipboard()->image();
    const QSize bound(kLongestDecodedEdge, kLongestDecodedEdge);
    return picture.width() > bound.width() || picture.height() > bound.height()
               ? picture.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation)
               : picture;
}

[[nodiscard]] QPixmap DrawTexture(const QWidget* widget, const CVxTextureLibItem& item, int size)
{
    const CVxBitmapRef picture = item.Appearance.GetFillBitmap();
    if (!picture)
        return {};
    const double ratio = widget->devicePixelRatioF();
    QPixmap pixmap = QPixmap::fromImage(
        picture->ToImage().scaled(QSize(size, size) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

/// The library keeps tile widths in centimetres; the user reads them in the project's unit, as every other length.
[[nodiscard]] QString FormatTileWidth(double centimetres)
{
    const EVxUnit unit = ResolveUnit(EVxUnit::Project);
    const CVxString width = FormatLength(RoundToHundredths(ConvertUnits(centimetres, EVxUnit::Centimetre, unit)),
                                         EVxLengthStyle::InchesCompact, true, unit);
    return (width.ToQString().endsWith('"') ? width : width + " " + GetUnitShortName(unit)).ToQString();
}

/// The picture's row on the page, or -1. A project holds a copy of the picture, which only the id leads back from.
[[nodiscard]] int FindItem(const CVxTextureLibPage& page, const CVxString& path, const CVxString& id)
{
    const auto found = std::find_if(page.Items.begin(), page.Items.end(), [&](const CVxTextureLibItem& item) {
        return GetPath(item) == path || (!id.IsEmpty() && item.Appearance.TextureId == id);
    });
    return found == page.Items.end() ? -1 : static_cast<int>(found - page.Items.begin());
}

void ReportUnsavedTextures(QWidget* parent)
{
    ReportLibraryError(Localize("TextureLibraryDlg", 12, "Your textures could not be saved."), parent);
}

} // namespace

CVxTextureLibraryDlg::CVxTextureLibraryDlg(CVxTextureDialogDelegate* delegate, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxTextureLibraryDlg>()), m_delegate(delegate)
{
    m_ui->setupUi(this);
    MakeResizableDialog(this, true);
    SetUpButtonBox(this, m_ui->buttonBox);
    ApplyLanguage();

    CVxTileList* list = m_ui->ListTextures;
    list->SetShape({ScaleForUi(kCellWidth), ScaleForUi(kPictureSize), 2});
    list->DrawPicture = [this](int row) {
        return DrawTexture(this, GetShownPage()->Items[row], ScaleForUi(kPictureSize));
    };
    list->GetDetail = [this](int row) {
        const double width = GetShownPage()->Items[row].TextureWidth;
        return width > 0 ? FormatTileWidth(width) : QString();
    };
    connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        ChooseItem(selected.isEmpty() ? -1 : list->row(selected.first()));
    });
    connect(list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_ui->ListPages, &QListWidget::currentRowChanged, this, &CVxTextureLibraryDlg::FillItems);
    connect(m_ui->BtnFile, &QPushButton::clicked, this, &CVxTextureLibraryDlg::ChooseFile);
    connect(m_ui->BtnPaste, &QPushButton::clicked, this, &CVxTextureLibraryDlg::PastePicture);
    connect(m_ui->BtnRemove, &QPushButton::clicked, this, &CVxTextureLibraryDlg::RemoveOwnPicture);
    connect(m_ui->BtnLink, &QPushButton::clicked, this, [this] { m_current.OpenLink(); });
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &CVxTextureLibraryDlg::UpdateButtons);

    Library().UpdateProjectPage(CVxAppDoc::GetInstance().Project);
    FillPages();
    RestoreState();
    ShowCurrent();
}

CVxTextureLibraryDlg::~CVxTextureLibraryDlg() = default;

void CVxTextureLibraryDlg::ApplyLanguage()
{
    LocalizeForm("TextureLibraryDlg", {{this, 1},
                                       {m_ui->BtnFile, 2},
                                       {m_ui->BtnPaste, 3},
                                       {m_ui->BtnRemove, 4},
                                       {m_ui->LbWidth, 5},
                                       {m_ui->BtnLink, 6}});
    LocalizeToolTips("TextureLibraryDlg", {{m_ui->EdWidth, 7, "The width that the picture covers on a surface"}});
    m_ui->ListTextures->SetEmptyText(LocalizeQ("TextureLibraryDlg", 8, "There are no pictures on this page."));
    SetUnitLabels({m_ui->LbUnit}, EVxUnit::Project);
}

void CVxTextureLibraryDlg::FillPages()
{
    const auto addPage = [this](const CVxTextureLibPage& page, const QString& indent) {
        m_pages.push_back(&page);
        m_ui->ListPages->addItem(indent + page.GetDisplayName().ToQString());
    };
    for (const CVxTextureLibPage& page : Library().GetPages()) {
        addPage(page, {});
        for (const CVxTextureLibPage& subPage : page.SubPages)
            addPage(subPage, QString(4, ' '));
    }
    m_ui->ListPages->setMinimumWidth(
        std::min(m_ui->ListPages->sizeHintForColumn(0) + kPageListSlack, kMaxPageListWidth));
}

void CVxTextureLibraryDlg::RestoreState()
{
    const std::vector<int> state = ParseStateText(CVxOptions::GetInstance()->TextureLibOptions);
    const bool stored = state.size() >= 3;
    m_ui->ListPages->setCurrentRow(stored && state[0] >= 0 && state[0] < m_ui->ListPages->count() ? state[0] : 0);
    if (stored)
        resize(QSize(state[1], state[2]).expandedTo(minimumSizeHint()));
}

void CVxTextureLibraryDlg::done(int result)
{
    CVxOptions::GetInstance()->TextureLibOptions = FormatStateText({m_ui->ListPages->currentRow(), width(), height()});
    QDialog::done(result);
}

void CVxTextureLibraryDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FitWidgetToScreen(this);
    m_ui->ListTextures->scrollTo(m_ui->ListTextures->currentIndex());
}

void CVxTextureLibraryDlg::SelectPage(const CVxString& name)
{
    const auto found = std::find_if(m_pages.begin(), m_pages.end(), [&](auto* page) { return page->Name == name; });
    if (found != m_pages.end())
        m_ui->ListPages->setCurrentRow(static_cast<int>(found - m_pages.begin()));
}

const CVxTextureLibPage* CVxTextureLibraryDlg::GetShownPage() const
{
    const int row = m_ui->ListPages->currentRow();
    return row >= 0 ? m_pages[row] : nullptr;
}

void CVxTextureLibraryDlg::FillItems()
{
    const CVxTextureLibPage* page = GetShownPage();
    if (!page)
        return;
    std::vector<CVxTileList::Tile> tiles;
    for (const CVxTextureLibItem& item : page->Items)
        tiles.push_back({static_cast<int>(tiles.size()), item.GetDisplayName().ToQString()});

    const QSignalBlocker blocker(m_ui->ListTextures);
    m_ui->ListTextures->ForgetPictures();
    m_ui->ListTextures->ShowTiles(tiles);
    m_ui->ListTextures->SelectKey(FindItem(*page, GetPath(m_current), m_current.Appearance.TextureId));
    UpdateButtons();
}

void CVxTextureLibraryDlg::SetCurrentTexture(const CVxString& path, double tileWidth, EVxTextureFlags flags,
                                             const CVxString& itemId)
{
    m_current = {};
    m_current.Name = path.GetFileTitle();
    for (int row = 0; row < m_ui->ListPages->count(); ++row) {
        if (const int item = FindItem(*m_pages[row], path, itemId); item >= 0) {
            m_current = m_pages[row]->Items[item];
            m_ui->ListPages->setCurrentRow(row);
            break;
        }
    }
    m_current.Appearance.Main.TexturePath = path;
    m_current.Appearance.TextureFlags = flags;
    m_current.Appearance.TextureId = itemId;
    m_tileWidth = tileWidth;
    FillItems();
    ShowCurrent();
}

void CVxTextureLibraryDlg::GetCurrentTexture(CVxString& path, double& tileWidth, EVxTextureFlags& flags,
                                             CVxString& itemId) const
{
    path = GetPath(m_current);
    tileWidth = ReadTileWidth();
    flags = m_current.Appearance.TextureFlags;
    if (IsFieldEdited(m_ui->EdWidth) && tileWidth > 0)
        flags |= EVxTextureFlag::Tileable;
    itemId = m_current.Appearance.TextureId;
}

double CVxTextureLibraryDlg::ReadTileWidth() const
{
    const double typed = IsFieldEdited(m_ui->EdWidth) ? ReadLength(m_ui->EdWidth, 0) : 0;
    return typed > 0 ? typed : m_tileWidth;
}

void CVxTextureLibraryDlg::ChooseItem(int row)
{
    if (row < 0)
        return UpdateButtons();
    m_current = GetShownPage()->Items[row];
    m_tileWidth = m_current.GetRepeatWidth(ResolveUnit(EVxUnit::Project));
    ShowCurrent();
}

void CVxTextureLibraryDlg::ShowCurrent()
{
    m_ui->ImgCurrent->setPixmap(DrawTexture(this, m_current, m_ui->ImgCurrent->contentsRect().width()));
    m_ui->LbName->setText(GetPath(m_current).IsEmpty() ? LocalizeQ("TextureLibraryDlg", 9, "No texture chosen")
                                                       : m_current.GetDisplayName().ToQString());
    ShowLength(m_ui->EdWidth, RoundToHundredths(std::max(m_tileWidth, 0.0)));
    // A picture whose real size nobody told has no tile size; "0" would read as one.
    if (m_tileWidth <= 0)
        m_ui->EdWidth->clear();
    UpdateButtons();
}

void CVxTextureLibraryDlg::UpdateButtons()
{
    const bool chosen = !GetPath(m_current).IsEmpty();
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(chosen);
    m_ui->EdWidth->setEnabled(chosen);
    m_ui->BtnLink->setVisible(m_current.HasWebLink());
    m_ui->BtnPaste->setEnabled(clipboard && clipboard->hasImage());
    m_ui->BtnRemove->setEnabled(IsOwnPictureSelected());
}

bool CVxTextureLibraryDlg::IsOwnPictureSelected() const
{
    return !m_ui->ListTextures->selectedItems().isEmpty() && GetShownPage()->Kind == EVxTexturePageKind::User;
}

void CVxTextureLibraryDlg::ChooseFile()
{
    if (CVxString path; GetAppHelper().ChooseImageFile(path) == EVxAnswer::Ok && AcceptChosenFile(path))
        AddOwnPicture(path);
}

void CVxTextureLibraryDlg::PastePicture()
{
    const CVxString folder = GetPrivateTempPath();
    const CVxString path = folder + QDateTime::currentDateTime().toString("'Picture' yyyy-MM-dd HH-mm-ss'.png'");
    bool tooLarge = false;
    const bool saved = WithWaitCursor([&] {
        const QImage picture = TakeClipboardPicture(tooLarge);
        return !folder.IsEmpty() && !picture.isNull() && picture.save(path.ToQString());
    });
    if (tooLarge)
        return ReportLibraryError(DescribePictureTooLarge(), this);
    if (!saved)
        return ReportLibraryError(Localize("TextureLibraryDlg", 10, "The picture could not be saved."), this);
    AddOwnPicture(path);
}

void CVxTextureLibraryDlg::AddOwnPicture(const CVxString& path)
{
    if (!WithWaitCursor([&] { return LoadCachedBitmap(path, EVxBitmapKind::Max512); }))
        return ReportLibraryError(DescribeNoPicture(path), this);

    CVxTextureLibItem item;
    item.Name = path.GetFileTitle();
    item.Appearance.Main.TexturePath = path;
    const CVxTextureLibItem* kept = Library().AddUserTexture(item);
    // Even a picture that cannot be kept can be used. It is laid as the texture before it was.
    SetCurrentTexture(kept ? GetPath(*kept) : path, m_tileWidth, {}, {});
    if (!kept)
        ReportUnsavedTextures(this);
}

void CVxTextureLibraryDlg::RemoveOwnPicture()
{
    if (!AskToProceed(Localize("TextureLibraryDlg", 13, "Are you sure to remove this texture?")))
        return;
    if (Library().RemoveUserTexture(m_ui->ListTextures->currentRow()))
        SetCurrentTexture({}, 0, {}, {});
    else
        ReportUnsavedTextures(this);
}

void CVxTextureLibraryDlg::KeepOwnTileWidth()
{
    const double width = ReadTileWidth();
    if (!IsOwnPictureSelected() || width == m_tileWidth)
        return;
    CVxTextureLibItem item = m_current;
    item.Appearance = GetShownPage()->Items[m_ui->ListTextures->currentRow()].Appearance;
    item.Appearance.TextureFlags |= EVxTextureFlag::Tileable;
    item.TextureWidth = ConvertUnits(width, ResolveUnit(EVxUnit::Project), EVxUnit::Centimetre);
    if (!Library().AddUserTexture(item))
        ReportUnsavedTextures(this);
}

void CVxTextureLibraryDlg::accept()
{
    if (!AcceptsTypedNumbers(this))
        return;
    KeepOwnTileWidth();
    if (m_delegate) {
        CVxString path, itemId;
        double tileWidth = 0;
        EVxTextureFlags flags;
        GetCurrentTexture(path, tileWidth, flags, itemId);
        m_delegate->OnTextureChosen(path, tileWidth, flags, itemId);
    }
    QDialog::accept();
}
