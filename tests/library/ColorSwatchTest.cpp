#include "library/ColorSwatch.h"

#include "foundation/text/Localize.h"
#include "library/SwatchConversion.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

const QByteArray kHeader = "[ColorSwatch]\nName=Paints\nCountries=SK,CZ\nColumns=2000000000\nData\n";

CVxColorSwatchList ConvertAndLoad(const CVxTestFolder& folder)
{
    ConvertSwatchTables(folder.Path());
    CVxColorSwatchList books;
    LoadColorSwatches(books, folder.Path());
    return books;
}

} // namespace

TEST(ColorSwatch, ConvertedTableLoadsWithItsRecordsAndBreaks)
{
    CVxTestFolder folder;
    QByteArray source =
        "\xEF\xBB\xBF" + kHeader + "br\nB,Žltá,0x1F,300,x\nbr\nData\n,Two,1,2,3,Caption,more\nA,3,0,0,0\n";
    folder.Write("Standard/a.b.csv", source.replace("\n", "\r\n"));
    folder.Write("Standard/empty.csv", kHeader + "too,few\n");
    folder.Write("loose.csv", source);

    CVxColorSwatchList books = ConvertAndLoad(folder);
    LoadColorSwatches(books, folder.Path());

    EXPECT_TRUE(ReadFileBytes(folder.Path("Standard/a.b.vnswatch")).startsWith("[ColorSwatch]\nName=Paints\n"));
    ASSERT_EQ(books.size(), 1u);
    const CVxColorSwatch& book = books[0];
    EXPECT_FALSE(book.standard);
    EXPECT_EQ(book.columns, 3);
    EXPECT_TRUE(book.IsOfferedIn("CZ") && book.IsOfferedIn("") && !book.IsOfferedIn("DE"));
    EXPECT_THAT(book.GetGroups(), ElementsAre("B", "A"));
    EXPECT_THAT(book.entries, ElementsAre(testing::FieldsAre("B", "Žltá", "", MakeColor(31, 44, 0), true),
                                          testing::FieldsAre("", "Two", "Caption", MakeColor(1, 2, 3), false),
                                          testing::FieldsAre("A", "3", "", kColorBlack, false)));
}

TEST(ColorSwatch, DamagedTableKeepsItsStartAndAHugeOneIsDropped)
{
    CVxTestFolder folder;
    QByteArray records;
    for (int number = 0; number < 1000; ++number)
        records += "," + QByteArray::number(number) + ",1,2,3\n";
    ASSERT_TRUE(ConvertSwatchTable(folder.Write("cut.csv", kHeader + records), folder.Path("whole")));
    folder.Write("standard/cut.vnswatch", ReadFileBytes(folder.Path("whole")).chopped(500));
    folder.Write("standard/huge.csv", kHeader + records + QByteArray(17 << 20, 'x'));

    const CVxColorSwatchList books = ConvertAndLoad(folder);
    ASSERT_EQ(books.size(), 1u);
    EXPECT_THAT(books[0].entries.size(), testing::AllOf(testing::Gt(100u), testing::Lt(1000u)));
}

TEST(ColorSwatch, NearestColourIsExactAndKeepsToTheGroup)
{
    CVxColorSwatch book;
    EXPECT_EQ(book.FindNearestColor(kColorBlack, ""), -1);
    book.ReadTable("A,0,102,102,102\nA,1,101,101,101\nA,2,101,101,101\nB,3,0,0,0\n,4,255,255,255\n");
    EXPECT_EQ(book.FindNearestColor(MakeGrey(100), ""), 1);
    EXPECT_EQ(book.FindNearestColor(MakeGrey(100), "B"), 3);
    EXPECT_EQ(book.FindNearestColor(MakeGrey(200), "B"), 4);
}

TEST(ColorSwatch, ShippedBooksLoadWithCaptionsInTheSelectedLanguage)
{
    CVxTestFolder languages;
    languages.Write("fr.lng", "[Main]\nLanguage=French\nLanguageID=1036;fr\n");
    CVxLocalize& localize = CVxLocalize::GetInstance();
    localize.ScanLanguageFiles(languages.Path());

    for (const auto& [language, caption] : {std::pair(0, "Green beige"), {1036, "Beige vert"}}) {
        localize.SelectLanguageByID(language);
        CVxColorSwatchList books;
        LoadColorSwatches(books, GetSwatchFolder(QCoreApplication::applicationDirPath() + '/'));
        ASSERT_EQ(books.size(), 2u);
        const CVxColorSwatch& ral = books[books[0].standard ? 0 : 1];
        EXPECT_EQ(ral.entries.size(), 213u);
        EXPECT_EQ(ral.entries.at(0).caption, caption);
    }
    localize.Clear();
}
