#pragma once

#include "foundation/text/Units.h"

#include <QHash>

#include <utility>
#include <vector>

class CVxProject;
class CVxTextureLibrary;
struct CVxAppearance;
struct CVxTextureLibItem;
struct CVxTextureLibPage;

/// One texture library item that the project uses, with the area that it covers or the number of its uses.
struct CVxCartItem {
    const CVxTextureLibItem* Item = nullptr;
    const CVxTextureLibPage* Page = nullptr;
    bool HasQuantity = false; ///< As the first surface that used the item decided.
    int Count = 0;
    double Quantity = 0; ///< In square `AreaUnit`.
    EVxUnit AreaUnit = EVxUnit::Metre;
    CVxString SortText; ///< Page, parent page and name.
};

/// The materials of a project: surfaces whose appearance was taken from a texture library item and still names it.
class CVxShoppingCart {
public:
    CVxShoppingCart(const CVxTextureLibrary& library, EVxUnit areaUnit) : m_library(library), m_areaUnit(areaUnit) {}

    /// A quantity below 0 counts a use without an area.
    void AddCartItem(const CVxAppearance& appearance, double quantity);
    /// Room floors, wall sides and objects of every floor, in square area units, sorted by page and name.
    void Collect(const CVxProject& project);

    [[nodiscard]] const std::vector<CVxCartItem>& GetItems() const { return m_items; }

private:
    const CVxTextureLibrary& m_library;
    const EVxUnit m_areaUnit;
    std::vector<CVxCartItem> m_items;
    QHash<const CVxTextureLibItem*, size_t> m_rowOfItem;
    QHash<QString, std::pair<const CVxTextureLibItem*, const CVxTextureLibPage*>> m_itemOfId;
};

/// "12 m²"-like: the area rounded to hundredths and the unit, or the count and "×".
[[nodiscard]] CVxString FormatCartQuantity(const CVxCartItem& item);
/// The page's name, with its parent's in brackets; empty for an item without a page name.
[[nodiscard]] CVxString GetCartPageText(const CVxTextureLibrary& library, const CVxCartItem& item);
