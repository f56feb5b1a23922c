#include "foundation/graphics/Bitmap.h"

#include "foundation/system/DocumentFacts.h"
#include "support/HostileFiles.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

using testing::ElementsAre;

namespace {

constexpr uint32_t kRed = MakeColor(255, 0, 0);
constexpr uint32_t kBlue = MakeColor(0, 0, 255);

CVxBitmapRef Plain(int width, int height, uint32_t color, EVxPixelFormat format = EVxPixelFormat::Rgb,
                   uint8_t alpha = kOpaque)
{
    CVxBitmapRef bitmap = CVxBitmap::Create(format, width, height);
    bitmap->FillRect(0, 0, width, height, color, alpha);
    return bitmap;
}

CVxBitmapRef Greys(int width, const std::vector<int>& levels)
{
    const int count = int(levels.size());
    CVxBitmapRef bitmap = Plain(width, count / width, kColorBlack);
    for (int i = 0; i < count; ++i)
        bitmap->FillRect(i % width, i / width, 1, 1, MakeGrey(levels[i]));
    return bitmap;
}

std::vector<int> LevelsOf(const CVxBitmap& bitmap)
{
    const QImage image = bitmap.ToImage();
    std::vector<int> levels;
    for (int i = 0; i < image.width() * image.height(); ++i)
        levels.push_back(qRed(image.pixel(i % image.width(), i / image.width())));
    return levels;
}

std::vector<int> FirstBytes(const CVxBitmap& bitmap)
{
    const QImage image = bitmap.ToImage();
    return {image.bits(), image.bits() + bitmap.GetBytesPerPixel()};
}

void SaveAt(const CVxBitmapRef& bitmap, const CVxString& path, int secondsSinceEpoch)
{
    ASSERT_TRUE(bitmap->SaveToFile(path));
    QFile file(path.ToQString());
    ASSERT_TRUE(file.open(QFile::ReadWrite));
    file.setFileTime(QDateTime::fromSecsSinceEpoch(secondsSinceEpoch), QFile::FileModificationTime);
}

} // namespace

TEST(Bitmap, RefusesImpossibleSizes)
{
    EXPECT_EQ(Plain(5, 1, kRed)->GetStride(), 16);
    for (const QSize size : {QSize(0, 5), QSize(5, -1), QSize(65536, 65536), QSize(INT_MAX, INT_MAX)})
        EXPECT_FALSE(CVxBitmap::Create(EVxPixelFormat::Rgba, size.width(), size.height()));

    const CVxTestFolder folder;
    EXPECT_FALSE(CVxBitmap::Create()->LoadFromFile(folder.Write("huge.ppm", "P6 32000 32000 255 ")));
}

TEST(Bitmap, ConvertsBetweenByteOrders)
{
    const CVxBitmapRef straight = Plain(1, 1, MakeColor(200, 100, 50), EVxPixelFormat::Rgba, 128);
    EXPECT_THAT(FirstBytes(*straight), ElementsAre(200, 100, 50, 128));

    const CVxBitmapRef narrow = Plain(1, 1, kColorBlack);
    narrow->CopyFrom(0, 0, *straight, 0, 0, 1, 1);
    const CVxBitmapRef device = Plain(1, 1, kColorBlack, EVxPixelFormat::Device, 0);
    device->CopyFrom(0, 0, *narrow, 0, 0, 1, 1);
    EXPECT_THAT(FirstBytes(*device), ElementsAre(50, 100, 200, 255));

    narrow->GreyFrom(*straight);
    EXPECT_THAT(FirstBytes(*narrow), ElementsAre(116, 116, 116, 128));

    straight->PremultiplyIfStraight();
    straight->PremultiplyIfStraight();
    EXPECT_THAT(FirstBytes(*straight), ElementsAre(25, 50, 100, 128));
}

