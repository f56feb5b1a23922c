#pragma once

#include "foundation/ini/CompressIniWriter.h"
#include "foundation/ini/IniFileReader.h"
#include "library/LibraryPage.h"
#include "model/parts/PartSlots.h"
#include "model/project/WorkFolder.h"

#include <map>

/// The contents of one `.vnl` file: a [LibSetup] section with the pages, and the objects. See docs/FORMATS.md.
class CVxLibraryFile : private IVxContainerOwner {
public:
    static constexpr int kDefaultVersion = 100;
    /// The pages and categories that one library may make. Real libraries hold some dozens; a library of an object
    /// per category would make the panel and the menus list tens of thousands.
    static constexpr int kCategoryCeiling = 1000;

    /// False for a file that is unreadable, damaged or no library. The caller deletes `UnpackFolder` when the objects
    /// are no longer needed.
    [[nodiscard]] bool Load(const CVxString& path, EVxLoadKind kind = EVxLoadKind::Library);
    /// A container embeds the files that the objects refer to. On failure the old file is untouched.
    [[nodiscard]] bool Save(const CVxString& path, bool compressed);

    CVxString LibName;
    int LibVersion = kDefaultVersion;
    std::vector<CVxLibraryPage> Pages; ///< `CVxPart::UserLibID` is an index into these.
    /// By `LibObjID`: other words that people look for the object by, as "|"-separated text.
    std::map<int, CVxString> SearchWords;
    CVxPartSlots Parts;
    CVxWorkFolder UnpackFolder; ///< Holds the embedded files of a loaded container.
    /// Why the last Load failed, with the bound that refused the file where one did: for the message. Empty when the
    /// file holds no library and says nothing of why.
    CVxString Refusal;

private:
    struct Setup {
        bool IsPresent = false;
        bool IsContainer = false;
    };

    Setup ReadSetup(CVxIniFileReader& reader);
    void ReadPageKey(const CVxStringA& key, const CVxString& value);
    /// `failure` says why it answered false, where the reader knows.
    bool LoadText(const CVxString& path, EVxLoadKind kind, bool allowContainer, EVxReadFailure& failure);
    /// The distinct pages and categories, counted no further than just past the ceiling.
    [[nodiscard]] int CountCategories() const;

    [[nodiscard]] std::vector<std::pair<CVxStringA, CVxString>> GetSetupKeys(bool compressed) const;
    bool WriteText(CVxIniWriter& writer) const;
    bool WriteLibSetupHeader(FILE* file) const;
    bool WriteContainerHeader(FILE* file) override { return WriteLibSetupHeader(file); }
    CVxString PrepareEmbeddedFile(const CVxString& path) override;
};

/// Whether a library may copy and embed the file. One from a stranger must not be able to name a private file and so
/// have the next export carry it away.
[[nodiscard]] bool IsLibraryMedia(const CVxString& path);

/// The objects in the part sections from where the reader stands to the end.
CVxPartSlots ReadLibraryParts(CVxIniFileReader& reader);

/// Tells the user that a library file is passed over, and why when `reason` is given.
void ReportUnreadableLibrary(const CVxString& path, const CVxString& reason = {});

/// Adds the files with that extension in the program's folder and the shared folder to the options' list of
/// additional libraries, except those in `ownNames`, and drops the listed ones that no longer exist.
void CollectAdditionalLibraries(const CVxString& applicationFolder, const CVxString& extension,
                                const CVxStringArray& ownNames);

/// The enabled additional libraries with that extension, in the order of the options' list.
[[nodiscard]] CVxStringArray GetEnabledLibraries(const CVxString& extension);
