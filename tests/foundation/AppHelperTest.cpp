#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/QrEncoder.h"
#include "foundation/system/SystemAppHelper.h"
#include "support/FakeAppHelper.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

namespace {

class AppHelperTest : public testing::Test {
protected:
    QStringList Search(const char* pattern, bool foldersOnly = false)
    {
        QStringList names;
        CVxFindFileData data;
        for (bool found = helper.FindFirstFile(folder.Path(pattern), foldersOnly, data); found;
             found = helper.FindNextFile(foldersOnly, data))
            names << data.name.ToQString() + (data.isFolder ? "/" : "");
        helper.FindClose(data);
        names.sort();
        return names;
    }

    CVxTestFolder folder;
    CVxSystemAppHelper helper;
};

TEST_F(AppHelperTest, SearchesFoldersByTitleAndExtensionIgnoringCase)
{
    for (const char* name : {"A.LNG", "b.lng", "VNSave12.vnp", "vnsave.vnp", "VNSav.vnp", "VNSave1.bak", "plain"})
        folder.Write(name, "");
    helper.CreateFolderPath(folder.Path("sub.d/deep"));
    folder.Write("sub.d/no dot", "");

    const std::pair<const char*, const char*> cases[] = {
        {"*.lng", "A.LNG b.lng"},
        {"VNSave*.vnp", "VNSave12.vnp vnsave.vnp"},
        {"a.*", "A.LNG"},
        {"PLAIN", "plain"},
        {"sub.d/*.*", "../ ./ deep/ no dot"},
        {"sub.d/no*", "no dot"},
        {"*.none", ""},
        {"missing/*.*", ""},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(Search(pattern).join(' ').toStdString(), expected) << pattern;
    EXPECT_EQ(Search("*.*", true).join(' ').toStdString(), "../ ./ sub.d/");
}

TEST_F(AppHelperTest, CopyAndMoveReplaceTheTargetOnlyOnSuccess)
{
    const CVxString source = folder.Write("źródło", "new");
    const CVxString target = folder.Write("target", "old");

    EXPECT_FALSE(helper.CopyFile(folder.Path("missing"), target));
    EXPECT_FALSE(helper.CopyFile(folder.Path(""), target));
    EXPECT_FALSE(helper.MoveFile(folder.Path("missing"), target));
    EXPECT_TRUE(helper.CopyFile(target, target));
    EXPECT_TRUE(helper.MoveFile(target, target));
    EXPECT_EQ(ReadFileBytes(target), "old");

    EXPECT_TRUE(helper.CopyFile(source, target));
    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_GT(helper.GetFileTime(source), 0);

    folder.Write("target", "old");
    EXPECT_TRUE(helper.MoveFile(source, target));
    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_FALSE(helper.FileExists(source));
    EXPECT_EQ(helper.GetFileTime(source), 0);
}

TEST_F(AppHelperTest, TellsFilesFromFolders)
{
    const CVxString file = folder.Write("file", "x");
    helper.CreateFolderPath(folder.Path("empty"));

    helper.RemoveFolder(file);
    EXPECT_TRUE(helper.FileExists(file));
    EXPECT_FALSE(helper.FolderExists(file));
    EXPECT_FALSE(helper.DeleteFile(folder.Path("empty")));
    helper.RemoveFolder(folder.Path("empty"));
    EXPECT_FALSE(helper.FolderExists(folder.Path("empty")));
}

TEST_F(AppHelperTest, TheBuiltInHelperServesUntilAnotherIsRegistered)
{
    IVxAppHelperCallback* builtIn = &GetAppHelper();
    {
        CVxFakeAppHelper fake;
        EXPECT_EQ(&GetAppHelper(), &fake);
    }
    EXPECT_EQ(&GetAppHelper(), builtIn);
    EXPECT_EQ(builtIn->MessageBox("text", "caption", EVxMsgBox::YesNo), EVxAnswer::None);
    EXPECT_EQ(builtIn->GetRoamingAppDataFolder(), QDir::homePath() + "/.config/Vintora/");
    EXPECT_EQ(builtIn->GetCommonAppDataFolder(), QDir::homePath() + "/.local/share/Vintora/");
}

TEST_F(AppHelperTest, DrawsQrCodesWithAWhiteRingOrNotAtAll)
{
    const CVxBitmapRef bitmap = helper.CreateQrCodeBitmap("Vintora");
    ASSERT_TRUE(bitmap);
    const QImage image = bitmap->ToImage();
    ASSERT_EQ(image.size(), QSize(23, 23));
    for (int i = 0; i < 23; ++i) {
        for (const QPoint pixel : {QPoint(i, 0), QPoint(0, i), QPoint(i, 22), QPoint(22, i)})
            EXPECT_EQ(image.pixelColor(pixel), Qt::white);
    }
    for (const QPoint finderCorner : {QPoint(1, 1), QPoint(21, 1), QPoint(1, 21)})
        EXPECT_EQ(image.pixelColor(finderCorner), Qt::black);
    // Not the mirror image: the module that is dark in every symbol sits above the lower left finder.
    EXPECT_EQ(image.pixelColor(1 + 8, 1 + 13), Qt::black);
    CVxQrEncoder encoder;
    ASSERT_TRUE(encoder.Encode(EVxQrLevel::L, CVxQrEncoder::kAutoVersion, true, CVxQrEncoder::kAutoMask, "Vintora"));
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 21; ++x)
            EXPECT_EQ(image.pixelColor(1 + x, 1 + y), encoder.IsDark(x, y) ? Qt::black : Qt::white) << x << "," << y;
    }

    EXPECT_FALSE(helper.CreateQrCodeBitmap(QString(3000, 'x')));
}

} // namespace
