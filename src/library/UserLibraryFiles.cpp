#include "library/UserLibrary.h"

#include "foundation/system/Folders.h"
#include "foundation/system/StoredPath.h"
#include "model/project/Project.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr char kBuiltInName[] = "library.vnl";
constexpr char kUserLibName[] = "UserLib.vnl";
constexpr char kExtension[] = ".vnl";

/// Copies the files that an object refers to into the user library's folder. It finds them by having the object
/// written, which also reaches members, cells and payloads.
class FileAdopter : private IVxReadIniClient {
public:
    FileAdopter() { m_folder.Borrow(CVxUserLibrary::GetUserLibPath().GetFolder()); }

    /// False when a file could not be copied; the object then keeps that path.
    bool Adopt(CVxPart& object)
    {
        m_moved = false;
        m_failed = false;
        CVxStringWriter writer;
        writer.SetPathClient(this);
        object.WriteToIni(writer, "Part", true);
        if (m_moved)
            ReadBack(writer.GetText(), object);
        return !m_failed;
    }

private:
    void OnValue(const CVxStringA&, const CVxString&, CVxIniFileReader&) override {}

    bool OnMakePathRef(CVxString& stored, const CVxString& path, const CVxString& /*folder*/) override
    {
        stored = path;
        if (IsLibraryMedia(path) && !m_folder.Contains(path) && !IsPathInFolder(path, GetBaseFolder())) {
            stored = m_folder.CopyIn(path);
            (stored == path ? m_failed : m_moved) = true;
        }
        return true;
    }

    static void ReadBack(const CVxStringA& text, CVxPart& object)
    {
        CVxStringReader reader(text);
        reader.FileVersion = kFileVersion;
        reader.LoadKind = EVxLoadKind::Library;
        CVxPartSlots parts = ReadLibraryParts(reader);
        if (!parts.empty())
            object = std::move(parts.front());
    }

    CVxWorkFolder m_folder;
    bool m_moved = false;
    bool m_failed = false;
};

} // namespace

CVxString CVxUserLibrary::GetUserLibPath()
{
    return GetUserDocsPath() + kUserLibName;
}

CVxBuiltInLibraryFile ReadBuiltInLibraryFile(const CVxString& applicationFolder)
{
    CVxBuiltInLibraryFile builtIn;
    builtIn.Path = applicationFolder + kBuiltInName;
    builtIn.IsRead = builtIn.File.Load(builtIn.Path, EVxLoadKind::BuiltInLibrary);
    return builtIn;
}

void CVxUserLibrary::LoadAllLibraries(const CVxString& applicationFolder, std::optional<CVxBuiltInLibraryFile> builtIn)
{
    Parts.clear();
    m_searchWords.clear();
    if (!builtIn || builtIn->Path != applicationFolder + kBuiltInName)
        builtIn = ReadBuiltInLibraryFile(applicationFolder);
    AppendLibrary(builtIn->Path, EVxLoadKind::BuiltInLibrary, std::move(builtIn->File), builtIn->IsRead);
    for (const CVxPart& part : Parts) {
        LibraryObjectMaterials[part.LibObjID] = {part.AppearFill.Main.Transparency, part.EmissiveColor,
                                                 part.MatSpecular, part.MatShininess};
    }

    CollectAdditionalLibraries(applicationFolder, kExtension, {kBuiltInName, kUserLibName});
    for (const CVxString& path : GetEnabledLibraries(kExtension))
        AppendLibrary(path, EVxLoadKind::Library);
    m_firstUserIndex = Parts.GetSlotCount();
    m_maySave = false;
}

void CVxUserLibrary::AppendLibrary(const CVxString& path, EVxLoadKind kind)
{
    const size_t categories = Categories.size();
    CVxLibraryFile file;
    const bool isRead = file.Load(path, kind);
    // Reading adds the categories of the objects as it goes; a refused file leaves none of its own behind.
    if (!isRead)
        Categories.erase(Categories.begin() + std::min(categories, Categories.size()), Categories.end());
    AppendLibrary(path, kind, std::move(file), isRead);
}

void CVxUserLibrary::AppendLibrary(const CVxString& path, EVxLoadKind kind, CVxLibraryFile file, bool isRead)
{
    if (!isRead) {
        if (QFileInfo::exists(path.ToQString()))
            ReportUnreadableLibrary(path, file.Refusal);
        return;
    }
    m_unpackFolders.push_back(file.UnpackFolder);
    for (const auto& [id, words] : file.SearchWords) {
        if (!m_searchWords.contains(id))
            m_searchWords.insert(id, words.ToQString().split('|', Qt::SkipEmptyParts));
    }

    if (kind != EVxLoadKind::BuiltInLibrary) {
        file.Pages.resize(std::max<size_t>(file.Pages.size(), 1));
        for (CVxLibraryPage& page : file.Pages) {
            if (page.Name.IsEmpty())
                page.Name = file.LibName.IsEmpty() ? path.GetFileTitle() : file.LibName;
            AddCategoryOf(page);
        }
    }
    for (CVxPart& part : file.Parts) {
        AssignCategories(part, file);
        Parts.push_back(std::move(part));
    }
}

