#include "foundation/graphics/MaterialList.h"

#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Folders.h"
#include "foundation/system/StoredPath.h"

#include <algorithm>

namespace {

constexpr char kSection[] = "MaterialList";
constexpr char kNameKey[] = "ItemName";
constexpr char kAppearanceKey[] = "ItemAppear";
constexpr int kShortestTexturePath = 3;

/// A texture that cannot be copied stays where it is.
void CopyTextureInto(const CVxString& folder, CVxString& texturePath)
{
    if (texturePath.GetLength() < kShortestTexturePath || IsPathInFolder(texturePath, folder))
        return;
    const CVxString copy = MakeUniqueFileName(folder + texturePath.GetFileName());
    if (GetAppHelper().CopyFile(texturePath, copy))
        texturePath = copy;
}

[[nodiscard]] CVxMaterialItem ItemFromFavColor(CVxStringArray fields)
{
    enum Field : size_t { Name, Color, Transparency, TexturePath, FieldCount };
    const bool hasColor = fields.size() > Color;
    fields.resize(FieldCount);

    CVxMaterialItem item;
    item.Name = fields[Name];
    if (hasColor)
        item.Appearance.Main.Color = ParseIniInt(fields[Color]);
    item.Appearance.Main.Transparency = ParseIniInt(fields[Transparency]);
    item.Appearance.Main.TexturePath = fields[TexturePath];
    return item;
}

} // namespace

bool CVxMaterialList::Load()
{
    CVxIniFileReader reader(FilePath);
    m_fileIsUnreadable = !reader.IsOpen() && GetAppHelper().FileExists(FilePath);

    reader.SkipToFirstSection();
    while (!reader.SectionName.IsEmpty()) {
        const bool isList = reader.SectionName == kSection;
        if (isList)
            Clear();
        reader.ReadSection(isList ? this : nullptr);
    }
    return !m_fileIsUnreadable;
}

bool CVxMaterialList::Save()
{
    if (FilePath.IsEmpty() || m_fileIsUnreadable)
        return false;
    const CVxString folder = FilePath.GetFolder();
    GetAppHelper().CreateFolderPath(folder);
    CVxIniWriter writer(FilePath);
    if (!writer.IsOpen())
        return false;

    writer.BeginSection(kSection);
    writer.WriteInt("Version", kFileVersion);
    int number = 0;
    for (auto& [name, appearance] : Items) {
        const CVxStringA suffix(++number);
        CopyTextureInto(folder, appearance.Main.TexturePath);
        CopyTextureInto(folder, appearance.Second.TexturePath);
        writer.WriteString(kNameKey + suffix,
                           CVxString::Formatted("%s|%d|", MaskFieldSeparators(name), appearance.Main.Transparency));
        writer.WriteString(kAppearanceKey + suffix, appearance.ToString(&writer));
    }
    return writer.Close();
}

void CVxMaterialList::SetFromFavColors(const CVxString& text)
{
    Clear();
    CVxStringArray fields;
    for (const CVxString& field : CVxStringTokenizer(text, "|").GetAllTokens()) {
        if (field == "~~")
            Items.push_back(ItemFromFavColor(std::exchange(fields, {})));
        else
            fields.push_back(field);
    }
}

int CVxMaterialList::FindItem(const CVxAppearance& appearance) const
{
    const auto found = std::find(Items.begin(), Items.end(), CVxMaterialItem(appearance));
    return found == Items.end() ? -1 : static_cast<int>(found - Items.begin());
}

void CVxMaterialList::RemoveLastItem()
{
    if (!Items.empty())
        Items.pop_back();
}

void CVxMaterialList::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    if (key.StartsWith(kNameKey) && key != kNameKey) {
        CVxStringTokenizer fields(value, "|");
        CVxMaterialItem& item = Items.emplace_back();
        item.Name = fields.NextToken();
        item.Appearance.Main.Transparency = fields.NextInt();
    } else if (key.StartsWith(kAppearanceKey) && key != kAppearanceKey && !Items.empty()) {
        Items.back().Appearance.FromString(value, &reader);
    }
}
