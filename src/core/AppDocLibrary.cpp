#include "core/AppDoc.h"

#include "core/Messages.h"
#include "foundation/system/DebugLog.h"
#include "foundation/system/Folders.h"
#include "foundation/system/StoredPath.h"
#include "foundation/text/LengthText.h"
#include "foundation/text/Localize.h"
#include "library/TextureLibrary.h"

#include <algorithm>

namespace {

/// Brings the user library of an older version into the documents folder, unless there is one.
void MigrateUserLibrary(const CVxString& appFolder)
{
    IVxAppHelperCallback& helper = GetAppHelper();
    const CVxString target = CVxUserLibrary::GetUserLibPath();
    if (helper.FileExists(target))
        return;
    for (const CVxString& source : {appFolder + "Katalog.msk", appFolder + "catalog.msk", appFolder + "UserLib.vnl",
                                    GetLocalAppDataPath() + "UserLib.vnl"}) {
        if (!helper.FileExists(source))
            continue;
        if (!helper.MoveFile(source, target))
            helper.CopyFile(source, target);
        return;
    }
}

void SaveUserObjects(CVxUserLibrary& library)
{
    if (!library.SaveUserLib())
        ReportUserLibrarySaveFailure(!library.MaySave(), CVxUserLibrary::GetUserLibPath());
    GetAppHelper().RefreshLibraryPanel(false);
}

/// Rounded up, to hundredths or to a whole number.
[[nodiscard]] CVxString FormatObjectSize(double centimetres, EVxUnit unit, bool precise)
{
    const double steps = precise ? 100 : 1;
    const double size = ConvertUnits(centimetres, EVxUnit::Centimetre, unit);
    const double rounded = std::ceil(size * steps - kGeometryTolerance) / steps + 0.0; // The sum turns -0 into 0.
    return precise ? FormatLength(rounded, EVxLengthStyle::InchesCompact, true, unit) : CVxString(ClampToInt(rounded));
}

[[nodiscard]] CVxProject MakeShowroom(CVxPart object)
{
    constexpr double kRoomSize = 500;
    CVxProject project;
    project.Unit = EVxUnit::Centimetre;
    project.SubUnitMoves = true;
    project.Width = project.Height = kRoomSize;

    CVxFloor& floor = project.GetCurrentFloor();
    floor.FloorAppear.Reset();
    floor.Walls.SetRectangle(kRoomSize, kRoomSize, floor.WallThickness, floor.WallZHeight);
    object.Layer = 0;
    object.PosX = (kRoomSize - object.Width) / 2;
    object.PosY = (kRoomSize - object.Height) / 2;
    floor.AddPart(std::move(object));
    return project;
}

} // namespace

void CVxAppDoc::SetLibraryFolders() const
{
    SetProgramFolder(AppFolder);
    SetBaseFolder(AppFolder + "textures");
}

void CVxAppDoc::StartReadingBuiltInLibrary()
{
    SetLibraryFolders();
    m_builtInLibraryReading = std::async(std::launch::async, ReadBuiltInLibraryFile, AppFolder);
}

void CVxAppDoc::InitObjectLibrary()
{
    // The reader uses the folders, which are set again only once it is done.
    std::optional<CVxBuiltInLibraryFile> builtIn;
    if (m_builtInLibraryReading.valid())
        builtIn = m_builtInLibraryReading.get();
    const CVxString documents = GetUserDocsPath();
    SetLibraryFolders();
    DebugLog("InitObjectLibrary - after GetUserDocsPath(), it is %s\n", documents);
    MigrateUserLibrary(AppFolder);
    DebugLog("InitObjectLibrary - path to UserLib.vnl is %s\n", documents);
    Library.DeleteUnpackFolders();
    Library.LoadAllLibraries(AppFolder, std::move(builtIn));
}

void CVxAppDoc::LoadLibraries()
{
    Library.Clear();
    m_libraryObjects = {};
    InitObjectLibrary();
    Library.ReloadUserLib();
    m_libraryObjects.Build(Library);
    if (Ready)
        LocalizeLibraryObjectNames();
    LoadIconStrips();

    CollectAdditionalTextureLibraries(AppFolder);
    CVxTextureLibrary::GetInstance().Reload();
}

