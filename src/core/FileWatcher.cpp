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

void CVxFileWatcher::NoteKnownFile(const CVxString& path, const CVxFileSumLater& known)
{
    m_knownPath = path;
    m_known = known;
    m_knownStamp.reset();
}

void CVxFileWatcher::ForgetKnownFile()
{
    NoteKnownFile({}, {});
}

bool CVxFileWatcher::IsChangedSinceKnown(const CVxString& path)
{
    return CompareWithKnown(path) == EKnownState::Changed;
}

bool CVxFileWatcher::IsSameAsKnown(const CVxString& path)
{
    return CompareWithKnown(path) == EKnownState::Same;
}

bool CVxFileWatcher::HasSettled(const CVxString& path, uint32_t settleTimeMs)
{
    const CVxFileStamp now = CVxFileStamp::Of(path);
    const uint32_t tick = GetAppHelper().GetTickCount();
    if (std::exchange(m_lastSeenStamp, now) != now)
        m_lastSeenSince = tick;
    return tick - m_lastSeenSince >= settleTimeMs;
}

CVxFileWatcher::EKnownState CVxFileWatcher::CompareWithKnown(const CVxString& path)
{
    if (path.IsEmpty() || path != m_knownPath)
        return EKnownState::Other;
    const CVxFileStamp now = CVxFileStamp::Of(path);
    if (!now.IsOfFile())
        return EKnownState::Gone;
    if (!m_known.valid() || !m_known.get())
        return EKnownState::Changed;
    const CVxFileSum& known = *m_known.get();
    const CVxFileStamp stamp = m_knownStamp.value_or(known.Stamp);
    if (now != stamp && (now.Size != stamp.Size || Crc32OfPath(path) != known.Crc))
        return EKnownState::Changed;
    m_knownStamp = now;
    return EKnownState::Same;
}
