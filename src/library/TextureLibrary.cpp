#include "library/TextureLibrary.h"

#include "foundation/ini/FileCeilings.h"
#include "foundation/ini/ReadFailureTexts.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Folders.h"
#include "foundation/system/StoredPath.h"
#include "foundation/system/WebAddresses.h"
#include "foundation/text/Localize.h"
#include "library/LibraryFile.h"
#include "library/TextureLibraryFile.h"
#include "model/ModelContext.h"
#include "model/project/Project.h"

#include <QDir>

#include <algorithm>

namespace {

constexpr char kSection[] = "Textures";
constexpr char kExtension[] = ".vntl";
constexpr char kBuiltInName[] = "textures.vntl";
constexpr char kUserLibName[] = "UserTextures.vntl";

[[nodiscard]] CVxString GetUserFilePath()
{
    return GetUserTextureLibPath() + kUserLibName;
}

[[nodiscard]] CVxString LocalizeName(int item, const CVxString& name)
{
    return item > 0 ? Localize(kSection, item, name) : name;
}

/// No pages for a missing file, nothing for a damaged one.
[[nodiscard]] std::optional<std::vector<CVxTextureLibPage>> ReadOrReport(const CVxString& path)
{
    if (!QFileInfo::exists(path.ToQString()))
        return std::vector<CVxTextureLibPage>();
    auto pages = ReadTextureLibraryFile(path);
    if (!pages)
        ReportUnreadableLibrary(path, QFileInfo(path.ToQString()).size() > kTextureLibraryCeiling
                                          ? DescribeFileCeiling(kTextureLibraryCeiling)
                                          : CVxString());
    return pages;
}

/// The first page or sub-page for which `matches` holds.
template <typename Predicate>
[[nodiscard]] const CVxTextureLibPage* FindPageIf(const std::vector<CVxTextureLibPage>& pages, const Predicate& matches)
{
    for (const CVxTextureLibPage& page : pages) {
        if (matches(page))
            return &page;
        if (const CVxTextureLibPage* subPage = FindPageIf(page.SubPages, matches))
            return subPage;
    }
    return nullptr;
}

} // namespace

CVxString CVxTextureLibItem::GetDisplayName() const
{
    return LocalizeName(NameItem, Name);
}

double CVxTextureLibItem::GetRepeatWidth(EVxUnit unit) const
{
    const bool imperial = unit == EVxUnit::Inch || unit == EVxUnit::Foot || unit == EVxUnit::Yard;
    const double centimetres = imperial && TextureWidthInches > 0
                                   ? ConvertUnits(TextureWidthInches, EVxUnit::Inch, EVxUnit::Centimetre)
                                   : TextureWidth;
    return RoundToHundredths(ConvertUnits(centimetres, EVxUnit::Centimetre, unit));
}

bool CVxTextureLibItem::HasWebLink() const
{
    return IsWebAddress(Link);
}

void CVxTextureLibItem::OpenLink() const
{
    if (HasWebLink())
        GetAppHelper().OpenUrl(Link);
}

CVxString CVxTextureLibPage::GetDisplayName() const
{
    return LocalizeName(NameItem, Name);
}

CVxTextureLibrary& CVxTextureLibrary::GetInstance()
{
    static CVxTextureLibrary instance;
    return instance;
}

void CVxTextureLibrary::Reload()
{
    CVxStringArray paths = GetEnabledLibraries(kExtension);
    paths.insert(paths.begin(), GetBaseFolder() + "/" + kBuiltInName);

    m_pages.clear();
    for (const CVxString& path : paths) {
        if (const auto pages = ReadOrReport(path))
            m_pages.insert(m_pages.end(), pages->begin(), pages->end());
    }

    CVxTextureLibPage userPage{"My Textures", 1, EVxTexturePageKind::User, {}, {}};
    const auto userPages = ReadOrReport(GetUserFilePath());
    m_maySaveUserPage = userPages.has_value();
    if (userPages && !userPages->empty())
        userPage.Items = userPages->front().Items;
    m_pages.push_back(std::move(userPage));

    m_pages.push_back({"Pictures in the Project", 2, EVxTexturePageKind::Project, {}, {}});
    UpdateProjectPage(GetModelContext().GetProject());
}

