#include "foundation/system/Instance.h"

#include "foundation/ini/FileCeilings.h"
#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/FileStream.h"
#include "foundation/system/Folders.h"

#include <algorithm>
#include <cerrno>
#include <sys/file.h>
#include <tuple>

namespace {

/// A lock that the kernel releases when its process ends, however it ends. The files are never deleted, so that two
/// processes cannot hold different files of one name.
class NamedLock {
public:
    /// False only when another holds the lock: a folder that cannot be written must not stop the program.
    bool TryLock(const CVxString& path, int mode = LOCK_EX)
    {
        m_path.Empty();
        m_file.reset(std::fopen(GetAppHelper().ToNarrowPath(path).c_str(), "a+e"));
        if (m_file && flock(fileno(m_file.get()), mode | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            m_file.reset();
            return false;
        }
        m_path = path;
        return true;
    }

    [[nodiscard]] const CVxString& GetPath() const { return m_path; }

private:
    CVxFileStream m_file;
    CVxString m_path;
};

NamedLock instanceLock;
NamedLock autoSaveLock;
CVxString autoSavePath;
bool wasStartedAsNewInstance = false;

[[nodiscard]] CVxString GetLockFolder()
{
    const CVxString folder = GetLocalAppDataPath() + "locks/";
    GetAppHelper().CreateFolderPath(folder);
    return folder;
}

void RegisterInstance(const CVxString& lockFolder)
{
    for (int number = 0; instanceLock.GetPath().GetFolder() != lockFolder; ++number)
        instanceLock.TryLock(CVxString::Formatted("%sinstance%d.lock", lockFolder, number));
}

[[nodiscard]] bool ReserveAutoSaveFile(const CVxString& path)
{
    if (!autoSaveLock.TryLock(GetLockFolder() + path.GetFileName() + ".lock"))
        return false;
    autoSavePath = path;
    return true;
}

constexpr char kLockSuffix[] = ".lock";
constexpr char kOpeningSuffix[] = ".opening";
constexpr char kOpeningSection[] = "Opening";

/// Beside the instance's lock, which tells whether its writer still runs.
[[nodiscard]] CVxString GetOpeningNotePath(const CVxString& lockPath)
{
    return lockPath.Left(lockPath.GetLength() - CVxString(kLockSuffix).GetLength()) + kOpeningSuffix;
}

[[nodiscard]] CVxString ReadOpeningNote(const CVxString& notePath)
{
    CVxString path;
    CVxIniFileReader reader(notePath, kCodePageUtf8, kNoteCeiling);
    reader.SkipToFirstSection();
    if (reader.SectionName == kOpeningSection) {
        reader.ReadKeys([&](const CVxStringA& key, const CVxString& value) {
            if (key == "File")
                path = value;
        });
    }
    return path;
}

} // namespace

bool IsAnotherInstanceRunning()
{
    const CVxString folder = GetLockFolder();
    RegisterInstance(folder);
    const CVxStringArray names = FindFolderEntries(folder + "instance*.lock", EVxFolderEntries::Files);
    return std::any_of(names.begin(), names.end(), [&](const CVxString& name) {
        return folder + name != instanceLock.GetPath() && !NamedLock().TryLock(folder + name, LOCK_SH);
    });
}

void SetNewInstanceFlag(bool isNewInstance)
{
    wasStartedAsNewInstance = isNewInstance;
}

CVxString FindAutoSaveFile(const CVxCopyCheck& isWhole)
{
    const CVxString folder = GetLocalAppDataPath();
    if (!IsAnotherInstanceRunning()) {
        // A copy whose writer was ended before it could take the place of the old one. Whatever damaged it, it must
        // not replace a good one.
        const CVxStringArray unmoved =
            isWhole ? FindFolderEntries(folder + "VNSave*.vnp" + kAutoSaveNewSuffix, EVxFolderEntries::Files)
                    : CVxStringArray();
        for (const CVxString& name : unmoved) {
            const CVxString path = folder + name;
            if (isWhole(path))
                GetAppHelper().MoveFile(path, path.Left(path.GetLength() - CVxString(kAutoSaveNewSuffix).GetLength()));
            else
                GetAppHelper().DeleteFile(path);
        }
        for (const CVxString& name : FindFolderEntries(folder + "VNSave*.vnp", EVxFolderEntries::Files)) {
            if (ReserveAutoSaveFile(folder + name))
                return autoSavePath;
        }
    }
    for (int number = 0;; ++number) {
        const CVxString path = CVxString::Formatted("%sVNSave%d.vnp", folder, number);
        if (!GetAppHelper().FileExists(path) && ReserveAutoSaveFile(path))
            return {};
    }
}

CVxString GetAutoSaveFileName()
{
    if (autoSavePath.IsEmpty())
        std::ignore = FindAutoSaveFile(); // Only for the name that it reserves; what to recover is asked at start.
    return autoSavePath;
}

bool NoteOpening(const CVxString& path)
{
    RegisterInstance(GetLockFolder());
    CVxIniWriter writer(GetOpeningNotePath(instanceLock.GetPath()));
    writer.BeginSection(kOpeningSection);
    writer.WriteString("File", path);
    return writer.Close();
}

void ClearOpeningNote()
{
    if (!instanceLock.GetPath().IsEmpty())
        GetAppHelper().DeleteFile(GetOpeningNotePath(instanceLock.GetPath()));
}

CVxString TakeInterruptedOpening()
{
    const CVxString folder = GetLockFolder();
    RegisterInstance(folder);
    for (const CVxString& name : FindFolderEntries(folder + "instance*" + kOpeningSuffix, EVxFolderEntries::Files)) {
        const CVxString note = folder + name;
        const CVxString lock = note.Left(note.GetLength() - CVxString(kOpeningSuffix).GetLength()) + kLockSuffix;
        // This instance has noted nothing yet, so a note under its number is one of an earlier run.
        if (lock != instanceLock.GetPath() && !NamedLock().TryLock(lock, LOCK_SH))
            continue;
        const CVxString path = ReadOpeningNote(note);
        GetAppHelper().DeleteFile(note);
        if (!path.IsEmpty())
            return path;
    }
    return {};
}
