#pragma once

#include "foundation/graphics/Appearance.h"
#include "foundation/text/Units.h"

#include <vector>

class CVxProject;

/// One texture that can be chosen. Sizes are 0 when not given.
struct CVxTextureLibItem {
    CVxString Name;
    int NameItem = 0;              ///< Its translation in the language's "Textures" section; 0 for none.
    CVxAppearance Appearance;      ///< With the picture's path, its flags and, for a manufacturer's product, its id.
    double TextureWidth = 0;       ///< The centimetres that the picture's width covers.
    double TextureWidthInches = 0; ///< The same as a round figure for projects in inches.
    double TileWidth = 0;          ///< Of one real tile in the picture, in centimetres.
    double TileHeight = 0;
    CVxString Link; ///< The product's web page.

    [[nodiscard]] CVxString GetDisplayName() const;
    /// The width of one repeat in a project of that unit.
    [[nodiscard]] double GetRepeatWidth(EVxUnit unit) const;
    [[nodiscard]] bool HasWebLink() const;
    /// Opens an http or https link in the browser, and nothing else.
    void OpenLink() const;
};

enum class EVxTexturePageKind { General, Manufacturer, User, Project };

struct CVxTextureLibPage {
    CVxString Name;
    int NameItem = 0;
    EVxTexturePageKind Kind = EVxTexturePageKind::General;
    std::vector<CVxTextureLibItem> Items;
    std::vector<CVxTextureLibPage> SubPages; ///< Only top-level pages have any.

    [[nodiscard]] CVxString GetDisplayName() const;
};

/// The textures of the built-in and the additional `.vntl` files, the user's own, and the pictures of the open project.
/// Pointers into it last until the next call that changes it.
class CVxTextureLibrary {
public:
    [[nodiscard]] static CVxTextureLibrary& GetInstance();

    /// Reads all files again. One that is damaged is reported and skipped.
    void Reload();
    /// Refills the last page with the pictures that the project's surfaces use.
    void UpdateProjectPage(const CVxProject& project);

    [[nodiscard]] const std::vector<CVxTextureLibPage>& GetPages() const { return m_pages; }
    /// Null for an empty id.
    [[nodiscard]] const CVxTextureLibItem* FindItemById(const CVxString& id, bool manufacturersOnly = false,
                                                        const CVxTextureLibPage** page = nullptr) const;
    /// Null for a top-level page.
    [[nodiscard]] const CVxTextureLibPage* FindParentPage(const CVxTextureLibPage* page) const;
    [[nodiscard]] bool HasManufacturerItems() const;

    /// Copies the item's picture into the user's texture folder and lists it on the user's page, in place of an item
    /// with the same picture. Null when that cannot be saved.
    [[nodiscard]] const CVxTextureLibItem* AddUserTexture(CVxTextureLibItem item);
    /// The picture stays on the disk, since library objects may use it.
    [[nodiscard]] bool RemoveUserTexture(int index);

private:
    CVxTextureLibPage* FindPage(EVxTexturePageKind kind);
    bool SetUserItems(std::vector<CVxTextureLibItem> items);

    std::vector<CVxTextureLibPage> m_pages;
    bool m_maySaveUserPage = false;
};

/// Adds the texture libraries in the program's and the shared folder to the options' list.
void CollectAdditionalTextureLibraries(const CVxString& applicationFolder);
