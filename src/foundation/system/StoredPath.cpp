#include "foundation/system/StoredPath.h"

#include <QDir>

namespace {

constexpr char kBaseFolderMacro[] = "{$BT}";
constexpr int kBaseFolderMacroLength = sizeof kBaseFolderMacro - 1;

/// Set before any thread reads a file.
CVxString baseFolder;

bool IsProperPrefix(const CVxString& prefix, const CVxString& text)
{
    return !prefix.IsEmpty() && prefix.GetLength() < text.GetLength() && text.StartsWith(prefix);
}

CVxString WithoutDotSteps(const CVxString& path)
{
    return QDir::cleanPath(path.ToForwardSlashes().ToQString());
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

CVxString MakeRelativePath(const CVxString& path, const CVxString& folder)
{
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
