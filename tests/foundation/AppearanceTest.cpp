#include "foundation/graphics/Appearance.h"

#include "foundation/graphics/Bitmap.h"
#include "foundation/ini/IniFileReader.h"
#include "foundation/system/Folders.h"
#include "support/FakeAppHelper.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QDir>

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kRed = MakeColor(255, 0, 0);
constexpr uint32_t kGreen = MakeColor(0, 255, 0);
constexpr uint32_t kBlue = MakeColor(0, 0, 255);
constexpr uint32_t kJoint = MakeGrey(0xDE);

CVxAppearance Tiles(EVxTilePattern pattern, double width, double height)
{
    CVxAppearance appearance(kRed);
    appearance.Second.Color = kBlue;
    appearance.Tiling = EVxTiling::On;
    appearance.Pattern = pattern;
    appearance.TileWidth = width;
    appearance.TileHeight = height;
    return appearance;
}

uint32_t ColorAt(const CVxBitmapRef& picture, int x, int y)
{
    return FromQColor(picture->ToImage().pixelColor(x, y));
}

class FillPicture : public testing::Test {
protected:
    ~FillPicture() override { DeleteTintedTextureImages(); }

    /// 40 x 20 pixels, with one colour in each half.
    CVxString Texture(const char* name, uint32_t left, uint32_t right, uint8_t alpha = kOpaque) const
    {
        const auto bitmap = CVxBitmap::Create(alpha == kOpaque ? EVxPixelFormat::Rgb : EVxPixelFormat::Rgba, 40, 20);
        bitmap->FillRect(0, 0, 20, 20, left, alpha);
        bitmap->FillRect(20, 0, 20, 20, right, alpha);
        EXPECT_TRUE(bitmap->SaveToFile(m_folder.Path(name)));
        return m_folder.Path(name);
    }

    static int CountFiles() { return QDir(GetTexCachePath().ToQString()).entryList(QDir::Files).size(); }

private:
    CVxFakeAppHelper m_helper;
    CVxTestFolder m_folder;
};

} // namespace

TEST(Appearance, KeepsEveryFieldInItsPlaceOfTheText)
{
    EXPECT_EQ(CVxAppearance().ToString(),
              "||0|0|0|0|-1|0|0|0|0|0|0|0xFFFFFF|0xFFFFFF|0xFFFFFF|0x000000|0xEFDEDEDE|0|0|0|");

    const CVxString text =
        "a.png|b.png|7|1|2|45|-1|20.5|10|3|1|2|0|0x0000FF|0xFFFFFF|0xFFFFFF|0x00FF00|0x101010|6|30|40|oak";
    CVxAppearance appearance;
    appearance.FromString(text);
    EXPECT_EQ(appearance.ToString(), text);
    EXPECT_TRUE(appearance.Main == CVxColorTexture(kRed, 30, "a.png"));
    EXPECT_EQ(appearance.Offset, CVxPoint(1, 2));

    appearance.FromString("|c.png|8|||||wide|inf");
    EXPECT_EQ(appearance.ToString(), text.ReplaceAll("a.png|b.png|7", "|c.png|8"));
}

TEST(Appearance, TiledTexturesOfOldFilesBecomeTileable)
{
    for (const int version : {719, 720}) {
        CVxStringReader reader(CVxStringA{});
        reader.FileVersion = version;
        CVxAppearance appearance;
        appearance.FromString("/a.png||0|1", &reader);
        EXPECT_EQ(appearance.TextureFlags.testFlag(EVxTextureFlag::Tileable), version == 719);
    }
}

TEST(Appearance, TileValuesOnlyCountWithTiling)
{
    CVxAppearance a = Tiles(EVxTilePattern::Grid, 10, 10);
    CVxAppearance b = Tiles(EVxTilePattern::Grid, 20, 10);
    EXPECT_FALSE(a == b);
    a.Tiling = b.Tiling = EVxTiling::Off;
    EXPECT_TRUE(a == b);
}

