#include "foundation/system/StoredPath.h"

#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <mutex>

namespace {

constexpr char kBaseFolderMacro[] = "{$BT}";
constexpr int kBaseFolderMacroLength = sizeof kBaseFolderMacro - 1;

/// An address that no file and no reader answers to, holding the name as the document stored it.
constexpr char kUnresolvedScheme[] = "unresolved://";
constexpr int kUnresolvedSchemeLength = sizeof kUnresolvedScheme - 1;

/// Set before any thread reads a file.
CVxString baseFolder;
CVxString programFolder;

/// Chosen in a file dialog, as cleaned and as canonical paths. Thumbnail threads read it.
std::mutex chosenFilesMutex;
QSet<QString> chosenFiles;

[[nodiscard]] bool IsProperPrefix(const CVxString& prefix, const CVxString& text)
{
    return !prefix.IsEmpty() && prefix.GetLength() < text.GetLength() && text.StartsWith(prefix);
}

[[nodiscard]] CVxString WithoutDotSteps(const CVxString& path)
{
    return QDir::cleanPath(path.ToForwardSlashes().ToQString());
}

/// The path with links followed, when it names something.
[[nodiscard]] QString FollowLinks(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? QDir::cleanPath(path) : target;
}

/// `FollowLinks` for a folder that exists. Reading a document asks for the same few folders at every file it names,
/// and following their links each time costs more than reading the document.
[[nodiscard]] QString FollowFolderLinks(const QString& folder)
{
    static std::mutex mutex;
    static QHash<QString, QString> known;
    {
        const std::lock_guard lock(mutex);
        if (const auto found = known.constFind(folder); found != known.cend())
            return *found;
    }
    const QString target = QFileInfo(folder).canonicalFilePath();
    if (target.isEmpty())
        return QDir::cleanPath(folder);
    const std::lock_guard lock(mutex);
    known.insert(folder, target);
    return target;
}

[[nodiscard]] bool LiesIn(const QString& target, const CVxString& folder)
{
    if (folder.GetLength() < 2 || !IsAbsolutePath(folder))
        return false;
    const QString own = FollowFolderLinks(folder.ToForwardSlashes().ToQString());
    return own != "/" && IsPathInFolder(target, own + "/");
}

[[nodiscard]] bool IsChosen(const QString& path, const QString& target)
{
    const std::lock_guard lock(chosenFilesMutex);
    return chosenFiles.contains(path) || chosenFiles.contains(target);
}

/// Whether a document in `folder` may name the file. Links are followed.
[[nodiscard]] bool IsReachableFrom(const CVxString& path, const CVxString& folder)
{
    // A drive letter names no file here, and a relative path would start wherever the program stands.
    if (path.GetAt(0) != '/')
        return false;
    const QString target = FollowLinks(path.ToQString());
    if (IsChosen(WithoutDotSteps(path).ToQString(), target) || LiesIn(target, folder))
        return true;
    // The other work folders hold the files of other projects. Only texts that the program passes between its own
    // projects, the clipboard's and a merge's, name them.
    if (LiesIn(target, GetProjUnpackPath()))
        return folder.IsEmpty();
    IVxAppHelperCallback& helper = GetAppHelper();
    const CVxString ownFolders[] = {programFolder,
                                    baseFolder,
                                    helper.GetDocumentsFolder(),
                                    helper.GetLocalAppDataFolder(),
                                    helper.GetRoamingAppDataFolder(),
                                    helper.GetCommonAppDataFolder()};
    return std::any_of(std::begin(ownFolders), std::end(ownFolders),
                       [&](const CVxString& own) { return LiesIn(target, own); });
}

} // namespace

void SetBaseFolder(const CVxString& folder)
{
    baseFolder = folder;
}

CVxString GetBaseFolder()
{
    return baseFolder;
}

void SetProgramFolder(const CVxString& folder)
{
    programFolder = folder;
}

CVxString MakeRelativePath(const CVxString& path, const CVxString& folder)
{
    if (IsUnresolvedPath(path))
        return path.Mid(kUnresolvedSchemeLength);
    if (IsUrl(path))
        return path;
    if (IsProperPrefix(baseFolder, path))
        return kBaseFolderMacro + path.Mid(baseFolder.GetLength());
    if (!IsProperPrefix(folder, path))
        return path;
    // After a doubled "/" the rest would read back as an absolute path.
    const CVxString rest = path.Mid(folder.GetLength());
    return folder.EndsWith("/") && IsAbsolutePath(rest) ? path : rest;
}

CVxString MakeAbsolutePath(const CVxString& stored, const CVxString& folder)
{
    if (stored.IsEmpty() || IsUrl(stored))
        return stored;
    const CVxString path = stored.ToForwardSlashes();
    if (path.GetLength() > kBaseFolderMacroLength + 1 && path.StartsWith(kBaseFolderMacro))
        return baseFolder + path.Mid(kBaseFolderMacroLength);
    return IsAbsolutePath(path) ? path : folder + path;
}

bool IsAbsolutePath(const CVxString& path)
{
    return path.GetAt(0) == '/' || (path.GetLength() > 2 && path.GetAt(1) == ':');
}

bool IsUrl(const CVxString& path)
{
    return path.Find("://", 1) > 0;
}

bool IsPathInFolder(const CVxString& path, const CVxString& folder)
{
    if (folder.GetLength() < 2)
        return false;
    if (IsUrl(folder))
        return IsProperPrefix(folder, path);
    return IsProperPrefix(WithoutDotSteps(folder) + "/", WithoutDotSteps(path));
}

bool IsPictureModelOrSound(const CVxString& path)
{
    static const CVxStringArray extensions = {".bmp",  ".gif",  ".jpeg", ".jpg", ".png", ".svg", ".tga",  ".tif",
                                              ".tiff", ".webp", ".vrml", ".wrl", ".wrz", ".aif", ".aiff", ".au",
                                              ".flac", ".mid",  ".midi", ".mp3", ".ogg", ".wav"};
    return extensions.Contains(path.GetExtension().ToLower());
}

CVxString ResolveStoredPath(const CVxString& stored, const CVxString& folder)
{
    CVxString path = MakeAbsolutePath(stored, folder);
    if (path.IsEmpty() || IsUrl(path))
        return path;
    if (path.Contains("/."))
        path = WithoutDotSteps(path);
    return IsReachableFrom(path, folder) ? path : kUnresolvedScheme + stored;
}

void AllowChosenFile(const CVxString& path)
{
    if (path.IsEmpty() || IsUrl(path))
        return;
    const QString cleaned = WithoutDotSteps(path).ToQString();
    const std::lock_guard lock(chosenFilesMutex);
    chosenFiles.insert(cleaned);
    chosenFiles.insert(FollowLinks(cleaned));
}

bool IsUnresolvedPath(const CVxString& path)
{
    return path.StartsWith(kUnresolvedScheme);
}
