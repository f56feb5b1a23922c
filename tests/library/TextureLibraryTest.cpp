#include "library/TextureLibrary.h"
#include "library/TextureLibraryFile.h"

#include "foundation/system/Options.h"
#include "foundation/system/StoredPath.h"
#include "support/FakeAppHelper.h"
#include "support/SourceTree.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class TextureLibrary : public testing::Test {
protected:
    void SetUp() override
    {
        SetBaseFolder(SourcePath("data/textures"));
        CVxOptions::GetInstance()->ExtLibOpt = {};
    }

    CVxFakeAppHelper Helper;
    CVxTextureLibrary Library;
};

} // namespace

TEST_F(TextureLibrary, EveryBuiltInTextureHasAPictureAndASize)
{
    Library.Reload();
    int count = 0;
    const auto check = [&count](const CVxTextureLibPage& page) {
        for (const CVxTextureLibItem& item : page.Items) {
            EXPECT_FALSE(QImage(item.Appearance.Main.TexturePath.ToQString()).isNull()) << item.Name;
            EXPECT_GT(item.TextureWidth, 0) << item.Name;
            ++count;
        }
    };
    for (const CVxTextureLibPage& page : Library.GetPages()) {
        check(page);
        std::for_each(page.SubPages.begin(), page.SubPages.end(), check);
    }
    EXPECT_GE(count, 40);
    // The sample shop's, with a link each, so that a sample can fill the shopping cart.
    ASSERT_TRUE(Library.HasManufacturerItems());
    const CVxTextureLibItem* product = Library.FindItemById("SS-2001", true);
    ASSERT_TRUE(product);
    EXPECT_FALSE(product->Link.IsEmpty());
}

TEST_F(TextureLibrary, ProductsAreFoundByIdAndOpenOnlyWebLinks)
{
    CollectAdditionalTextureLibraries(SourcePath("tests/library/fixtures/"));
    Library.Reload();
    EXPECT_TRUE(Library.HasManufacturerItems());
    EXPECT_EQ(Library.FindItemById(""), nullptr);

    const CVxTextureLibPage* page = nullptr;
    const CVxTextureLibItem* metro = Library.FindItemById("example-metro", true, &page);
    const CVxTextureLibItem* quarry = Library.FindItemById("example-quarry-30");
    ASSERT_TRUE(metro && quarry);
    EXPECT_EQ(Library.FindParentPage(page)->Name, "Example Ceramics");
    EXPECT_DOUBLE_EQ(quarry->GetRepeatWidth(EVxUnit::Metre), 1.2);
    EXPECT_DOUBLE_EQ(quarry->GetRepeatWidth(EVxUnit::Foot), 4);

    metro->OpenLink();
    quarry->OpenLink();
    EXPECT_EQ(Helper.Opened, std::vector<CVxString>{quarry->Link});
}

TEST_F(TextureLibrary, TheUsersTexturesOutliveTheirSourceAndARestart)
{
    Library.Reload();
    {
        const CVxTestFolder folder;
        CVxTextureLibItem item;
        item.Appearance.Main.TexturePath = folder.Path("missing.png");
        EXPECT_EQ(Library.AddUserTexture(item), nullptr);
        item.Appearance.Main.TexturePath = folder.Write("cloth.png", "pixels");
        item.TextureWidth = 25;
        ASSERT_NE(Library.AddUserTexture(item), nullptr);
    }
    Library.Reload();
    const auto& items = Library.GetPages().rbegin()[1].Items;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(ReadFileBytes(items[0].Appearance.Main.TexturePath), "pixels");
    EXPECT_EQ(items[0].TextureWidth, 25);
    EXPECT_TRUE(Library.RemoveUserTexture(0));
    EXPECT_TRUE(items.empty());
}

TEST_F(TextureLibrary, PagesGoBelowTheFirstTopLevelPageOfTheirParentsName)
{
    const CVxTestFolder folder;
    const CVxString path = folder.Write("pages.vntl", "[LibSetup]\nFileVersion=956\n"
                                                      "[Page]\nName=Tiles\nManufacturer=1\n"
                                                      "[Page]\nName=Walls\nParentPage=Tiles\n"
                                                      "[Item]\nName=Metro\n"
                                                      "[Page]\nName=Floors\nParentPage=Walls\n"
                                                      "[Page]\nName=Tiles\n"
                                                      "[Page]\nName=Stone\nParentPage=Floors\n"
                                                      "[Page]\nName=Roofs\nParentPage=Tiles\n"
                                                      "[Page]\nName=Wood\nParentPage=Nowhere\n");
    const auto pages = ReadTextureLibraryFile(path);
    ASSERT_TRUE(pages);
    const auto names = [](const std::vector<CVxTextureLibPage>& list) {
        QStringList result;
        for (const CVxTextureLibPage& page : list)
            result << page.Name.ToQString();
        return result.join(' ').toStdString();
    };
    EXPECT_EQ(names(*pages), "Tiles Floors Tiles Wood");
    EXPECT_EQ(names((*pages)[0].SubPages), "Walls Roofs");
    EXPECT_EQ(names((*pages)[1].SubPages), "Stone");
    EXPECT_EQ((*pages)[0].SubPages[0].Items.size(), 1u);
    EXPECT_EQ((*pages)[0].SubPages[1].Kind, EVxTexturePageKind::Manufacturer);
    EXPECT_EQ((*pages)[1].Kind, EVxTexturePageKind::General);
}
