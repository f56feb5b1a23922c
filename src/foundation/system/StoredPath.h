#pragma once

#include "foundation/text/String.h"

/// Sets the folder of the built-in textures (no closing "/"), which files store as "{$BT}".
void SetBaseFolder(const CVxString& folder);
[[nodiscard]] CVxString GetBaseFolder();

/// The form in which a file in `folder` stores `path`: below "{$BT}", relative to the folder, or unchanged.
[[nodiscard]] CVxString MakeRelativePath(const CVxString& path, const CVxString& folder);
/// The usable form of a path stored by a file in `folder`. URLs stay as they are.
[[nodiscard]] CVxString MakeAbsolutePath(const CVxString& stored, const CVxString& folder);

/// Starts with "/" or with a drive.
[[nodiscard]] bool IsAbsolutePath(const CVxString& path);
[[nodiscard]] bool IsUrl(const CVxString& path);
/// Whether `path` lies below `folder` once "." and ".." are resolved in both. A `folder` such as "http://" is a plain
/// prefix.
[[nodiscard]] bool IsPathInFolder(const CVxString& path, const CVxString& folder);
/// By its extension.
[[nodiscard]] bool IsPictureModelOrSound(const CVxString& path);
