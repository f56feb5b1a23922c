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

void CVxFileWatcher::NoteKnownFile(const CVxString& path, const CVxFileStamp& stamp)
{
    m_knownPath = path;
    m_knownStamp = stamp;
}

void CVxFileWatcher::ForgetKnownFile()
{
    NoteKnownFile({}, {});
}

bool CVxFileWatcher::IsChangedSinceKnown(const CVxString& path) const
{
    if (path.IsEmpty() || path != m_knownPath)
        return false;
    const CVxFileStamp now = CVxFileStamp::Of(path);
    return now.IsOfFile() && now != m_knownStamp;
}
