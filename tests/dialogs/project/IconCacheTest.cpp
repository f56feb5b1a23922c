#include "dialogs/project/IconCache.h"
#include "dialogs/project/ProjectThumbnail.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

QImage MakeThumbnail()
{
    QImage image(kThumbnailSize, kThumbnailSize, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

QStringList TakeAll(CVxIconCache& cache)
{
    QStringList taken;
    for (QString path; cache.TakeRequest(path);)
        taken << path;
    return taken;
}

/// Queues that many further files.
void Request(CVxIconCache& cache, int count)
{
    static int next = 0;
    for (int file = 0; file < count; ++file)
        (void)cache.GetIcon(QString("/queued/%1.vnp").arg(next++));
}

} // namespace

TEST(IconCache, QueuesEachFileOnceOldestFirstAndAnswersStoredThumbnails)
{
    CVxIconCache cache;
    const QIcon first = cache.GetIcon("/p/b.vnp");
    (void)cache.GetIcon("/p/a.vno");
    (void)cache.GetIcon("/p/b.vnp");
    EXPECT_EQ(cache.GetQueueLength(), 2);
    EXPECT_EQ(first.pixmap(kThumbnailSize).toImage(),
              MakePlaceholderIcon("/p/b.vnp").convertToFormat(QImage::Format_ARGB32_Premultiplied));

    ASSERT_THAT(TakeAll(cache), testing::ElementsAre("/p/b.vnp", "/p/a.vno"));
    // Being drawn, so asking again queues nothing.
    (void)cache.GetIcon("/p/b.vnp");
    EXPECT_EQ(cache.GetQueueLength(), 0);

    cache.StoreIcon("/p/b.vnp", MakeThumbnail());
    EXPECT_EQ(cache.GetIcon("/p/b.vnp").pixmap(kThumbnailSize).toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(cache.GetQueueLength(), 0);
    EXPECT_TRUE(cache.FindThumbnail("/p/a.vno").isNull());
}

TEST(IconCache, RefreshesTheViewWhenTheQueueChangedByMoreThanEight)
{
    CVxIconCache cache;
    QSignalSpy finished(&cache, &CVxIconCache::iconReadingFinished);
    QSignalSpy refresh(&cache, &CVxIconCache::iconRefreshPossible);
    const struct {
        int Queued;
        bool Refreshes;
    } stores[] = {{5, false}, {20, true}, {15, false}, {11, true}, {0, true}, {3, false}};

    int number = 0;
    for (const auto& store : stores) {
        TakeAll(cache);
        Request(cache, store.Queued);
        const int refreshesBefore = refresh.count();
        cache.StoreIcon(QString("/stored/%1.vnp").arg(number++), MakeThumbnail());
        EXPECT_EQ(refresh.count() - refreshesBefore, store.Refreshes ? 1 : 0) << store.Queued;
    }
    EXPECT_EQ(finished.count(), number);
    EXPECT_EQ(finished.last().at(0).toString(), QString("/stored/%1.vnp").arg(number - 1));

    cache.StoreIcon("/stored/null.vnp", QImage());
    EXPECT_EQ(finished.count(), number);
    EXPECT_TRUE(cache.FindThumbnail("/stored/null.vnp").isNull());
}

TEST(IconCache, StoppingDropsTheQueueAndTakesNoFurtherRequests)
{
    CVxIconCache cache;
    Request(cache, 50);
    cache.StopReaders();
    EXPECT_EQ(cache.GetQueueLength(), 0);
    Request(cache, 1);
    EXPECT_EQ(cache.GetQueueLength(), 0);
}

TEST(IconCache, IsPublishedForTheIconProvider)
{
    EXPECT_EQ(GetIconCache(), nullptr);
    CVxIconCache cache;
    SetIconCache(&cache);
    EXPECT_EQ(GetIconCache(), &cache);
    SetIconCache(nullptr);
}
