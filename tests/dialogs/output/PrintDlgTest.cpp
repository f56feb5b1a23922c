#include "dialogs/output/PrintDlg.h"

#include "dialogs/output/PrintPreview.h"
#include "support/DialogDriver.h"
#include "support/DiskLimit.h"
#include "support/DocumentTest.h"
#include "support/FakeShell.h"
#include "support/TestFiles.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QPrinterInfo>
#include <QtWidgets>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

QByteArray RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << qPrintable(program);
    return process.readAllStandardOutput();
}

class PrintDlgTest : public CVxDocumentTest {
protected:
    PrintDlgTest()
    {
        UseProject(MakeTwoRoomFlat());
        options.PrintToPDF = true;
        Open();
    }

    void Open()
    {
        dialog = std::make_unique<CVxPrintDlg>();
        dialog->show();
    }
    void Click(const char* button) { ClickButton(*dialog, button); }
    void Type(const char* edit, const QString& text) { TypeInto(*dialog, edit, text); }
    void UseScale(const QString& scale)
    {
        Click("RbScale");
        Type("EdPrintInScale", scale);
    }
    bool IsScaleMarked() const { return !Child<QLineEdit>(*dialog, "EdPrintInScale").styleSheet().isEmpty(); }

    void PrintInto(const CVxString& path)
    {
        const CVxDialogAnswers answers({[&](QDialog& files) {
            auto& chooser = dynamic_cast<QFileDialog&>(files);
            EXPECT_EQ(CVxString(chooser.windowTitle()), "Print - PDF");
            chooser.setOption(QFileDialog::DontConfirmOverwrite);
            Child<QLineEdit>(chooser, "fileNameEdit").setText(path.ToQString());
            files.accept();
        }});
        ClickButton(*dialog, QDialogButtonBox::Ok);
    }
    /// Each page ends in a form feed.
    std::string ReadText() const { return RunTool("pdftotext", {pdf.ToQString(), "-"}).toStdString(); }
    int CountPages() const { return QByteArray::fromStdString(ReadText()).count('\f'); }

    /// Of all that is pure red on the first page, in millimetres.
    QRectF FindRed() const
    {
        const QImage page = QImage::fromData(RunTool("pdftoppm", {"-r", "127", "-singlefile", pdf.ToQString()}));
        QRect red;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (page.pixel(x, y) == qRgb(255, 0, 0))
                    red |= QRect(x, y, 1, 1);
            }
        }
        return QTransform::fromScale(0.2, 0.2).mapRect(QRectF(red));
    }

    CVxFakeShell shell;
    const CVxTestFolder folder;
    const CVxString pdf = folder.Path("plan.pdf");
    std::unique_ptr<CVxPrintDlg> dialog;
};

} // namespace

TEST(PageList, FollowsItsGrammar)
{
    const std::pair<const char*, std::vector<int>> cases[] = {
        {" ", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"1,3,5-12", {1, 3, 5, 6, 7, 8, 9}},
        {"-4", {1, 2, 3, 4}},
        {"7-", {7}},
        {"9-3", {3, 9}},
        {"2 -, 4", {2, 3, 4}},
        {"8-99999999999999999999", {8, 9}},
        {"0,10,x", {}},
    };
    for (const auto& [text, expected] : cases) {
        const CVxPageList list(text);
        std::vector<int> pages;
        for (auto page = list.FindNext(0, 9); page; page = list.FindNext(*page, 9))
            pages.push_back(*page);
        EXPECT_EQ(pages, expected) << text;
    }
}

TEST(PreviewGrid, NumbersRowByRowWhileTheCellsCanBeSeen)
{
    CVxPrintSetup setup;
    setup.PagesAcross = 3;
    setup.PagesDown = 2;
    setup.TotalExtentWidth = 3000;
    setup.TotalExtentHeight = 2000;
    EXPECT_EQ(CVxPreviewGrid(setup, {302, 302}).FindPageAt({150, 200}), 5);
    EXPECT_EQ(CVxPreviewGrid(setup, {302, 302}).FindPageAt({150, 20}), std::nullopt);
    setup.PagesAcross = 1000;
    EXPECT_EQ(CVxPreviewGrid(setup, {302, 302}).FindPageAt({150, 200}), std::nullopt);
}

