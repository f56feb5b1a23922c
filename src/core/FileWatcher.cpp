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
