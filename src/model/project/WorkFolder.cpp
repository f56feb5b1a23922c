#include "model/project/WorkFolder.h"

#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/FileStream.h"
#include "foundation/system/Folders.h"
#include "foundation/system/StoredPath.h"

#include <QDir>

namespace {

/// Without the characters that would break a record, a line or a stored path.
[[nodiscard]] CVxString MakeStorableName(CVxString name)
{
    for (const char* unfit : {"|", "\\", "\r", "\n"})
        name = name.ReplaceAll(unfit, "_");
    return name;
}

[[nodiscard]] CVxString FindOrMakeCopy(const CVxString& source, const CVxString& folder)
{
    const CVxString namesake = folder + MakeStorableName(source.GetFileName());
    if (AreFilesIdentical(source, namesake))
        return namesake;
    const CVxString target = MakeUniqueFileName(namesake);
    return GetAppHelper().CopyFile(source, target) ? target : CVxString();
}

} // namespace

bool CVxWorkFolder::Contains(const CVxString& path) const
{
    return IsPathInFolder(path, m_path);
}

bool CVxWorkFolder::Create(const CVxString& name)
{
    // Another thread or instance may take a free name first; then making the folder fails and we look again.
    constexpr int kAttempts = 20;
    constexpr int kLongestName = 60; // Leaves room for the number within any file system's limit.
    const CVxString wanted = GetProjUnpackPath() + MakeStorableName(name.Left(kLongestName));
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const CVxString folder = MakeUniqueFolderName(attempt == 0 ? wanted : wanted + "_" + CVxString(attempt));
        if (QDir().mkdir(folder.ToQString())) {
            m_path = folder + "/";
            m_created = true;
            return true;
        }
    }
    return false;
}

void CVxWorkFolder::Borrow(const CVxString& folder)
{
    m_path = folder;
    m_created = false;
}

void CVxWorkFolder::Delete()
{
    if (m_created) {
        DeleteFolder(m_path + "tmp");
        DeleteFolder(m_path.Left(m_path.GetLength() - 1));
    }
    // The name is free now, and the next folder to bear it is somebody else's.
    m_path.Empty();
    m_created = false;
    m_copies.clear();
    m_unpacked.clear();
}

void CVxWorkFolder::NoteUnpacked(const std::vector<CVxUnpackedFile>& files)
{
    m_unpacked.clear();
    for (const CVxUnpackedFile& file : files) {
        if (Contains(file.Path))
            m_unpacked.insert(file.Path.GetFileName(), {file, Stamp::Of(file.Path)});
    }
}

CVxReusableFiles CVxWorkFolder::GetUnchangedUnpackedFiles() const
{
    CVxReusableFiles files;
    for (auto unpacked = m_unpacked.cbegin(); unpacked != m_unpacked.cend(); ++unpacked) {
        if (Stamp::Of(unpacked->File.Path) == unpacked->Written)
            files.insert(unpacked.key(), unpacked->File);
    }
    return files;
}

CVxString CVxWorkFolder::CopyIn(const CVxString& path)
{
    if (IsEmpty() || IsUrl(path) || Contains(path) || IsBarred(path))
        return path;
    const Stamp stamp = Stamp::Of(path);
    if (!stamp.IsOfFile())
        return path;

    const Copy earlier = m_copies.value(path);
    if (earlier.SourceStamp == stamp && earlier.CopyStamp == Stamp::Of(earlier.Path))
        return earlier.Path;
    const bool earlierStillFits = !earlier.Path.IsEmpty() && AreFilesIdentical(path, earlier.Path);
    const CVxString copy = earlierStillFits ? earlier.Path : FindOrMakeCopy(path, m_path);
    if (copy.IsEmpty())
        return path;
    m_copies.insert(path, {copy, stamp, Stamp::Of(copy)});
    return copy;
}
