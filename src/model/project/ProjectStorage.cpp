#include "model/project/Project.h"

#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/ImageFile.h"
#include "foundation/ini/CompressIniWriter.h"
#include "foundation/ini/CompressedFileReader.h"
#include "foundation/system/StoredPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <new>

namespace {

constexpr char kMainEntryName[] = "project.vnp";
constexpr char kNewProjectFolderName[] = "NewProj";
constexpr int kUnpackShare = 60; ///< Of the progress of opening a container.

[[nodiscard]] int PercentOf(qint64 done, qint64 total, int scale)
{
    return total > 0 ? int(std::clamp<qint64>(done, 0, total) * scale / total) : 0;
}

/// Gathers every file that a save embeds in the project's work folder.
class ProjectContainer : public IVxContainerOwner {
public:
    explicit ProjectContainer(CVxProject& project) : m_project(project) {}

    bool WriteContainerHeader(FILE* file) override { return WriteProjectContainerHeader(file); }

    CVxString PrepareEmbeddedFile(const CVxString& path) override
    {
        if (!m_project.IsEmbeddedFile(path))
            return {};
        // A file that takes the container past a bound of Open fails the save, and is not copied in vain.
        if (!m_files.contains(path)) {
            m_files.insert(path);
            m_extent.AddFile(QFileInfo(path.ToQString()).size());
        }
        if (JudgeOpenBounds(m_extent) != EVxReadFailure::None)
            return {};
        const CVxString copy = m_project.CopyIntoWorkFolder(path);
        m_project.PictureResizeCache.MarkUsed(copy);
        return copy;
    }

    /// The files that the save was asked to embed, with their sizes.
    [[nodiscard]] const CVxProjectExtent& GetExtent() const { return m_extent; }

private:
    CVxProject& m_project;
    QSet<CVxString> m_files;
    CVxProjectExtent m_extent;
};

/// The earlier files that the new ones repeat, each with its new name.
[[nodiscard]] QHash<CVxString, CVxString> FindIdenticalFiles(const CVxReusableFiles& earlier,
                                                             const std::vector<CVxUnpackedFile>& unpacked)
{
    QHash<CVxString, CVxString> identical;
    for (const CVxUnpackedFile& file : unpacked) {
        const auto old = earlier.constFind(file.Path.GetFileName());
        if (old != earlier.cend() && (file.IsReused || (file.Crc && old->Crc == file.Crc && old->Size == file.Size)))
            identical.insert(old->Path, file.Path);
    }
    return identical;
}

[[nodiscard]] CVxString FollowLinks(const CVxString& path)
{
    const QString target = QFileInfo(path.ToQString()).canonicalFilePath();
    return target.isEmpty() ? path : target;
}

/// A project from a stranger must not be able to name a private file and so have the next save carry it away.
[[nodiscard]] bool MayBeGathered(const CVxString& path, const CVxString& projectFolder)
{
    const CVxString target = FollowLinks(path);
    const auto liesIn = [&](const CVxString& folder) {
        return !folder.IsEmpty() && IsPathInFolder(target, FollowLinks(folder) + "/");
    };
    return IsPictureModelOrSound(target) || liesIn(projectFolder) || liesIn(GetBaseFolder());
}

/// A file larger than any project text can only be a container, whose header says so at its very start.
[[nodiscard]] bool MayBeProject(const CVxString& path)
{
    QFile file(path.ToQString());
    if (file.size() <= CVxUnpackLimits().TextCeiling)
        return true;
    constexpr qint64 kHeaderBytes = 64 << 10;
    return file.open(QIODevice::ReadOnly) && file.read(kHeaderBytes).contains("\nCompression=zlib");
}

} // namespace