TEST_F(PrintDlgTest, PdfIsTrueToScaleAndCentredOnThePaper)
{
    PartAt(AddBox({50, 50, 450, 250})).AppearFill = CVxAppearance(MakeColor(255, 0, 0));
    UseScale("50");
    PrintInto(pdf);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_THAT(helper.Opened, ElementsAre(pdf));
    EXPECT_EQ(CountPages(), 1);
    EXPECT_THAT(ReadText(), AllOf(HasSubstr("Room (untitled)"), HasSubstr("1 : 50")));
    const QRectF box = FindRed();
    EXPECT_NEAR(box.width(), 80, 0.7);
    EXPECT_NEAR(box.height(), 40, 0.7);
    EXPECT_NEAR(box.center().x(), 105, 0.5);
}

TEST_F(PrintDlgTest, ScaleThatDoesNotFitIsMarkedAndKeptButNotStatedOnThePage)
{
    UseScale("10");
    EXPECT_TRUE(IsScaleMarked());
    PrintInto(pdf);
    EXPECT_THAT(ReadText(), AllOf(HasSubstr("1 : "), Not(HasSubstr("1 : 10"))));
    EXPECT_THAT(doc.Project.PrintSetup.ToQString().toStdString(), HasSubstr("|10|"));
}

TEST_F(PrintDlgTest, PrintsOnlyTheListedTiles)
{
    Click("ChkMultiPage");
    UseScale("0.01");
    dialog->grab();
    Type("EdPrintInScale", "10");
    EXPECT_FALSE(IsScaleMarked());
    EXPECT_TRUE(Child<QGroupBox>(*dialog, "BoxPreview").title().endsWith(" pages"));

    Type("EdPrintRange", "99");
    ClickButton(*dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(helper.Messages.size(), 1u);
    EXPECT_TRUE(dialog->isVisible());

    Type("EdPrintRange", "2,4-5");
    PrintInto(pdf);
    EXPECT_EQ(CountPages(), 3);
}

TEST_F(PrintDlgTest, FullDiskIsReportedAndLeavesTheOldFile)
{
    folder.Write("plan.pdf", "old");
    helper.Answers = {EVxAnswer::Yes}; // To replace it.
    {
        const CVxDiskLimit limit(1000);
        PrintInto(pdf);
    }
    ASSERT_EQ(helper.Messages.size(), 2u);
    EXPECT_TRUE(helper.Messages[0].Text.StartsWith(pdf)) << "the question names the file";
    EXPECT_TRUE(helper.Opened.empty());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(ReadFileBytes(pdf), "old");
}

TEST_F(PrintDlgTest, BorderIsRoundedAndMustLeaveRoom)
{
    Type("EdPageBorder", "1.15");
    EXPECT_EQ(options.PageBorder, 115);
    for (const char* text : {"11", "nan", "1e300", ""}) {
        Child<QLineEdit>(*dialog, "EdPageBorder").setText(text);
        EXPECT_EQ(options.PageBorder, 115) << text;
    }
}

TEST_F(PrintDlgTest, CancelKeepsTheSettingsButNoMadeUpTitle)
{
    Child<QComboBox>(*dialog, "CbOrientation").setCurrentIndex(1);
    Child<QComboBox>(*dialog, "CbPaperSize").setCurrentText("A3");
    dialog->reject();
    EXPECT_EQ(doc.Project.PrintTitle, "");

    Open();
    Type("EdTitle", "Ground floor");
    dialog->reject();

    Open();
    Click("ChkPdf");
    Click("ChkPdf");
    PrintInto(pdf);
    EXPECT_THAT(ReadText(), HasSubstr("Ground floor"));
    EXPECT_THAT(RunTool("pdfinfo", {pdf.ToQString()}).toStdString(), HasSubstr("1191 x 842"));
}

TEST_F(PrintDlgTest, WithoutPrintersTheFileIsChosenAndWritten)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed here";
    options.PrintToPDF = false;
    Open();
    EXPECT_TRUE(Child<QCheckBox>(*dialog, "ChkPdf").isChecked());
    EXPECT_TRUE(Child<QComboBox>(*dialog, "CbPaperSize").isVisibleTo(dialog.get()));
    PrintInto(pdf);
    EXPECT_EQ(CountPages(), 1);
}

TEST_F(PrintDlgTest, ChosenFontIsPrintedAtOnce)
{
    {
        const CVxDialogAnswers answers({[](QDialog& fonts) {
            dynamic_cast<QFontDialog&>(fonts).setCurrentFont(QFont("Liberation Mono", 20));
            fonts.accept();
        }});
        Click("BtnFontTitle");
    }
    PrintInto(pdf);
    EXPECT_THAT(RunTool("pdffonts", {pdf.ToQString()}).toStdString(), HasSubstr("LiberationMono"));
    EXPECT_TRUE(options.DefPrintTitleFont.StartsWith("Liberation Mono|20|"));
}

