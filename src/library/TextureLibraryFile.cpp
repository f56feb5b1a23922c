#include "library/TextureLibraryFile.h"

#include "foundation/ini/FileCeilings.h"
#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"

#include <QHash>

#include <algorithm>
#include <new>

namespace {

const std::pair<const char*, double CVxTextureLibItem::*> kSizes[] = {
    {"Width", &CVxTextureLibItem::TextureWidth},
    {"WidthInches", &CVxTextureLibItem::TextureWidthInches},
    {"TileWidth", &CVxTextureLibItem::TileWidth},
    {"TileHeight", &CVxTextureLibItem::TileHeight},
};

CVxTextureLibItem ReadItem(CVxIniFileReader& reader, bool isProduct)
{
    CVxTextureLibItem item;
    reader.ReadKeys([&](const CVxStringA& key, const CVxString& value) {
        if (key == "Name")
            item.Name = value;
        else if (key == "NameItem")
            item.NameItem = ParseIniInt(value);
        else if (key == "Texture")
            item.Appearance.Main.TexturePath = reader.ResolvePath(value);
        else if (key == "Flags")
            item.Appearance.TextureFlags = EVxTextureFlags(QFlag(ParseIniInt(value)));
        else if (key == "Id" && isProduct)
            item.Appearance.TextureId = value;
        else if (key == "Link" && isProduct)
            item.Link = value;

        for (const auto& [name, size] : kSizes) {
            if (key == name)
                item.*size = std::max(ParseIniDouble(value), 0.0);
        }
    });
    return item;
}

/// The pages read so far, with the top-level ones by name: a library may hold a great many.
class PageTree {
public:
    explicit PageTree(std::vector<CVxTextureLibPage>& pages) : m_pages(pages) {}

    /// Appends the page that the reader stands at, below the first top-level page of the name that it gives as its
    /// parent, if there is one.
    CVxTextureLibPage& ReadPage(CVxIniFileReader& reader)
    {
        CVxTextureLibPage page;
        CVxString parentName;
        reader.ReadKeys([&](const CVxStringA& key, const CVxString& value) {
            if (key == "Name")
                page.Name = value;
            else if (key == "NameItem")
                page.NameItem = ParseIniInt(value);
            else if (key == "ParentPage")
                parentName = value;
            else if (key == "Manufacturer" && ParseIniBool(value))
                page.Kind = EVxTexturePageKind::Manufacturer;
        });

        const auto parent = parentName.IsEmpty() ? m_topLevel.cend() : m_topLevel.constFind(parentName.ToQString());
        if (parent == m_topLevel.cend()) {
            // The first of a name stays the parent of the pages that name it.
            if (!m_topLevel.contains(page.Name.ToQString()))
                m_topLevel.insert(page.Name.ToQString(), m_pages.size());
            return m_pages.emplace_back(std::move(page));
        }
        CVxTextureLibPage& parentPage = m_pages[*parent];
        page.Kind = parentPage.Kind;
        return parentPage.SubPages.emplace_back(std::move(page));
    }

private:
    std::vector<CVxTextureLibPage>& m_pages;
    QHash<QString, size_t> m_topLevel;
};

} // namespace

std::optional<std::vector<CVxTextureLibPage>> ReadTextureLibraryFile(const CVxString& path)
{
    CVxIniFileReader reader(path, kCodePageUtf8, kTextureLibraryCeiling);
    std::vector<CVxTextureLibPage> pages;
    try {
        reader.SkipToFirstSection();
        if (reader.SectionName != "LibSetup")
            return std::nullopt;
        PageTree tree(pages);
        CVxTextureLibPage* page = nullptr;
        while (!reader.SectionName.IsEmpty()) {
            if (reader.SectionName == "Page")
                page = &tree.ReadPage(reader);
            else if (reader.SectionName == "Item" && page)
                page->Items.push_back(ReadItem(reader, page->Kind == EVxTexturePageKind::Manufacturer));
            else
                reader.ReadSection(nullptr);
        }
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (reader.Failure != EVxReadFailure::None)
        return std::nullopt;
    return pages;
}

bool WriteTextureLibraryFile(const CVxString& path, const CVxTextureLibPage& page)
{
    CVxIniWriter writer(path);
    writer.BeginSection("LibSetup");
    writer.WriteInt("FileVersion", kFileVersion);
    writer.WriteString("Encoding", "utf-8");
    writer.BeginSection("Page");
    writer.WriteString("Name", page.Name);

    for (const CVxTextureLibItem& item : page.Items) {
        writer.BeginSection("Item");
        writer.WriteString("Name", item.Name);
        writer.WriteString("Texture", writer.MakePathRef(item.Appearance.Main.TexturePath));
        writer.WriteInt("Flags", static_cast<int>(item.Appearance.TextureFlags));
        for (const auto& [name, size] : kSizes) {
            if (item.*size > 0)
                writer.WriteDouble(name, item.*size);
        }
    }
    return writer.Close();
}
