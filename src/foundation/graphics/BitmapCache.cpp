#include "foundation/graphics/Bitmap.h"

#include "foundation/graphics/ImageFile.h"
#include "foundation/graphics/PictureCopies.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/DocumentFacts.h"
#include "foundation/system/GuiThread.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <set>
#include <thread>

namespace {

using CacheKey = QPair<CVxString, int>;

/// The bitmaps of files, for as long as somebody else holds them. Files are decoded outside its lock.
class BitmapCache {
public:
    [[nodiscard]] CVxBitmapRef Find(const CacheKey& key, int64_t fileTime) const
    {
        const std::lock_guard lock(m_mutex);
        const auto entry = m_entries.constFind(key);
        return entry != m_entries.constEnd() && entry->FileTime == fileTime ? entry->Bitmap.lock() : nullptr;
    }

    /// The bitmap to share from now on: one that is still held keeps its identity and takes over the new pixels.
    CVxBitmapRef Enter(const CacheKey& key, int64_t fileTime, const CVxBitmapRef& loaded)
    {
        const std::lock_guard lock(m_mutex);
        RemoveExpired();
        Entry& entry = m_entries[key];
        CVxBitmapRef shared = entry.Bitmap.lock();
        if (!shared)
            shared = loaded;
        else if (entry.FileTime != fileTime)
            shared->Assign(loaded->ToImage());
        entry = {shared, fileTime};
        return shared;
    }

    /// The bitmap to share: the pending one, entered now; one of the file that another thread entered meanwhile; or
    /// null when one of an older file is still held, whose identity a refresh must keep.
    [[nodiscard]] CVxBitmapRef EnterPending(const CacheKey& key, int64_t fileTime, const CVxBitmapRef& pending)
    {
        const std::lock_guard lock(m_mutex);
        RemoveExpired();
        Entry& entry = m_entries[key];
        if (CVxBitmapRef held = entry.Bitmap.lock())
            return entry.FileTime == fileTime ? held : nullptr;
        entry = {pending, fileTime};
        return pending;
    }

    /// Forgets a bitmap whose file could not be decoded, so that the next load tries again.
    void Forget(const CacheKey& key, const CVxBitmapRef& bitmap)
    {
        const std::lock_guard lock(m_mutex);
        const auto entry = m_entries.find(key);
        if (entry != m_entries.end() && entry->Bitmap.lock() == bitmap)
            m_entries.erase(entry);
    }

    /// Enters the bitmaps of each first file under the name of the second.
    void Share(const QHash<CVxString, CVxString>& identicalFiles)
    {
        std::vector<std::pair<CacheKey, CVxBitmapRef>> held;
        {
            const std::lock_guard lock(m_mutex);
            for (auto entry = m_entries.cbegin(); entry != m_entries.cend(); ++entry) {
                CVxBitmapRef bitmap = entry->Bitmap.lock();
                if (bitmap && identicalFiles.contains(entry.key().first) &&
                    entry->FileTime == GetAppHelper().GetFileTime(entry.key().first))
                    held.emplace_back(entry.key(), std::move(bitmap));
            }
        }
        for (const auto& [key, bitmap] : held) {
            const CVxString path = identicalFiles.value(key.first);
            const int64_t fileTime = GetAppHelper().GetFileTime(path);
            if (fileTime == 0)
                continue;
            const std::lock_guard lock(m_mutex);
            Entry& entry = m_entries[{path, key.second}];
            if (entry.Bitmap.expired())
                entry = {bitmap, fileTime};
        }
    }

private:
    struct Entry {
        std::weak_ptr<CVxBitmap> Bitmap;
        int64_t FileTime = 0;
    };

    void RemoveExpired()
    {
        for (auto entry = m_entries.begin(); entry != m_entries.end();)
            entry = entry->Bitmap.expired() ? m_entries.erase(entry) : std::next(entry);
    }