TEST(Bitmap, ClipsBlocksToBothBitmaps)
{
    const CVxBitmapRef bitmap = Plain(3, 2, kColorBlack);
    bitmap->FillRect(2, -5, INT_MAX, 6, MakeGrey(9));
    bitmap->FillRect(0, 0, -1, 2, kColorWhite);
    bitmap->CopyFrom(-1, 1, *Greys(3, {1, 2, 3}), 0, 0, 100, 100);
    bitmap->CopyFrom(0, 0, *Greys(1, {7}), INT_MIN, 0, INT_MAX, 1);
    EXPECT_THAT(LevelsOf(*bitmap), ElementsAre(0, 0, 9, 2, 3, 0));
}

TEST(Bitmap, TurnsOnlySquaresByQuarters)
{
    const std::pair<int, std::vector<int>> cases[] = {
        {90, {3, 1, 4, 2}}, {-270, {3, 1, 4, 2}}, {180, {4, 3, 2, 1}}, {-90, {2, 4, 1, 3}}, {45, {1, 2, 3, 4}}};
    for (const auto& [degrees, levels] : cases) {
        const CVxBitmapRef square = Greys(2, {1, 2, 3, 4});
        square->RotateSquare(degrees);
        EXPECT_EQ(LevelsOf(*square), levels) << degrees;
        EXPECT_EQ(square->GetFormat(), EVxPixelFormat::Rgb);
    }
    const CVxBitmapRef oblong = Greys(2, {1, 2});
    oblong->RotateSquare(180);
    EXPECT_THAT(LevelsOf(*oblong), ElementsAre(1, 2));
}

TEST(Bitmap, ResamplesWithEachFilter)
{
    const auto resized = [](const std::vector<int>& row, int width, bool smooth) {
        const std::vector<int> across = LevelsOf(*Greys(int(row.size()), row)->GetResized(width, 1, smooth, true));
        EXPECT_EQ(LevelsOf(*Greys(1, row)->GetResized(1, width, smooth, true)), across);
        return across;
    };
    EXPECT_THAT(resized({10, 20, 30, 40}, 2, false), ElementsAre(20, 40));
    EXPECT_THAT(resized({10, 20}, 4, false), ElementsAre(10, 10, 20, 20));
    EXPECT_THAT(resized({0, 200}, 4, true), ElementsAre(0, 0, 50, 150));
    // Six taps weighted 0, 1, 2, 3, 2, 1 ninths, the heaviest on pixels 2 and 6.
    EXPECT_THAT(resized({0, 0, 90, 0, 0, 0, 0, 0}, 2, true), ElementsAre(30, 0));
    EXPECT_THAT(resized(std::vector<int>(37, 255), 3, true), ElementsAre(255, 255, 255));
}

TEST(Bitmap, KeepsSeveralResizedCopiesUntilItChanges)
{
    const CVxBitmapRef bitmap = Plain(100, 100, kRed);
    const auto small = bitmap->GetResized(50, 50, true, true);
    const auto large = bitmap->GetResized(200, 200, true, true);
    EXPECT_EQ(bitmap->GetResized(50, 50, true, true), small);
    EXPECT_EQ(bitmap->GetResized(200, 200, true, true), large);
    EXPECT_EQ(small->GetFormat(), EVxPixelFormat::Device);

    for (const QSize size : {QSize(100, 100), QSize(2000, 50), QSize(100, 2000), QSize(10, 900000), QSize(0, 10)})
        EXPECT_EQ(bitmap->GetResized(size.width(), size.height(), true, true), bitmap);

    bitmap->FillRect(0, 0, 100, 100, kBlue);
    EXPECT_EQ(bitmap->GetResized(50, 50, true, true)->ToImage().pixelColor(9, 9), Qt::blue);
    EXPECT_EQ(small->ToImage().pixelColor(9, 9), Qt::red);
}

