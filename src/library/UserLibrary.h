#pragma once

#include "library/LibraryFile.h"
#include "model/ModelContext.h"

#include <QHash>
#include <QStringList>

#include <optional>

enum class EVxLibrarySort { ByType = 0, ByName = 1, ById = 2 };

/// The built-in library file as read from the program's folder. It holds most of the objects and takes a sixth of the
/// start to read, so it may be read on another thread while the window is built.
struct CVxBuiltInLibraryFile {
    CVxString Path;
    bool IsRead = false; ///< The file may be damaged or missing.
    CVxLibraryFile File;
};

/// Needs the program's and the texture folder set (StoredPath.h) and the options loaded.
[[nodiscard]] CVxBuiltInLibraryFile ReadBuiltInLibraryFile(const CVxString& applicationFolder);

/// Every object that can be placed: those of the built-in and the additional library files, and after them the user's
/// own. Sizes are in centimetres.
///
/// There are two lists of pages. The user's objects lie on `Pages`, by their `UserLibID`; all others lie on
/// `Categories`, by their page mask.
class CVxUserLibrary {
public:
    static constexpr int kAllPages = -1;

    CVxUserLibrary() { Clear(); }

    /// Leaves no objects, one user page and the built-in categories.
    void Clear();

    // Objects

    /// A reset slot that stays free until the caller sets `Used`. Only the user's slots are reused, so that whatever
    /// is put there gets saved.
    CVxPart& NewPart(int* index = nullptr, bool forceAppend = false);
    /// Appends a copy of `object` to the user's page, and answers its index.
    int AddUserObject(CVxPart object, int page);
    [[nodiscard]] bool IsUserObject(int index) const { return index >= m_firstUserIndex && Parts.IsUsed(index); }
    [[nodiscard]] int GetFirstUserIndex() const { return m_firstUserIndex; }
    /// -1 when no object in use has exactly that caption.
    [[nodiscard]] int FindObjectByCaption(const CVxString& caption, int start = 0) const;
    /// Sorts the user's objects by page, and then those of one page, or all, by the key.
    void SortParts(EVxLibrarySort mode, int page);
    /// Adds the other's pages and user objects. An object replaces one of the same name on the same page.
    void MergeLibrary(const CVxUserLibrary& other);
    /// Appends the objects of the current floor of a project or object file, and saves nothing. False when it cannot
    /// be read.
    bool ImportObjectsFromFile(const CVxString& path, int page, EVxReadFailure* failure = nullptr);
    /// As the built-in library file gave it.
    [[nodiscard]] std::optional<CVxLibraryObjectMaterial> GetObjectMaterial(int libObjId) const;
    /// Whether one of the words that the library files give for objects of that id contains `text`, in any case: the
    /// words that other Englishes, or other trades, use for the object.
    [[nodiscard]] bool HasSearchWord(int libObjId, const QString& text) const;

    // Pages

    /// The category with that unique name; a missing one is added as a named page.
    CVxLibraryPage& FindOrAddCategory(const CVxString& uniqueName, int* index = nullptr);
    [[nodiscard]] std::vector<int> GetObjectsOfUserPage(int page) const;
    [[nodiscard]] std::vector<int> GetObjectsOfCategory(const CVxLibraryPage& category) const;
    /// Removes the page with its objects; its sub-pages move up. The last page stays.
    void RemoveUserPage(int page);

    // Files

    /// Reads the built-in library, unless it was read already, and the enabled additional ones. One that is damaged is
    /// reported and skipped.
    void LoadAllLibraries(const CVxString& applicationFolder, std::optional<CVxBuiltInLibraryFile> builtIn = {});
    /// Replaces the user's objects and pages by those of the user library file.
    void ReloadUserLib();
    /// The same from any library file, as the source of a merge. False when it cannot be read, and then `refusal`,
    /// when given, says why where the reading knows.
    [[nodiscard]] bool LoadUserObjects(const CVxString& path, CVxString* refusal = nullptr);
    /// Saves the user's objects and pages, first copying the files that they refer to into the library's folder.
    /// False before ReloadUserLib, and for good when that found a file that it could not read.
    [[nodiscard]] bool SaveUserLib();
    /// Whether SaveUserLib may write the file; see there.
    [[nodiscard]] bool MaySave() const { return m_maySave; }
    /// Writes the user's objects and pages as one container with all their files.
    [[nodiscard]] bool ExportUserLib(const CVxString& path) const;
    /// Deletes the files that were unpacked from containers.
    void DeleteUnpackFolders();
    [[nodiscard]] static CVxString GetUserLibPath();

    CVxString LibName;
    int LibVersion = CVxLibraryFile::kDefaultVersion;
    CVxPartSlots Parts;
    std::vector<CVxLibraryPage> Pages;      ///< Never empty.
    std::vector<CVxLibraryPage> Categories; ///< The built-in ones at the index of their type, then the named ones.

private:
    void AppendLibrary(const CVxString& path, EVxLoadKind kind);
    void AppendLibrary(const CVxString& path, EVxLoadKind kind, CVxLibraryFile file, bool isRead);
    void AssignCategories(CVxPart& part, const CVxLibraryFile& file);
    void AddCategoryOf(const CVxLibraryPage& page);
    [[nodiscard]] CVxLibraryFile MakeUserFile() const;
    [[nodiscard]] int GetPageCount() const { return static_cast<int>(Pages.size()); }

    int m_firstUserIndex = 0;
    /// Into `Categories` by their unique names: a library or project may name a category for each of its objects.
    QHash<CVxString, int> m_categoryIndex;
    bool m_maySave = false;
    QHash<int, CVxLibraryObjectMaterial> LibraryObjectMaterials;
    QHash<int, QStringList> m_searchWords; ///< Those of the first file that gives an id any.
    std::vector<CVxWorkFolder> m_unpackFolders;
};
