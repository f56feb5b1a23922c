#include "dialogs/objprops/WardrobeMaterials.h"

#include "foundation/system/StoredPath.h"

namespace {

using G = EVxWardrobeMaterials;

/// The real width of one repeat of a decor's texture.
constexpr double kDecorWidthInCm = 100;

const struct {
    EVxWardrobeMaterials Group;
    const char* Name;
    uint32_t Color; ///< 0x00BBGGRR
    const char* Texture;
} kMaterials[] = {
    {G::Lamino, "Sonoma Oak", 0x91AAC3, "{$BT}/wood/lamino-Sonoma Oak.jpg"},
    {G::Lamino, "Castle Oak", 0x617591, "{$BT}/wood/lamino-Castle Oak dark.jpg"},
    {G::Lamino, "Mocha Piemont Oak", 0x272C35, "{$BT}/wood/lamino-Mocha Piemont Oak.jpg"},
    {G::Lamino, "Pine Navarra", 0x728191, "{$BT}/wood/lamino-Pinie Navarra.jpg"},
    {G::Lamino, "Walnut", 0x325684, "{$BT}/wood/lamino-Walnut.jpg"},
    {G::Lamino, "White pure", 0xFFFFFF, nullptr},
    {G::Lamino, "Grey platinum", 0x8C9194, nullptr},
    {G::Lamino, "Grey congo", 0x818A97, nullptr},
    {G::Lamino, "Grey grafit", 0x3D4747, nullptr},
    {G::Glass, "White clear", 0xF5F5F6, nullptr},
    {G::Glass, "Black classic", 0x000000, nullptr},
    {G::Glass, "Beige", 0xAEE0FD, nullptr},
    {G::Glass, "Grey classic", 0xD8DBD9, nullptr},
    {G::Glass, "Orange", 0x1347FF, nullptr},
    {G::Glass, "Dark red", 0x06036E, nullptr},
    {G::Mirror, "Mirror", 0xE8E3CA, nullptr},
    {G::Corpus, "White pure", 0xFFFFFF, nullptr},
    {G::Corpus, "Grey congo", 0x818A97, nullptr},
    {G::Corpus, "Grey grafit", 0x3D4747, nullptr},
    {G::Corpus, "Magnolia", 0xDAF5FF, nullptr},
    {G::Corpus, "Grey light", 0xCBCFD0, nullptr},
};

} // namespace

CVxMaterialList MakeWardrobeMaterials(EVxWardrobeMaterials group, EVxUnit unit)
{
    const double decorWidth = RoundToHundredths(kDecorWidthInCm / ConvertUnits(1, unit, EVxUnit::Centimetre));
    CVxMaterialList list;
    for (const auto& material : kMaterials) {
        if (material.Group != group)
            continue;
        CVxMaterialItem item{CVxAppearance(material.Color)};
        item.Name = material.Name;
        if (material.Texture) {
            item.Appearance.Main.TexturePath = MakeAbsolutePath(material.Texture, {});
            item.Appearance.Tiling = EVxTiling::On;
            item.Appearance.TextureFlags = EVxTextureFlag::Tileable;
            item.Appearance.TileWidth = decorWidth;
        }
        list.Items.push_back(std::move(item));
    }
    return list;
}
