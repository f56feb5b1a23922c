#include "foundation/system/Folders.h"

#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/AtomicFile.h"
#include "foundation/system/Instance.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int kFileNumberRange = 10000;
constexpr int kFolderNumberRange = 1000;

[[nodiscard]] CVxString Created(const CVxString& folder)
{
    GetAppHelper().CreateFolderPath(folder);
    return folder;
}

/// Numbers below `range` are drawn, which keeps threads and instances apart. When half as many draws have all been
/// taken, the numbers above are counted through.
[[nodiscard]] CVxString FindFreeName(const CVxString& stem, const CVxString& extension, int range,
                                     const std::function<bool(const CVxString&)>& exists)
{
    const int draws = range / 2;
    CVxString candidate = stem + extension;
    for (int attempt = 0; exists(candidate); ++attempt) {
        const int number = attempt < draws ? QRandomGenerator::global()->bounded(range) : range + attempt - draws;
        candidate.Format("%s_%d%s", stem, number, extension);
    }
    return candidate;
}

[[nodiscard]] bool IsSymbolicLink(const CVxString& path)
{
    return QFileInfo(QDir::cleanPath(path.ToQString())).isSymLink();
}

constexpr char kPrivateTempPrefix[] = "vintora-";
constexpr int kPrivateTempRandomLength = 6;
/// Held locked by the folder's process while it lives; the kernel drops the lock when the process ends, however.
constexpr char kOwnerLockName[] = "owner.lock";

