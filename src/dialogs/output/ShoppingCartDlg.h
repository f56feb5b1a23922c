#pragma once

#include "dialogs/output/ShoppingCart.h"
#include "foundation/graphics/Bitmap.h"

#include <QDialog>
#include <QStyledItemDelegate>

#include <memory>

class QListWidgetItem;

namespace Ui {
class CVxShoppingCartDlg;
}

/// Draws a row of the cart: the material's picture, its name and page, the amount and the link sign.
class CVxShopItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    [[nodiscard]] const CVxBitmapRef& GetThumbnail(const CVxTextureLibItem& item) const;

    mutable QHash<const CVxTextureLibItem*, CVxBitmapRef> m_thumbnails;
};

/// The texture library items that the open project uses, with the areas they cover. A click on a row's link sign
/// opens the product's web page. Nothing in the project changes.
class CVxShoppingCartDlg : public QDialog {
    Q_OBJECT

public:
    explicit CVxShoppingCartDlg(QWidget* parent = nullptr);
    ~CVxShoppingCartDlg() override;

    /// Null for a row out of range.
    [[nodiscard]] const CVxCartItem* GetCartItem(int row) const;
    [[nodiscard]] int GetRowCount() const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FillCart();
    void ClearCartItems();
    /// The item with a link whose sign lies under the viewport position, or null.
    [[nodiscard]] const CVxCartItem* FindLinkAt(const QPoint& position) const;

    const std::unique_ptr<Ui::CVxShoppingCartDlg> m_ui;
    std::vector<std::unique_ptr<CVxCartItem>> m_items;
};
