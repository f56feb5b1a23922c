#include "foundation/system/ExtLibraryOptions.h"

#include "foundation/ini/FileCeilings.h"
#include "foundation/ini/IniFileReader.h"

namespace {

/// The setup section opens every library file, compressed or not.
void ReadLibrarySetup(CVxExtLibraryOption& entry)
{
    const bool isTextureLibrary = entry.Path.GetExtension().EqualsNoCase(".vntl");
    CVxIniFileReader reader(entry.Path, kCodePageUtf8,
                            isTextureLibrary ? kTextureLibraryCeiling : kObjectLibraryCeiling);
    reader.SkipToFirstSection();
    if (reader.SectionName != "LibSetup")
        return;
    reader.ReadKeys([&](const CVxStringA& key, const CVxString& value) {
        if (key == "LibName")
            entry.LibName = value;
        else if (key == "LibVersion")
            entry.LibVersion = ParseIniInt(value, entry.LibVersion);
    });
}

} // namespace

CVxString CVxExtLibraryOption::ToString() const
{
    return Path + (Enabled ? "|1" : "|0") + (AddedByUser ? "|1" : "|0");
}

bool CVxExtLibraryOption::FromString(const CVxString& text)
{
    CVxStringTokenizer fields(text, "|");
    Path = fields.NextToken();
    Enabled = ParseIniBool(fields.NextToken(), Enabled);
    AddedByUser = ParseIniBool(fields.NextToken(), AddedByUser);
    return !Path.IsEmpty();
}

CVxExtLibraryOption& CVxExtLibraryOptionList::Add(CVxExtLibraryOption entry)
{
    ReadLibrarySetup(entry);
    return Entries.emplace_back(std::move(entry));
}

CVxExtLibraryOption* CVxExtLibraryOptionList::Find(const CVxString& path)
{
    for (CVxExtLibraryOption& entry : Entries) {
        if (entry.Path == path)
            return &entry;
    }
    return nullptr;
}

CVxExtLibraryOption& CVxExtLibraryOptionList::FindOrAdd(const CVxString& path, bool addedByUser)
{
    if (CVxExtLibraryOption* known = Find(path))
        return *known;

    CVxExtLibraryOption entry;
    entry.Path = path;
    entry.AddedByUser = addedByUser;
    entry.IsNew = true;
    return Add(std::move(entry));
}