/// The process's private temporary folder, made on first use.
class PrivateTempFolder {
public:
    PrivateTempFolder() : m_folder(QDir::temp().filePath(kPrivateTempPrefix + QString(kPrivateTempRandomLength, 'X')))
    {
        // Locked under another name first, so that no start of another instance ever finds the lock free.
        const QByteArray staging = QFile::encodeName(m_folder.filePath(QString(kOwnerLockName) + ".new"));
        m_lock = open(staging.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (m_lock < 0 || flock(m_lock, LOCK_EX | LOCK_NB) != 0 ||
            rename(staging.constData(), QFile::encodeName(m_folder.filePath(kOwnerLockName)).constData()) != 0)
            m_folder.remove();
    }
    ~PrivateTempFolder()
    {
        if (m_lock >= 0)
            close(m_lock);
    }
    Q_DISABLE_COPY_MOVE(PrivateTempFolder)

    [[nodiscard]] CVxString GetPath() const
    {
        const std::lock_guard lock(m_mutex);
        return m_folder.isValid() && !m_removed ? CVxString(m_folder.path()) + "/" : CVxString();
    }
    void Remove()
    {
        const std::lock_guard lock(m_mutex);
        m_removed = m_folder.remove() || m_removed;
    }

private:
    mutable std::mutex m_mutex;
    QTemporaryDir m_folder;
    int m_lock = -1;
    bool m_removed = false;
};

[[nodiscard]] PrivateTempFolder& GetPrivateTempFolder()
{
    static PrivateTempFolder folder;
    return folder;
}

/// A private temporary folder of this user, made by `PrivateTempFolder`, whose process has ended.
[[nodiscard]] bool IsStalePrivateTempFolder(const QFileInfo& entry)
{
    const QString name = entry.fileName();
    if (!entry.isDir() || entry.isSymLink() || entry.ownerId() != geteuid() ||
        name.size() != int(sizeof kPrivateTempPrefix) - 1 + kPrivateTempRandomLength ||
        !name.startsWith(kPrivateTempPrefix))
        return false;
    const QByteArray lockPath = QFile::encodeName(QDir(entry.filePath()).filePath(kOwnerLockName));
    const int lock = open(lockPath.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (lock < 0)
        return false;
    const bool stale = flock(lock, LOCK_EX | LOCK_NB) == 0;
    close(lock);
    return stale;
}

void RemoveStalePrivateTempFolders()
{
    const QFileInfoList entries =
        QDir::temp().entryInfoList({kPrivateTempPrefix + QString(kPrivateTempRandomLength, '?')},
                                   QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (IsStalePrivateTempFolder(entry))
            QDir(entry.filePath()).removeRecursively();
    }
}

} // namespace

CVxString GetLocalAppDataPath()
{
    return Created(GetAppHelper().GetLocalAppDataFolder());
}

CVxString GetRoamingAppDataPath()
{
    return Created(GetAppHelper().GetRoamingAppDataFolder());
}

CVxString GetCommonAppDataPath()
{
    return Created(GetAppHelper().GetCommonAppDataFolder());
}

CVxString GetUserDocsPath()
{
    return Created(GetAppHelper().GetDocumentsFolder());
}

CVxString GetProjUnpackPath()
{
    return Created(GetAppHelper().GetLocalAppDataFolder() + "ProjUnpack/");
}

CVxString GetTexCachePath()
{
    return Created(GetAppHelper().GetLocalAppDataFolder() + "texcache");
}

CVxString GetUserTextureLibPath()
{
    return Created(GetAppHelper().GetDocumentsFolder() + "UserTextureLib/");
}

CVxString GetPrivateTempPath()
{
    return GetPrivateTempFolder().GetPath();
}

void RemovePrivateTempFolder()
{
    GetPrivateTempFolder().Remove();
}

CVxStringArray FindFolderEntries(const CVxString& pattern, EVxFolderEntries wanted)
{
    IVxAppHelperCallback& helper = GetAppHelper();
    const bool foldersOnly = wanted == EVxFolderEntries::Folders;
    CVxStringArray names;
    CVxFindFileData match;
    if (!helper.FindFirstFile(pattern, foldersOnly, match))
        return names;
    do {
        if (match.name != "." && match.name != ".." && !(match.isFolder && wanted == EVxFolderEntries::Files))
            names.push_back(match.name);
    } while (helper.FindNextFile(foldersOnly, match));
    helper.FindClose(match);
    return names;
}

CVxString MakeUniqueFileName(const CVxString& path)
{
    return FindFreeName(path.GetFolder() + path.GetFileTitle(), path.GetFileName().GetExtension(), kFileNumberRange,
                        [](const CVxString& candidate) { return GetAppHelper().FileExists(candidate); });
}

CVxString MakeUniqueFolderName(const CVxString& path)
{
    return FindFreeName(path, {}, kFolderNumberRange,
                        [](const CVxString& candidate) { return GetAppHelper().FolderExists(candidate); });
}

void DeleteFolder(const CVxString& folder)
{
    if (folder.IsEmpty() || folder == "/" || IsSymbolicLink(folder))
        return;
    for (const CVxString& name : FindFolderEntries(folder + "/*.*", EVxFolderEntries::Files))
        GetAppHelper().DeleteFile(folder + "/" + name);
    GetAppHelper().RemoveFolder(folder);
}

void CleanTempFolders()
{
    // Their locks tell which ones are stale, whoever else runs.
    RemoveStalePrivateTempFolders();
    for (const CVxString& folder : {GetLocalAppDataPath(), GetRoamingAppDataPath(), GetUserDocsPath()})
        RemoveStaleTemporaryFiles(folder);
    if (GetLocalAppDataPath().IsEmpty() || IsAnotherInstanceRunning())
        return;
    const CVxString unpackFolder = GetProjUnpackPath();
    if (!IsSymbolicLink(unpackFolder)) {
        for (const CVxString& name : FindFolderEntries(unpackFolder + "*.*", EVxFolderEntries::Folders)) {
            const CVxString workFolder = unpackFolder + name;
            if (!IsSymbolicLink(workFolder))
                DeleteFolder(workFolder + "/tmp");
            DeleteFolder(workFolder);
        }
    }
    DeleteFolder(unpackFolder.Left(unpackFolder.GetLength() - 1));
    DeleteFolder(GetTexCachePath());
}
