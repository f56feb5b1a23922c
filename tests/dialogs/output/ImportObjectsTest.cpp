#include "dialogs/output/ImportObjectsDlg.h"
#include "dialogs/output/ListingImport.h"
#include "foundation/system/StoredPath.h"

#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/TestFiles.h"

#include <QtWidgets>

#include <gmock/gmock.h>

namespace {

std::vector<QString> Split(const CVxString& line, QChar separator = u';')
{
    std::vector<QString> fields;
    for (const CVxString& field : SplitListingLine(line, separator))
        fields.push_back(field.ToQString());
    return fields;
}

TEST(SplitListingLine, SplitsAtTheSeparatorAndTabsAndReadsQuotes)
{
    const struct {
        const char* Line;
        std::vector<QString> Fields;
    } cases[] = {
        {"Chair;60;\"Oak; dark\";12.5", {"Chair", "60", "Oak; dark", "12.5"}},
        {"a;b;", {"a", "b"}},
        {"a;;b", {"a", "", "b"}},
        {"a\tb;c", {"a", "b", "c"}},
        {"  padded ; end ", {"padded ", "end "}},
        {"\"say \"\"hi\"\"\" x;next", {"say \"hi\"", "next"}},
        {"\"\"", {""}},
        {"   ", {""}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Split(c.Line), c.Fields) << c.Line;
}

TEST(ListingPrice, RoundsDownToWholeCentsAndRefusesWhatIsNoPrice)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"19.99", 1999},
        {"0.29", 29},
        {"19.999", 1999},
        {"12", 1200},
        {"-3.5", -350},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e300", std::nullopt},
        {"abc", std::nullopt},
        {"21474836.47", 2147483647},
        {"21474836.48", std::nullopt},
    };
    for (const auto& [text, cents] : cases)
        EXPECT_EQ(ParseListingPrice(text), cents) << text;
}

TEST(ListingFields, ReadsThreeNumbersPieceByPiece)
{
    CVxPart part;
    part.Width = 7;
    ApplyListingField(part, EVxImportAttribute::Size, "0x50x30", 10, {});
    EXPECT_EQ(std::vector<double>({part.Width, part.Height, part.ZHeight}), std::vector<double>({0, 500, 300}));
    ApplyListingField(part, EVxImportAttribute::Size, "1,2,3", 1, {});
    EXPECT_EQ(part.Width, 0) << "Unreadable: unchanged";
    ApplyListingField(part, EVxImportAttribute::Position, "1,2,3", 2, {});
    EXPECT_EQ(std::vector<double>({part.PosX, part.PosY, part.PosZ}), std::vector<double>({2, 4, 6}));
    ApplyListingField(part, EVxImportAttribute::PosX, "nan", 1, {});
    EXPECT_EQ(part.PosX, 0);
    ApplyListingField(part, EVxImportAttribute::Width, "inf", 1, {});
    EXPECT_EQ(part.Width, 0);
    ApplyListingField(part, EVxImportAttribute::Texture, "tex\\oak.png", 1, "/data/");
    EXPECT_EQ(part.AppearFill.Main.TexturePath, "/data/tex/oak.png");
}

TEST(ListingFields, NameFilesOnlyBesideTheListing)
{
    for (const auto attribute :
         {EVxImportAttribute::Texture, EVxImportAttribute::ThumbnailFile, EVxImportAttribute::VrmlPrototype}) {
        for (const char* outside : {"../photo.jpg", "/home/someone/photo.jpg"}) {
            CVxPart part;
            ApplyListingField(part, attribute, outside, 1, "/data/");
            const CVxString path = part.WrlProto + part.Lib3DImgPng + part.AppearFill.Main.TexturePath;
            EXPECT_TRUE(IsUnresolvedPath(path)) << outside << ": " << path;
            EXPECT_EQ(MakeRelativePath(path, "/data/"), outside);
        }
    }
}

class ImportObjectsTest : public CVxDocumentTest {
protected:
    CVxListingImport MakeImport(const QByteArray& text, std::vector<int> mapping)
    {
        CVxListingImport import;
        import.Path = folder.Write("list.csv", text);
        import.Mapping = std::move(mapping);
        import.Unit = EVxUnit::Metre;
        return import;
    }
    std::vector<const CVxPart*> UsedParts() const
    {
        std::vector<const CVxPart*> parts;
        for (const CVxPart& part : doc.GetFloor().Parts) {
            if (part.Used)
                parts.push_back(&part);
        }
        return parts;
    }

    CVxTestFolder folder;
};

TEST_F(ImportObjectsTest, MakesOneObjectPerLineInTheProjectsUnit)
{
    using A = EVxImportAttribute;
    const CVxListingImport import = MakeImport("\xEF\xBB\xBFW\xC3\xBCrfel;1.2;0;19.99\r\n"
                                               "\r\n"
                                               "door;0.9\r\n"
                                               "Lamp\r\n",
                                               {int(A::CaptionOrType), int(A::Width), int(A::Length), int(A::Price)});
    int calls = 0;
    const CVxListingImportResult result = ImportListing(doc, import, false, [&] { ++calls; });
    EXPECT_TRUE(result.Opened);
    EXPECT_EQ(result.Count, 3);
    EXPECT_EQ(calls, 1);
    const auto parts = UsedParts();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0]->Caption, u"W\u00FCrfel");
    EXPECT_EQ(parts[0]->Width, 120);
    EXPECT_EQ(parts[0]->Height, 1) << "0 or less becomes 1";
    EXPECT_EQ(parts[0]->Price, 1999);
    EXPECT_EQ(parts[1]->Type, EVxPartType::Door);
    EXPECT_TRUE(parts[1]->SnapsToWall);
    EXPECT_EQ(parts[1]->Width, 90);
    EXPECT_EQ(parts[2]->Caption, "Lamp");
}

