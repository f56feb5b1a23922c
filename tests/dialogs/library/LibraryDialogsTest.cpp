#include "dialogs/library/LibraryFilesDlg.h"
#include "dialogs/library/LibraryForm.h"
#include "dialogs/library/LibraryObjectList.h"
#include "dialogs/library/NewLibItemDlg.h"
#include "dialogs/library/TextureLibraryDlg.h"
#include "dialogs/library/TileList.h"
#include "dialogs/library/UserLibEditDlg.h"
#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/FakeShell.h"
#include "support/HostileFiles.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImageReader>
#include <QInputDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class LibraryDialogs : public CVxDocumentTest {
protected:
    LibraryDialogs()
    {
        doc.AppFolder = QCoreApplication::applicationDirPath() + "/";
        StartWithoutOwnObjects();
    }

    void StartWithoutOwnObjects()
    {
        QFile::remove(CVxUserLibrary::GetUserLibPath().ToQString());
        doc.LoadLibraries();
    }

    int AddOwnObject(const CVxString& name, const CVxString& texture = {})
    {
        CVxPart object = MakePart(EVxPartType::Rectangle, {0, 0, 80, 40});
        object.Caption = name;
        object.AppearFill.Main.TexturePath = texture;
        return doc.Library.AddUserObject(object, 0);
    }

    static std::vector<std::string> GetNames(const QListWidget& list)
    {
        std::vector<std::string> names;
        for (int row = 0; row < list.count(); ++row)
            names.push_back(list.item(row)->text().toStdString());
        return names;
    }

    static void ClickTile(QListWidget& list, const QString& name)
    {
        const QListWidgetItem* item = list.findItems(name, Qt::MatchExactly).value(0);
        ASSERT_TRUE(item) << name.toStdString();
        list.scrollToItem(item);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
    }

    CVxFakeShell shell;
    const CVxTestFolder folder;
};

CVxDialogAnswers::Answer EnterName(const QString& name)
{
    return [name](QDialog& dialog) {
        dynamic_cast<QInputDialog&>(dialog).setTextValue(name);
        dialog.accept();
    };
}

TEST_F(LibraryDialogs, PanelBrowsesSearchesAndPlaces)
{
    AddOwnObject("Grandma's SOFA");
    CVxLibraryForm form;
    form.show();
    auto& list = Child<CVxTileList>(form, "LibView");
    ClickTile(list, "Bedroom");
    ClickTile(list, "Double bed");
    EXPECT_TRUE(shell.Commands.empty());
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_THAT(shell.Commands,
                ElementsAre(std::pair(EVxCommand::AddObject, doc.Library.FindObjectByCaption("Double bed"))));

    TypeInto(form, "EdSearch", "sofa");
    EXPECT_THAT(GetNames(list),
                testing::AllOf(Contains("Two-seat sofa"), Contains("Grandma's SOFA"), Not(Contains("Cot"))));
    ClickButton(form, "BtnBack");
    form.RefreshList();
    EXPECT_THAT(GetNames(list), Contains("Cot"));
    form.BtnLibHomeClick();
    EXPECT_THAT(GetNames(list), Contains("My Objects"));
}

TEST_F(LibraryDialogs, SearchFindsTheCatalogueByTheWordsOfEveryEnglish)
{
    CVxLibraryForm form;
    form.show();
    const struct {
        const char* Text;
        const char* Found;
        const char* NotFound;
    } cases[] = {
        {"range", "Cooker", "Double bed"},
        {"Stove", "Gas hob", "Refrigerator"},
        {"cooker", "Cooker", "Gas hob"},
        {"range hood", "Chimney hood", "Cooker"},
        {"faucet", "Sink unit", "Bathtub"},
        {"faucet", "Washbasin", "Toilet"},
        {"closet", "Wardrobe", "Chest of drawers"},
        {"closet", "Sliding-door wardrobe", "Cot"},
        {"dresser", "Chest of three drawers", "Wardrobe"},
        {"nightstand", "Bedside cabinet", "Single bed"},
        {"crib", "Cot", "Bunk bed"},
        {"countertop", "Corner worktop", "Dining table"},
        {"base cabinet", "Base unit, hinged left", "Wall unit, hinged left"},
        {"upper cabinet", "Glazed wall unit with flap", "Sink unit"},
        {"fridge", "Refrigerator", "Freezer"},
        {"couch", "Three-seat sofa", "Armchair"},
        {"trash can", "Waste bin", "Toilet"},
        {"outlet", "Power socket", "Light switch"},
        {"faucet", "Hexagonal sink unit", "Bidet"},
    };
    const auto& list = Child<CVxTileList>(form, "LibView");
    for (const auto& c : cases) {
        TypeInto(form, "EdSearch", c.Text);
        EXPECT_THAT(GetNames(list), testing::AllOf(Contains(c.Found), Not(Contains(c.NotFound)))) << c.Text;
    }
}

