#pragma once

#include "library/TextureLibrary.h"

#include <optional>

// The `.vntl` file: [LibSetup], then each [Page] followed by its [Item] sections. See docs/FORMATS.md.

/// The top-level pages; nothing for a file that is unreadable or no library.
[[nodiscard]] std::optional<std::vector<CVxTextureLibPage>> ReadTextureLibraryFile(const CVxString& path);

/// Writes a library of one page without sub-pages or products. On failure the old file is untouched.
[[nodiscard]] bool WriteTextureLibraryFile(const CVxString& path, const CVxTextureLibPage& page);
