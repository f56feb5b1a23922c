#pragma once

#include "foundation/text/String.h"

#include <vector>

/// What the options remember about one additional library file.
struct CVxExtLibraryOption {
    CVxString Path;
    bool Enabled = true;
    bool AddedByUser = false; ///< Rather than found in the program's or the shared folder.
    bool IsNew = false;       ///< Entered the list during this run; not stored.
    CVxString LibName;        ///< From the library file; not stored.
    int LibVersion = 0;       ///< From the library file; not stored.

    /// The form "path|1|0" of the options file.
    [[nodiscard]] CVxString ToString() const;
    /// A flag that the text lacks stays as it is. False for an empty path.
    bool FromString(const CVxString& text);
};

/// The additional object and texture libraries, in the order in which they are loaded.
class CVxExtLibraryOptionList {
public:
    std::vector<CVxExtLibraryOption> Entries;

    /// Appends the entry with the name and version that its library file gives.
    CVxExtLibraryOption& Add(CVxExtLibraryOption entry);
    /// Null when the path is not listed.
    CVxExtLibraryOption* Find(const CVxString& path);
    /// A path that is not listed yet is added as enabled and new.
    CVxExtLibraryOption& FindOrAdd(const CVxString& path, bool addedByUser);
};
