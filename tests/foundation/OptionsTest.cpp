#include "foundation/system/Options.h"
#include "foundation/system/Folders.h"
#include "foundation/text/Password.h"
#include "support/IniSections.h"
#include "support/SourceTree.h"
#include "support/TestFiles.h"

#include <QDirIterator>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class OptionsTest : public testing::Test {
protected:
    ~OptionsTest() override { QFile::remove(path.ToQString()); }

    CVxOptions Load(const QByteArray& lines)
    {
        WriteFileBytes(path, "[AnyName]\n" + lines);
        CVxOptions options;
        options.Load();
        return options;
    }

    std::string Save(const CVxOptions& options)
    {
        EXPECT_TRUE(options.Save());
        return ReadFileBytes(path).toStdString();
    }

    const CVxString path = GetRoamingAppDataPath() + "config.ini";
};

TEST_F(OptionsTest, EveryStoredKeyComesBackInItsOwnField)
{
    CVxOptions defaults;
    defaults.MainWndMax = false;
    const QByteArrayList lines = QByteArray::fromStdString(Save(defaults)).replace("\r", "").split('\n');
    ASSERT_EQ(lines.value(1), "[Options]");

    for (int i = 2; i < lines.size() - 1; ++i) {
        const QByteArrayList keyAndValue = lines[i].split('=');
        if (QByteArrayList{"LastLibraryPage", "LibAddCount", "ExtLibOptCount", "MainWndMax", "LastVersion"}.contains(
                keyAndValue[0]))
            continue;
        QByteArrayList changed = lines;
        changed[i] = keyAndValue[0] + (keyAndValue[1] == "1" ? "=0" : "=1");
        EXPECT_EQ(Save(Load(changed.mid(2).join('\n'))), changed.join("\r\n").toStdString());
    }
}

TEST_F(OptionsTest, EveryFileOfTheCorpusIsWrittenBackWithEachKeyOnce)
{
    int files = 0;
    for (QDirIterator found(SourcePath("fuzz/corpus/options"), QDir::Files); found.hasNext(); ++files) {
        WriteFileBytes(path, ReadFileBytes(found.next()));
        SCOPED_TRACE(found.fileName().toStdString());
        CVxOptions options;
        options.Load();
        const std::string saved = Save(options);
        EXPECT_EQ(FindKeysTwice(QByteArray::fromStdString(saved)), "");
        CVxOptions reloaded;
        reloaded.Load();
        EXPECT_EQ(Save(reloaded), saved);
    }
    EXPECT_GE(files, 2);
}

TEST_F(OptionsTest, EveryWriteNamesThisVersionAndTheStartStillSeesTheOldOne)
{
    CVxOptions options = Load("LastVersion=110\nAutoCheckNewVersionLast=42\n");
    EXPECT_EQ(options.LastVersion, 110);
    EXPECT_THAT(Save(options), HasSubstr("\r\nLastVersion=956\r\n"));
    EXPECT_EQ(options.LastVersion, 110);

    WriteFileBytes(path, "[Options]\nLastVersion=110\n");
    options.Recent[0] = "/home/a.vnp";
    ASSERT_TRUE(options.SaveRecentFiles());
    EXPECT_THAT(ReadFileBytes(path).toStdString(), HasSubstr("\r\nLastVersion=956\r\n"));
}

TEST_F(OptionsTest, ReadsNumbersLeniently)
{
    const CVxOptions options = Load("3DAvatarHeight=172.9\nAutoSaveInterval=0x1E\nShadowLatitude=48.25\nShowGrid=-1\n"
                                    "ShowGridLabels=5\nShowCaptions=no\nPageBorder=wide\n3DFieldOfView=nan\n"
                                    "LastLibraryPage=4\nshowlibtab=0\nDefLineColor=0xEF0000FF\n");
    EXPECT_EQ(options.View3DAvatarHeight, 172);
    EXPECT_EQ(options.AutoSaveInterval, 30);
    EXPECT_EQ(options.ShadowLatitude, 48.25);
    EXPECT_FALSE(options.ShowGrid);
    EXPECT_TRUE(options.ShowGridLabels);
    EXPECT_TRUE(options.ShowCaptions);
    EXPECT_EQ(options.PageBorder, 150);
    EXPECT_EQ(options.View3DFieldOfView, 100);
    EXPECT_EQ(options.LastLibraryPage, 0);
    EXPECT_TRUE(options.ShowLibTab);
    EXPECT_EQ(options.DefLineColor, 0xEF0000FF);
}

TEST_F(OptionsTest, KeepsTheQuirksOfTheFile)
{
    const CVxOptions options =
        Load("Recent1=\\home\\a.vnp\nLastOpenFolder=\\home\nDefCaptionPrintFont=\nFavColors=x\n");
    EXPECT_EQ(options.Recent[1], "/home/a.vnp");
    EXPECT_EQ(options.LastOpenFolder, "/home");
    EXPECT_EQ(options.DefCaptionPrintFont, "Tahoma|12|238|0|0");
    EXPECT_EQ(options.FavColors, "x");

    const std::string saved = Save(options);
    EXPECT_THAT(saved, HasSubstr("CrashWhileAppStart=0\r\nLibAddCount=0\r\nExtLibOptCount=0\r\nRecent0=\r\n"
                                 "Recent1=\\home\\a.vnp\r\nRecent2=\r\nRecent3=\r\nDrawFloorTextures=1\r\n"));
    EXPECT_THAT(saved, HasSubstr("LastOpenFolder=\\home\r\n"));
    EXPECT_THAT(saved, Not(HasSubstr("FavColors")));
    EXPECT_THAT(saved, Not(HasSubstr("MainWndTop")));
}

TEST_F(OptionsTest, KeepsOnlyTheDigestOfAnEarlierMasterUnlockText)
{
    const CVxOptions options = Load("MasterUnlockText=open sesame\n");
    EXPECT_EQ(options.MasterUnlockDigest, HashPassword("open sesame"));
    const std::string saved = Save(options);
    EXPECT_THAT(saved, HasSubstr("MasterUnlockDigest=" + HashPassword("open sesame").ToQString().toStdString()));
    EXPECT_THAT(saved, Not(HasSubstr("open sesame")));
}

TEST_F(OptionsTest, CollectsTheAdditionalLibraries)
{
    const CVxTestFolder folder;
    const CVxString library = folder.Write("chairs.vnl", "[LibSetup]\nLibName=Chairs\nLibVersion=120\n");
    const CVxOptions options =
        Load("LibAddLib5=\\old\nLibAddLib-1=/b\nLibAddLibX=/c\nLibAddLib0=\\a\nExtLibOptCount=2\n"
             "ExtLibOpt0=/b|0|0\nExtLibOpt1=" +
             CVxStringA(library).ToQByteArray() + "\n");

    EXPECT_THAT(options.LibAdd, ElementsAre("/a", "/b", "/c"));
    std::vector<CVxString> entries;
    for (const CVxExtLibraryOption& entry : options.ExtLibOpt.Entries)
        entries.push_back(entry.ToString());
    ASSERT_THAT(entries, ElementsAre("/b|0|0", library + "|1|0", "/a|1|1", "/c|1|1"));
    EXPECT_EQ(options.ExtLibOpt.Entries[1].LibName, "Chairs");
    EXPECT_EQ(options.ExtLibOpt.Entries[1].LibVersion, 120);
    EXPECT_THAT(Save(options), HasSubstr("LibAddCount=3\r\nLibAddLib0=\\a\r\n"));
}

} // namespace
