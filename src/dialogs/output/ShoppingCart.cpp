#include "dialogs/output/ShoppingCart.h"

#include "foundation/text/LengthText.h"
#include "library/TextureLibrary.h"
#include "model/project/Project.h"
#include "model/rooms/RoomModel.h"
#include "model/rooms/RoomTexts.h"

#include <cmath>

namespace {

/// Library objects that show a picture: each counts as one use, since their area is no amount to buy.
constexpr int kCountedLibraryObjects[] = {LibObj::kFramedPicture, LibObj::kFlatPicture, LibObj::kUprightPicture,
                                          LibObj::kPictureBoard, LibObj::kBillboard};
constexpr double kPolygonScale = 1000000; ///< A polygon's coordinates are thousandths of width and depth.

[[nodiscard]] bool IsCountedObject(int libObjId)
{
    return std::find(std::begin(kCountedLibraryObjects), std::end(kCountedLibraryObjects), libObjId) !=
           std::end(kCountedLibraryObjects);
}

[[nodiscard]] double GetTexturedArea(const CVxPart& part)
{
    if (part.Type == EVxPartType::Polygon)
        return part.Polygon.GetArea() / kPolygonScale * part.Width * part.Height;
    if (part.LibObjID == LibObj::kSlopedPanel)
        return std::hypot(part.Width, part.ZHeight) * part.Height;
    return std::max({part.Height * part.ZHeight, part.Width * part.ZHeight, part.Width * part.Height});
}

} // namespace

void CVxShoppingCart::AddCartItem(const CVxAppearance& appearance, double quantity)
{
    if (appearance.TextureId.IsEmpty())
        return;
    auto found = m_itemOfId.find(appearance.TextureId.ToQString());
    if (found == m_itemOfId.end()) {
        const CVxTextureLibPage* page = nullptr;
        const CVxTextureLibItem* item = m_library.FindItemById(appearance.TextureId, true, &page);
        found = m_itemOfId.insert(appearance.TextureId.ToQString(), {item, page});
    }
    const auto [item, page] = found.value();
    if (!item)
        return;
    if (const auto row = m_rowOfItem.find(item); row != m_rowOfItem.end()) {
        CVxCartItem& entry = m_items[row.value()];
        ++entry.Count;
        if (quantity >= 0)
            entry.Quantity += quantity;
        return;
    }
    CVxCartItem entry{item, page, quantity >= 0, 1, std::max(quantity, 0.0), m_areaUnit, {}};
    entry.SortText = page ? page->GetDisplayName() : CVxString();
    if (const CVxTextureLibPage* parent = m_library.FindParentPage(page))
        entry.SortText += " (" + parent->GetDisplayName() + ")";
    entry.SortText += " " + item->GetDisplayName();
    m_rowOfItem.insert(item, m_items.size());
    m_items.push_back(std::move(entry));
}

void CVxShoppingCart::Collect(const CVxProject& project)
{
    const double c = ConvertUnits(1, project.Unit, m_areaUnit);
    const double areaFactor = c * c;
    for (const CVxFloor& floor : project.Floors) {
        CVxRoomModel model;
        model.Rebuild(floor, project.Unit);
        const auto addWalls = [&](const CVxRoom& room) {
            for (const CVxWallRun& run : MeasureWallRuns(floor, room)) {
                const int index = run.AppearanceIndex;
                if (index >= 0 && index < static_cast<int>(floor.Walls.Appearances.size()))
                    AddCartItem(floor.Walls.Appearances[index], run.GetUsefulArea() * areaFactor);
            }
        };
        for (const CVxRoom& room : model.Rooms) {
            AddCartItem(room.GetAppearance(EVxRoomSurface::Floor), room.GetFloorArea() * areaFactor);
            addWalls(room);
        }
        for (const CVxRoom& outline : model.Outlines)
            addWalls(outline);
        for (const CVxPart& part : floor.Parts) {
            if (!part.Used || part.AppearFill.TextureId.IsEmpty())
                continue;
            if (IsCountedObject(part.LibObjID))
                AddCartItem(part.AppearFill, -1);
            else if (part.IsOfKind(EVxPartKind::TiledTexture) && part.AppearFill.IsTiled())
                AddCartItem(part.AppearFill, GetTexturedArea(part) * areaFactor);
        }
    }

    std::vector<size_t> order(m_items.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return m_items[a].SortText < m_items[b].SortText; });
    std::vector<CVxCartItem> sorted;
    sorted.reserve(order.size());
    m_rowOfItem.clear();
    for (const size_t i : order) {
        m_rowOfItem.insert(m_items[i].Item, sorted.size());
        sorted.push_back(std::move(m_items[i]));
    }
    m_items = std::move(sorted);
}

CVxString FormatCartQuantity(const CVxCartItem& item)
{
    if (!item.HasQuantity)
        return CVxString(item.Count) + QChar(u'\u00D7');
    return FormatLength(RoundToHundredths(item.Quantity), EVxLengthStyle::Decimal) + " " +
           GetUnitAreaName(item.AreaUnit);
}

CVxString GetCartPageText(const CVxTextureLibrary& library, const CVxCartItem& item)
{
    CVxString text = item.Page ? item.Page->GetDisplayName() : CVxString();
    if (const CVxTextureLibPage* parent = library.FindParentPage(item.Page))
        text += " (" + parent->GetDisplayName() + ")";
    return text;
}
