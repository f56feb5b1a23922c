#pragma once

#include "foundation/text/String.h"

// The program's folders. Asking for one creates it. All end in "/" but GetTexCachePath. Any thread may ask.

[[nodiscard]] CVxString GetLocalAppDataPath();
[[nodiscard]] CVxString GetRoamingAppDataPath();
[[nodiscard]] CVxString GetCommonAppDataPath();
[[nodiscard]] CVxString GetUserDocsPath();
/// Holds the work folders of open projects and libraries.
[[nodiscard]] CVxString GetProjUnpackPath();
/// Holds generated texture pictures.
[[nodiscard]] CVxString GetTexCachePath();
[[nodiscard]] CVxString GetUserTextureLibPath();
/// For scenes and probes: readable by this user only, used by this process only, and removed at exit. Empty when no
/// such folder can be made.
[[nodiscard]] CVxString GetPrivateTempPath();
/// Before the process ends without unwinding; the folder is gone for good.
void RemovePrivateTempFolder();

enum class EVxFolderEntries { All, Files, Folders };

/// The names that match a pattern such as "folder/*.lng", ignoring case and leaving out "." and "..".
[[nodiscard]] CVxStringArray FindFolderEntries(const CVxString& pattern, EVxFolderEntries wanted);

/// The path itself when it is free, else a free one with "_" and a number before the extension.
[[nodiscard]] CVxString MakeUniqueFileName(const CVxString& path);
/// The same for a folder, given and answered without a closing "/".
[[nodiscard]] CVxString MakeUniqueFolderName(const CVxString& path);

/// Deletes the files in the folder, then the folder unless it has sub-folders. Never follows a symbolic link.
void DeleteFolder(const CVxString& folder);
/// Removes the private temporary folders of processes that have ended and what killed writers left in the program's
/// folders, and, unless another instance runs, what earlier runs left in the unpack and texture cache folders.
void CleanTempFolders();
