#include "dialogs/output/ExportHtml3DDlg.h"

#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/FakeShell.h"
#include "support/SourceTree.h"
#include "support/TestFiles.h"
#include "widgets/ColorPickerLabel.h"

#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>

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
    EXPECT_EQ(CVxString(Child<QLineEdit>(dialog, "Ed2DHeight").text()), "225");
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
                              "WIDTH=300 HEIGHT=225>\r\n<BR>\r\n\r\n<P>\r\nThe following scene",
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
    shell.PlanImage = {};
    doc.Project.Height = 0;
    CVxExportHtml3DDlg dialog;
    EXPECT_EQ(CVxString(Child<QLineEdit>(dialog, "Ed2DHeight").text()), "500");
}

// The plan view's picture has the view's shape, which the listing beside the plan makes another than the plan's.
TEST_F(WebPageTest, ThePagesPictureKeepsItsOwnShape)
{
    const struct {
        QSize picture;
        QSizeF plan;
        const char* width;
        int height; ///< In the dialog and on the page.
    } cases[] = {
        {{962, 757}, {1200, 786}, "600", 472}, {{962, 757}, {1200, 786}, "601", 473},
        {{1600, 700}, {500, 500}, "800", 350}, {{400, 800}, {800, 400}, "300", 600},
        {{1, 1}, {800, 400}, "250", 250},
    };
    for (const auto& [picture, plan, width, height] : cases) {
        SCOPED_TRACE(std::to_string(picture.width()) + " x " + std::to_string(picture.height()) + " at " + width);
        shell.PlanImage = QImage(picture, QImage::Format_RGB32);
        shell.PlanImage.fill(Qt::white);
        doc.Project.Width = plan.width();
        doc.Project.Height = plan.height();
        helper.Answers = {EVxAnswer::Yes};
        CVxExportHtml3DDlg dialog;
        TypeInto(dialog, "Ed2DWidth", width);
        EXPECT_EQ(Child<QLineEdit>(dialog, "Ed2DHeight").text(), QString::number(height));
        ClickButton(dialog, "ChkInclude3D");
        ASSERT_TRUE(Export(dialog, site));
        EXPECT_TRUE(ReadFileBytes(site + "/index.html")
                        .contains(QString("WIDTH=%1 HEIGHT=%2>").arg(width).arg(height).toUtf8()));
        EXPECT_EQ(QImage((site + "/Image2D.png").ToQString()).size(), picture);
    }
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

namespace {

constexpr char kMarkup[] = "<script>alert(1)</script><img src=x onerror=alert(2)>\"'&";

/// What a browser would make of the page: every tag with its name and attributes, and the style sheet.
struct CVxParsedPage {
    QStringList Tags;       ///< Upper case.
    QStringList Attributes; ///< Their names, upper case.
    QString Style;          ///< What the STYLE element holds.
};

CVxParsedPage ParsePage(const QString& html)
{
    CVxParsedPage page;
    static const QRegularExpression tag(R"(<\s*(/?)([A-Za-z][A-Za-z0-9]*)([^>]*)>)");
    static const QRegularExpression attribute(R"(([A-Za-z-]+)\s*(=\s*("[^"]*"|'[^']*'|[^\s>]+))?)");
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        page.Tags += found.captured(2).toUpper();
        for (auto pair = attribute.globalMatch(found.captured(3)); pair.hasNext();)
            page.Attributes += pair.next().captured(1).toUpper();
        if (found.captured(2).toUpper() == "STYLE" && found.captured(1).isEmpty()) {
            const int end = html.indexOf(QRegularExpression("</\\s*style", QRegularExpression::CaseInsensitiveOption),
                                         found.capturedEnd());
            page.Style = html.mid(found.capturedEnd(), end - found.capturedEnd());
        }
    }
    return page;
}

/// No element, attribute or style runs anything: only the page's own elements, no event handlers, and a style sheet of
/// colours and fonts.
void ExpectNoScriptRuns(const QByteArray& bytes)
{
    const QString html = QString::fromUtf8(bytes);
    const CVxParsedPage page = ParsePage(html);
    const QStringList allowed = {"HTML", "HEAD", "META", "TITLE",  "STYLE", "BODY", "DIV",
                                 "P",    "IMG",  "BR",   "CENTER", "EMBED", "A"};
    for (const QString& name : page.Tags) {
        EXPECT_TRUE(allowed.contains(name)) << name.toStdString();
    }
    for (const QString& name : page.Attributes) {
        EXPECT_FALSE(name.startsWith("ON")) << name.toStdString();
    }
    EXPECT_FALSE(html.contains("javascript:", Qt::CaseInsensitive));
    static const QRegularExpression declaration(R"(^\s*(background-color|color|text-align|font-family|font-weight|)"
                                                R"(font-size)\s*:\s*[#A-Za-z0-9 ]+(\([0-9A-Za-z .,%/+-]*\))?\s*$)");
    for (QString rule : page.Style.split('}', Qt::SkipEmptyParts)) {
        if (rule.trimmed().isEmpty())
            continue;
        ASSERT_TRUE(rule.contains('{')) << rule.toStdString();
        for (const QString& part : rule.section('{', 1).split(';', Qt::SkipEmptyParts)) {
            if (!part.trimmed().isEmpty()) {
                EXPECT_TRUE(declaration.match(part).hasMatch()) << part.toStdString();
            }
        }
    }
}

} // namespace

TEST_F(WebPageTest, AProjectFullOfMarkupGivesAPageInWhichNoScriptRuns)
{
    // The fuzzers' seed of a stranger's project, with more of the same.
    CVxProject project;
    ASSERT_TRUE(project.LoadFromFile(SourcePath("fuzz/corpus/project/markup-and-links.vnp")));
    ASSERT_TRUE(project.Comments.Contains("<script>"));
    project.Comments = kMarkup;
    project.PrintTitle = kMarkup;
    CVxFloor& floor = project.GetCurrentFloor();
    floor.Layers.AddLayer(kMarkup);
    CVxPart part = MakePart(EVxPartType::Rectangle, {10, 10, 60, 60}, kMarkup);
    part.CustomID = kMarkup;
    part.Comment = kMarkup;
    part.FileLink = "javascript:alert(3)";
    floor.AddPart(part);
    UseProject(project);

    CVxExportHtml3DDlg dialog;
    TypeInto(dialog, "EdTitle", "Our flat");
    TypeInto(dialog, "Ed2DLabel", "The plan");
    ASSERT_TRUE(Export(dialog, site));
    const QByteArray html = ReadFileBytes(site + "/index.html");
    EXPECT_TRUE(html.contains("<DIV CLASS=title>Our flat</DIV>"));
    ExpectNoScriptRuns(html);
}

TEST_F(WebPageTest, AColourFieldTakesOnlyAColour)
{
    constexpr uint32_t kNone = kColorOff;        // Not taken: the swatch keeps its colour.
    constexpr uint32_t kUnshown = kColorOff + 1; // Taken, but no swatch can show it.
    const struct {
        const char* typed;
        uint32_t swatch; ///< The colour that the swatch shows.
    } cases[] = {
        {"#FFFFFF; } </STYLE><script>alert(1)</script>", kNone},
        {"red;}</style><script>alert(1)</script><style>", kNone},
        {"rgb(1,2,3);}</style><script>alert(1)</script>", kNone},
        {"rgb(1, 2, 3)} BODY {background: url(x)", kNone},
        {"rgb(1 2 3 / 1);color:red", kNone},
        {"expression(alert(1))", kNone},
        {"url(javascript:alert(1))", kNone},
        {"rgb(javascript:1, 2, 3)", kNone},
        {"#12AB9", kNone},
        {"#12AB9C0", kNone},
        {"#GG0000", kNone},
        {"#", kNone},
        {"", kNone},
        {"nocolour", kNone},
        {"rgb(255, 0)", kNone},
        {"rgb(255, 0, 0, 1, 1)", kNone},
        {"rgb(255, 0%, 0)", kNone},   // The older form takes no mixture.
        {"rgb(255, none, 0)", kNone}, // nor "none".
        {"rgb(255 0 0 / 1 / 1)", kNone},
        {"rgb(10deg 0 0)", kNone},
        {"hsl(120, 100, 50%)", kNone},
        {"cmyk(0, 1, 1, 0)", kNone},
        {"rgb (255, 0, 0)", kNone},
        {"#00ff00", MakeColor(0, 255, 0)},
        {"#F00", MakeColor(255, 0, 0)},
        {"#f80", MakeColor(255, 136, 0)},
        {"#F008", MakeColor(255, 0, 0)},
        {"#12AB9C80", MakeColor(0x12, 0xAB, 0x9C)},
        {" #0000FF ", MakeColor(0, 0, 255)},
        {"rgb(255, 128, 0)", MakeColor(255, 128, 0)},
        {"rgba(255,128,0,0.5)", MakeColor(255, 128, 0)},
        {"RGB(100%, 50%, 0%)", MakeColor(255, 128, 0)},
        {"rgb(255 128 0)", MakeColor(255, 128, 0)},
        {"rgb(255 128 0 / 50%)", MakeColor(255, 128, 0)},
        {"rgba(300 -5 none)", MakeColor(255, 0, 0)}, // A page clamps what lies outside.
        {"rgb(2.55e2 0 .0)", MakeColor(255, 0, 0)},
        {"hsl(120, 100%, 50%)", MakeColor(0, 255, 0)},
        {"hsla(240, 100%, 50%, .5)", MakeColor(0, 0, 255)},
        {"hsl(0.5turn 100% 50%)", MakeColor(0, 255, 255)},
        {"hsl(-120deg 100 50 / 1)", MakeColor(0, 0, 255)},
        {"hsl(200grad 100% 50%)", MakeColor(0, 255, 255)},
        {"hsl(3.1416RAD 100% 50%)", MakeColor(0, 255, 255)},
        {"white", MakeColor(255, 255, 255)},
        {"SaddleBrown", MakeColor(139, 69, 19)},
        {"ORANGE", MakeColor(255, 165, 0)},
        {"RebeccaPurple", MakeColor(0x66, 0x33, 0x99)},
        {"transparent", MakeColor(0, 0, 0)},
        {"currentColor", kUnshown},
    };
    for (const char* field :
         {"EdBgColor", "EdTextColor", "EdLinksColor", "EdVisitedLinksColor", "EdActiveLinksColor"}) {
        for (const auto& [typed, swatch] : cases) {
            SCOPED_TRACE(std::string(field) + ": " + typed);
            const bool taken = swatch != kNone;
            helper.Messages.clear();
            helper.Answers = {EVxAnswer::Yes};
            CVxExportHtml3DDlg dialog;
            auto& edit = Child<QLineEdit>(dialog, field);
            const auto& shown = Child<CVxColorPickerLabel>(dialog, ("Img" + std::string(field + 2)).c_str());
            const uint32_t before = shown.Color;
            edit.setText(typed);
            EXPECT_EQ(shown.Color, taken && swatch != kUnshown ? swatch : before);
            EXPECT_EQ(Export(dialog, site), taken);
            if (!taken) {
                ASSERT_EQ(helper.Messages.size(), 1u);
                EXPECT_TRUE(helper.Messages[0].Text.EndsWith(CVxString("\n\n") + typed)) << helper.Messages[0].Text;
                continue;
            }
            const QByteArray html = ReadFileBytes(site + "/index.html");
            EXPECT_TRUE(html.contains(QByteArray(": ") + typed + ";")) << html.constData();
            ExpectNoScriptRuns(html);
        }
    }

    // A page built from stored settings writes the default colour where one is none.
    CVxWebPage page;
    page.BackgroundColor = cases[0].typed;
    page.ActiveLinkColor = "red";
    const QString html = QString::fromUtf8(page.ToHtml().c_str());
    EXPECT_TRUE(html.contains("background-color: #FFFFFF;")) << html.toStdString();
    EXPECT_TRUE(html.contains("A:active, A:hover {color: red;}")) << html.toStdString();
    ExpectNoScriptRuns(page.ToHtml().c_str());
}
