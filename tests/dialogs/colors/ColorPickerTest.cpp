#include "dialogs/colors/ColorPickerDlg.h"

#include "foundation/graphics/RecentMaterials.h"
#include "foundation/system/Folders.h"
#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF0000;

class ColorPicker : public CVxDocumentTest {
protected:
    ColorPicker()
    {
        ClearRecentMaterials();
        QDir(favoritesFolder.ToQString()).removeRecursively();
    }

    void Open(const CVxColorPickData& request)
    {
        picker = std::make_unique<CVxColorPickerDlg>(request, nullptr);
        picker->show();
    }

    void OpenFill(const CVxAppearance& appearance, EVxColorPickFlags flags = {})
    {
        CVxColorPickData request;
        request.Title = "Fill:";
        request.Flags = flags;
        request.Appearance = appearance;
        request.Color = appearance.Main.Color;
        request.Transparency = appearance.Main.Transparency;
        request.TexturePath = appearance.Main.TexturePath;
        request.UseAppearance = request.UseTexture = request.UseTransparency = request.UseStyle = true;
        Open(request);
    }

    CVxColorPickData Confirm()
    {
        ClickButton(*picker, QDialogButtonBox::Ok);
        CVxColorPickData result;
        picker->GetResult(result);
        return result;
    }

    std::string Text(const char* edit) const { return Child<QLineEdit>(*picker, edit).text().toStdString(); }
    void Click(const char* label, QPoint point)
    {
        QTest::mouseClick(&Child<QLabel>(*picker, label), Qt::LeftButton, {}, point);
    }
    void Shoot(const char* name)
    {
        QApplication::processEvents();
        SaveScreenshot(*picker, name);
    }

    void Trigger(const QString& text, const QString& answer = {})
    {
        std::optional<CVxDialogAnswers> answers;
        if (!answer.isEmpty())
            answers.emplace(std::initializer_list<CVxDialogAnswers::Answer>{[&](QDialog& dialog) {
                static_cast<QInputDialog&>(dialog).setTextValue(answer);
                dialog.accept();
            }});
        for (QAction* action : picker->findChildren<QAction*>()) {
            if (action->text() == text)
                action->trigger();
        }
    }

    /// Twice as wide as high, dark on the left and light on the right.
    CVxString MakeTexture() const
    {
        QImage image(600, 300, QImage::Format_RGB32);
        for (int index = 0; index < 600 * 300; ++index)
            image.setPixel(index % 600, index / 600, index % 600 < 300 ? qRgb(80, 60, 40) : qRgb(200, 180, 160));
        const CVxString path = folder.Path("texture.png");
        image.save(path.ToQString());
        return path;
    }

    std::vector<CVxMaterialItem> SavedFavorites() const
    {
        CVxMaterialList list;
        list.FilePath = favoritesFolder + "conf.ini";
        list.Load();
        return list.Items;
    }

    const CVxString favoritesFolder = GetUserTextureLibPath() + "Favorites/";
    const CVxTestFolder folder;
    std::unique_ptr<CVxColorPickerDlg> picker;
};

TEST_F(ColorPicker, FieldsPlaneAndSlidersMoveEachOther)
{
    CVxColorPickData request;
    request.Color = kRed;
    Open(request);
    Shoot("picker-plain");
    EXPECT_EQ(Text("EdH") + ' ' + Text("EdS") + ' ' + Text("EdB") + ' ' + Text("EdHTML"), "0 100 50 ff0000");

    const int center = Child<QLabel>(*picker, "ImgPicker").height() / 2;
    Click("ImgPicker", {2 * center - 10, center});
    EXPECT_EQ(Text("EdH"), "90");
    Click("ImgPicker", {center, center});
    EXPECT_EQ(Text("EdS") + ' ' + Text("EdB"), "50 50");
    Click("ImgB", {1, 5});
    EXPECT_EQ(Text("EdH") + ' ' + Text("EdHTML"), "90 000000");

    TypeInto(*picker, "EdHTML", "FF8000");
    TypeInto(*picker, "EdHTML", "#00ff00");
    ClickButton(*picker, "RbRGB");
    EXPECT_EQ(Text("EdH") + ' ' + Text("EdS") + ' ' + Text("EdB"), "255 128 0");
    TypeInto(*picker, "EdB", "400");
    EXPECT_EQ(Text("EdHTML"), "ff80ff");
    TypeInto(*picker, "EdNCS", "1050-Y90R");
    EXPECT_EQ(Confirm().Color, ParseNcsNotation("1050-Y90R"));
}