TEST_F(ImportObjectsTest, ReadsWindowsTextWhereUtf8IsInvalid)
{
    const CVxListingImport import = MakeImport("Stuhl \xE4;\n", {int(EVxImportAttribute::Caption)});
    EXPECT_EQ(ImportListing(doc, import, false).Count, 1);
    EXPECT_EQ(UsedParts().at(0)->Caption, u"Stuhl \u00E4");
}

TEST_F(ImportObjectsTest, LibraryObjectsAreInCentimetres)
{
    const CVxListingImport import = MakeImport("Shelf;1.2\n", {int(EVxImportAttribute::CaptionOrType), 3});
    const int before = doc.Library.Parts.GetUsedCount();
    EXPECT_EQ(ImportListing(doc, import, true).Count, 1);
    ASSERT_EQ(doc.Library.Parts.GetUsedCount(), before + 1);
    const CVxPart& added = doc.Library.Parts.back();
    EXPECT_EQ(added.Caption, "Shelf");
    EXPECT_EQ(added.Width, 120);
}

class ImportObjectsDlgTest : public ImportObjectsTest {
protected:
    ImportObjectsDlgTest() { dialog.show(); }

    void Choose(const CVxString& path)
    {
        const CVxDialogAnswers answers({[&](QDialog& files) {
            Child<QLineEdit>(files, "fileNameEdit").setText(path.ToQString());
            files.accept();
        }});
        ClickButton(dialog, "BtnOpenSource");
    }
    QTableWidget& Preview() { return Child<QTableWidget>(dialog, "LsImport"); }

    CVxImportObjectsDlg dialog;
};

TEST_F(ImportObjectsDlgTest, HeadingsMapTheColumnsAndTheImportIsOneUndoStep)
{
    Choose(folder.Write("list.csv", "Caption;Width;Price;Colour\nChair;45;19.99;red\nTable;120;250;oak\n"));
    ClickButton(dialog, "ChkHeading");
    EXPECT_EQ(dialog.GetMapping(), std::vector<int>({1, 3, 19, 0}));
    ASSERT_EQ(Preview().rowCount(), 4);
    EXPECT_EQ(Preview().item(2, 1)->text(), "19.99");
    EXPECT_EQ(Preview().item(2, 2)->text(), "Price");
    SaveScreenshot(dialog, "import-preview");

    Child<QComboBox>(dialog, "CbUnit").setCurrentIndex(int(EVxUnit::Centimetre));
    ClickButton(dialog, QDialogButtonBox::Ok);
    EXPECT_TRUE(dialog.isVisible()) << "OK leaves it open";
    ASSERT_EQ(UsedParts().size(), 2u);
    EXPECT_EQ(UsedParts()[1]->Price, 25000);
    EXPECT_TRUE(helper.Messages.back().Text.Contains("Number of imported objects: 2"))
        << helper.Messages.back().Text.ToQString().toStdString();
    EXPECT_EQ(helper.CountCalls("RefreshObjectListing"), 1);
    EXPECT_EQ(UndoAll(), 1);
    EXPECT_TRUE(UsedParts().empty());
}

TEST_F(ImportObjectsDlgTest, AnUnreadableFileChangesNothing)
{
    TypeInto(dialog, "EdSource", folder.Path("missing.csv").ToQString());
    ClickButton(dialog, QDialogButtonBox::Ok);
    EXPECT_TRUE(helper.Messages.back().Text.Contains("Cannot open file"))
        << helper.Messages.back().Text.ToQString().toStdString();
    EXPECT_FALSE(doc.Project.Modified);
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(ImportObjectsDlgTest, EveryRowShowsTheMappingInForce)
{
    Choose(folder.Write("list.csv", "Chair;45\n\n"));
    Child<QTableWidget>(dialog, "LsImport").setCurrentCell(1, 0);
    Child<QComboBox>(dialog, "CbMapping").setCurrentIndex(3);
    ClickButton(dialog, "ChkHeading"); // The second line, empty, is the preview now.
    EXPECT_EQ(Preview().rowCount(), 0);
    ClickButton(dialog, "ChkHeading");
    ASSERT_EQ(Preview().rowCount(), 2);
    EXPECT_EQ(Preview().item(1, 2)->text(), "Width");
}

TEST_F(ImportObjectsDlgTest, HelpOpensTheGuideAtTheImport)
{
    ClickButton(dialog, QDialogButtonBox::Help);
    ASSERT_FALSE(helper.Opened.empty());
    EXPECT_TRUE(helper.Opened.back().EndsWith("#ImportObjectsDlg")) << helper.Opened.back().ToQString().toStdString();
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ImportObjectsDlgTest, ReportsALibraryThatCannotBeSaved)
{
    Choose(folder.Write("list.csv", "Shelf\n"));
    Child<QComboBox>(dialog, "CbMapping").setCurrentIndex(int(EVxImportAttribute::CaptionOrType));
    Child<QRadioButton>(dialog, "RdOutLibrary").setChecked(true);
    // Before the user library was read it is never saved, lest it be overwritten.
    ClickButton(dialog, QDialogButtonBox::Ok);
    EXPECT_TRUE(helper.Messages.back().Text.Contains("could not be saved"))
        << helper.Messages.back().Text.ToQString().toStdString();

    doc.Library.ReloadUserLib();
    helper.Messages.clear();
    ClickButton(dialog, QDialogButtonBox::Ok);
    ASSERT_EQ(helper.Messages.size(), 1u);
    CVxUserLibrary restarted;
    restarted.ReloadUserLib();
    EXPECT_GE(restarted.FindObjectByCaption("Shelf"), 0);
}

} // namespace
