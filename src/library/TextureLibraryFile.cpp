#include "library/TextureLibraryFile.h"

#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"

#include <algorithm>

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

/// Appends the page that the reader stands at, below its parent if it names one.
CVxTextureLibPage& ReadPage(CVxIniFileReader& reader, std::vector<CVxTextureLibPage>& pages)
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

    const auto parent = std::find_if(pages.begin(), pages.end(), [&](const auto& p) { return p.Name == parentName; });
    if (parentName.IsEmpty() || parent == pages.end())
        return pages.emplace_back(std::move(page));
    page.Kind = parent->Kind;
    return parent->SubPages.emplace_back(std::move(page));
}

} // namespace

std::optional<std::vector<CVxTextureLibPage>> ReadTextureLibraryFile(const CVxString& path)
{
    CVxIniFileReader reader(path);
    reader.SkipToFirstSection();
    if (reader.SectionName != "LibSetup")
        return std::nullopt;

    std::vector<CVxTextureLibPage> pages;
    CVxTextureLibPage* page = nullptr;
    while (!reader.SectionName.IsEmpty()) {
        if (reader.SectionName == "Page")
            page = &ReadPage(reader, pages);
        else if (reader.SectionName == "Item" && page)
            page->Items.push_back(ReadItem(reader, page->Kind == EVxTexturePageKind::Manufacturer));
        else
            reader.ReadSection(nullptr);
    }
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
