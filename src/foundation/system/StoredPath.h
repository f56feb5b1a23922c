#pragma once

#include "foundation/text/String.h"

/// Sets the folder of the built-in textures (no closing "/"), which files store as "{$BT}".
void SetBaseFolder(const CVxString& folder);
[[nodiscard]] CVxString GetBaseFolder();

/// Sets the program's own folder, in which any file may name files.
void SetProgramFolder(const CVxString& folder);

/// The form in which a file in `folder` stores `path`: below "{$BT}", relative to the folder, or unchanged. An
/// unresolved path gives back the name it was read from.
[[nodiscard]] CVxString MakeRelativePath(const CVxString& path, const CVxString& folder);
/// The usable form of a path stored by a file in `folder`. URLs stay as they are.
[[nodiscard]] CVxString MakeAbsolutePath(const CVxString& stored, const CVxString& folder);

/// The usable form of a path that a file in `folder` names, as `MakeAbsolutePath`, when the file is one that the
/// document may reach: in its own folder or below, in the program's folder, in one of the user's folders of this
/// program, or chosen by the user in this program. Any other comes back unresolved, so that a document from a stranger
/// can neither show nor collect the user's private files: it then names no file, reads as missing, and is stored again
/// under the name it was read from.
[[nodiscard]] CVxString ResolveStoredPath(const CVxString& stored, const CVxString& folder);
/// Lets every document name a file that the user has chosen in this program.
void AllowChosenFile(const CVxString& path);
[[nodiscard]] bool IsUnresolvedPath(const CVxString& path);

/// Starts with "/" or with a drive.
[[nodiscard]] bool IsAbsolutePath(const CVxString& path);
[[nodiscard]] bool IsUrl(const CVxString& path);
/// Whether `path` lies below `folder` once "." and ".." are resolved in both. A `folder` such as "http://" is a plain
/// prefix.
[[nodiscard]] bool IsPathInFolder(const CVxString& path, const CVxString& folder);
/// By its extension.
[[nodiscard]] bool IsPictureModelOrSound(const CVxString& path);
