#include "core/FileWatcher.h"

#include "foundation/system/AppHelperCallback.h"

bool CVxFileWatcher::Watch(const CVxString& path)
{
    Unwatch();
    m_path = path;
    if (path.ToForwardSlashes().GetFolder().IsEmpty())
        return false;
    m_startTick = GetAppHelper().GetTickCount();
    m_watching = true;
    m_watcher.addPath(path.ToQString());
    return true;
}

void CVxFileWatcher::Unwatch()
{
    if (std::exchange(m_watching, false))
        m_watcher.removePath(m_path.ToQString());
}

void CVxFileWatcher::NoteKnownFile(const CVxString& path, const std::optional<CVxFileSum>& known)
{
    m_knownPath = path;
    m_known = known;
}

void CVxFileWatcher::ForgetKnownFile()
{
    NoteKnownFile({}, std::nullopt);
}

bool CVxFileWatcher::IsChangedSinceKnown(const CVxString& path)
{
    return CompareWithKnown(path) == EKnownState::Changed;
}

bool CVxFileWatcher::IsSameAsKnown(const CVxString& path)
{
    return CompareWithKnown(path) == EKnownState::Same;
}

bool CVxFileWatcher::IsAtRest(const CVxString& path)
{
    const CVxFileStamp now = CVxFileStamp::Of(path);
    return std::exchange(m_lastSeenStamp, now) == now;
}

CVxFileWatcher::EKnownState CVxFileWatcher::CompareWithKnown(const CVxString& path)
{
    if (path.IsEmpty() || path != m_knownPath)
        return EKnownState::Other;
    const CVxFileStamp now = CVxFileStamp::Of(path);
    if (!now.IsOfFile())
        return EKnownState::Gone;
    if (!m_known || (now != m_known->Stamp && (now.Size != m_known->Stamp.Size || Crc32OfPath(path) != m_known->Crc)))
        return EKnownState::Changed;
    m_known->Stamp = now;
    return EKnownState::Same;
}