void CVxUserLibrary::AddCategoryOf(const CVxLibraryPage& page)
{
    CVxLibraryPage& category = FindOrAddCategory(MaskFieldSeparators(page.GetUniqueName()));
    if (!category.OnDemand)
        return;
    category.UniquePageName = category.GetUniqueName();
    category.Name = page.Name;
    category.ParentPage = MaskFieldSeparators(page.ParentPage);
    category.OnDemand = false;
}

void CVxUserLibrary::AssignCategories(CVxPart& part, const CVxLibraryFile& file)
{
    if (part.Library.IsEmpty() && !file.Pages.empty()) {
        const size_t page = static_cast<size_t>(part.UserLibID) < file.Pages.size() ? part.UserLibID : 0;
        part.Library = MaskFieldSeparators(file.Pages[page].GetUniqueName());
    }
    part.UserLibID = 0;
    part.LibraryPageMask = 0;
    for (const CVxString& name : CVxStringTokenizer(part.Library, "|").GetAllTokens())
        part.LibraryPageMask |= FindOrAddCategory(name).GetTypeBit();
}

void CVxUserLibrary::ReloadUserLib()
{
    const CVxString path = GetUserLibPath();
    const QFileInfo file(path.ToQString());
    CVxString refusal;
    m_maySave = LoadUserObjects(path, &refusal) || !file.exists() || (file.isFile() && file.size() == 0);
    if (!m_maySave)
        ReportUnreadableLibrary(path, refusal);
}

bool CVxUserLibrary::LoadUserObjects(const CVxString& path, CVxString* refusal)
{
    const size_t categories = Categories.size();
    CVxLibraryFile file;
    const bool loaded = file.Load(path);
    if (!loaded)
        Categories.erase(Categories.begin() + std::min(categories, Categories.size()), Categories.end());
    if (refusal)
        *refusal = file.Refusal;
    m_unpackFolders.push_back(file.UnpackFolder);
    for (const auto& [id, words] : file.SearchWords) {
        if (!m_searchWords.contains(id))
            m_searchWords.insert(id, words.ToQString().split('|', Qt::SkipEmptyParts));
    }
    LibName = file.LibName;
    LibVersion = file.LibVersion;
    Pages = std::move(file.Pages);
    Pages.resize(std::max<size_t>(Pages.size(), 1));

    Parts.resize(m_firstUserIndex);
    for (CVxPart& part : file.Parts) {
        const int page = part.UserLibID;
        AddUserObject(std::move(part), page);
    }
    return loaded;
}

CVxLibraryFile CVxUserLibrary::MakeUserFile() const
{
    CVxLibraryFile file;
    file.LibName = LibName;
    file.LibVersion = LibVersion;
    file.Pages = Pages;
    file.Parts.assign(Parts.begin() + m_firstUserIndex, Parts.end());
    return file;
}

bool CVxUserLibrary::SaveUserLib()
{
    if (!m_maySave)
        return false;
    FileAdopter adopter;
    for (int i = m_firstUserIndex; i < Parts.GetSlotCount(); ++i) {
        if (Parts[i].Used && !adopter.Adopt(Parts[i]))
            return false;
    }
    return MakeUserFile().Save(GetUserLibPath(), false);
}

bool CVxUserLibrary::ExportUserLib(const CVxString& path) const
{
    return MakeUserFile().Save(path, true);
}

bool CVxUserLibrary::ImportObjectsFromFile(const CVxString& path, int page, EVxReadFailure* failure)
{
    CVxProject project;
    if (!project.LoadFromFile(path)) {
        if (failure)
            *failure = project.GetLoadFailure();
        return false;
    }
    m_unpackFolders.push_back(project.WorkFolder);

    const double toCentimetres = ConvertUnits(1, project.Unit, EVxUnit::Centimetre);
    for (CVxPart& part : project.GetCurrentFloor().Parts) {
        if (!part.Used)
            continue;
        if (project.Unit != EVxUnit::Centimetre)
            part.Scale(toCentimetres, toCentimetres, toCentimetres, true);
        part.WallIndex = -1;
        AddUserObject(std::move(part), page);
    }
    return true;
}

void CVxUserLibrary::DeleteUnpackFolders()
{
    for (CVxWorkFolder& folder : m_unpackFolders)
        folder.Delete();
    m_unpackFolders.clear();
}
