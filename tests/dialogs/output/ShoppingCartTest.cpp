#include "dialogs/output/ShoppingCart.h"
#include "dialogs/output/ShoppingCartDlg.h"

#include "foundation/system/StoredPath.h"
#include "library/TextureLibrary.h"
#include "model/rooms/RoomModel.h"
#include "model/rooms/RoomTexts.h"
#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/SourceTree.h"

#include <QtWidgets>

#include <gtest/gtest.h>

namespace {

/// A project whose surfaces use the products of the example manufacturer.
class ShoppingCartTest : public CVxDocumentTest {
protected:
    ShoppingCartTest()
    {
        SetBaseFolder(SourcePath("data/textures"));
        options.ExtLibOpt = {};
        CollectAdditionalTextureLibraries(SourcePath("tests/library/fixtures/"));
        library.Reload();
        LocalizeUnitNames();
        quarry = library.FindItemById("example-quarry-30")->Appearance;
        metro = library.FindItemById("example-metro")->Appearance;
    }
    ~ShoppingCartTest() override
    {
        options.ExtLibOpt = {};
        library.Reload();
    }

    std::vector<CVxCartItem> Collect() const
    {
        CVxShoppingCart cart(library, doc.Project.GetAreaUnit());
        cart.Collect(doc.Project);
        return cart.GetItems();
    }
    void UseRoom()
    {
        CVxFloor& floor = doc.GetFloor();
        // The walls lie outside the room of 400 x 300.
        SetWallOutline(floor, {{-5, -5}, {405, -5}, {405, 305}, {-5, 305}});
        floor.Walls.UpdateCorners();
        floor.FloorPlanDef.Rooms.clear();
        floor.FloorAppear = quarry;
    }

    CVxTextureLibrary& library = CVxTextureLibrary::GetInstance();
    CVxAppearance quarry;
    CVxAppearance metro;
};

TEST_F(ShoppingCartTest, SumsTheFloorAreasOfTheRoomsInSquareMetres)
{
    EXPECT_TRUE(Collect().empty()) << "No surface names a product";

    UseRoom();
    std::vector<CVxCartItem> items = Collect();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Count, 1);
    EXPECT_NEAR(items[0].Quantity, 12, 1e-9);
    EXPECT_EQ(FormatCartQuantity(items[0]), u"12 m\u00B2");
}

TEST_F(ShoppingCartTest, AddsUpRoomsAndTheNetAreasOfWallSides)
{
    UseProject(MakeFurnishedHouse());
    CVxFloor& floor = doc.GetFloor();
    for (CVxRoomDef& room : floor.FloorPlanDef.Rooms)
        room.FloorAppear = quarry;
    floor.Walls.Appearances = {metro};
    for (CVxWall& wall : floor.Walls.Walls)
        wall.AppearIndex1 = wall.AppearIndex2 = 0;

    CVxRoomModel model;
    model.Rebuild(floor, doc.Project.Unit);
    ASSERT_EQ(model.Rooms.size(), 2u);
    double floorArea = 0;
    double wallArea = 0;
    double grossWallArea = 0;
    int walls = 0;
    model.ForEachRecord([&](const CVxRoom& room) {
        floorArea += room.IsOuter ? 0 : room.GetFloorArea();
        for (const CVxWallRun& run : MeasureWallRuns(floor, room)) {
            wallArea += run.GetUsefulArea();
            grossWallArea += run.WallArea;
            ++walls;
        }
    });

    const std::vector<CVxCartItem> items = Collect();
    ASSERT_EQ(items.size(), 2u);
    const CVxCartItem& tiles = items[0].Item->Name == "Quarry 30" ? items[0] : items[1];
    const CVxCartItem& wallTiles = &tiles == &items[0] ? items[1] : items[0];
    EXPECT_EQ(tiles.Count, 2);
    EXPECT_NEAR(tiles.Quantity, floorArea / 10000, 1e-9);
    EXPECT_EQ(wallTiles.Count, walls);
    EXPECT_NEAR(wallTiles.Quantity, wallArea / 10000, 1e-9);
    EXPECT_LT(wallArea, grossWallArea) << "The door and the window are not tiled";
}

TEST_F(ShoppingCartTest, CountsPicturesAndMeasuresTexturedObjects)
{
    CVxPart picture = MakeLibraryPart(LibObj::kFramedPicture, {0, 0, 50, 5});
    picture.AppearFill = metro;
    AddPart(picture);
    CVxPart panel = MakePart(EVxPartType::Rectangle, {100, 100, 300, 150});
    panel.ZHeight = 200;
    panel.AppearFill = metro;
    panel.AppearFill.Tiling = EVxTiling::On;
    AddPart(panel);
    // A texture stretched over an object once is no material laid in tiles.
    CVxPart stretched = panel;
    stretched.AppearFill.Tiling = EVxTiling::Off;
    AddPart(stretched);

    std::vector<CVxCartItem> items = Collect();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Count, 2);
    EXPECT_FALSE(items[0].HasQuantity) << "The first use decides";
    EXPECT_EQ(FormatCartQuantity(items[0]), u"2\u00D7");
}

TEST_F(ShoppingCartTest, OnlyTheLinkSignOpensTheLink)
{
    UseRoom();
    CVxShoppingCartDlg dialog;
    dialog.show();
    ASSERT_EQ(dialog.GetRowCount(), 1);
    auto& list = Child<QListWidget>(dialog, "ListCart");
    const QRect row = list.visualItemRect(list.item(0));
    EXPECT_EQ(row.height(), 70);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, {row.center().x(), row.center().y()});
    EXPECT_TRUE(helper.Opened.empty());
    EXPECT_TRUE(list.item(0)->isSelected());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, {list.viewport()->width() - 10, row.center().y()});
    EXPECT_EQ(helper.Opened, std::vector<CVxString>{"https://www.vintora.example/quarry"});
    SaveScreenshot(dialog, "ShoppingCart");
}

} // namespace
