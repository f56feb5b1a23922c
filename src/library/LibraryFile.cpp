#include "library/LibraryFile.h"

#include "foundation/ini/CompressedFileReader.h"
#include "foundation/ini/FileCeilings.h"
#include "foundation/ini/ReadFailureTexts.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Folders.h"
#include "foundation/system/Options.h"
#include "foundation/system/StoredPath.h"
#include "foundation/text/Localize.h"
#include "model/parts/PartLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <new>

namespace {

constexpr char kSetupSection[] = "LibSetup";
constexpr char kPartSection[] = "Part";
constexpr char kMainEntry[] = "library.vnl";
constexpr char kSearchWordsKey[] = "SearchWords";
constexpr int kMaxPages = 4096;

/// The number that follows `prefix` in a key such as "Page12", or -1.
[[nodiscard]] int GetKeyNumber(const CVxStringA& key, const CVxStringA& prefix)
{
    return key.StartsWith(prefix) ? key.Mid(prefix.GetLength()).ToInt(-1) : -1;
}

[[nodiscard]] bool HasExtension(const CVxExtLibraryOption& entry, const CVxString& extension)
{
    return entry.Path.GetExtension().EqualsNoCase(extension);
}

} // namespace

bool CVxLibraryFile::Load(const CVxString& path, EVxLoadKind kind)
{
    *this = {};
    CVxString refusal;
    try {
        EVxReadFailure failure = EVxReadFailure::None;
        if (LoadText(path, kind, true, failure)) {
            if (CountCategories() <= kCategoryCeiling)
                return true;
            refusal = CVxString::Formatted(
                Localize("FileBounds", 7, "It makes more than %d pages and categories, more than any real library."),
                kCategoryCeiling);
        } else {
            // A plain library is read whole, as a container's text is, and so is held to the same ceiling too.
            const bool beyondFileCeiling = QFileInfo(path.ToQString()).size() > kObjectLibraryCeiling;
            refusal =
                DescribeReadFailure(failure, beyondFileCeiling ? kObjectLibraryCeiling : kObjectLibraryTextCeiling);
        }
    } catch (const std::bad_alloc&) {
        refusal = Localize("Messages", 343, "There is not enough memory to read it.");
    }
    UnpackFolder.Delete();
    *this = {};
    Refusal = refusal;
    return false;
}

int CVxLibraryFile::CountCategories() const
{
    QSet<CVxString> names;
    for (const CVxLibraryPage& page : Pages)
        names.insert(page.GetUniqueName());
    for (const CVxPart& part : Parts) {
        for (const CVxString& name : CVxStringTokenizer(part.Library, "|").GetAllTokens()) {
            names.insert(name);
            if (names.size() > kCategoryCeiling)
                return names.size();
        }
    }
    return names.size();
}

bool CVxLibraryFile::LoadText(const CVxString& path, EVxLoadKind kind, bool allowContainer, EVxReadFailure& failure)
{
    CVxIniFileReader reader(path, kCodePageUtf8, allowContainer ? kObjectLibraryCeiling : CVxIniFileReader::kAllData);
    reader.LoadKind = kind;
    reader.SkipToFirstSection();

    const Setup setup = ReadSetup(reader);
    if (!setup.IsContainer) {
        // The unpacked text of a container was held to the same ceiling.
        if (reader.GetOffset() + reader.GetBytesLeft() > kObjectLibraryTextCeiling) {
            failure = EVxReadFailure::FileTooLarge;
            return false;
        }
        Parts = ReadLibraryParts(reader);
        failure = reader.Failure;
        return (setup.IsPresent || !Parts.empty()) && reader.Failure == EVxReadFailure::None;
    }
    if (!allowContainer || !UnpackFolder.Create(path.GetFileTitle()))
        return false;
    CVxUnpackLimits limits;
    limits.TextCeiling = kObjectLibraryTextCeiling;
    const CVxString text = ExtractContainer(reader, UnpackFolder.GetPath(), limits);
    failure = reader.Failure;
    return !text.IsEmpty() && LoadText(text, kind, false, failure);
}

CVxLibraryFile::Setup CVxLibraryFile::ReadSetup(CVxIniFileReader& reader)
{
    Setup setup;
    setup.IsPresent = reader.SectionName == kSetupSection;
    if (!setup.IsPresent)
        return setup;

    reader.ReadKeys([&](const CVxStringA& key, const CVxString& value) {
        if (key == "FileVersion")
            reader.FileVersion = ParseFileVersion(value).value_or(kFileVersion);
        else if (key == "LibName")
            LibName = value;
        else if (key == "LibVersion")
            LibVersion = ParseIniInt(value, LibVersion);
        else if (key == "Compression")
            setup.IsContainer = value == "zlib";
        else if (const int id = GetKeyNumber(key, kSearchWordsKey); id > 0)
            SearchWords[id] = value;
        else
            ReadPageKey(key, value);
    });
    return setup;
}

void CVxLibraryFile::ReadPageKey(const CVxStringA& key, const CVxString& value)
{
    static const std::pair<const char*, CVxString CVxLibraryPage::*> kTexts[] = {
        {"Page", &CVxLibraryPage::Name},
        {"UniquePageName", &CVxLibraryPage::UniquePageName},
        {"ParentPage", &CVxLibraryPage::ParentPage},
    };
    for (const auto& [prefix, text] : kTexts) {
        const int index = GetKeyNumber(key, prefix);
        if (index < 0 || index >= kMaxPages)
            continue;
        Pages.resize(std::max<size_t>(Pages.size(), index + 1));
        Pages[index].*text = value;
    }
}