void CVxAppDoc::LoadIconStrips()
{
    std::vector<CVxString> names{"library.png"};
    for (const CVxPart& object : Library.Parts) {
        const auto same = [&](const CVxString& name) { return name.EqualsNoCase(object.Lib3DImgPng); };
        if (object.Used && !object.Lib3DImgPng.IsEmpty() && std::none_of(names.begin(), names.end(), same))
            names.push_back(object.Lib3DImgPng);
    }
    std::vector<CVxString> paths;
    for (const CVxString& name : names)
        paths.push_back(MakeAbsolutePath(name, AppFolder));

    const std::lock_guard lock(m_iconStripsMutex);
    m_iconStrips.clear();
    m_iconStripsLoading = std::async(std::launch::async, [names = std::move(names), paths = std::move(paths)] {
        std::vector<CVxIconStrip> strips;
        for (size_t index = 0; index < paths.size(); ++index) {
            CVxIconStrip strip = LoadIconStrip(names[index], paths[index]);
            if (strip.Picture)
                strips.push_back(std::move(strip));
            else if (index == 0)
                break;
        }
        return strips;
    });
}

const std::vector<CVxIconStrip>& CVxAppDoc::GetIconStrips() const
{
    const std::lock_guard lock(m_iconStripsMutex);
    if (m_iconStripsLoading.valid())
        m_iconStrips = m_iconStripsLoading.get();
    return m_iconStrips;
}

void CVxAppDoc::LocalizeLibraryObjectNames()
{
    m_libraryObjects.Localize();
    for (int index = 0; index < Library.GetFirstUserIndex(); ++index)
        Library.Parts[index].UpdateLibraryCaption();
}

CVxLibraryObjectTable::Model CVxAppDoc::FindLibraryModel(int libObjId) const
{
    if (!m_libraryObjects.IsEmpty())
        return m_libraryObjects.GetModel(libObjId);
    // While the libraries are being read, each may refer to those before it.
    for (const CVxPart& object : Library.Parts) {
        if (object.LibObjID == libObjId)
            return {object.ZHeight, object.WrlProto};
    }
    return {};
}

double CVxAppDoc::GetLibraryObjectZHeight(int libObjId) const
{
    return FindLibraryModel(libObjId).ZHeight;
}

CVxString CVxAppDoc::GetLibraryObjectModelFile(int libObjId) const
{
    return FindLibraryModel(libObjId).File;
}

std::optional<CVxLibraryObjectMaterial> CVxAppDoc::GetLibraryObjectMaterial(int libObjId) const
{
    return Library.GetObjectMaterial(libObjId);
}

const CVxIconStrip* CVxAppDoc::FindIconStrip(const CVxString& fileName) const
{
    for (const CVxIconStrip& strip : GetIconStrips()) {
        if (fileName.IsEmpty() || strip.FileName.EqualsNoCase(fileName))
            return &strip;
    }
    return nullptr;
}

const CVxLibraryPage* CVxAppDoc::FindLibraryPage(uint32_t typeBit, const CVxString& displayName) const
{
    for (const CVxLibraryPage& page : Library.Categories) {
        if (page.GetTypeBit() == typeBit && page.GetDisplayName() == displayName)
            return &page;
    }
    return nullptr;
}

int CVxAppDoc::FindOrAddLibraryPage(const CVxString& name)
{
    return static_cast<int>(Library.FindOrAddCategory(name).GetType());
}

CVxString CVxAppDoc::GetPartDisplayName(const CVxPart& object, bool withSize, bool precise) const
{
    const CVxString name =
        object.Caption.IsEmpty() ? GetPartTypeDisplayName(object.Type, object.LibObjID) : object.Caption;
    if (!withSize)
        return name;
    return name + "; " + FormatObjectSize(object.Width, Project.Unit, precise) + (precise ? " × " : "×") +
           FormatObjectSize(object.Height, Project.Unit, precise);
}

void CVxAppDoc::RemoveLibraryObject(int libraryIndex)
{
    if (!Library.IsUserObject(libraryIndex) ||
        !AskToProceed(Localize("Messages", 102, "Are you sure to remove this object?")))
        return;
    Library.Parts[libraryIndex].Used = false;
    SaveUserObjects(Library);
}

void CVxAppDoc::RenameLibraryObject(int libraryIndex, const CVxString& newName)
{
    if (!Library.IsUserObject(libraryIndex) || Library.Parts[libraryIndex].Caption == newName)
        return;
    if (const int namesake = Library.FindObjectByCaption(newName, Library.GetFirstUserIndex()); namesake >= 0) {
        if (!AskToProceed(
                Localize("Messages", 11, "There is already an object with this name.\nDo you want to overwrite it?")))
            return;
        Library.Parts[namesake].Used = false;
    }
    Library.Parts[libraryIndex].Caption = newName;
    SaveUserObjects(Library);
}

bool CVxAppDoc::ExportLibraryObject(int libraryIndex, const CVxString& path) const
{
    bool saved = false;
    if (const CVxPart* object = Library.Parts.GetUsed(libraryIndex)) {
        CVxProject project = MakeShowroom(*object);
        saved = project.SaveToFile(path);
        project.ClearWorkFolder();
    }
    if (!saved)
        ReportSaveFailure(path);
    return saved;
}