TEST_F(LibraryDialogs, SearchFieldHasItsClearButtonOnceFocusedOrFilled)
{
    // The button is made late, yet before the first text, so that it can fade in with it.
    for (const bool focusFirst : {true, false}) {
        SCOPED_TRACE(focusFirst ? "focused, then typed" : "filled without focus");
        CVxLibraryForm form;
        form.show();
        QApplication::setActiveWindow(&form);
        auto& edit = Child<QLineEdit>(form, "EdSearch");
        const auto clearButton = [&]() -> QToolButton* {
            for (QToolButton* button : edit.findChildren<QToolButton*>()) {
                if (button->defaultAction() && button->defaultAction()->objectName() == "_q_qlineeditclearaction")
                    return button;
            }
            return nullptr;
        };
        if (focusFirst) {
            edit.setFocus();
            ASSERT_TRUE(edit.hasFocus());
            EXPECT_TRUE(clearButton());
        }
        TypeInto(form, "EdSearch", "sofa");
        ASSERT_TRUE(clearButton());
        clearButton()->click();
        EXPECT_TRUE(edit.text().isEmpty());
        EXPECT_THAT(GetNames(Child<CVxTileList>(form, "LibView")), Contains("My Objects"));
    }
}

TEST_F(LibraryDialogs, PopupClosesBeforeItAddsAndGivesTheContentsBack)
{
    CVxLibraryForm form;
    const CVxDialogAnswers answers({[&](QDialog& popup) {
        auto& list = Child<CVxTileList>(popup, "LibView");
        ClickTile(list, "Bedroom");
        ClickTile(list, "Cot");
        EXPECT_TRUE(shell.AddedLibraryObjects.empty());
    }});
    form.ShowAddObjectsPopup(nullptr);
    EXPECT_THAT(shell.AddedLibraryObjects, ElementsAre(doc.Library.FindObjectByCaption("Cot")));
    EXPECT_TRUE(Child<QWidget>(form, "LibView").isVisibleTo(&form));
}

TEST_F(LibraryDialogs, DisabledPartsStaySoWhileTheListChanges)
{
    CVxLibraryForm form;
    form.EnableParts(EVxLibraryParts(0xFDF), false);
    form.Refresh();
    for (const char* name : {"BtnRooms", "BtnUserLibrary", "LibView", "EdSearch", "SegmFloors"})
        EXPECT_FALSE(Child<QWidget>(form, name).isEnabled()) << name;
    EXPECT_TRUE(Child<QWidget>(form, "BtnPickColor").isEnabled());
}

TEST(LibraryOutline, ReachesPagesWithMissingOrCircularParents)
{
    CVxUserLibrary library;
    for (const auto& [name, parent] : {std::pair("A", "B"), {"B", "A"}, {"C", "Gone"}})
        library.Pages.emplace_back(name, false).ParentPage = parent;
    const CVxLibraryOutline outline(library);
    const auto page = [&](const char* name) { return outline.Find(name, true); };
    EXPECT_THAT(outline.GetSubPages(CVxLibraryOutline::kHome), ElementsAre(page("UserDefined"), page("B"), page("C")));
    EXPECT_THAT(outline.GetSubPages(page("B")), ElementsAre(page("A")));
}

