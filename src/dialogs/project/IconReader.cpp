#include "dialogs/project/IconReader.h"

#include "dialogs/project/IconCache.h"
#include "dialogs/project/ProjectThumbnail.h"

CVxIconReader::~CVxIconReader()
{
    wait();
}

void CVxIconReader::run()
{
    while (!m_stop) {
        QString path;
        while (!m_stop && m_cache.TakeRequest(path))
            RenderThumbnail(path);
        if (!m_stop)
            m_cache.PauseReader();
    }
    m_cache.SignOff();
}

void CVxIconReader::RenderThumbnail(const QString& path)
{
    const QImage thumbnail = RenderProjectThumbnail(path, m_stop, m_cache.GetPixelRatio());
    // A stopped reader's picture may lack objects, and nobody waits for it any more.
    m_cache.StoreIcon(path, m_stop ? QImage() : thumbnail);
}