bool CVxProject::SaveToFile(const CVxString& path, bool compressed)
{
    if (path.IsEmpty())
        return false;
    ProjectContainer container(*this);
    const std::unique_ptr<CVxIniWriter> writer =
        compressed ? std::make_unique<CVxCompressIniWriter>(path, WorkFolder.GetPath() + kMainEntryName, &container)
                   : std::make_unique<CVxIniWriter>(path);
    m_saveRefusal = EVxReadFailure::None;
    m_savedFile.reset();
    if (!writer->IsOpen())
        return false;
    writer->SumWrittenFile();
    WriteText(*writer);
    // Judged on what was written, before the old file gives way.
    CVxProjectExtent extent = compressed ? container.GetExtent() : CVxProjectExtent();
    extent.TakePlansOf(MeasurePlans());
    extent.TextSize = writer->GetWrittenSize() + (compressed ? 0 : qint64(sizeof(kIniPreamble) - 1));
    m_saveRefusal = JudgeOpenBounds(extent);
    if (m_saveRefusal != EVxReadFailure::None || !writer->Close())
        return false;
    m_savedFile = writer->GetWrittenFile();
    Modified = false;
    return true;
}

bool CVxProject::LoadFromFile(const CVxString& path, bool keepFolder, EVxLoadFlags flags,
                              const std::function<void(int percent)>& progress)
{
    CVxIniFileReader reader(QFileInfo(path.ToQString()).absoluteFilePath(), kCodePageUnknown);
    reader.LoadFlags = flags;
    if (flags.testFlag(EVxLoadFlag::SumsReadFile))
        reader.SumReadFile();
    Reset();
    m_openedFile = {};
    m_loadFailure = EVxReadFailure::Unreadable;
    if (!reader.IsOpen())
        return false;
    if (!MayBeProject(reader.GetPath())) {
        m_loadFailure = EVxReadFailure::FileTooLarge;
        return false;
    }
    if (keepFolder)
        WorkFolder.Borrow(reader.GetFolder());
    else
        WorkFolder.Create(reader.GetPath().GetFileName());

    m_leaveFilesInPlace = flags.testFlag(EVxLoadFlag::LeaveFilesInPlace);
    m_resolvedPaths.emplace();
    if (progress) {
        // Unpacking a container takes the larger share.
        reader.OnProgress = [&](qint64 done, qint64 total) {
            progress(PercentOf(done, total, m_compressed ? kUnpackShare : 100));
        };
    }
    bool loaded = false;
    try {
        loaded = ReadSections(reader) && (!m_compressed || LoadCompressed(reader, progress));
        m_loadFailure = loaded ? EVxReadFailure::None : reader.Failure;
    } catch (const std::bad_alloc&) {
        m_loadFailure = EVxReadFailure::NoMemory;
    }
    m_leaveFilesInPlace = false;
    m_resolvedPaths.reset();
    m_donor = {};
    if (loaded) {
        if (flags.testFlag(EVxLoadFlag::SumsReadFile))
            m_openedFile = reader.GetReadFile();
        return true;
    }
    if (m_loadFailure == EVxReadFailure::None)
        m_loadFailure = EVxReadFailure::Damaged;
    ClearWorkFolder();
    Reset();
    return false;
}

EVxReadFailure CVxProject::ProbeFile(const CVxString& path)
{
    // Before the first section it is no project yet, while a writer has just begun it.
    CVxIniFileReader start(path, kCodePageUnknown);
    start.SkipToFirstSection();
    if (start.IsOpen() && start.SectionName.IsEmpty())
        return EVxReadFailure::CutShort;
    CVxIniFileReader reader(path, kCodePageUnknown);
    if (!reader.IsOpen())
        return EVxReadFailure::Unreadable;
    reader.LoadFlags = EVxLoadFlag::NoVersionWarning | EVxLoadFlag::SkipParts | EVxLoadFlag::LeaveFilesInPlace;
    CVxProject probe;
    probe.m_leaveFilesInPlace = true;
    const bool isProject = probe.ReadSections(reader);
    if (reader.Failure != EVxReadFailure::None)
        return reader.Failure;
    if (!isProject)
        return EVxReadFailure::Damaged;
    return probe.m_compressed ? CheckContainer(reader) : EVxReadFailure::None;
}