TEST_F(LibraryDialogs, AnExportedLibraryMergesWithItsTextureElsewhere)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder.Path("cloth.png").ToQString()));
    AddOwnObject("Stool", folder.Path("cloth.png"));
    CVxUserLibEditDlg(nullptr).ExportLibraryFile(folder.Path("mine.vnl"));
    QFile::remove(folder.Path("cloth.png").ToQString());

    StartWithoutOwnObjects();
    CVxUserLibEditDlg dialog(nullptr);
    dialog.MergeLibraryFile(folder.Path("mine.vnl"));
    EXPECT_THAT(GetNames(Child<QListWidget>(dialog, "ListObjects")), ElementsAre("Stool"));
    SaveScreenshot(dialog, "user-library");

    doc.LoadLibraries();
    const CVxPart* stool = doc.Library.Parts.GetUsed(doc.Library.GetFirstUserIndex());
    ASSERT_TRUE(stool);
    EXPECT_EQ(QImage(stool->AppearFill.Main.TexturePath.ToQString()).pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(LibraryDialogs, PagesAreAddedAndRenamedForGoodAndNeverTwice)
{
    CVxUserLibEditDlg dialog(nullptr);
    const CVxDialogAnswers answers({EnterName("Attic"), EnterName("Attic"), EnterName("Cellar")});
    for (const char* button : {"BtnAddPage", "BtnAddPage", "BtnRenamePage"})
        ClickButton(dialog, button);
    doc.LoadLibraries();

    CVxNewLibItemDlg newItem("Stool", nullptr);
    auto& pages = Child<QListWidget>(newItem, "ListPages");
    EXPECT_THAT(GetNames(pages), ElementsAre("My Objects", "Cellar"));
    pages.setCurrentRow(1);
    CVxString name;
    int page = 0;
    newItem.GetResult(name, page);
    EXPECT_EQ(std::pair(name, page), std::pair(CVxString("Stool"), 1));
    SaveScreenshot(newItem, "new-library-item");
}

TEST_F(LibraryDialogs, AdditionalLibrariesAreAddedAndDisabledButDamagedOnesRefused)
{
    AddOwnObject("Stool");
    ASSERT_TRUE(doc.Library.ExportUserLib(folder.Path("extra.vnl")));
    QFile(folder.Path("empty.vnl").ToQString()).open(QIODevice::WriteOnly);
    const auto stoolIsOfferedAfter = [&](const std::function<void(CVxLibraryFilesDlg&)>& edit) {
        CVxLibraryFilesDlg dialog(nullptr);
        edit(dialog);
        SaveScreenshot(dialog, "library-files");
        dialog.accept();
        EXPECT_TRUE(dialog.AreLibrariesChanged());
        doc.LoadLibraries();
        return doc.Library.FindObjectByCaption("Stool") >= 0;
    };

    EXPECT_TRUE(stoolIsOfferedAfter([&](CVxLibraryFilesDlg& dialog) {
        dialog.AddFile(folder.Path("empty.vnl"));
        dialog.AddFile(folder.Path("extra.vnl"));
    }));
    EXPECT_EQ(options.ExtLibOpt.Entries.size(), 1u);
    EXPECT_FALSE(stoolIsOfferedAfter([](CVxLibraryFilesDlg& dialog) {
        Child<QTreeWidget>(dialog, "TreeFiles").topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    }));
}

struct TextureChoice : CVxTextureDialogDelegate {
    void OnTextureChosen(const CVxString& path, double width, EVxTextureFlags flags, const CVxString&) override
    {
        Path = path;
        Width = width;
        Flags = flags;
    }

    CVxString Path;
    double Width = 0;
    EVxTextureFlags Flags;
};

TEST_F(LibraryDialogs, TileWidthsAreShownTypedAndPassedInTheProjectUnit)
{
    doc.Project.Unit = EVxUnit::Inch;
    TextureChoice choice;
    CVxTextureLibraryDlg dialog(&choice, nullptr);
    dialog.SetCurrentTexture("/no/such.png", 94.5, {}, {});
    EXPECT_EQ(Child<QLineEdit>(dialog, "EdWidth").text(), "94 1/2");
    EXPECT_EQ(Child<QLabel>(dialog, "LbUnit").text(), "\"");
    dialog.accept();
    EXPECT_EQ(choice.Width, 94.5);
    TypeInto(dialog, "EdWidth", "8'");
    dialog.accept();
    EXPECT_EQ(choice.Width, 96);

    doc.Project.Unit = EVxUnit::Metre;
    const CVxTextureLibItem& first = CVxTextureLibrary::GetInstance().GetPages().front().Items.front();
    Child<QListWidget>(dialog, "ListTextures").setCurrentRow(0);
    SaveScreenshot(dialog, "texture-library");
    dialog.accept();
    EXPECT_EQ(choice.Path, first.Appearance.Main.TexturePath);
    EXPECT_DOUBLE_EQ(choice.Width, first.TextureWidth / 100);
}

/// Where the character at `index` of `text` stands when a right-to-left language lays it out.
qreal PlaceRightToLeft(const QString& text, int index)
{
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.cursorToX(index);
}

TEST_F(LibraryDialogs, SizesReadWidthFirstInRightToLeftLanguages)
{
    CVxPart object = MakePart(EVxPartType::Rectangle, {0, 0, 160, 90});
    object.Caption = "Sofa";
    const int index = doc.Library.AddUserObject(object, 0);
    const struct {
        EVxUnit Unit;
        QString Width, Depth;
    } cases[] = {{EVxUnit::Centimetre, "160", "90"}, {EVxUnit::Inch, "63\"", "35 7/16"}};
    for (const auto& [unit, width, depth] : cases) {
        doc.Project.Unit = unit;
        const QString text = GetObjectSizeText(index);
        ASSERT_TRUE(text.contains(width) && text.contains(depth)) << text.toStdString();
        EXPECT_LT(PlaceRightToLeft(text, text.indexOf(width)), PlaceRightToLeft(text, text.lastIndexOf(depth)))
            << text.toStdString();
    }
}

TEST_F(LibraryDialogs, APastedPictureIsKeptWithItsSize)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QGuiApplication::clipboard()->setImage(picture);
    TextureChoice choice;
    {
        CVxTextureLibraryDlg dialog(&choice, nullptr);
        ClickButton(dialog, "BtnPaste");
        TypeInto(dialog, "EdWidth", "45");
        ClickButton(dialog, QDialogButtonBox::Ok);
    }
    EXPECT_EQ(choice.Width, 45);
    EXPECT_EQ(choice.Flags, EVxTextureFlags(EVxTextureFlag::Tileable));

    CVxTextureLibrary::GetInstance().Reload();
    const auto& pages = CVxTextureLibrary::GetInstance().GetPages();
    const auto& own = pages[pages.size() - 2].Items;
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].Appearance.Main.TexturePath, choice.Path);
    EXPECT_EQ(own[0].TextureWidth, 45);
}

