#include "foundation/graphics/Bitmap.h"

#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/DocumentFacts.h"
#include "foundation/system/GuiThread.h"

#include <QHash>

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

/// The open project belongs to the GUI thread, so other threads do without its ready-made copies.
[[nodiscard]] CVxBitmapRef LoadProjectCopy(const CVxString& path, int longestEdge)
{
    if (!IsGuiThread())
        return nullptr;
    // The threads that paint bands of the plan for the GUI thread share the project's copies with it.
    static std::mutex copies;
    const std::lock_guard lock(copies);
    return GetDocumentFacts().GetResizedPicture(path, longestEdge);
}

[[nodiscard]] CVxBitmapRef LoadWithin(const CVxString& path, int longestEdge)
{
    if (CVxBitmapRef copy = LoadProjectCopy(path, longestEdge))
        return copy;

    CVxBitmapRef whole = CVxBitmap::Create();
    if (!whole->LoadFromFile(path))
        return nullptr;
    if (std::max(whole->GetWidth(), whole->GetHeight()) <= longestEdge)
        return whole;

    const QSize size = whole->GetFitSize(longestEdge, longestEdge);
    CVxBitmapRef reduced = CVxBitmap::Create(whole->GetFormat(), size.width(), size.height());
    if (reduced)
        reduced->ResampleFrom(*whole);
    return reduced;
}

BitmapCache& GetBitmapCache()
{
    static BitmapCache cache;
    return cache;
}

} // namespace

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
    const CVxBitmapRef loaded = LoadWithin(path, LongestEdge(kind));
    return loaded ? cache.Enter(key, fileTime, loaded) : nullptr;
}
