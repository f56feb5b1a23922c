#include "foundation/system/Folders.h"

#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Instance.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>

namespace {

constexpr int kFileNumberRange = 10000;
constexpr int kFolderNumberRange = 1000;

CVxString Created(const CVxString& folder)
{
    GetAppHelper().CreateFolderPath(folder);
    return folder;
}

/// Numbers below `range` are drawn, which keeps threads and instances apart. When half as many draws have all been
/// taken, the numbers above are counted through.
CVxString FindFreeName(const CVxString& stem, const CVxString& extension, int range,
                       const std::function<bool(const CVxString&)>& exists)
{
    const int draws = range / 2;
    CVxString candidate = stem + extension;
    for (int attempt = 0; exists(candidate); ++attempt) {
        const int number = attempt < draws ? QRandomGenerator::global()->bounded(range) : range + attempt - draws;
        candidate.Format("%s_%d%s", stem, number, extension);
    }
    return candidate;
}

bool IsSymbolicLink(const CVxString& path)
{
    return QFileInfo(QDir::cleanPath(path.ToQString())).isSymLink();
}

} // namespace

CVxString GetLocalAppDataPath()
{
    return Created(GetAppHelper().GetLocalAppDataFolder());
}

CVxString GetRoamingAppDataPath()
{
    return Created(GetAppHelper().GetRoamingAppDataFolder());
}

CVxString GetCommonAppDataPath()
{
    return Created(GetAppHelper().GetCommonAppDataFolder());
}

CVxString GetUserDocsPath()
{
    return Created(GetAppHelper().GetDocumentsFolder());
}

CVxString GetProjUnpackPath()
{
    return Created(GetAppHelper().GetLocalAppDataFolder() + "ProjUnpack/");
}

CVxString GetTexCachePath()
{
    return Created(GetAppHelper().GetLocalAppDataFolder() + "texcache");
}

CVxString GetUserTextureLibPath()
{
    return Created(GetAppHelper().GetDocumentsFolder() + "UserTextureLib/");
}

CVxString GetPrivateTempPath()
{
    static const QTemporaryDir folder(QDir::temp().filePath("vintora-XXXXXX"));
    return folder.isValid() ? CVxString(folder.path()) + "/" : CVxString();
}

CVxStringArray FindFolderEntries(const CVxString& pattern, EVxFolderEntries wanted)
{
    IVxAppHelperCallback& helper = GetAppHelper();
    const bool foldersOnly = wanted == EVxFolderEntries::Folders;
    CVxStringArray names;
    CVxFindFileData match;
    if (!helper.FindFirstFile(pattern, foldersOnly, match))
        return names;
    do {
        if (match.name != "." && match.name != ".." && !(match.isFolder && wanted == EVxFolderEntries::Files))
            names.push_back(match.name);
    } while (helper.FindNextFile(foldersOnly, match));
    helper.FindClose(match);
    return names;
}

CVxString MakeUniqueFileName(const CVxString& path)
{
    return FindFreeName(path.GetFolder() + path.GetFileTitle(), path.GetFileName().GetExtension(), kFileNumberRange,
                        [](const CVxString& candidate) { return GetAppHelper().FileExists(candidate); });
}

CVxString MakeUniqueFolderName(const CVxString& path)
{
    return FindFreeName(path, {}, kFolderNumberRange,
                        [](const CVxString& candidate) { return GetAppHelper().FolderExists(candidate); });
}

void DeleteFolder(const CVxString& folder)
{
    if (folder.IsEmpty() || folder == "/" || IsSymbolicLink(folder))
        return;
    for (const CVxString& name : FindFolderEntries(folder + "/*.*", EVxFolderEntries::Files))
        GetAppHelper().DeleteFile(folder + "/" + name);
    GetAppHelper().RemoveFolder(folder);
}

void CleanTempFolders()
{
    if (GetLocalAppDataPath().IsEmpty() || IsAnotherInstanceRunning())
        return;
    const CVxString unpackFolder = GetProjUnpackPath();
    if (!IsSymbolicLink(unpackFolder)) {
        for (const CVxString& name : FindFolderEntries(unpackFolder + "*.*", EVxFolderEntries::Folders)) {
            const CVxString workFolder = unpackFolder + name;
            if (!IsSymbolicLink(workFolder))
                DeleteFolder(workFolder + "/tmp");
            DeleteFolder(workFolder);
        }
    }
    DeleteFolder(unpackFolder.Left(unpackFolder.GetLength() - 1));
    DeleteFolder(GetTexCachePath());
}
