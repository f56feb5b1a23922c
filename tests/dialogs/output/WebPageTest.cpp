#include "dialogs/output/ExportHtml3DDlg.h"

#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/FakeShell.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QLineEdit>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class WebPageTest : public CVxDocumentTest {
protected:
    WebPageTest()
    {
        UseProject(MakeTwoRoomFlat());
        doc.Project.SpaceAround = {};
        doc.AppFolder = folder.Write("program/library.wrl", "prototypes").GetFolder();
        shell.PlanImage = QImage(40, 30, QImage::Format_RGB32);
        shell.PlanImage.fill(Qt::white);
    }

    static bool Export(CVxExportHtml3DDlg& dialog, const CVxString& target)
    {
        Child<QLineEdit>(dialog, "EdOutputFolder").setText(target.ToQString());
        ClickButton(dialog, QDialogButtonBox::Ok);
        return dialog.result() == QDialog::Accepted;
    }

    CVxFakeShell shell;
    const CVxTestFolder folder;
    const CVxString site = folder.Path("my~site");
};

} // namespace

TEST_F(WebPageTest, WritesThePageWithAllItRefersTo)
{
    CVxExportHtml3DDlg dialog;
    TypeInto(dialog, "EdTitle", "<I>Flat</I>");
    TypeInto(dialog, "Ed2DWidth", "300");
    EXPECT_EQ(CVxString(Child<QLineEdit>(dialog, "Ed2DHeight").text()), "180");
    TypeInto(dialog, "Ed3DWidth", "nan");
    Child<QLineEdit>(dialog, "Ed3DLabel").setText("Küche");
    ASSERT_TRUE(Export(dialog, site));

    EXPECT_EQ(CVxString(QDir(site.ToQString()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ')),
              "Image2D.png Image3D.wrl index.html library.wrl");
    EXPECT_THAT(helper.Opened, ElementsAre(site + "/index.html"));
    const QByteArray html = ReadFileBytes(site + "/index.html");
    for (const char* piece : {"<TITLE><I>Flat</I></TITLE>\r\n", "#FFFFFF;\r\n       color: #000000;\r\n",
                              "center; \r\n       font-family: Arial; font-size: 20pt; }\r\n",
                              "<BODY>\r\n<DIV CLASS=title><I>Flat</I></DIV>\r\n<P>\r\n<IMG",
                              "WIDTH=300 HEIGHT=180>\r\n<BR>\r\n\r\n<P>\r\nThe following scene",
                              "WIDTH=600 HEIGHT=450></CENTER>\r\n<P>\r\nKüche\r\n<P>\r\n</BODY>\r\n</HTML>\r\n"})
        EXPECT_TRUE(html.contains(piece)) << piece;
}

TEST_F(WebPageTest, RemembersItsFieldsAndAsksBeforeOverwriting)
{
    CVxExportHtml3DDlg first;
    TypeInto(first, "EdTitle", "a~b");
    ClickButton(first, "ChkInclude3D");
    ASSERT_TRUE(Export(first, site));
    EXPECT_EQ(options.ExportHTMLOptions.ToQString().count('~'), 19);
    EXPECT_FALSE(helper.FileExists(site + "/Image3D.wrl"));

    CVxExportHtml3DDlg second;
    EXPECT_EQ(CVxString(Child<QLineEdit>(second, "EdTitle").text()), "a~b");
    EXPECT_EQ(CVxString(Child<QLineEdit>(second, "EdOutputFolder").text()), site);
    EXPECT_FALSE(Child<QLineEdit>(second, "Ed3DWidth").isEnabled());
    helper.Answers = {EVxAnswer::No, EVxAnswer::Yes};
    EXPECT_FALSE(Export(second, site));
    EXPECT_TRUE(Export(second, site));
}

TEST_F(WebPageTest, BadFoldersAndFailedFilesKeepTheDialogOpen)
{
    std::vector<std::pair<CVxString, CVxString>> cases = {
        {"", "folder"}, {site + "?", "illegal"}, {folder.Write("file", "") + "/site", "file/site"}};
    for (const char* name : {"Image2D.png", "Image3D.wrl", "library.wrl", "index.html"}) {
        const CVxString target = folder.Path(CVxString(cases.size()));
        helper.CreateFolderPath(target + "/" + name);
        cases.emplace_back(target, name);
    }
    for (const auto& [target, named] : cases) {
        helper.Messages.clear();
        helper.Answers = {EVxAnswer::Yes};
        CVxExportHtml3DDlg dialog;
        EXPECT_FALSE(Export(dialog, target)) << target;
        ASSERT_FALSE(helper.Messages.empty()) << target;
        EXPECT_TRUE(helper.Messages.back().Text.Contains(named)) << helper.Messages.back().Text;
    }
    EXPECT_TRUE(helper.Opened.empty());
}

TEST_F(WebPageTest, PlanWithoutHeightCountsAsSquare)
{
    doc.Project.Height = 0;
    CVxExportHtml3DDlg dialog;
    EXPECT_EQ(CVxString(Child<QLineEdit>(dialog, "Ed2DHeight").text()), "500");
}

TEST_F(WebPageTest, ExportIntoTheProgramFolderKeepsItsLibrary)
{
    const CVxString program = doc.AppFolder.Left(doc.AppFolder.GetLength() - 1);
    CVxExportHtml3DDlg dialog;
    ASSERT_TRUE(Export(dialog, program));
    EXPECT_EQ(ReadFileBytes(program + "/library.wrl"), "prototypes");
}

TEST_F(WebPageTest, ColourFieldsFollowTheirSwatches)
{
    CVxExportHtml3DDlg dialog;
    EXPECT_EQ(CVxString(Child<QLineEdit>(dialog, "EdActiveLinksColor").text()), "#FF0000");
    TypeInto(dialog, "EdTextColor", "#12AB9");
    TypeInto(dialog, "EdTextColor", "#12AB9C");
    ClickButton(dialog, "BtnResetDefaults");
    EXPECT_EQ(CVxString(Child<QLineEdit>(dialog, "EdTextColor").text()), "#000000");
}