TEST(Bitmap, FitsAndCrops)
{
    constexpr auto centre = EVxPictureAlignFlag::Center;
    EXPECT_EQ(FitSizeKeepAspect(400, 200, 100, 100), QSize(100, 50));
    EXPECT_EQ(FitSizeKeepAspect(1, 1000, 10, 10), QSize(1, 10));
    EXPECT_TRUE(FitSizeKeepAspect(0, 0, 10, 10).isEmpty());
    EXPECT_EQ(Plain(50, 50, kRed)->GetFitRect({0, 0, 200, 100}, centre), CVxIntRect(75, 25, 125, 75));

    const CVxBitmapRef wide = Plain(400, 100, kRed);
    EXPECT_EQ(wide->GetFitRect({10, 10, 110, 110}, EVxPictureAlignFlag::BottomRight), CVxIntRect(10, 85, 110, 110));
    EXPECT_EQ(wide->GetCropRect({0, 0, 30, 30}, -1, centre), CVxIntRect(150, 0, 250, 100));
    EXPECT_EQ(wide->GetCropRect({0, 0, 30, 30}, 40, centre), CVxIntRect(180, 30, 220, 70));
    EXPECT_EQ(wide->GetCropRect({0, 0, 30, 30}, 300, {}), CVxIntRect(0, 0, 100, 100));
    EXPECT_EQ(wide->GetCropRect({0, 0, 30, 0}, -1, centre), CVxIntRect());
}

TEST(BitmapCache, SharesLimitsAndRefreshesPictures)
{
    const CVxTestFolder folder;
    const CVxString path = folder.Path("wide.bmp");
    EXPECT_FALSE(LoadCachedBitmap(path, EVxBitmapKind::Max512));
    EXPECT_FALSE(LoadCachedBitmap(folder.Write("text.png", "no picture"), EVxBitmapKind::Max512));

    SaveAt(Plain(600, 300, kRed), path, 1000);
    CVxBitmapRef held = LoadCachedBitmap(path, EVxBitmapKind::Max512);
    EXPECT_EQ(held->GetSize(), QSize(512, 256));
    EXPECT_EQ(LoadCachedBitmap(path, EVxBitmapKind::Max512), held);
    EXPECT_EQ(LoadCachedBitmap(path, EVxBitmapKind::Unlimited)->GetSize(), QSize(600, 300));

    SaveAt(Plain(8, 8, kBlue), path, 2000);
    EXPECT_EQ(LoadCachedBitmap(path, EVxBitmapKind::Max512), held);
    EXPECT_EQ(held->GetSize(), QSize(8, 8));

    const std::weak_ptr<CVxBitmap> watcher = std::exchange(held, nullptr);
    EXPECT_TRUE(watcher.expired());
}

TEST(BitmapCache, IdenticalFilesShareTheBitmapsStillHeldForTheirTwins)
{
    const CVxTestFolder folder;
    const CVxString oldFolder = folder.Path("old/");
    const CVxString newFolder = folder.Path("new/");
    ASSERT_TRUE(QDir().mkpath(oldFolder.ToQString()) && QDir().mkpath(newFolder.ToQString()));
    SaveAt(Plain(20, 20, kRed), oldFolder + "same.bmp", 1000);
    SaveAt(Plain(20, 20, kRed), oldFolder + "changed.bmp", 1000);
    const CVxBitmapRef same = LoadCachedBitmap(oldFolder + "same.bmp", EVxBitmapKind::Max512);
    const CVxBitmapRef changed = LoadCachedBitmap(oldFolder + "changed.bmp", EVxBitmapKind::Max512);
    // Changed after it was decoded: its bitmap is no picture of its twin.
    SaveAt(Plain(20, 20, kBlue), oldFolder + "changed.bmp", 2000);
    SaveAt(Plain(20, 20, kRed), newFolder + "same.bmp", 3000);
    SaveAt(Plain(20, 20, kRed), newFolder + "changed.bmp", 3000);

    ShareCachedBitmaps(
        {{oldFolder + "same.bmp", newFolder + "same.bmp"}, {oldFolder + "changed.bmp", newFolder + "changed.bmp"}});
    EXPECT_EQ(LoadCachedBitmap(newFolder + "same.bmp", EVxBitmapKind::Max512), same);
    EXPECT_EQ(LoadCachedBitmap(newFolder + "same.bmp", EVxBitmapKind::Unlimited)->GetSize(), QSize(20, 20));
    const CVxBitmapRef other = LoadCachedBitmap(newFolder + "changed.bmp", EVxBitmapKind::Max512);
    EXPECT_NE(other, changed);
    EXPECT_EQ(other->ToImage().pixel(0, 0), QImage(newFolder.ToQString() + "changed.bmp").pixel(0, 0));
}