TEST_F(ColorPicker, SnapsTheThicknessAndKeepsDifferingLines)
{
    for (const auto& [given, expected] :
         {std::pair(1.4, 1.0), {2.9, 2.0}, {3.0, 4.0}, {5.5, 7.0}, {-9182.0, -9182.0}}) {
        CVxColorPickData request;
        request.UseStyle = request.UseLineThickness = true;
        request.StyleKind = EVxStyleKind::Line;
        request.Style = -1;
        request.LineThickness = given;
        Open(request);
        if (given == 3)
            Shoot("picker-line");
        const CVxColorPickData result = Confirm();
        EXPECT_EQ(result.LineThickness, expected);
        EXPECT_EQ(result.Style, -1);
    }
}

TEST_F(ColorPicker, ANewColorLeavesWhatDiffersOrIsNotEditedAlone)
{
    CVxAppearance first(kRed);
    first.Offset = {3, 4};
    CVxAppearance second;
    second.Main = CVxColorTexture(kBlue, 40, "oak.png");
    second.Tiling = EVxTiling::On;
    second.Pattern = EVxTilePattern::Bricks;
    second.Rotation = 45;
    second.TileWidth = second.TileHeight = 20;
    second.JointColor = 0x101010;
    first.MergeMixed(second);

    OpenFill(first);
    Shoot("picker-differing");
    TypeInto(*picker, "EdHTML", "00ff00");
    const CVxAppearance result = Confirm().Appearance;
    CVxAppearance applied = second;
    result.ApplyMixedTo(applied);
    second.Main.Color = 0x00FF00;
    EXPECT_EQ(applied.ToString(), second.ToString());
    EXPECT_EQ(result.Offset.y, 4);

    OpenFill(first);
    ClickButton(*picker, "ChkTiling");
    Shoot("picker-differing-tiles");
    ClickButton(*picker, "RbTile90");
    const CVxAppearance turned = Confirm().Appearance;
    EXPECT_TRUE(turned.IsTiled());
    EXPECT_EQ(turned.Rotation, 90);
    EXPECT_EQ(turned.Pattern, EVxTilePattern::Mixed);
}

TEST_F(ColorPicker, EditsTheTilesOfACheckeredDesignSeparately)
{
    OpenFill(CVxAppearance(kRed));
    EXPECT_EQ(picker->windowTitle(), "Fill - Color Picker");
    for (const char* button : {"ChkTiling", "RbTileCheckered", "ChkJoints"})
        ClickButton(*picker, button);
    EXPECT_EQ(Text("EdTileWidth"), "33.3");
    const auto preview = [this] { return Child<QLabel>(*picker, "ImgTile1").pixmap(Qt::ReturnByValue).toImage(); };
    const QImage squareTiles = preview();
    TypeInto(*picker, "EdTileHeight", "20");
    EXPECT_NE(preview(), squareTiles) << "the rotation preview shows the new height at once";
    Click("ImgTileColor2", {5, 5});
    EXPECT_EQ(Text("EdHTML"), "000000");
    TypeInto(*picker, "EdHTML", "0000ff");
    TypeInto(*picker, "EdTransp", "30");
    Shoot("picker-checkered");

    ClickButton(*picker, "RbTileBricks");
    EXPECT_EQ(Text("EdHTML"), "ff0000");
    const CVxAppearance result = Confirm().Appearance;
    EXPECT_EQ(result.Main, CVxColorTexture(kRed));
    EXPECT_EQ(result.Second, CVxColorTexture(kBlue, 30));
    EXPECT_EQ(result.TileHeight, 20);
    EXPECT_EQ(result.JointColor, 0xDEDEDEu);
}

TEST_F(ColorPicker, ASizedTextureTurnsTilesOnAndLocksTheHeight)
{
    OpenFill(CVxAppearance(kRed), EVxColorPickFlag::ForceTiling | EVxColorPickFlag::RightAnglesOnly);
    picker->OnTextureChosen(MakeTexture(), 80, EVxTextureFlag::Tileable, {});
    EXPECT_EQ(Text("EdTileHeight"), "40");
    EXPECT_FALSE(Child<QLineEdit>(*picker, "EdTileHeight").isEnabled());
    EXPECT_FALSE(Child<QCheckBox>(*picker, "ChkTiling").isEnabled());
    TypeInto(*picker, "EdTileWidth", "0");
    TypeInto(*picker, "EdTileWidth", "60");
    Trigger("Use color from texture");
    Shoot("picker-texture");

    const CVxAppearance result = Confirm().Appearance;
    EXPECT_TRUE(result.IsTiled());
    EXPECT_EQ(result.TileHeight, 30);
    EXPECT_NEAR(RedOf(result.Main.Color), 140, 8);
}

