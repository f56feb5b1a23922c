#include "foundation/text/Localize.h"

#include "foundation/ini/IniFileReader.h"
#include "foundation/system/DebugLog.h"
#include "foundation/system/Folders.h"

#include <algorithm>
#include <new>

namespace {

/// Where a file repeats one of these sections, the last one counts; of any other section, the first.
constexpr const char* kMainSections[] = {"Messages",
                                         "Library",
                                         "MainMenu",
                                         "LayersWindow",
                                         "Toolbar",
                                         "OptionsDlg",
                                         "Explore3DDlg",
                                         "TransformDlg",
                                         "ObjectPropertiesDlg",
                                         "ObjectAdvancedPropertiesDlg",
                                         "RoomPropertiesDlg",
                                         "RoomMngDlg",
                                         "ObjectPopupMenu",
                                         "WallPropertiesDlg",
                                         "EditWallsDlg",
                                         "NewObjectPopupMenu",
                                         "PartsListDlg",
                                         "PartListExportDlg",
                                         "PrintDlg",
                                         "LabelPropertiesDlg",
                                         "RenameDlg",
                                         "ExportHTMLDlg"};

/// Library objects that are named after another one, so that translators need not repeat themselves.
constexpr struct {
    int ObjectId;
    int NamedAfter;
    const char* Prefix;
} kDerivedLibraryNames[] = {{65, 13, ""}, {1101, 277, "Velmar "}};

[[nodiscard]] bool IsMainSection(const CVxStringA& name)
{
    return std::find(std::begin(kMainSections), std::end(kMainSections), name) != std::end(kMainSections);
}

void DeriveLibraryNames(CVxLocStrings& library)
{
    for (const auto& [objectId, namedAfter, prefix] : kDerivedLibraryNames) {
        if (CVxString name; library.GetItem(namedAfter, name))
            library.SetItem(objectId, prefix + name);
    }
}

[[nodiscard]] bool IsOffered(const CVxLocFileInfo& file)
{
    return !file.Name.IsEmpty();
}

} // namespace

CVxLocalize& CVxLocalize::GetInstance()
{
    static auto* instance = new CVxLocalize; // Never destroyed, so that it outlives whatever asks for a text.
    return *instance;
}

CVxString CVxLocalize::GetString(CVxLocSection section, int item, const CVxString& english) const
{
    CVxString text = english;
    TryGetString(section, item, text);
    return text;
}

bool CVxLocalize::TryGetString(CVxLocSection section, int item, CVxString& text) const
{
    const int index = ResolveSection(section);
    return index >= 0 && index < int(m_sections.size()) && m_sections[index].GetItem(item, text);
}

CVxString CVxLocalize::GetMessageString(int item, const CVxString& english) const
{
    return GetString("Messages", item, english);
}

CVxString CVxLocalize::GetLibraryString(int item, const CVxString& english) const
{
    return GetString("Library", item, english);
}

int CVxLocalize::FindSection(const CVxStringA& name) const
{
    return m_sectionOfName.value(name, -1);
}

int CVxLocalize::ResolveSection(CVxLocSection section) const
{
    return section.Name ? FindSection(section.Name) : section.Index;
}

bool CVxLocalize::ScanLanguageFiles(const CVxString& folder)
{
    const CVxStringArray names = FindFolderEntries(folder + "/*.lng", EVxFolderEntries::All);
    // One that is refused is not offered; the window tells why once it stands.
    for (const CVxString& name : names)
        m_files.emplace_back().ReadHeader(folder + "/" + name);
    return !names.empty();
}

bool CVxLocalize::SelectLanguage(int index)
{
    if (index == m_selected)
        return true;
    if (index < 0 || index >= int(m_files.size()))
        return false;
    m_selected = LoadFromFile(index) ? index : -1;
    return m_selected == index;
}

bool CVxLocalize::SelectLanguageByID(int languageId)
{
    const CVxLocFileInfo* file = FindLanguageByID(languageId);
    return file && SelectLanguage(int(file - m_files.data()));
}

void CVxLocalize::Clear()
{
    *this = CVxLocalize();
}

bool CVxLocalize::LoadFromFile(int index)
{
    m_sections.clear();
    m_sectionOfName.clear();

    const CVxLocFileInfo& file = m_files[index];
    // The file may have grown since its header was read.
    CVxIniFileReader reader(file.Path, file.CodePage, CVxLocFileInfo::kFileCeiling);
    DebugLog("CVxLocalize::LoadFromFile %u %d\n", index, file.CodePage);
    try {
        reader.SkipToFirstSection();
        while (!reader.SectionName.IsEmpty()) {
            if (IsMainSection(reader.SectionName) || !m_sectionOfName.contains(reader.SectionName))
                m_sectionOfName.insert(reader.SectionName, int(m_sections.size()));
            reader.ReadSection(&m_sections.emplace_back(reader.SectionName));
        }
    } catch (const std::bad_alloc&) {
        reader.Failure = EVxReadFailure::NoMemory;
    }
    if (reader.Failure != EVxReadFailure::None) {
        m_sections.clear();
        m_sectionOfName.clear();
        return false;
    }
    if (const int library = FindSection("Library"); library >= 0)
        DeriveLibraryNames(m_sections[library]);
    return !m_sections.empty();
}

int CVxLocalize::GetLanguageCount() const
{
    return int(std::count_if(m_files.begin(), m_files.end(), IsOffered));
}

bool CVxLocalize::GetLanguage(int number, CVxString& name, int& languageId) const
{
    for (const CVxLocFileInfo& file : m_files) {
        if (IsOffered(file) && number-- == 0) {
            name = file.Name;
            languageId = file.LanguageID;
            return true;
        }
    }
    return false;
}

const CVxLocFileInfo* CVxLocalize::FindLanguageByID(int languageId) const
{
    const auto found = std::find_if(m_files.begin(), m_files.end(),
                                    [&](const CVxLocFileInfo& file) { return file.LanguageID == languageId; });
    return found == m_files.end() ? nullptr : &*found;
}

const CVxLocFileInfo& CVxLocalize::GetSelected() const
{
    static const CVxLocFileInfo none{};
    return m_selected < 0 ? none : m_files[m_selected];
}

CVxString Localize(CVxLocSection section, int item, const CVxString& english)
{
    return CVxLocalize::GetInstance().GetString(section, item, english);
}

QString LocalizeQ(CVxLocSection section, int item, const CVxString& english)
{
    return Localize(section, item, english).ToQString();
}
