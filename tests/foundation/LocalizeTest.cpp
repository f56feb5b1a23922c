#include "foundation/text/Localize.h"
#include "foundation/text/Units.h"
#include "support/HostileFiles.h"
#include "support/TestFiles.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

constexpr int kGerman = 1031;
constexpr int kHebrew = 0x40D;

class Localization : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder.Write("de.lng", R"([Main]
Language=Deutsch
LanguageID=1031;de
Credits=A\nB# note
[Messages]
Item2=Abbrechen
Item3=
Item0x10=Öffnen\nSie # note
Item2000000000=weit
[Library]
Item13=Treppe
Item277=Schrank
[Units]
Item3=Zoll
Item7=Meter
Item12=qcm
)");
        const QString hebrew = QChar(QChar::ByteOrderMark) +
                               QString("[Main]\nLanguage=עברית\nLanguageID=0x40D\nDirection=RTL\n[Own]\nItem1=שלום");
        m_folder.Write("he.LNG", QByteArray(reinterpret_cast<const char*>(hebrew.utf16()), hebrew.size() * 2));
        m_folder.Write("nameless.lng", "[Messages]\nItem1=x");
        ASSERT_TRUE(m_localize.ScanLanguageFiles(m_folder.Path()));
    }

    void TearDown() override
    {
        m_localize.Clear();
        LocalizeUnitNames();
    }

    const CVxTestFolder m_folder;
    CVxLocalize& m_localize = CVxLocalize::GetInstance();
};

} // namespace

TEST_F(Localization, GivesTheLanguagesTextOrElseEnglish)
{
    EXPECT_EQ(m_localize.GetLanguageCount(), 2);
    EXPECT_EQ(Localize("Messages", 2, "Cancel"), "Cancel");

    ASSERT_TRUE(m_localize.SelectLanguageByID(kGerman));
    EXPECT_EQ(m_localize.GetCredits(), "A\r\nB");
    EXPECT_EQ(Localize("Messages", 16, ""), "Öffnen\r\nSie ");
    EXPECT_EQ(Localize("Messages", 2000000000, ""), "weit");
    EXPECT_EQ(Localize("Messages", 3, "Close"), "Close");
    EXPECT_EQ(m_localize.GetLibraryString(65, ""), "Treppe");
    EXPECT_EQ(m_localize.GetLibraryString(1101, ""), "Velmar Schrank");

    ASSERT_TRUE(m_localize.SelectLanguageByID(kHebrew));
    EXPECT_TRUE(m_localize.IsRightToLeft());
    EXPECT_EQ(Localize(m_localize.FindSection("Own"), 1, ""), "שלום");
    EXPECT_EQ(Localize("Messages", 2, "Cancel"), "Cancel");
}

TEST_F(Localization, ReachesUnitsAndWidgets)
{
    ASSERT_TRUE(m_localize.SelectLanguageByID(kGerman));
    LocalizeUnitNames();
    EXPECT_EQ(GetUnitLongName(EVxUnit::Inch), "Zoll");
    EXPECT_EQ(GetUnitShortName(EVxUnit::Inch), "\"");
    EXPECT_EQ(GetUnitAreaName(EVxUnit::Metre), "Meter²");
    EXPECT_EQ(GetUnitAreaName(EVxUnit::Centimetre), "qcm");

    QLabel label("From the form");
    m_localize.LocalizeLabel("Messages", 3, &label);
    EXPECT_EQ(label.text(), "From the form");
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    m_localize.LocalizeButtonBox(&box);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
}

TEST_F(Localization, OldLanguageCanBeChosenAgainAfterAFailedLoad)
{
    ASSERT_TRUE(m_localize.SelectLanguageByID(kGerman));
    QFile::remove(m_folder.Path("he.LNG").ToQString());
    EXPECT_FALSE(m_localize.SelectLanguageByID(kHebrew));
    EXPECT_EQ(m_localize.GetLanguageID(), 0);
    ASSERT_TRUE(m_localize.SelectLanguageByID(kGerman));
    EXPECT_EQ(Localize("Messages", 2, "Cancel"), "Abbrechen");
}

TEST(LanguageFiles, OneLargerThanAnyRealTranslationIsLeftOut)
{
    const CVxTestFolder folder;
    folder.Write("de.lng", "[Main]\nLanguage=Deutsch\nLanguageID=1031;de\n[Messages]\nItem2=Abbrechen\n");
    WriteSparseFile(folder.Path("huge.lng"), qint64(3) << 30, "[Main]\nLanguage=Huge\nLanguageID=1036;fr\n");
    WriteSparseFile(folder.Path("line.lng"), 40 << 20);
    CVxLocalize& localize = CVxLocalize::GetInstance();
    ASSERT_TRUE(localize.ScanLanguageFiles(folder.Path()));
    EXPECT_EQ(localize.GetLanguageCount(), 1);
    EXPECT_TRUE(localize.SelectLanguageByID(kGerman));

    // A file that grew after its header was read is refused as it is loaded, and the texts stay English.
    localize.Clear();
    ASSERT_TRUE(localize.ScanLanguageFiles(folder.Path()));
    WriteSparseFile(folder.Path("de.lng"), qint64(3) << 30, "[Main]\nLanguage=Deutsch\nLanguageID=1031;de\n");
    EXPECT_FALSE(localize.SelectLanguageByID(kGerman));
    EXPECT_EQ(Localize("Messages", 2, "Cancel"), "Cancel");
    localize.Clear();
}
