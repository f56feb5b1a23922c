#include "foundation/graphics/AverageColor.h"
#include "foundation/graphics/GroupColors.h"
#include "foundation/graphics/RecentMaterials.h"
#include "support/FakeAppHelper.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

std::vector<uint32_t> ColorsOf(const CVxMaterialList& list)
{
    std::vector<uint32_t> colors;
    for (const CVxMaterialItem& item : list.Items)
        colors.push_back(item.Appearance.Main.Color);
    return colors;
}

TEST(MaterialListTest, SavingTakesTheTexturesAlong)
{
    const CVxTestFolder folder;
    CVxMaterialList list;
    list.FilePath = folder.Path("Favorites/conf.ini");
    list.Items.emplace_back(CVxColorTexture(0x0000FF, 30, folder.Write("oak.png", "oak"))).Name = "Oak|red";
    list.Items.emplace_back(CVxColorTexture(0x00FF00, 0, folder.Path("Favorites/lost.png")));
    ASSERT_TRUE(list.Save());
    ASSERT_TRUE(list.Save());

    CVxMaterialList loaded;
    loaded.FilePath = list.FilePath;
    ASSERT_TRUE(loaded.Load());
    ASSERT_EQ(loaded.Items, list.Items);
    EXPECT_EQ(loaded.Items[0].Name, "Oak¦red");
    EXPECT_EQ(loaded.Items[0].Appearance.Main, CVxColorTexture(0x0000FF, 30, folder.Path("Favorites/oak.png")));
    EXPECT_EQ(ReadFileBytes(folder.Path("Favorites/oak.png")), "oak");
    EXPECT_EQ(loaded.Items[1].Appearance.Main.TexturePath, folder.Path("Favorites/lost.png"));
    EXPECT_EQ(loaded.FindItem(list.Items[1].Appearance), 1);
}

TEST(MaterialListTest, TheFileReplacesTheOlderFormOnlyWhenItHoldsAList)
{
    const CVxTestFolder folder;
    CVxMaterialList list;
    list.FilePath = folder.Path("conf.ini");
    list.SetFromFavColors("Red|255|20|a.png|extra|~~|Plain|~~|Odd|x|~~|Blue|0xFF0000");
    EXPECT_TRUE(list.Load());
    ASSERT_THAT(ColorsOf(list), ElementsAre(255, kColorWhite, 0));
    EXPECT_EQ(list.Items[0].Appearance.Main, CVxColorTexture(255, 20, "a.png"));

    folder.Write("conf.ini", "[MaterialList]\nItemName1=First|0|\n[MaterialList]\nItemAppear1=0\nItemName=No\n"
                             "ItemName7=Glass|40|\n[Other]\nItemName2=No\n");
    EXPECT_TRUE(list.Load());
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.Items[0].Name, "Glass");
    EXPECT_EQ(list.Items[0].Appearance.Main.Transparency, 40);
}

TEST(MaterialListTest, NeverOverwritesWhatItCouldNotRead)
{
    const CVxTestFolder folder;
    CVxMaterialList list;
    list.FilePath = folder.Path("conf.ini");
    GetAppHelper().CreateFolderPath(list.FilePath);
    EXPECT_FALSE(list.Load());

    GetAppHelper().RemoveFolder(list.FilePath);
    folder.Write("conf.ini", "precious");
    EXPECT_FALSE(list.Save());
    EXPECT_EQ(ReadFileBytes(list.FilePath), "precious");
}

TEST(RecentMaterialsTest, OffersTheLastChosenAndThenTheMostUsed)
{
    CVxFakeAppHelper helper;
    const auto offered = [](int count) {
        CVxMaterialList list;
        GetRecentMaterials(list, count);
        return ColorsOf(list);
    };
    ClearRecentMaterials();

    for (const uint32_t color : {1u, 2u, 3u, 4u, 4u, 2u, 4u, SwitchColorOff(5)})
        AddRecentMaterialColor(color, 0, "", false, true);
    EXPECT_THAT(offered(9), ElementsAre(4, 2, 1, 3));

    for (const uint32_t color : {3, 1, 1, 1, 6}) {
        ++helper.Ticks;
        AddRecentMaterialColor(color, 0, "", true, false);
    }
    EXPECT_THAT(offered(5), ElementsAre(6, 1, 4, 2, 3));

    ResetRecentMaterialCounts();
    AddRecentMaterialAppearance(CVxAppearance(3), false, true);
    EXPECT_THAT(offered(2), ElementsAre(6, 3));
}

TEST(GroupColorsTest, AsksOnlyWhenNoCandidateIsObvious)
{
    const CVxAppearance oak(0x336699);
    CVxGroupColors colors;
    colors.AddPart(0x0000FF, &oak, kColorUnset, EVxLineStyle::Dot);
    colors.AddPart(SwitchColorOff(0), &oak, kColorUnset, EVxLineStyle::Solid);
    colors.AddPart(0, nullptr, kColorUnset, CVxGroupColors::kNoLineStyle);

    EXPECT_FALSE(colors.ChooseDefaults());
    EXPECT_THAT(colors.LineColors.Values, ElementsAre(0x0000FF, 0));
    EXPECT_EQ(colors.LineColors.Chosen, 1);
    EXPECT_EQ(*colors.FillAppearances.GetChosen(), oak);
    EXPECT_EQ(colors.TextColors.GetChosen(), nullptr);
    EXPECT_EQ(*colors.LineStyles.GetChosen(), EVxLineStyle::Solid);

    CVxGroupColors undecided;
    undecided.AddPart(0, nullptr, 1, EVxLineStyle::Solid);
    undecided.AddPart(0, nullptr, 2, EVxLineStyle::Solid);
    EXPECT_TRUE(undecided.ChooseDefaults());
}

TEST(AverageColorTest, SamplesEveryFourthRowAndFollowsTheFile)
{
    const CVxTestFolder folder;
    const QString path = folder.Path("picture.png").ToQString();
    uint32_t color = 1;
    EXPECT_FALSE(GetImageAverageColor("", color));
    EXPECT_EQ(color, 1u);
    EXPECT_FALSE(GetImageAverageColor(path, color));
    EXPECT_EQ(color, 0x646464u);

    QImage image(1, 5, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(200, 10, 0));
    image.setPixel(0, 4, qRgb(100, 21, 60));
    ASSERT_TRUE(image.save(path));
    EXPECT_TRUE(GetImageAverageColor(path, color));
    EXPECT_EQ(color, MakeColor(150, 15, 30));

    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFile::FileModificationTime));
    EXPECT_TRUE(GetImageAverageColor(path, color));
    EXPECT_EQ(color, MakeColor(0, 0, 255));
}

} // namespace