bool CVxLibraryFile::Save(const CVxString& path, bool compressed)
{
    if (compressed) {
        CVxCompressIniWriter writer(path, path.GetFolder() + kMainEntry, this);
        return WriteText(writer);
    }
    CVxIniWriter writer(path);
    return WriteText(writer);
}

std::vector<std::pair<CVxStringA, CVxString>> CVxLibraryFile::GetSetupKeys(bool compressed) const
{
    std::vector<std::pair<CVxStringA, CVxString>> keys = {
        {"FileVersion", CVxString(kFileVersion)},
        {"Encoding", "utf-8"},
        {"LibName", LibName},
        {"LibVersion", CVxString(LibVersion)},
    };
    if (compressed)
        keys.emplace_back("Compression", "zlib");

    for (int i = 0; i < static_cast<int>(Pages.size()); ++i) {
        const CVxLibraryPage& page = Pages[i];
        // A page without a name keeps following the language; the container's header is only for a quick look.
        keys.emplace_back(CVxStringA::Formatted("Page%d", i), compressed ? page.GetDisplayName() : page.Name);
        if (!page.UniquePageName.IsEmpty())
            keys.emplace_back(CVxStringA::Formatted("UniquePageName%d", i), page.UniquePageName);
        if (!page.ParentPage.IsEmpty())
            keys.emplace_back(CVxStringA::Formatted("ParentPage%d", i), page.ParentPage);
    }
    for (const auto& [id, words] : SearchWords)
        keys.emplace_back(CVxStringA::Formatted("%s%d", kSearchWordsKey, id), words);
    return keys;
}

bool CVxLibraryFile::WriteText(CVxIniWriter& writer) const
{
    if (!writer.IsOpen())
        return false;
    writer.BeginSection(kSetupSection);
    for (const auto& [key, value] : GetSetupKeys(false))
        writer.WriteString(key, value);
    int number = 0;
    for (const CVxPart& part : Parts) {
        if (part.Used)
            part.WriteToIni(writer, CVxStringA::Formatted("%s%d", kPartSection, number++), true);
    }
    return writer.Close();
}

bool CVxLibraryFile::WriteLibSetupHeader(FILE* file) const
{
    WriteIniSection(file, kSetupSection);
    for (const auto& [key, value] : GetSetupKeys(true))
        WriteIniString(file, key, value);
    return file != nullptr;
}

CVxString CVxLibraryFile::PrepareEmbeddedFile(const CVxString& path)
{
    return IsLibraryMedia(path) ? path : CVxString();
}

bool IsLibraryMedia(const CVxString& path)
{
    const QFileInfo file(path.ToQString());
    return !IsUrl(path) && file.isFile() && IsPictureModelOrSound(file.canonicalFilePath());
}

CVxPartSlots ReadLibraryParts(CVxIniFileReader& reader)
{
    CVxPartSlots parts;
    CVxPartLoader loader(parts, reader.FileVersion);
    if (reader.SectionName.IsEmpty())
        reader.SkipToFirstSection();
    while (!reader.SectionName.IsEmpty()) {
        if (!reader.SectionName.StartsWith(kPartSection)) {
            reader.ReadSection(nullptr);
            continue;
        }
        CVxPart part;
        part.ReadFromIni(reader);
        part.Used = true;
        loader.AddPart(std::move(part));
    }
    loader.FinishParts();
    return parts;
}

void ReportUnreadableLibrary(const CVxString& path, const CVxString& reason)
{
    CVxString text = Localize("LibraryFilesDlg", 100, "This library cannot be read and is left out:") + "\n" + path;
    if (!reason.IsEmpty())
        text += "\n" + reason;
    GetAppHelper().MessageBox(text, Localize("Messages", 33, "Warning"), EVxMsgBox::Warning);
}

void CollectAdditionalLibraries(const CVxString& applicationFolder, const CVxString& extension,
                                const CVxStringArray& ownNames)
{
    CVxExtLibraryOptionList& list = CVxOptions::GetInstance()->ExtLibOpt;
    for (const CVxString& folder : {applicationFolder, GetCommonAppDataPath()}) {
        for (const QString& name : QDir(folder.ToQString()).entryList({"*" + extension.ToQString()}, QDir::Files)) {
            if (!ownNames.Contains(name))
                list.FindOrAdd(folder + name, false);
        }
    }

    const auto isMissing = [&](const CVxExtLibraryOption& entry) {
        return HasExtension(entry, extension) && !QFileInfo::exists(entry.Path.ToQString());
    };
    list.Entries.erase(std::remove_if(list.Entries.begin(), list.Entries.end(), isMissing), list.Entries.end());
}

CVxStringArray GetEnabledLibraries(const CVxString& extension)
{
    CVxStringArray paths;
    for (const CVxExtLibraryOption& entry : CVxOptions::GetInstance()->ExtLibOpt.Entries) {
        if (entry.Enabled && HasExtension(entry, extension))
            paths.push_back(entry.Path);
    }
    return paths;
}