void CVxTextureLibrary::UpdateProjectPage(const CVxProject& project)
{
    CVxTextureLibPage* page = FindPage(EVxTexturePageKind::Project);
    if (!page)
        return;
    page->Items.clear();
    if (project.WorkFolder.IsEmpty())
        return;

    for (const QString& name : QDir(project.WorkFolder.GetPath().ToQString()).entryList(QDir::Files)) {
        const CVxString path = project.WorkFolder.GetPath() + name;
        const CVxAppearance* used = project.FindAppearanceByTexture(path);
        if (!used)
            continue;
        CVxTextureLibItem& item = page->Items.emplace_back();
        item.Name = path.GetFileTitle();
        item.Appearance.Main.TexturePath = path;
        item.Appearance.TextureFlags = used->TextureFlags;
        item.Appearance.TextureId = used->TextureId;
        item.TextureWidth = used->IsTiled() ? ConvertUnits(used->TileWidth, project.Unit, EVxUnit::Centimetre) : 0;
    }
}

const CVxTextureLibItem* CVxTextureLibrary::FindItemById(const CVxString& id, bool manufacturersOnly,
                                                         const CVxTextureLibPage** page) const
{
    const CVxTextureLibItem* found = nullptr;
    const CVxTextureLibPage* holder = FindPageIf(m_pages, [&](const CVxTextureLibPage& candidate) {
        // The project's page only repeats the ids of products.
        if (id.IsEmpty() || candidate.Kind == EVxTexturePageKind::Project ||
            (manufacturersOnly && candidate.Kind != EVxTexturePageKind::Manufacturer))
            return false;
        const auto item = std::find_if(candidate.Items.begin(), candidate.Items.end(),
                                       [&](const CVxTextureLibItem& i) { return i.Appearance.TextureId == id; });
        found = item == candidate.Items.end() ? nullptr : &*item;
        return found != nullptr;
    });
    if (page)
        *page = holder;
    return found;
}

const CVxTextureLibPage* CVxTextureLibrary::FindParentPage(const CVxTextureLibPage* page) const
{
    return FindPageIf(m_pages, [&](const CVxTextureLibPage& parent) {
        return std::any_of(parent.SubPages.begin(), parent.SubPages.end(), [&](const auto& p) { return &p == page; });
    });
}

bool CVxTextureLibrary::HasManufacturerItems() const
{
    return FindPageIf(m_pages, [](const CVxTextureLibPage& page) {
        return page.Kind == EVxTexturePageKind::Manufacturer && !page.Items.empty();
    });
}

const CVxTextureLibItem* CVxTextureLibrary::AddUserTexture(CVxTextureLibItem item)
{
    CVxTextureLibPage* page = FindPage(EVxTexturePageKind::User);
    if (!page)
        return nullptr;

    CVxWorkFolder folder;
    folder.Borrow(GetUserTextureLibPath());
    CVxString& path = item.Appearance.Main.TexturePath;
    path = folder.CopyIn(path);
    if (!folder.Contains(path))
        return nullptr;

    std::vector<CVxTextureLibItem> items = page->Items;
    const auto hasSamePicture = [&](const CVxTextureLibItem& other) {
        return other.Appearance.Main.TexturePath == path;
    };
    items.erase(std::remove_if(items.begin(), items.end(), hasSamePicture), items.end());
    items.push_back(item);
    return SetUserItems(std::move(items)) ? &page->Items.back() : nullptr;
}

bool CVxTextureLibrary::RemoveUserTexture(int index)
{
    const CVxTextureLibPage* page = FindPage(EVxTexturePageKind::User);
    if (!page || index < 0 || index >= static_cast<int>(page->Items.size()))
        return false;
    std::vector<CVxTextureLibItem> items = page->Items;
    items.erase(items.begin() + index);
    return SetUserItems(std::move(items));
}

CVxTextureLibPage* CVxTextureLibrary::FindPage(EVxTexturePageKind kind)
{
    const auto page = std::find_if(m_pages.begin(), m_pages.end(), [&](const auto& p) { return p.Kind == kind; });
    return page == m_pages.end() ? nullptr : &*page;
}

bool CVxTextureLibrary::SetUserItems(std::vector<CVxTextureLibItem> items)
{
    CVxTextureLibPage& page = *FindPage(EVxTexturePageKind::User);
    std::swap(page.Items, items);
    if (m_maySaveUserPage && WriteTextureLibraryFile(GetUserFilePath(), page))
        return true;
    std::swap(page.Items, items);
    return false;
}

void CollectAdditionalTextureLibraries(const CVxString& applicationFolder)
{
    CollectAdditionalLibraries(applicationFolder, kExtension, {kBuiltInName, kUserLibName});
}