TEST_F(ColorPicker, TintsWithoutWritingFilesAndRemovesASharedTexture)
{
    OpenFill(CVxAppearance(kRed));
    picker->OnTextureChosen(MakeTexture(), 0, EVxTextureFlag::TwoColors, {});
    const uint filesBefore = QDir(GetTexCachePath().ToQString()).count();
    ClickButton(*picker, "RbTileCheck2");
    EXPECT_EQ(Text("EdHTML"), "000000");
    TypeInto(*picker, "EdHTML", "0000ff");
    Shoot("picker-two-colors");
    EXPECT_EQ(QDir(GetTexCachePath().ToQString()).count(), filesBefore);

    Trigger("Remove");
    const CVxColorPickData result = Confirm();
    EXPECT_EQ(result.Appearance.Main, CVxColorTexture(kRed));
    EXPECT_TRUE(result.TexturePath.IsEmpty());
}

TEST_F(ColorPicker, KeepsFavoritesOnlyAfterOk)
{
    OpenFill(CVxAppearance(kRed));
    Trigger("Add Color", "Red");
    Click("ImgStd", {190, 90});
    ClickButton(*picker, "ChkTiling");
    Trigger("Add Color", "White tiles");
    Click("ImgFavorite", {10, 10});
    Trigger("Rename", "Signal|red");
    Confirm();
    ASSERT_EQ(SavedFavorites().size(), 2u);
    EXPECT_EQ(SavedFavorites()[0].Name, CVxString("Signal¦red"));

    OpenFill(CVxAppearance(kBlue));
    Click("ImgFavorite", {30, 10});
    EXPECT_EQ(Text("EdHTML"), "ffffff");
    EXPECT_TRUE(Child<QCheckBox>(*picker, "ChkTiling").isChecked());
    Shoot("picker-favorites");
    Trigger("Remove Color");
    picker->reject();
    EXPECT_EQ(SavedFavorites().size(), 2u);
}

TEST_F(ColorPicker, ReportsFavoritesThatCannotBeSaved)
{
    QDir().mkpath((favoritesFolder + "conf.ini").ToQString());
    OpenFill(CVxAppearance(kRed));
    EXPECT_EQ(Confirm().Color, kRed);
    EXPECT_EQ(helper.Messages.size(), 1u);
}

TEST_F(ColorPicker, AProjectColorBringsItsTextureId)
{
    CVxAppearance used(kBlue);
    used.Main.TexturePath = MakeTexture();
    used.TextureId = "new";
    AddRecentMaterialAppearance(used, true, true);
    CVxAppearance before(kRed);
    before.TextureId = "old";

    OpenFill(before);
    Click("ImgLastUsed", {10, 10});
    Shoot("picker-project");
    const CVxAppearance result = Confirm().Appearance;
    EXPECT_EQ(result.Main, used.Main);
    EXPECT_EQ(result.TextureId, used.TextureId);
}

TEST_F(ColorPicker, ScreenPickingTakesThePixelWhereTheButtonIsReleased)
{
    OpenFill(CVxAppearance(kBlue));
    QApplication::processEvents();
    ClickButton(*picker, "BtnPickScreenColor");
    const QPoint redCell = Child<QLabel>(*picker, "ImgStd").mapTo(picker.get(), QPoint(30, 10));
    QTest::mouseRelease(picker.get(), Qt::LeftButton, {}, redCell);
    EXPECT_EQ(Text("EdHTML"), "ff0000");
    EXPECT_TRUE(Child<QWidget>(*picker, "buttonBox").isEnabled());
}

TEST_F(ColorPicker, ScreenPickingEndsOnEscapeAndWhenTheDialogHides)
{
    OpenFill(CVxAppearance(kRed));
    ClickButton(*picker, "BtnPickScreenColor");
    EXPECT_FALSE(Child<QWidget>(*picker, "buttonBox").isEnabled());
    TypeInto(*picker, "EdHTML", "123456");
    QTest::keyClick(picker.get(), Qt::Key_Escape);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(Text("EdHTML"), "ff0000");

    ClickButton(*picker, "BtnPickScreenColor");
    picker->close();
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
}

} // namespace