TEST(BitmapCache, OtherThreadsSeeWholePicturesAndLeaveTheProjectAlone)
{
    struct Facts : IVxDocumentFacts {
        const std::thread::id Owner = std::this_thread::get_id();
        mutable int Questions = 0;

        CVxBitmapRef GetResizedPicture(const CVxString&, int) const override
        {
            EXPECT_EQ(std::this_thread::get_id(), Owner);
            ++Questions;
            return nullptr;
        }
    } facts;
    SetDocumentFacts(&facts);

    const CVxTestFolder folder;
    const CVxString path = folder.Path("changing.bmp");
    SaveAt(Plain(20, 20, kRed), path, 1);
    const CVxBitmapRef held = LoadCachedBitmap(path, EVxBitmapKind::Max512);

    std::atomic<bool> done = false;
    const auto draw = [&] {
        for (int size = 5; !done; size = 5 + size % 13) {
            const QImage image =
                LoadCachedBitmap(path, EVxBitmapKind::Max512)->GetResized(size, 9, true, true)->ToImage();
            EXPECT_EQ(image.pixel(0, 0), image.pixel(size - 1, 8));
        }
    };
    std::thread threads[] = {std::thread(draw), std::thread(draw), std::thread(draw)};
    for (int time = 2; time < 20; ++time) {
        SaveAt(Plain(20 + time, 20, time % 2 ? kRed : kBlue), path, time);
        EXPECT_EQ(LoadCachedBitmap(path, EVxBitmapKind::Max512), held);
    }
    done = true;
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_GT(facts.Questions, 0);
    SetDocumentFacts(nullptr);
}

TEST(BitmapCache, DecodesNoPictureBeyondWhatItsUseKeeps)
{
#if defined(__SANITIZE_THREAD__)
    // The decoding runs on one thread and shares nothing, and under the thread checker it takes many minutes.
    GTEST_SKIP() << "decodes large pictures on one thread";
#endif
    const CVxTestFolder folder;
    const struct {
        const char* What;
        CVxString Path;
        QSize Decoded; ///< Empty: refused.
    } pictures[] = {
        // Whole, it would take 256 MB; each use decodes it again, so it is no larger than it must be to show that.
        {"a PNG of 8,192 pixels a side", folder.Write("large.png", MakeHugePng(8192, 8192)), {4096, 4096}},
        {"a PNG of 12,000 pixels a side", folder.Write("huge.png", MakeHugePng(12000, 12000)), {}},
        {"a wide PNG", folder.Write("wide.png", MakeHugePng(20000, 500)), {4096, 102}},
        {"an interlaced PNG", folder.Write("interlaced.png", MakeHugePng(6000, 3000, true)), {4096, 2048}},
        {"an interlaced PNG of 23,000 pixels a side",
         folder.Write("huge-interlaced.png", MakeHugePng(23000, 23000, true)),
         {}},
        {"a BMP that declares 23,000 a side", folder.Write("huge.bmp", MakeHugeBmpHeader(23000, 23000)), {}},
        {"a BMP that declares 9,000 a side", folder.Write("large.bmp", MakeHugeBmpHeader(9000, 9000)), {}},
    };
    const std::pair<EVxBitmapKind, int> uses[] = {
        {EVxBitmapKind::Max512, 512},   // a thumbnail or a texture on the plan
        {EVxBitmapKind::Max1024, 1024}, // an object's picture
        {EVxBitmapKind::Max4096, 4096}, // a background or a tiled floor
        {EVxBitmapKind::Unlimited, 4096},
    };
    for (const auto& [what, path, decoded] : pictures) {
        for (const auto& [kind, edge] : uses) {
            ResetPeakMemory();
            const qint64 before = GetPeakMemory();
            const CVxBitmapRef bitmap = LoadCachedBitmap(path, kind);
            const QImage pixels = bitmap ? bitmap->ToImage() : QImage(); // A large one is decoded aside.
            EXPECT_LT(GetPeakMemory() - before, 300) << what << ", kind " << int(kind);
            ASSERT_EQ(bitmap != nullptr, !decoded.isEmpty()) << what << ", kind " << int(kind);
            if (bitmap) {
                const QSize expected = decoded.scaled(edge, edge, Qt::KeepAspectRatio);
                EXPECT_EQ(bitmap->GetWidth(), expected.width()) << what << ", kind " << int(kind);
                EXPECT_NEAR(bitmap->GetHeight(), expected.height(), 1) << what << ", kind " << int(kind);
            }
        }
    }
}

