#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QSet>

#include <array>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

class CVxIconReader;

/// The thumbnails of the project browser's files, which three reader threads draw in the background. A file that
/// is asked for gets a placeholder at once and is queued; its thumbnail is announced when it is ready. The cache
/// lives only as long as a browser, and keeps nothing on disk.
///
/// The pictures are `QImage`s, which any thread may make; icons are made from them on the GUI thread only.
class CVxIconCache : public QObject {
    Q_OBJECT

public:
    static constexpr int kReaderCount = 3;

    /// On the GUI thread. The readers are not started yet.
    CVxIconCache();
    /// Stops the readers if that has not happened yet.
    ~CVxIconCache() override;

    void StartReaders();
    /// Tells all readers to stop, drops the queue and waits for each of them; what they are drawing is thrown away.
    void StopReaders();

    /// Any thread. On the GUI thread a stored thumbnail; otherwise a placeholder, for which the file is queued
    /// unless it is queued or being drawn already.
    QIcon GetIcon(const QString& path);
    /// On the GUI thread: the stored thumbnail, or a null icon.
    QIcon FindThumbnail(const QString& path);
    /// The oldest request, which counts as being drawn from now on; false when there is none.
    bool TakeRequest(QString& path);
    /// Files a finished thumbnail and announces it. A null picture is dropped, but the file is no longer drawn.
    void StoreIcon(const QString& path, const QImage& thumbnail);
    /// Waits for the next look at the queue: 200 ms, or less when the readers are told to stop.
    void PauseReader();
    /// A reader's last step, after which the cache may go.
    void SignOff();

    [[nodiscard]] int GetQueueLength() const;
    /// The device pixel ratio that the thumbnails are drawn at, the screen's when the cache was made.
    [[nodiscard]] double GetPixelRatio() const { return m_pixelRatio; }

signals:
    /// The thumbnail of that file has just been stored.
    void iconReadingFinished(QString sFilename);
    /// Enough thumbnails have arrived that refreshing the whole view is worthwhile.
    void iconRefreshPossible();

private:
    /// One per file type, made once.
    [[nodiscard]] const QIcon& GetPlaceholder(const QString& path) const;

    const double m_pixelRatio;
    mutable std::mutex m_mutex;
    std::condition_variable m_stopping;
    bool m_stopRequested = false;
    std::deque<QString> m_queue;     ///< Oldest first.
    QSet<QString> m_pending;         ///< Queued or being drawn.
    QHash<QString, QImage> m_stored; ///< Finished thumbnails; never removed.
    int m_refreshMark = 0;           ///< The queue length when the view was last told to refresh.
    QHash<QString, QIcon> m_icons;   ///< Made from `m_stored` on the GUI thread, and used there only.
    std::array<QIcon, 3> m_placeholders;
    std::array<std::unique_ptr<CVxIconReader>, kReaderCount> m_readers;
};

/// The cache of the open project browser; null while there is none. Any thread may ask.
[[nodiscard]] CVxIconCache* GetIconCache();
/// `cache` is not owned.
void SetIconCache(CVxIconCache* cache);
