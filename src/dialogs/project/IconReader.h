#pragma once

#include <QThread>

#include <atomic>

class CVxIconCache;

/// One of the thumbnail cache's threads: takes the oldest request, draws it and stores it, and looks at the queue
/// again every 200 ms while it is empty.
class CVxIconReader : public QThread {
public:
    explicit CVxIconReader(CVxIconCache& cache) : m_cache(cache) {}
    /// Waits for the thread, which must have been told to stop.
    ~CVxIconReader() override;

    /// Any thread. The reader ends at its next look at the queue, and a thumbnail it is drawing is not stored.
    void RequestStop() { m_stop = true; }

protected:
    void run() override;

private:
    void RenderThumbnail(const QString& path);

    CVxIconCache& m_cache;
    std::atomic<bool> m_stop = false;
};
