#pragma once

#include "foundation/graphics/Appearance.h"
#include "foundation/ini/ReadIniClient.h"

#include <vector>

/// A named appearance. The name does not count in comparisons.
struct CVxMaterialItem {
    CVxString Name;
    CVxAppearance Appearance;

    CVxMaterialItem() = default;
    explicit CVxMaterialItem(const CVxColorTexture& mainLayer) { Appearance.Main = mainLayer; }
    explicit CVxMaterialItem(CVxAppearance appearance) : Appearance(std::move(appearance)) {}

    [[nodiscard]] bool operator==(const CVxMaterialItem& other) const { return Appearance == other.Appearance; }
};

/// A list of materials with a file of its own, such as the colour picker's favourites.
class CVxMaterialList : public IVxReadIniClient {
public:
    std::vector<CVxMaterialItem> Items;
    CVxString FilePath;

    /// Replaces the items by those of the file, if it holds a list. False when the file exists but cannot be read.
    bool Load();
    /// Textures from elsewhere are copied beside the file, and the items then refer to the copies.
    /// False without a path, when writing fails, and after a failed `Load`: the file then stays as it was.
    [[nodiscard]] bool Save();
    /// Replaces the items from the one-line form "name|colour|transparency|texture|~~|..." of older options files.
    void SetFromFavColors(const CVxString& text);

    /// The index of the first item that looks the same, or -1.
    [[nodiscard]] int FindItem(const CVxAppearance& appearance) const;
    [[nodiscard]] int GetItemCount() const { return static_cast<int>(Items.size()); }
    void RemoveLastItem();
    void Clear() { Items.clear(); }

    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

private:
    bool m_fileIsUnreadable = false;
};
