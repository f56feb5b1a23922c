#include "dialogs/output/ShoppingCartDlg.h"

#include "core/AppDoc.h"
#include "foundation/graphics/DC.h"
#include "library/TextureLibrary.h"
#include "ui_ShoppingCartDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Icons.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kRowHeight = 70;
constexpr int kThumbnailLeft = 3;
constexpr int kThumbnailRight = 73;
constexpr int kTextLeft = 81;
constexpr int kQuantityWidth = 150;
constexpr int kQuantityRight = 31;
constexpr int kLinkLeft = 20;
constexpr int kLinkZone = 19;
constexpr double kSampleWidth = 100; ///< One metre of a material, in centimetres.
const QColor kPageTextColor(96, 96, 96);

[[nodiscard]] const CVxCartItem* GetRecord(const QModelIndex& index)
{
    return static_cast<const CVxCartItem*>(index.data(Qt::UserRole).value<void*>());
}

} // namespace

const CVxBitmapRef& CVxShopItemDelegate::GetThumbnail(const CVxTextureLibItem& item) const
{
    auto found = m_thumbnails.find(&item);
    if (found == m_thumbnails.end())
        found = m_thumbnails.insert(&item, item.Appearance.GetFillBitmap());
    return found.value();
}

QSize CVxShopItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(kRowHeight);
    return size;
}

void CVxShopItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const CVxCartItem* record = GetRecord(index);
    if (!record || !record->Item)
        return;
    const CVxTextureLibItem& item = *record->Item;
    const QRect rect = option.rect;
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.right();
    const int bottom = rect.bottom();

    int textLeft = left + kThumbnailLeft;
    if (const CVxBitmapRef& bitmap = GetThumbnail(item); bitmap && bitmap->GetWidth() > 0) {
        const CVxIntRect box(left + kThumbnailLeft, top + 2, left + kThumbnailRight, bottom - 2);
        const std::unique_ptr<CVxDC> dc = CreatePainterDC(painter, true);
        const bool sample = item.Appearance.TextureFlags.testFlag(EVxTextureFlag::Tileable) && item.TextureWidth > 0;
        if (sample) {
            const int limit = item.TextureWidth > kSampleWidth
                                  ? NearestInt(bitmap->GetWidth() * kSampleWidth / item.TextureWidth)
                                  : -1;
            const CVxIntRect source = bitmap->GetCropRect(box, limit, EVxPictureAlignFlag::Center);
            dc->DrawBitmapPart(box.left, box.top, box.Width(), box.Height(), bitmap, source.left, source.top,
                               source.Width(), source.Height(), true);
        } else {
            const CVxIntRect fit = bitmap->GetFitRect(box, EVxPictureAlignFlag::Center);
            dc->DrawBitmap(fit.left, fit.top, fit.Width(), fit.Height(), 0, bitmap, true);
        }
        textLeft = left + kTextLeft;
    }

    painter->save();
    const QString name = item.GetDisplayName().ToQString();
    const QString pageText = GetCartPageText(CVxTextureLibrary::GetInstance(), *record).ToQString();
    const Qt::Alignment direction = option.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    const QRect textBox(QPoint(textLeft, top), QPoint(right - kQuantityWidth, bottom));
    if (pageText.isEmpty()) {
        painter->drawText(textBox, direction | Qt::AlignVCenter, name);
    } else {
        const int h = painter->fontMetrics().height();
        const int free = NearestInt((bottom - top + 1) - 2.5 * h);
        const int baseline = top + h + free / 2;
        const QFontMetrics metrics = painter->fontMetrics();
        painter->drawText(textBox.left(), baseline, metrics.elidedText(name, Qt::ElideRight, textBox.width()));
        painter->setPen(kPageTextColor);
        painter->drawText(textBox.left(), baseline + int(1.2 * h),
                          metrics.elidedText(pageText, Qt::ElideRight, textBox.width()));
    }
    painter->restore();

    const QRect quantityBox(QPoint(right - kQuantityWidth, top), QPoint(right - kQuantityRight, bottom));
    painter->drawText(quantityBox, Qt::AlignRight | Qt::AlignVCenter, FormatCartQuantity(*record).ToQString());

    if (item.HasWebLink()) {
        const QPixmap link = LoadIconPixmap(":/icons/linkopen.png");
        painter->drawPixmap(right - kLinkLeft, top + (bottom - top + 1) / 2 - 5, link);
    }
}

CVxShoppingCartDlg::CVxShoppingCartDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxShoppingCartDlg>())
{
    m_ui->setupUi(this);
    MakeResizableDialog(this);
    SetWindowIconFromCommand(this, EVxCommand::ShoppingCart);
    setWindowTitle(LocalizeQ("Toolbar", 34, "Shopping Cart"));
    SetUpButtonBox(this, m_ui->buttonBox);
    m_ui->ListCart->viewport()->installEventFilter(this);
    FillCart();
}

CVxShoppingCartDlg::~CVxShoppingCartDlg()
{
    ClearCartItems();
}

void CVxShoppingCartDlg::FillCart()
{
    m_ui->ListCart->setItemDelegate(new CVxShopItemDelegate(m_ui->ListCart));
    const CVxProject& project = CVxAppDoc::GetInstance().Project;
    CVxShoppingCart cart(CVxTextureLibrary::GetInstance(), project.GetAreaUnit());
    cart.Collect(project);
    for (const CVxCartItem& entry : cart.GetItems()) {
        m_items.push_back(std::make_unique<CVxCartItem>(entry));
        auto* row = new QListWidgetItem(entry.SortText.ToQString(), m_ui->ListCart);
        row->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(m_items.back().get())));
    }
}

void CVxShoppingCartDlg::ClearCartItems()
{
    for (int row = 0; row < m_ui->ListCart->count(); ++row)
        m_ui->ListCart->item(row)->setData(Qt::UserRole, QVariant());
    m_items.clear();
}

const CVxCartItem* CVxShoppingCartDlg::GetCartItem(int row) const
{
    const QListWidgetItem* item = m_ui->ListCart->item(row);
    return item ? static_cast<const CVxCartItem*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

int CVxShoppingCartDlg::GetRowCount() const
{
    return m_ui->ListCart->count();
}

const CVxCartItem* CVxShoppingCartDlg::FindLinkAt(const QPoint& position) const
{
    const QListWidget* list = m_ui->ListCart;
    const QListWidgetItem* row = list->itemAt(position);
    if (!row || position.x() < list->viewport()->width() - kLinkZone)
        return nullptr;
    const CVxCartItem* record = GetCartItem(list->row(row));
    return record && record->Item && record->Item->HasWebLink() ? record : nullptr;
}

bool CVxShoppingCartDlg::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_ui->ListCart->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            if (const CVxCartItem* record = FindLinkAt(static_cast<QMouseEvent*>(event)->pos())) {
                record->Item->OpenLink();
                return true;
            }
        } else if (event->type() == QEvent::MouseMove) {
            const bool overLink = FindLinkAt(static_cast<QMouseEvent*>(event)->pos()) != nullptr;
            m_ui->ListCart->setCursor(overLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
    return QDialog::eventFilter(object, event);
}