TEST_F(LibraryDialogs, AHugePastedPictureIsScaledDownBeforeItIsHeldOrRefusedForItsSize)
{
    const struct {
        QSize Size;
        bool IsKept;
    } pastes[] = {
        {{8192, 8192}, true},
        // Beyond what a PNG may have, since it is inflated whole before it is scaled.
        {{20000, 20000}, false},
    };
    for (const auto& [size, isKept] : pastes) {
        SCOPED_TRACE(size.width());
        // As the clipboard offers another program's picture: encoded, and announced as a picture.
        auto* data = new QMimeData;
        data->setData("image/png", MakeHugePng(size.width(), size.height()));
        data->setData("application/x-qt-image", {});
        QGuiApplication::clipboard()->setMimeData(data);
        helper.Messages.clear();
        TextureChoice choice;
        ResetPeakMemory();
        {
            CVxTextureLibraryDlg dialog(&choice, nullptr);
            ClickButton(dialog, "BtnPaste");
            EXPECT_FALSE(QGuiApplication::overrideCursor());
            EXPECT_EQ(Child<QLineEdit>(dialog, "EdWidth").text(), "");
            ClickButton(dialog, QDialogButtonBox::Ok);
        }
        EXPECT_LT(GetPeakMemory(), 800);
        if (isKept) {
            EXPECT_TRUE(helper.Messages.empty());
            EXPECT_EQ(QImageReader(choice.Path.ToQString()).size(), QSize(4096, 4096)) << choice.Path;
        } else {
            ASSERT_EQ(helper.Messages.size(), 1u);
            EXPECT_TRUE(helper.Messages[0].Text.ToQString().contains("pixels (8192 x 8192), more than any use"))
                << helper.Messages[0].Text;
            EXPECT_TRUE(choice.Path.IsEmpty());
        }
    }
}

} // namespace