    mutable std::mutex m_mutex;
    QHash<CacheKey, Entry> m_entries;
};

[[nodiscard]] int LongestEdge(EVxBitmapKind kind)
{
    switch (kind) {
    case EVxBitmapKind::Max1024:
        return 1024;
    case EVxBitmapKind::Max512:
        return 512;
    case EVxBitmapKind::Max4096:
        return 4096;
    case EVxBitmapKind::Unlimited:
        break;
    }
    return 0xFFFFFFF;
}

/// The threads that paint bands of the plan for the GUI thread share the project's copies with it.
std::mutex g_projectCopies;

/// The open project belongs to the GUI thread, so other threads do without its ready-made copies.
[[nodiscard]] CVxBitmapRef LoadProjectCopy(const CVxString& path, int longestEdge)
{
    if (!IsGuiThread())
        return nullptr;
    const std::lock_guard lock(g_projectCopies);
    return GetDocumentFacts().GetResizedPicture(path, longestEdge);
}

/// How the project would come to the picture for that use; its source is the picture itself when it has no copies.
[[nodiscard]] CVxResizedPicturePlan PlanDecoding(const CVxString& path, int longestEdge)
{
    const std::lock_guard lock(g_projectCopies);
    CVxResizedPicturePlan plan = GetDocumentFacts().PlanResizedPicture(path, longestEdge);
    if (plan.Source.IsEmpty())
        plan = {path, {}, {}};
    return plan;
}

/// Writes the copy under a name of its own first, so that no other writer of the name ever sees half of it, and none
/// is replaced.
[[nodiscard]] bool WriteCopy(const CVxBitmap& bitmap, const CVxString& path)
{
    const CVxString part = path.GetFolder() + "~" + path.GetFileName();
    if (!bitmap.SaveToFile(part))
        return false;
    if (QFile::rename(part.ToQString(), path.ToQString()))
        return true;
    QFile::remove(part.ToQString());
    return false;
}

/// The picture resampled to `size`, in its own pixel format; null when that cannot be allocated.
[[nodiscard]] CVxBitmapRef Resampled(const CVxBitmap& whole, QSize size)
{
    CVxBitmapRef reduced = CVxBitmap::Create(whole.GetFormat(), size.width(), size.height());
    if (reduced)
        reduced->ResampleFrom(whole);
    return reduced;
}

[[nodiscard]] CVxBitmapRef ReduceWithin(const CVxBitmapRef& whole, int longestEdge)
{
    if (std::max(whole->GetWidth(), whole->GetHeight()) <= longestEdge)
        return whole;
    return Resampled(*whole, whole->GetFitSize(longestEdge, longestEdge));
}

[[nodiscard]] CVxBitmapRef LoadWithin(const CVxString& path, int longestEdge, bool mayUseProjectCopy = true)
{
    if (mayUseProjectCopy) {
        if (CVxBitmapRef copy = LoadProjectCopy(path, longestEdge))
            return copy;
    }

    CVxBitmapRef whole = CVxBitmap::Create();
    return whole->LoadFromFile(path) ? ReduceWithin(whole, longestEdge) : nullptr;
}

BitmapCache& GetBitmapCache()
{
    static BitmapCache cache;
    return cache;
}

/// A picture of more pixels than this takes the GUI thread a noticeable time to decode; a smaller one is decoded at
/// once, so that the plan does not show it a moment later than the rest.
constexpr qint64 kMostPixelsDecodedAtOnce = 1024 * 1024;

/// Decodes pictures for the GUI thread while it goes on answering the user, on a few threads of its own.
class AsideDecoder {
public:
    AsideDecoder() : m_mostThreads(size_t(std::clamp(QThread::idealThreadCount() / 2, 1, 4))) {}

    ~AsideDecoder()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_isEnding = true;
        }
        m_changed.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    void SetHandler(std::function<void()> handler)
    {
        const std::lock_guard lock(m_mutex);
        m_handler = std::move(handler);
    }