TEST_F(PrintDlgTest, PrintAreaIsEditedOnThePlanAndNotFromWithinAMode)
{
    Click("ChkPrintArea");
    Click("BtnSelectPrintArea");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(doc.GetActiveMode(), EVxEditingMode::Polygon);

    Open();
    Click("ChkMultiPage");
    Click("ChkMultiPage");
    for (const char* name : {"ChkPrintArea", "BtnSelectPrintArea", "ChkHeader", "BtnHeaderNew", "BtnHeaderEdit"})
        EXPECT_FALSE(Child<QWidget>(*dialog, name).isEnabled()) << name;
}

TEST_F(PrintDlgTest, ObjectsOfAnEditedPageLayoutArePrinted)
{
    options.PrintCustomLayoutFile = folder.Path("layout.vnp");
    Open();
    Click("ChkHeader");
    Click("BtnHeaderEdit");
    ASSERT_EQ(doc.GetActiveMode(), EVxEditingMode::PageLayout);
    EXPECT_EQ(shell.CountCalls("SaveViewState"), 1);
    const double millimetre = doc.Project.Width / 210;
    doc.SetModified();
    PartAt(AddBox(CVxRect(20, 10, 60, 20) * millimetre)).AppearFill = CVxAppearance(MakeColor(255, 0, 0));
    ASSERT_TRUE(doc.SetPageLayoutEditing(false));

    Open();
    PrintInto(pdf);
    const QRectF box = FindRed();
    EXPECT_NEAR(box.left(), 20, 0.7);
    EXPECT_NEAR(box.bottom(), 20, 0.7);
}

TEST_F(PrintDlgTest, TextFieldsFollowTheirBoxes)
{
    const auto& note = Child<QLineEdit>(*dialog, "EdNote2");
    const bool before = note.isEnabled();
    EXPECT_EQ(before, Child<QCheckBox>(*dialog, "ChkNote2").isChecked());
    Click("ChkNote2");
    EXPECT_NE(note.isEnabled(), before);
}

TEST_F(PrintDlgTest, WallsArePrintedTrueToScale)
{
    CVxFloor& floor = doc.GetFloor();
    floor.WallsColor = MakeColor(255, 0, 0);
    floor.WallsContour = MakeColor(255, 0, 0);
    UseScale("50");
    PrintInto(pdf);
    // Walls 10 thick, centred on the lines of 500 x 300.
    const QRectF walls = FindRed();
    EXPECT_NEAR(walls.width(), 102, 0.7);
    EXPECT_NEAR(walls.height(), 62, 0.7);
    EXPECT_EQ(CountPages(), 1);
}

TEST_F(PrintDlgTest, EverySettingThatTheProjectKeepsMarksItModified)
{
    const auto chooseFont = [&](const char* button) {
        const CVxDialogAnswers answers({[](QDialog& fonts) {
            dynamic_cast<QFontDialog&>(fonts).setCurrentFont(QFont("Liberation Serif", 14));
            fonts.accept();
        }});
        Click(button);
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"title", [&] { Type("EdTitle", "Ground floor"); }},
        {"note 1", [&] { Click("ChkNote1"), Type("EdNote1", "Before"); }},
        {"note 2", [&] { Click("ChkNote2"), Type("EdNote2", "After"); }},
        {"a scale", [&] { UseScale("50"); }},
        {"the page border", [&] { Type("EdPageBorder", "2.5"); }},
        {"the orientation", [&] { Child<QComboBox>(*dialog, "CbOrientation").setCurrentIndex(1); }},
        {"the title font", [&] { chooseFont("BtnFontTitle"); }},
        {"the notes font", [&] { chooseFont("BtnFontNote"); }},
        {"the draw scale", [&] { Click("ChkScale"); }},
        {"the print area", [&] { Click("ChkPrintArea"); }},
        {"several pages", [&] { Click("ChkMultiPage"); }},
        {"colour", [&] { Click("ChkPrintInColor"); }},
        {"centring", [&] { Click("ChkCenterVert"); }},
        {"the grid size", [&] { Click("ChkScaleTextGrid"); }},
        {"the comment", [&] { Click("ChkComment"); }},
        {"no title", [&] { Click("ChkTitle"); }},
    };
    for (const auto& [setting, change] : changes) {
        SCOPED_TRACE(setting);
        UseProject(MakeTwoRoomFlat());
        options = CVxOptions();
        options.PrintToPDF = true;
        Open();
        change();
        const CVxStringA before = doc.Project.GetSavedText();
        helper.ForgetCalls();
        dialog->reject();
        EXPECT_TRUE(doc.Project.IsModified());
        EXPECT_FALSE(doc.Project.GetSavedText() == before) << "what is asked about is saved";
        EXPECT_EQ(helper.CountCalls("UpdateUndoButtons"), 1) << "the Save button and the title follow";

        // Opening it again and closing it changes nothing more.
        doc.Project.Modified = false;
        Open();
        dialog->reject();
        EXPECT_FALSE(doc.Project.IsModified());
    }

    // What the dialog fills in itself, or a change taken back, is no change, and leaves the project as it was.
    const std::pair<const char*, std::function<void()>> noChanges[] = {
        {"nothing", [] {}},
        {"a box clicked twice", [&] { Click("ChkCenterHorz"), Click("ChkCenterHorz"); }},
        {"a cancelled font",
         [&] {
             const CVxDialogAnswers answers({[](QDialog& fonts) { fonts.reject(); }});
             Click("BtnFontTitle");
         }},
    };
    for (const auto& [setting, change] : noChanges) {
        SCOPED_TRACE(setting);
        UseProject(MakeTwoRoomFlat());
        const CVxStringA before = doc.Project.GetSavedText();
        Open();
        change();
        dialog->reject();
        EXPECT_FALSE(doc.Project.IsModified());
        EXPECT_TRUE(doc.Project.GetSavedText() == before) << "the project is left as it was";
    }
}