TEST(Appearance, AMergedSelectionChangesOnlyWhatWasEdited)
{
    CVxAppearance first = Tiles(EVxTilePattern::Grid, 10, 10);
    CVxAppearance second = Tiles(EVxTilePattern::Bricks, 20, 10);
    second.Main = CVxColorTexture(kGreen, 50, "brick.png");
    second.TextureId = "brick";
    CVxAppearance merged = first;
    merged.MergeMixed(first);
    EXPECT_FALSE(merged.IsMixed());
    merged.MergeMixed(second);
    EXPECT_TRUE(merged.IsMixed());

    merged.TileHeight = 5;
    for (CVxAppearance target : {first, second}) {
        CVxAppearance expected = target;
        expected.TileHeight = 5;
        target.TintedImage = "old.png";
        merged.ApplyMixedTo(target);
        EXPECT_EQ(target.ToString(), expected.ToString());
        EXPECT_TRUE(target.TintedImage.IsEmpty());
    }
}

TEST_F(FillPicture, PlainPatterns)
{
    const CVxBitmapRef bricks = Tiles(EVxTilePattern::Bricks, 20, 10).GetFillBitmap();
    ASSERT_EQ(bricks->GetSize(), QSize(128, 64));
    for (const auto& [x, y] : {std::pair(1, 9), {65, 9}, {9, 33}, {33, 40}, {97, 40}})
        EXPECT_EQ(ColorAt(bricks, x, y), kJoint) << x << ", " << y;
    for (const auto& [x, y] : {std::pair(2, 9), {32, 9}, {0, 40}, {64, 40}})
        EXPECT_EQ(ColorAt(bricks, x, y), kRed) << x << ", " << y;

    CVxAppearance checkered = Tiles(EVxTilePattern::Checkered, 10, 10);
    checkered.Second.Transparency = 50;
    const QImage squares = checkered.GetFillBitmap()->ToImage();
    EXPECT_EQ(squares.pixelColor(0, 0), ToQColor(kRed));
    EXPECT_EQ(squares.pixelColor(32, 0), ToQColor(kBlue, 128));

    const CVxBitmapRef grid = Tiles(EVxTilePattern::Grid, 10, 20).GetFillBitmap();
    EXPECT_EQ(grid->GetSize(), QSize(32, 64));
    EXPECT_EQ(ColorAt(grid, 9, 0), kJoint);
}

TEST_F(FillPicture, TexturedPatterns)
{
    CVxAppearance appearance = Tiles(EVxTilePattern::Grid, 30, 0);
    appearance.Main.TexturePath = Texture("a.png", kGreen, kColorBlack);
    EXPECT_EQ(ColorAt(appearance.GetFillBitmap(), 0, 0), kGreen);
    EXPECT_EQ(appearance.TileHeight, 15);
    EXPECT_EQ(appearance.GetVrmlTexturePath(), appearance.Main.TexturePath);
    EXPECT_EQ(CountFiles(), 0);

    appearance.Pattern = EVxTilePattern::Bricks;
    EXPECT_EQ(ColorAt(appearance.GetFillBitmap(), 0, 20), kColorBlack);
    EXPECT_EQ(ColorAt(appearance.GetFillBitmap(), 79, 20), kGreen);

    appearance.Pattern = EVxTilePattern::Checkered;
    appearance.JointColor = kJoint;
    EXPECT_EQ(ColorAt(appearance.GetFillBitmap(), 45, 5), kBlue);
    appearance.Second.TexturePath = Texture("b.png", kColorWhite, kRed);
    EXPECT_EQ(ColorAt(appearance.GetFillBitmap(), 45, 5), kColorWhite);
    EXPECT_EQ(ColorAt(appearance.GetFillBitmap(), 40, 5), kJoint);
}

TEST_F(FillPicture, EqualAppearancesThatAreTintedDifferentlyGetTheirOwnPictures)
{
    CVxAppearance appearance(MakeColor(200, 100, 0));
    appearance.Main.TexturePath = Texture("grey.png", MakeGrey(228), MakeGrey(51));
    appearance.TextureFlags = EVxTextureFlag::Tinted;
    EXPECT_EQ(ColorAt(appearance.GetFillBitmap(), 0, 0), MakeColor(255, 200, 100));

    appearance.TextureFlags = EVxTextureFlag::TwoColors;
    EXPECT_EQ(ColorAt(appearance.GetFillBitmap(), 30, 0), MakeColor(40, 20, 0));
    appearance.Second.Color = kBlue;
    EXPECT_EQ(ColorAt(appearance.GetFillBitmap(), 30, 0), MakeColor(40, 20, 204));

    appearance.Main.TexturePath = Texture("mask.png", MakeGrey(1), kColorWhite, 99);
    appearance.TextureFlags = EVxTextureFlag::Tinted;
    const QImage mask = appearance.GetFillBitmap()->ToImage();
    EXPECT_EQ(mask.pixelColor(0, 0), ToQColor(MakeGrey(1), 99));
    EXPECT_EQ(mask.pixelColor(30, 0), ToQColor(appearance.Main.Color, 99));
}