    /// `plan.Source` is decoded; the project's copy is written as the plan asks, unless another is under way.
    void Start(CVxResizedPicturePlan plan, int longestEdge, const CacheKey& key, int64_t fileTime,
               const CVxBitmapRef& pending)
    {
        {
            const std::lock_guard lock(m_mutex);
            if (!plan.Copy.IsEmpty() && !m_copiesUnderWay.insert(plan.Copy).second)
                plan.Copy.Empty();
            ++m_decodesOpen[plan.Source];
            m_jobs.push_back({std::move(plan), longestEdge, key, fileTime, pending});
            StartThreadIfNeeded();
        }
        m_changed.notify_one();
    }

    /// Writes the copy of `picture` that the plan asks for, from a decoding of its source that is under way when
    /// there is one, else from one of its own, which goes before the pictures that wait.
    void StartCopy(const CVxResizedPicturePlan& plan, const CVxString& picture)
    {
        const int64_t fileTime = GetAppHelper().GetFileTime(picture);
        {
            const std::lock_guard lock(m_mutex);
            if (!m_copiesUnderWay.insert(plan.Copy).second)
                return;
            m_copiesAsked[plan.Source].push_back({picture, plan.Copy, plan.Size, fileTime});
            if (m_decodesOpen[plan.Source] > 0) {
                // A decoding that waits for a thread is what the copy waits for now.
                const auto isOfSource = [&plan](const Job& job) { return job.Plan.Source == plan.Source; };
                const auto waiting = std::find_if(m_jobs.begin(), m_jobs.end(), isOfSource);
                if (waiting != m_jobs.end()) {
                    Job job = std::move(*waiting);
                    m_jobs.erase(waiting);
                    m_jobs.push_front(std::move(job));
                }
                return;
            }
            ++m_decodesOpen[plan.Source];
            m_jobs.push_front({{plan.Source, {}, {}}, 0, {}, 0, nullptr});
            StartThreadIfNeeded();
        }
        m_changed.notify_one();
    }

    /// Waits until each copy is written and given to the project, or has failed.
    void WaitForCopies(const std::vector<CVxString>& copies)
    {
        const auto isDone = [this](const CVxString& copy) {
            const auto isMade = [&copy](const MadeCopy& made) { return made.Copy == copy; };
            return !m_copiesUnderWay.count(copy) || std::any_of(m_madeCopies.begin(), m_madeCopies.end(), isMade);
        };
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return std::all_of(copies.begin(), copies.end(), isDone); });
        }
        HandOverCopies();
    }

    void WaitForAll()
    {
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_jobs.empty() && m_busy == 0; });
        }
        if (IsGuiThread())
            HandOverCopies();
    }