bool CVxProject::LoadCompressed(CVxIniFileReader& reader, const std::function<void(int percent)>& progress)
{
    // Unpacking must never overwrite anything in a folder that is not ours.
    if (!WorkFolder.IsOwn() && !WorkFolder.Create(reader.GetPath().GetFileName()))
        return false;
    const CVxWorkFolder folder = WorkFolder;
    Reset();
    WorkFolder = folder;
    // The picture cache is empty again, and the text's names are to be registered anew.
    m_resolvedPaths.emplace();
    if (progress)
        reader.OnProgress = [&](qint64 done, qint64 total) { progress(PercentOf(done, total, kUnpackShare)); };

    const CVxReusableFiles reusable = m_donor.GetUnchangedUnpackedFiles();
    std::vector<CVxUnpackedFile> unpacked;
    const CVxString textPath = ExtractContainer(reader, folder.GetPath(), {}, &unpacked, &reusable);
    if (textPath.IsEmpty())
        return false;
    WorkFolder.NoteUnpacked(unpacked);
    // Before the text, whose parts load their pictures.
    ShareCachedBitmaps(FindIdenticalFiles(reusable, unpacked));
    CVxIniFileReader text(textPath, kCodePageUnknown);
    text.LoadFlags = reader.LoadFlags | EVxLoadFlag::NoVersionWarning;
    if (progress) {
        text.OnProgress = [&](qint64 done, qint64 total) {
            progress(kUnpackShare + PercentOf(done, total, 100 - kUnpackShare));
        };
    }
    return ReadSections(text) && !m_compressed;
}

void CVxProject::EnsureWorkFolder()
{
    if (WorkFolder.IsEmpty())
        WorkFolder.Create(kNewProjectFolderName);
}

CVxString CVxProject::CopyIntoWorkFolder(const CVxString& path)
{
    if (path.GetLength() <= 2)
        return path;
    EnsureWorkFolder();
    const CVxString copy = WorkFolder.CopyIn(path);
    if (copy != path)
        PictureResizeCache.AddPicture(copy);
    return copy;
}

bool CVxProject::OnResolvePath(CVxString& path, const CVxString& stored, const CVxString& folder)
{
    // Resolving the same name again within one reading gives the same file, already gathered and registered.
    const QPair<CVxString, CVxString> key(stored, folder);
    if (m_resolvedPaths) {
        if (const auto known = m_resolvedPaths->constFind(key); known != m_resolvedPaths->cend()) {
            path = *known;
            return true;
        }
    }
    path = ResolvePathOnce(stored, folder);
    if (m_resolvedPaths)
        m_resolvedPaths->insert(key, path);
    return true;
}

CVxString CVxProject::ResolvePathOnce(const CVxString& stored, const CVxString& folder)
{
    CVxString path = ResolveStoredPath(stored, folder);
    if (path.IsEmpty() || IsUrl(path) || m_leaveFilesInPlace)
        return path;
    // A picture that no use would decode is told once the project is open; one from outside stays where it lies, and
    // out of the saves, rather than be copied whole.
    const bool isRefused = IsPictureRefusedByEveryUse(path);
    if (isRefused && std::find(m_picturesLeftOut.cbegin(), m_picturesLeftOut.cend(), path) == m_picturesLeftOut.cend())
        m_picturesLeftOut.push_back(path);
    if (!MayBeGathered(path, folder) || (!WorkFolder.Contains(path) && isRefused))
        WorkFolder.Bar(path);
    path = CopyIntoWorkFolder(path);
    // Smaller copies are saved beside their picture, and only our own folder is ours to write to.
    if (WorkFolder.Contains(path))
        PictureResizeCache.AddPicture(path);
    return path;
}
