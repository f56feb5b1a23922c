#include "dialogs/project/IconCache.h"

#include "dialogs/project/IconReader.h"
#include "dialogs/project/ProjectThumbnail.h"
#include "foundation/system/GuiThread.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>

#include <atomic>
#include <chrono>
#include <cstdlib>

namespace {

/// The view refreshes all its icons only when the queue has changed by more than this since the last time.
constexpr int kRefreshStep = 8;
constexpr std::chrono::milliseconds kIdlePause(200);

std::atomic<CVxIconCache*> currentCache = nullptr;

/// The placeholders in their order in the cache: object file, object library, anything else.
constexpr const char* kPlaceholderSamples[] = {"a.vno", "a.vnl", "a.vnp"};

[[nodiscard]] size_t GetPlaceholderIndex(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("vno") ? 0 : suffix == QLatin1String("vnl") ? 1 : 2;
}

} // namespace

CVxIconCache::CVxIconCache() : m_pixelRatio(qApp->devicePixelRatio())
{
    static_assert(std::size(kPlaceholderSamples) == std::tuple_size_v<decltype(m_placeholders)>);
    for (size_t index = 0; index < std::size(kPlaceholderSamples); ++index)
        m_placeholders[index] =
            QIcon(QPixmap::fromImage(MakePlaceholderIcon(kPlaceholderSamples[index], m_pixelRatio)));
    for (auto& reader : m_readers)
        reader = std::make_unique<CVxIconReader>(*this);
}

CVxIconCache::~CVxIconCache()
{
    StopReaders();
}

void CVxIconCache::StartReaders()
{
    for (const auto& reader : m_readers)
        reader->start(QThread::LowPriority);
}

void CVxIconCache::StopReaders()
{
    for (const auto& reader : m_readers)
        reader->RequestStop();
    {
        const std::lock_guard lock(m_mutex);
        m_stopRequested = true;
        for (const QString& path : m_queue)
            m_pending.remove(path);
        m_queue.clear();
    }
    m_stopping.notify_all();
    for (const auto& reader : m_readers)
        reader->wait();
    // The end of a thread is also announced through our own lock, which thread checkers can follow.
    const std::lock_guard lock(m_mutex);
}

const QIcon& CVxIconCache::GetPlaceholder(const QString& path) const
{
    return m_placeholders[GetPlaceholderIndex(path)];
}

QIcon CVxIconCache::GetIcon(const QString& path)
{
    if (IsGuiThread()) {
        if (QIcon thumbnail = FindThumbnail(path); !thumbnail.isNull())
            return thumbnail;
    }
    const std::lock_guard lock(m_mutex);
    if (!m_stored.contains(path) && !m_pending.contains(path) && !m_stopRequested) {
        m_queue.push_back(path);
        m_pending.insert(path);
    }
    return GetPlaceholder(path);
}

QIcon CVxIconCache::FindThumbnail(const QString& path)
{
    if (const auto known = m_icons.constFind(path); known != m_icons.constEnd())
        return *known;
    QImage thumbnail;
    {
        const std::lock_guard lock(m_mutex);
        thumbnail = m_stored.value(path);
    }
    if (thumbnail.isNull())
        return {};
    return *m_icons.insert(path, QIcon(QPixmap::fromImage(thumbnail)));
}

bool CVxIconCache::TakeRequest(QString& path)
{
    const std::lock_guard lock(m_mutex);
    if (m_queue.empty())
        return false;
    path = m_queue.front();
    m_queue.pop_front();
    return true;
}

void CVxIconCache::StoreIcon(const QString& path, const QImage& thumbnail)
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending.remove(path);
        if (thumbnail.isNull())
            return;
        m_stored.insert(path, thumbnail);
    }
    emit iconReadingFinished(path);

    {
        const std::lock_guard lock(m_mutex);
        const int queued = static_cast<int>(m_queue.size());
        if (queued != 0 && std::abs(m_refreshMark - queued) <= kRefreshStep)
            return;
        m_refreshMark = queued;
    }
    emit iconRefreshPossible();
}

void CVxIconCache::PauseReader()
{
    std::unique_lock lock(m_mutex);
    m_stopping.wait_for(lock, kIdlePause, [this] { return m_stopRequested; });
}

void CVxIconCache::SignOff()
{
    const std::lock_guard lock(m_mutex);
}

int CVxIconCache::GetQueueLength() const
{
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(m_queue.size());
}

CVxIconCache* GetIconCache()
{
    return currentCache;
}

void SetIconCache(CVxIconCache* cache)
{
    currentCache = cache;
}