private:
    struct Job {
        CVxResizedPicturePlan Plan;
        int LongestEdge = 0;
        CacheKey Key;
        int64_t FileTime = 0;
        CVxBitmapRef Pending;
    };
    struct MadeCopy {
        CVxString Picture;
        CVxString Copy;
        QSize Size;
        int64_t FileTime = 0;
    };

    void StartThreadIfNeeded()
    {
        if (m_threads.size() < m_mostThreads && m_idle == 0)
            m_threads.emplace_back([this] { Work(); });
    }

    void Work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            m_changed.wait(lock, [this] { return m_isEnding || !m_jobs.empty(); });
            --m_idle;
            if (m_jobs.empty())
                return;
            const Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            ++m_busy;
            lock.unlock();
            Decode(job);
            lock.lock();
            --m_busy;
            m_changed.notify_all();
        }
    }

    void Decode(const Job& job)
    {
        CVxBitmapRef whole = CVxBitmap::Create();
        if (!whole->LoadFromFile(job.Plan.Source))
            whole = nullptr;
        const CVxBitmapRef loaded = whole && job.Pending ? ReduceWithin(whole, job.LongestEdge) : nullptr;
        // The copies asked for until now are made from the same decoding, resampled as on the GUI thread.
        const std::vector<MadeCopy> asked = TakeCopiesAsked(job.Plan.Source);
        if (asked.empty())
            whole = nullptr;
        if (job.Pending) {
            // Forgotten before its waiters wake, so that whoever asks next tries again.
            if (!loaded)
                GetBitmapCache().Forget(job.Key, job.Pending);
            job.Pending->Assign(loaded ? loaded->ToImage() : QImage());
            if (!job.Plan.Copy.IsEmpty()) {
                // The project keeps the copy, so that the picture is decoded whole only once, as on the GUI thread.
                const bool isWritten =
                    loaded && loaded->GetSize() == job.Plan.Size && WriteCopy(*loaded, job.Plan.Copy);
                Finish({job.Key.first, job.Plan.Copy, job.Plan.Size, job.FileTime}, isWritten);
            }
        }
        for (const MadeCopy& copy : asked) {
            const CVxBitmapRef reduced = whole ? Resampled(*whole, copy.Size) : nullptr;
            Finish(copy, reduced && WriteCopy(*reduced, copy.Copy));
        }
        Announce();
    }

    /// Ends the time in which copies of the source may be asked of this decoding.
    [[nodiscard]] std::vector<MadeCopy> TakeCopiesAsked(const CVxString& source)
    {
        std::vector<MadeCopy> asked;
        const std::lock_guard lock(m_mutex);
        const auto open = m_decodesOpen.find(source);
        if (--open->second == 0)
            m_decodesOpen.erase(open);
        const auto copies = m_copiesAsked.find(source);
        if (copies != m_copiesAsked.end()) {
            asked.swap(copies->second);
            m_copiesAsked.erase(copies);
        }
        return asked;
    }

    void Finish(const MadeCopy& copy, bool isWritten)
    {
        {
            const std::lock_guard lock(m_mutex);
            if (isWritten)
                m_madeCopies.push_back(copy);
            else
                m_copiesUnderWay.erase(copy.Copy);
        }
        m_changed.notify_all();
    }

    /// Gives the copies written since to the project, which belongs to the GUI thread. A copy that the project no
    /// longer wants, or made of a picture that changed meanwhile, is removed.
    void HandOverCopies()
    {
        std::vector<MadeCopy> made;
        {
            const std::lock_guard lock(m_mutex);
            made.swap(m_madeCopies);
        }
        for (const MadeCopy& copy : made) {
            bool isTaken = false;
            if (GetAppHelper().GetFileTime(copy.Picture) == copy.FileTime) {
                const std::lock_guard lock(g_projectCopies);
                isTaken = GetDocumentFacts().AddResizedPicture(copy.Picture, copy.Copy, copy.Size);
            }
            if (!isTaken)
                QFile::remove(copy.Copy.ToQString());
            const std::lock_guard lock(m_mutex);
            m_copiesUnderWay.erase(copy.Copy);
        }
    }

    /// One call of the handler serves all pictures that are ready by then.
    void Announce()
    {
        QCoreApplication* application = QCoreApplication::instance();
        if (!application || m_isAnnounced.exchange(true))
            return;
        QMetaObject::invokeMethod(
            application,
            [this] {
                m_isAnnounced = false;
                HandOverCopies();
                std::function<void()> handler;
                {
                    const std::lock_guard lock(m_mutex);
                    handler = m_handler;
                }
                if (handler)
                    handler();
            },
            Qt::QueuedConnection);
    }

    const size_t m_mostThreads;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    std::vector<std::thread> m_threads;
    size_t m_idle = 0;
    size_t m_busy = 0;
    bool m_isEnding = false;
    std::function<void()> m_handler;
    std::atomic<bool> m_isAnnounced{false};
    std::vector<MadeCopy> m_madeCopies;
    std::set<CVxString> m_copiesUnderWay;                     ///< Written by a job, and not yet given to the project.
    std::map<CVxString, int> m_decodesOpen;                   ///< Jobs by source, until they take the copies asked.
    std::map<CVxString, std::vector<MadeCopy>> m_copiesAsked; ///< By the source to resample them from.
};

