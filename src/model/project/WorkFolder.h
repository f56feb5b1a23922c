#pragma once

#include "foundation/ini/CompressedFileReader.h"
#include "foundation/system/FileStream.h"
#include "foundation/text/String.h"

#include <QHash>
#include <QSet>

/// The folder below the unpack folder that holds every file a project refers to, so that the project depends on
/// nothing else on the disk. Copies of a project name the same folder; none deletes it unless asked to.
class CVxWorkFolder {
public:
    /// Ends in "/"; empty while there is no folder.
    [[nodiscard]] const CVxString& GetPath() const { return m_path; }
    [[nodiscard]] bool IsEmpty() const { return m_path.IsEmpty(); }
    /// Whether Create made it.
    [[nodiscard]] bool IsOwn() const { return m_created; }
    [[nodiscard]] bool Contains(const CVxString& path) const;

    /// Makes a folder that nobody else has, called by the name or by the name with a number.
    bool Create(const CVxString& name);
    /// Works from a folder that is somebody else's, and which Delete therefore leaves alone.
    void Borrow(const CVxString& folder);
    /// Deletes the folder that Create made, with its files. Either way there is no folder afterwards.
    void Delete();

    /// The path of an identical file in the folder, copied there if need be. The path comes back as it is when it
    /// names no regular file, is barred, or cannot be copied.
    CVxString CopyIn(const CVxString& path);
    /// Notes what an unpacking wrote into the folder, so that the next unpacking of the project can take over the files
    /// that stay as they are.
    void NoteUnpacked(const std::vector<CVxUnpackedFile>& files);
    /// The files of the last unpacking that are still as it wrote them, by their names.
    [[nodiscard]] CVxReusableFiles GetUnchangedUnpackedFiles() const;

    /// Keeps a file out of the folder, and so out of every save.
    void Bar(const CVxString& path) { m_barred.insert(path); }
    [[nodiscard]] bool IsBarred(const CVxString& path) const { return m_barred.contains(path); }

private:
    using Stamp = CVxFileStamp;
    struct Copy {
        CVxString Path;
        Stamp SourceStamp;
        Stamp CopyStamp;
    };

    CVxString m_path;
    bool m_created = false;
    QHash<CVxString, Copy> m_copies; ///< By the path of their source.
    struct Unpacked {
        CVxUnpackedFile File;
        Stamp Written;
    };
    QHash<CVxString, Unpacked> m_unpacked; ///< By their names.
    QSet<CVxString> m_barred;
};
