#include "dialogs/objprops/AttachForm.h"

#include "core/AppDoc.h"
#include "editors/AttachmentEditor.h"
#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/text/Localize.h"
#include "model/project/Project.h"
#include "ui_AttachForm.h"
#include "widgets/Docks.h"
#include "widgets/Shell.h"
#include "widgets/StandardDialogs.h"

#include <QAbstractItemDelegate>
#include <QDockWidget>
#include <QFileInfo>
#include <QPainter>

namespace {

constexpr uint32_t kFrameColor = 0xABABAB;
constexpr uint8_t kInnerShadowAlpha = 40;
constexpr uint8_t kOuterShadowAlpha = 16;
/// Of the icon on each axis: the outline, the white gap and the shadow.
constexpr int kFrameRoom = 6;

[[nodiscard]] CVxAttachmentEditor& GetEditor()
{
    return CVxAppDoc::GetInstance().GetEditor<CVxAttachmentEditor>();
}

[[nodiscard]] int GetNumber(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

} // namespace

QImage DrawAttachmentThumbnail(const CVxBitmapRef& picture, const QSize& iconSize)
{
    QImage image(iconSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const int areaWidth = iconSize.width() - kFrameRoom;
    const int areaHeight = iconSize.height() - kFrameRoom;
    const double aspect = double(picture->GetWidth()) / picture->GetHeight();
    int drawWidth = areaWidth;
    int drawHeight = areaHeight;
    int left = 0;
    int top = 0;
    if (double(areaWidth) / areaHeight > aspect) {
        drawWidth = ClampToInt(aspect * areaHeight + 0.5);
        left = (areaWidth - drawWidth) / 2;
    } else {
        drawHeight = ClampToInt(areaWidth / aspect + 0.5);
        top = (areaHeight - drawHeight) / 2;
    }
    const int imageX = left + 2;
    const int imageY = top + 2;
    const int right = left + drawWidth + 4;
    const int bottom = top + drawHeight + 4;

    QPainter painter(&image);
    const std::unique_ptr<CVxDC> dc = CreatePainterDC(&painter, true, EVxColorMode::Unchanged);
    dc->SetAntialiasing(false);
    {
        const CVxBrushScope brush(*dc, kColorWhite);
        const CVxPenScope pen(*dc, EVxPenStyle::Solid, 0, kFrameColor);
        dc->Rectangle(left, top, right, bottom);
    }
    {
        const CVxPenScope pen(*dc, EVxPenStyle::Solid, 0, kFrameColor, kInnerShadowAlpha);
        dc->DrawLine(left + 1, bottom, right, bottom);
        dc->DrawLine(right, top + 1, right, bottom - 1);
    }
    {
        const CVxPenScope pen(*dc, EVxPenStyle::Solid, 0, kFrameColor, kOuterShadowAlpha);
        dc->DrawLine(imageX, bottom + 1, right, bottom + 1);
        dc->DrawLine(right + 1, imageY, right + 1, bottom);
    }
    dc->DrawBitmap(imageX, imageY, drawWidth, drawHeight, 0, picture, true);
    return image;
}

CVxAttachForm::CVxAttachForm(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::CVxAttachForm>())
{
    if (objectName().isEmpty())
        setObjectName("CVxAttachForm");
    m_ui->setupUi(this);
    ApplyLanguage();
    connect(m_ui->AttachmentView, &QListWidget::itemSelectionChanged, this,
            &CVxAttachForm::AttachmentViewSelectionChanged);
    connect(m_ui->AttachmentView->itemDelegate(), &QAbstractItemDelegate::commitData, this,
            &CVxAttachForm::AttachmentViewTextEdited);
}

CVxAttachForm::~CVxAttachForm() = default;

void CVxAttachForm::ShowDock(bool show)
{
    ShowDockOf(this, show);
}

void CVxAttachForm::ApplyLanguage()
{
    setWindowTitle(Localize("MainMenu", 94, "Attachments").ToQString());
}

QIcon CVxAttachForm::GetThumbnail(const CVxString& path)
{
    const QFileInfo file(path.ToQString());
    const QString key = file.absoluteFilePath() + '|' + QString::number(file.lastModified().toMSecsSinceEpoch());
    if (const auto cached = m_thumbnails.constFind(key); cached != m_thumbnails.constEnd())
        return *cached;
    const CVxBitmapRef picture = LoadCachedBitmap(path, EVxBitmapKind::Max512);
    if (!picture || picture->GetWidth() < 1 || picture->GetHeight() < 1)
        return {};
    const QIcon icon(QPixmap::fromImage(DrawAttachmentThumbnail(picture, m_ui->AttachmentView->iconSize())));
    m_thumbnails.insert(key, icon);
    return icon;
}

void CVxAttachForm::FillAttachmentList(const CVxProject& project)
{
    m_ui->AttachmentView->clear();
    const std::vector<CVxAttachment>& attachments = project.Attachments.Items;
    for (int number = 0; number < static_cast<int>(attachments.size()); ++number)
        AddAttachmentToList(attachments[number], attachments[number].Caption, number);
    GetEditor().SetCurrentAttachment(-1);
    GetShell().SetCommandEnabled(EVxCommand::RemoveAttachment, false);
}

bool CVxAttachForm::AddAttachmentToList(const CVxAttachment& attachment, const CVxString& caption, int number)
{
    const QIcon icon = GetThumbnail(attachment.Path);
    if (icon.isNull())
        return false;
    auto* item = new QListWidgetItem(
        (caption.IsEmpty() ? CVxAttachmentEditor::GetDefaultCaption() : caption).ToQString(), m_ui->AttachmentView);
    item->setData(Qt::UserRole, number);
    item->setIcon(icon);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return true;
}

void CVxAttachForm::SelectAttachmentInList(int number)
{
    QListWidget* list = m_ui->AttachmentView;
    for (int row = 0; row < list->count(); ++row) {
        if (GetNumber(list->item(row)) == number) {
            list->setCurrentRow(row);
            return;
        }
    }
    // An emptied selection would keep the current item.
    list->setCurrentRow(-1);
    list->clearSelection();
}

void CVxAttachForm::AddAttachments()
{
    const QStringList paths = SelectFilesToOpen(this, LocalizeQ("Toolbar", 33, "Add Attachment"),
                                                LocalizeQ("ObjectAdvancedPropertiesDlg", 9, "Images") + " (*.jpg)");
    if (paths.isEmpty())
        return;
    for (const QString& path : paths) {
        if (AcceptChosenPicture(this, path))
            GetEditor().AddAttachment(path);
    }
    GetAppHelper().RepaintPlan();
}

void CVxAttachForm::AttachmentViewSelectionChanged()
{
    QListWidget* list = m_ui->AttachmentView;
    const QListWidgetItem* item = list->selectedItems().isEmpty() ? nullptr : list->currentItem();
    const int number = GetNumber(item);
    GetEditor().SetCurrentAttachment(number);
    GetShell().SetCommandEnabled(EVxCommand::RemoveAttachment, number != -1);
}

void CVxAttachForm::AttachmentViewTextEdited()
{
    QListWidgetItem* item = m_ui->AttachmentView->currentItem();
    const int number = GetNumber(item);
    if (number < 0)
        return;
    item->setText(GetEditor().RenameAttachment(number, item->text()).ToQString());
}

CVxAttachForm* CreateAttachDock()
{
    auto* form = new CVxAttachForm;
    QDockWidget* dock = CreateDockFor(form, Qt::LeftDockWidgetArea, Qt::LeftDockWidgetArea);
    dock->setTitleBarWidget(new QWidget);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->hide();
    return form;
}