AsideDecoder& GetAsideDecoder()
{
    static AsideDecoder decoder;
    return decoder;
}

/// The size that the decoding of a picture that declares `declared` within `longestEdge` gives.
[[nodiscard]] QSize FitWithin(QSize declared, int longestEdge)
{
    if (declared.width() <= longestEdge && declared.height() <= longestEdge)
        return declared;
    return FitSizeKeepAspect(declared.width(), declared.height(), longestEdge, longestEdge);
}

/// A pending bitmap for a large picture that the GUI thread asks for, decoded aside; null for one to decode at once
/// or to refuse by its header.
[[nodiscard]] CVxBitmapRef DecodeAside(const CVxString& path, int longestEdge, const CacheKey& key, int64_t fileTime)
{
    if (!IsGuiThread() || !QCoreApplication::instance())
        return nullptr;
    // A copy that the project has ready is decoded in place of the picture, as the plan would otherwise load it.
    CVxResizedPicturePlan plan = PlanDecoding(path, longestEdge);
    QImageReader reader(plan.Source.ToQString());
    const QSize declared = reader.size();
    // No picture is decoded beyond this, whatever its use.
    const int decodedEdge = std::min(longestEdge, kLongestDecodedEdge);
    if (!declared.isValid() || qint64(declared.width()) * declared.height() <= kMostPixelsDecodedAtOnce ||
        IsRefusedBeforeDecoding(reader, decodedEdge))
        return nullptr;
    const CVxBitmapRef pending = CVxBitmap::CreatePending(FitWithin(declared, decodedEdge));
    // The threads that paint bands of the plan ask for the same pictures at once.
    CVxBitmapRef shared = GetBitmapCache().EnterPending(key, fileTime, pending);
    if (shared == pending)
        GetAsideDecoder().Start(std::move(plan), longestEdge, key, fileTime, pending);
    return shared;
}

} // namespace

void SetPictureDecodedHandler(std::function<void()> handler)
{
    GetAsideDecoder().SetHandler(std::move(handler));
}

void WaitForPicturesDecodedAside()
{
    GetAsideDecoder().WaitForAll();
}

bool WritePictureCopyAside(const CVxResizedPicturePlan& plan, const CVxString& picture)
{
    if (!IsGuiThread() || !QCoreApplication::instance() || plan.Copy.IsEmpty())
        return false;
    QImageReader reader(plan.Source.ToQString());
    const QSize declared = reader.size();
    if (!declared.isValid() || qint64(declared.width()) * declared.height() <= kMostPixelsDecodedAtOnce ||
        IsRefusedBeforeDecoding(reader))
        return false;
    GetAsideDecoder().StartCopy(plan, picture);
    return true;
}

void WaitForPictureCopies(const std::vector<CVxString>& copies)
{
    GetAsideDecoder().WaitForCopies(copies);
}

void ShareCachedBitmaps(const QHash<CVxString, CVxString>& identicalFiles)
{
    if (!identicalFiles.isEmpty())
        GetBitmapCache().Share(identicalFiles);
}

CVxBitmapRef LoadCachedBitmap(const CVxString& path, EVxBitmapKind kind)
{
    BitmapCache& cache = GetBitmapCache();

    const int64_t fileTime = path.IsEmpty() ? 0 : GetAppHelper().GetFileTime(path);
    if (fileTime == 0)
        return nullptr;
    const CacheKey key(path, static_cast<int>(kind));
    if (CVxBitmapRef known = cache.Find(key, fileTime))
        return known;
    if (CVxBitmapRef pending = DecodeAside(path, LongestEdge(kind), key, fileTime))
        return pending;
    const CVxBitmapRef loaded = LoadWithin(path, LongestEdge(kind));
    return loaded ? cache.Enter(key, fileTime, loaded) : nullptr;
}