TEST_F(FillPicture, IsMadeOnceForAllCopiesAndKeepsItsPattern)
{
    CVxAppearance original = Tiles(EVxTilePattern::Checkered, 30, 0);
    original.Main.TexturePath = Texture("a.png", kGreen, kColorBlack);
    original.TextureFlags = EVxTextureFlag::Tinted;
    for (CVxAppearance copy : {original, original}) {
        EXPECT_EQ(copy.GetFillBitmap(true)->GetSize(), QSize(80, 40));
        EXPECT_EQ(copy.TileHeight, 15);
        EXPECT_EQ(copy.GetVrmlTexturePath(), FindTintedImage(original));
    }
    EXPECT_EQ(CountFiles(), 1);

    QFile::remove(FindTintedImage(original).ToQString());
    EXPECT_TRUE(QFile::exists(original.GetVrmlTexturePath().ToQString()));
    DeleteTintedTextureImages();
    EXPECT_EQ(CountFiles(), 0);
}

TEST_F(FillPicture, IsPaintedAgainOnceItsTextureIsAnotherFile)
{
    // A picture painted while the texture was missing, or from an earlier file at the same path (two projects that
    // were unpacked into a folder of the same name), must not stand in for the texture that lies there now.
    CVxAppearance appearance = Tiles(EVxTilePattern::Bricks, 30, 15);
    const CVxString path = Texture("late.png", kGreen, kGreen);
    ASSERT_TRUE(QFile::remove(path.ToQString()));
    appearance.Main.TexturePath = path;
    EXPECT_EQ(ColorAt(appearance.GetFillBitmap(true), 10, 10), kRed);
    EXPECT_EQ(FindTintedImage(appearance), appearance.TintedImage);

    const auto writeLater = [&](uint32_t color, int seconds) {
        Texture("late.png", color, color);
        QFile file(path.ToQString());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime));
    };
    writeLater(kGreen, 2);
    EXPECT_TRUE(FindTintedImage(appearance).IsEmpty());
    EXPECT_EQ(ColorAt(appearance.GetFillBitmap(true), 10, 10), kGreen);
    writeLater(kBlue, 4);
    EXPECT_EQ(ColorAt(appearance.GetFillBitmap(true), 10, 10), kBlue);
    // Unchanged, the picture is found again rather than painted anew.
    const CVxString known = FindTintedImage(appearance);
    EXPECT_FALSE(known.IsEmpty());
    (void)appearance.GetFillBitmap(true);
    EXPECT_EQ(appearance.TintedImage, known);
}

TEST_F(FillPicture, SurvivesAbsurdTiles)
{
    EXPECT_FALSE(Tiles(EVxTilePattern::Grid, 0, 0).GetFillBitmap());
    EXPECT_FALSE(Tiles(EVxTilePattern::Bricks, 10, -1).GetFillBitmap());
    EXPECT_FALSE(Tiles(EVxTilePattern(9), 10, 10).GetFillBitmap());
    EXPECT_EQ(Tiles(EVxTilePattern::Grid, 1e300, 1).GetFillBitmap()->GetSize(), QSize(4096, 32));
}

TEST_F(FillPicture, IsKeptInMemoryWhenItCannotBeSaved)
{
    const CVxString cacheFolder = GetTexCachePath();
    ASSERT_TRUE(QDir().rmdir(cacheFolder.ToQString()));
    WriteFileBytes(cacheFolder, "a file in the folder's way");

    CVxAppearance appearance = Tiles(EVxTilePattern::Grid, 10, 10);
    const CVxBitmapRef picture = appearance.GetFillBitmap(true);
    ASSERT_TRUE(picture);
    EXPECT_EQ(appearance.GetFillBitmap(true), picture);
    EXPECT_TRUE(FindTintedImage(appearance).IsEmpty());

    QFile::remove(cacheFolder.ToQString());
    EXPECT_FALSE(appearance.GetVrmlTexturePath().IsEmpty());
}