// The print dialog opens in every editing mode, and what it keeps in the project stays when the mode ends, kept or
// discarded, as the comments do: no undo step records them.
TEST_F(PrintDlgTest, WhatItKeepsOutlastsTheEditingModeItWasOpenedIn)
{
    int box = -1;
    const std::pair<const char*, std::function<bool(bool, bool)>> modes[] = {
        {"walls", [&](bool start, bool discard) { return doc.SetWallEditing(start, discard); }},
        {"attachments", [&](bool start, bool discard) { return doc.SetAttachmentEditing(start, discard); }},
        {"annotations", [&](bool start, bool discard) { return doc.SetAnnotationEditing(start, discard); }},
        {"viewpoints", [&](bool start, bool discard) { return doc.SetViewpointEditing(start, discard); }},
        {"terrain", [&](bool start, bool discard) { return doc.SetTerrainEditing(start, discard); }},
        {"polygon", [&](bool start, bool discard) { return doc.SetPolygonEditing(start, discard, box); }},
        {"side",
         [&](bool start, bool discard) {
             doc.SelectOnly(box, true);
             return doc.SetSideEditing(start, discard, EVxViewSide::Bottom);
         }},
    };
    for (const auto& [mode, set] : modes) {
        for (const bool discard : {false, true}) {
            SCOPED_TRACE(std::string(mode) + (discard ? ", discarded" : ", kept"));
            UseProject(MakeTwoRoomFlat());
            box = doc.GetFloor().AddPart(MakePart(EVxPartType::Polygon, {10, 10, 50, 50}));
            doc.Project.Modified = false;
            ASSERT_TRUE(set(true, false));
            Open();
            Type("EdTitle", "Ground floor");
            Click("ChkNote2");
            dialog->reject();
            set(false, discard);
            ASSERT_EQ(doc.ActiveEditor, nullptr);
            EXPECT_EQ(doc.Project.PrintTitle, "Ground floor");
            CVxPrintSetup setup;
            setup.FromText(doc.Project.PrintSetup);
            EXPECT_TRUE(setup.PrintNote2);
            EXPECT_TRUE(doc.Project.IsModified());
        }
    }

    // A print area chosen on the plan joins what the dialog left.
    UseProject(MakeTwoRoomFlat());
    Open();
    Type("EdTitle", "Ground floor");
    Click("ChkPrintArea");
    Click("BtnSelectPrintArea");
    ASSERT_EQ(doc.GetActiveMode(), EVxEditingMode::Polygon);
    doc.SetModified();
    CVxPart& area = doc.GetFloor().Parts[0];
    area.PosX = 20, area.PosY = 30, area.Width = 100, area.Height = 50;
    ASSERT_TRUE(doc.SetPolygonEditing(false));
    EXPECT_EQ(doc.Project.PrintTitle, "Ground floor");
    CVxPrintSetup setup;
    setup.FromText(doc.Project.PrintSetup);
    EXPECT_TRUE(setup.UsePrintArea);
    EXPECT_EQ(setup.PrintArea, CVxRect(20, 30, 120, 80));
}