TEST(BitmapCache, DecodesALargePictureAsideForTheGuiThreadAndHandsItToWhoeverWaits)
{
    const CVxTestFolder folder;
    const CVxString large = folder.Write("large.png", MakeHugePng(2000, 1500));
    const CVxString small = folder.Write("small.png", MakeHugePng(1000, 1000));
    const CVxString refused = folder.Write("huge.png", MakeHugePng(8192, 8193));
    QByteArray cut = MakeHugePng(3000, 3000);
    cut.truncate(cut.size() / 2);
    const CVxString damaged = folder.Write("damaged.png", cut);
    int announced = 0;
    SetPictureDecodedHandler([&] { ++announced; });

    QElapsedTimer clock;
    clock.start();
    const CVxBitmapRef bitmap = LoadCachedBitmap(large, EVxBitmapKind::Max1024);
    ASSERT_TRUE(bitmap);
    const qint64 answeredAfter = clock.elapsed();
    EXPECT_EQ(bitmap->GetSize(), QSize(1024, 768)); // Told before the pixels are there.
    {
        const CVxPendingPicturesAsNone asNone; // As the plan on the screen draws it.
        const QImage seen = bitmap->ToImage();
        EXPECT_TRUE(seen.isNull() || seen.size() == QSize(1024, 768));
    }
    EXPECT_EQ(LoadCachedBitmap(large, EVxBitmapKind::Max1024), bitmap) << "decoded once, for all who ask";
    // A print, an export or a thumbnail thread waits for the pixels.
    QImage fromThread;
    std::thread([&] { fromThread = LoadCachedBitmap(large, EVxBitmapKind::Max1024)->ToImage(); }).join();
    EXPECT_EQ(fromThread.size(), QSize(1024, 768));
    EXPECT_EQ(bitmap->ToImage().size(), QSize(1024, 768));
    EXPECT_FALSE(bitmap->IsPending());
    EXPECT_LT(answeredAfter, clock.elapsed() / 2) << "the answer came before the decoding";
    EXPECT_TRUE(QTest::qWaitFor([&] { return announced > 0; }));

    const CVxBitmapRef atOnce = LoadCachedBitmap(small, EVxBitmapKind::Max1024);
    ASSERT_TRUE(atOnce);
    EXPECT_FALSE(atOnce->IsPending());
    EXPECT_FALSE(LoadCachedBitmap(refused, EVxBitmapKind::Max4096)) << "refused by its header, at once";

    const CVxBitmapRef unreadable = LoadCachedBitmap(damaged, EVxBitmapKind::Max4096);
    if (unreadable) {
        EXPECT_TRUE(unreadable->IsEmpty());
        EXPECT_NE(LoadCachedBitmap(damaged, EVxBitmapKind::Max4096), unreadable) << "tried again, not kept";
    }
    WaitForPicturesDecodedAside();
    SetPictureDecodedHandler({});
}
