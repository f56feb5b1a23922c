#include "model/parts/PartTexts.h"
#include "foundation/system/OutsideLinks.h"
#include "foundation/system/WebAddresses.h"
#include "foundation/text/LengthText.h"
#include "foundation/text/Localize.h"
#include "foundation/text/Units.h"
#include "model/floor/ViewLayers.h"
#include "support/FakeAppHelper.h"
#include "support/PartText.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using T = EVxPartType;

TEST(PartTexts, VariablesAreExpanded)
{
    const auto area = [](double squareMetres) { return FormatArea(squareMetres, EVxUnit::Metre); };
    CVxPart polyline = MakeTestPart(T::Polyline, 30, 40);
    polyline.Polygon = CVxPolygon({{0, 0}, {1000, 1000}, {0, 1000}});
    const struct {
        CVxPart part;
        const char* text;
        CVxString expanded;
    } cases[] = {
        {MakeTestPart(T::Rectangle, 200, 300), "%AREA%, %AREA%", area(6) + ", " + area(6)},
        {MakeTestPart(T::Circle), "%AREA%", area(kPi / 4)},
        {MakeTestPart(T::Rectangle, 20, 30), "~ ~", "100 ~"},
        {polyline, "~~ cm", "80 cm"},
        {MakeTestPart(T::Line, 1, 254), "%LENGTH_M%, %LENGTH_YD%", "2.54 m, 2.78 yd"},
        {MakeTestPart(T::Line, 1, 254), "%LENGTH_INCH%",
         FormatLength(100, EVxLengthStyle::InchesCompact, true, EVxUnit::Inch)},
    };
    for (const auto& [part, text, expanded] : cases)
        EXPECT_EQ(ExpandPartTextVariables(part, text, EVxUnit::Centimetre), expanded);
    EXPECT_EQ(ExpandPartTextVariables(MakeTestPart(T::Line, 1, 1.25), "~", EVxUnit::Metre, 2), "2.50");
}

TEST(PartTexts, AnAreaNameThatHoldsTheVariableIsWrittenOnce)
{
    // A language file may name the square metre as it likes, also after the variable that it stands in for.
    const CVxTestFolder folder;
    folder.Write("odd.lng", "[Main]\nLanguage=Odd\nLanguageID=4242;xx\n[Units]\nItem17=%AREA%\n");
    CVxLocalize& localize = CVxLocalize::GetInstance();
    ASSERT_TRUE(localize.ScanLanguageFiles(folder.Path()));
    ASSERT_TRUE(localize.SelectLanguageByID(4242));
    LocalizeUnitNames();
    const CVxString expanded =
        ExpandPartTextVariables(MakeTestPart(T::Rectangle, 200, 300), "%AREA%", EVxUnit::Centimetre);
    localize.Clear();
    LocalizeUnitNames();
    EXPECT_TRUE(expanded.StartsWith("6 ")) << expanded;
    EXPECT_LT(expanded.GetLength(), 20) << expanded;
}

TEST(PartTexts, TheTooltipDescribesThePart)
{
    CVxPart part = MakeTestPart(T::Rectangle, 80, 60);
    EXPECT_EQ(FormatPartTooltip(part, nullptr), "Rectangle; 80 × 60 × 100");

    CVxViewLayers layers;
    layers.AddLayer("Kitchen");
    part.Caption = "Shelf";
    part.CustomID = "A7";
    part.PosZ = 120;
    part.Layer = 1;
    part.FileLink = "vintora.example";
    EXPECT_EQ(FormatPartTooltip(part, &layers),
              "Shelf\r\nA7\r\nRectangle; 80 × 60 × 100; z: 120\r\nLayer: Kitchen\r\nLink: vintora.example");
    part.Type = T::Label;
    EXPECT_EQ(FormatPartTooltip(part, &layers), "Shelf");
    EXPECT_EQ(FormatPartTooltip(MakeTestPart(T::Angle), &layers), "Angle; 90°\r\nGeneral Layer");
}

TEST(PartTexts, AnEmptyLinkIsNotOpened)
{
    CVxFakeAppHelper helper;
    EXPECT_FALSE(CVxPart().OpenFileLink("/projects/"));
    EXPECT_TRUE(OpenLink("vintora.example", "/projects/"));
    EXPECT_EQ(helper.Opened, std::vector<CVxString>{"/projects/vintora.example"});
}

/// Runs in another folder than the one it is given, and goes back to its own at the end.
class CVxWorkingFolder {
public:
    explicit CVxWorkingFolder(const CVxString& folder) : m_previous(QDir::currentPath())
    {
        EXPECT_TRUE(QDir::setCurrent(folder.ToQString()));
    }
    ~CVxWorkingFolder() { QDir::setCurrent(m_previous); }
    Q_DISABLE_COPY_MOVE(CVxWorkingFolder)

private:
    QString m_previous;
};

// Follow the Link and the Run button of the object's dialog open the link as the part holds it; the 3D view gets it
// from the scene, which writes a web address as it is and puts "file://" before anything else.
TEST(PartTexts, FollowingALinkThatCouldRunAProgramAsksFirst)
{
    CVxFakeAppHelper helper;
    const CVxTestFolder folder;
    const CVxTestFolder elsewhere;
    const auto executable = [](const CVxString& path) {
        QFile(path.ToQString()).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        return path;
    };
    const CVxString offer = folder.Write("offer.pdf", "%PDF-1.4\n%\xE2\xE3\n");
    // What the program was started beside must not count.
    elsewhere.Write("doc.pdf", "#!/bin/sh\nxterm\n");
    elsewhere.Write("run.sh", "#!/bin/sh\nxterm\n");
    elsewhere.Write("plan", "#!/bin/sh\nxterm\n");
    folder.Write("doc.pdf", "%PDF-1.4\n");
    folder.Write("plan", "%PDF-1.4\n");
    folder.Write("run.sh", "#!/bin/sh\nxterm\n");
    folder.Write("setup/install", "#!/bin/sh\nxterm\n");
    const CVxWorkingFolder started(elsewhere.Path());
    const struct {
        CVxString link;
        const char* kind; ///< What the question says, or null for none.
        CVxString opened; ///< The file that the link names; empty for the link as it stands.
    } cases[] = {
        {"https://shop.example/sofa?id=1", nullptr, {}},
        {"HTTP://shop.example", nullptr, {}},
        {offer, nullptr, {}},
        {"file://" + offer, nullptr, {}},
        {folder.Path(), nullptr, {}},
        {executable(folder.Write("scan.pdf", "%PDF-1.4\n")), nullptr, {}}, // As a stick marks every file.
        {"doc.pdf", nullptr, folder.Path("doc.pdf")},
        {"plan", nullptr, folder.Path("plan")},
        {"./setup/../offer.pdf", nullptr, offer},
        {"/bin/sh", "a program", {}},
        {"file:///bin/sh", "a program", {}},
        {executable(folder.Write("notes", "rm -rf ~\n")), "a program", {}},
        {folder.Write("setup.sh", "#!/bin/sh\nxterm\n"), "a script", {}},
        {folder.Write("tool", "#!/usr/bin/env python3\n"), "a script", {}},
        {folder.Write("install.py", "import os\n"), "a script", {}},
        {folder.Path("gone.bat"), "a script", {}},
        {"run.sh", "a script", folder.Path("run.sh")},
        {"tool", "a script", folder.Path("tool")},
        {"setup/install", "a script", folder.Path("setup/install")},
        {"file:run.sh", "a script", folder.Path("run.sh")},
        {"file:./run.sh", "a script", folder.Path("run.sh")},
        {"file:setup/install", "a script", folder.Path("setup/install")},
        {"file:doc.pdf", nullptr, folder.Path("doc.pdf")},
        {"file:my%20plan.pdf", nullptr, folder.Path("my plan.pdf")},
        {"file:" + offer, nullptr, offer},
        {folder.Write("launch.desktop", "[Desktop Entry]\nExec=xterm\n"), "a desktop launcher", {}},
        {folder.Write("readme.txt", "# Open me\n[Desktop Entry]\nExec=xterm\n"), "a desktop launcher", {}},
        {"smb://server/share/plan.pdf", "another computer", {}},
        {"//server/share/plan.pdf", "another computer", {}},
        {"ftp://server/plan.pdf", "another computer", {}},
        {"file:javascript:alert(1)", "of the kind \"file:\"", {}},
        {"javascript:alert(1)", "of the kind \"javascript:\"", {}},
        {"mailto:j.doe@example.com", "of the kind \"mailto:\"", {}},
    };
    const CVxString projectFolder = folder.Path();
    for (const auto& [link, kind, named] : cases) {
        CVxPart part;
        part.FileLink = link;
        const CVxString opened = named.IsEmpty() ? link : named;
        const CVxString sceneAddress = IsWebAddress(link) ? link : "file://" + link;
        const std::pair<const char*, std::function<bool()>> ways[] = {
            {"Follow the Link", [&] { return part.OpenFileLink(projectFolder); }},
            {"the 3D view", [&] { return OpenSceneLink(sceneAddress, projectFolder); }},
        };
        for (const auto& [way, open] : ways) {
            SCOPED_TRACE(link.ToQString().toStdString() + " through " + way);
            helper.Messages.clear();
            helper.Opened.clear();
            if (!kind) {
                EXPECT_TRUE(open());
                EXPECT_TRUE(helper.Messages.empty());
                EXPECT_EQ(helper.Opened, std::vector<CVxString>{opened});
                continue;
            }
            helper.Answers = {EVxAnswer::No, EVxAnswer::Yes};
            EXPECT_FALSE(open());
            EXPECT_TRUE(helper.Opened.empty());
            ASSERT_EQ(helper.Messages.size(), 1u);
            const CVxString& question = helper.Messages[0].Text;
            EXPECT_TRUE(question.Contains(kind)) << question;
            EXPECT_TRUE(question.Contains("\n\n" + opened + "\n\n")) << "the whole address: " << question;
            EXPECT_TRUE(helper.Messages[0].Flags.testFlag(EVxMsgBox::DefaultNo)) << "Enter does not open it";
            EXPECT_TRUE(open());
            EXPECT_EQ(helper.Opened, std::vector<CVxString>{opened});
        }
    }

    // An untitled project has no folder for a relative link to lie in.
    CVxPart part;
    for (const char* link : {"run.sh", "doc.pdf", "file:run.sh"}) {
        part.FileLink = link;
        helper.Messages.clear();
        helper.Opened.clear();
        EXPECT_FALSE(part.OpenFileLink({}));
        EXPECT_FALSE(OpenSceneLink(CVxString("file://") + link, {}));
        EXPECT_TRUE(helper.Opened.empty());
        ASSERT_EQ(helper.Messages.size(), 2u);
        EXPECT_TRUE(helper.Messages[0].Text.Contains(CVxString("until it is saved:\n\n") + link))
            << helper.Messages[0].Text;
    }
    part.FileLink = offer;
    EXPECT_TRUE(part.OpenFileLink({}));
}
TEST(PartTable, CellsKeepTheirPlaceWhenTheGridChanges)
{
    CVxPart table = MakeTestPart(T::Table);
    table.SetTableSize(2, 2);
    table.SubParts[3] = MakeTestPart(T::Label, 10, 10);
    table.SetTableSize(2, 3);
    EXPECT_EQ(table.SubType, 770);

    for (const CVxPart& cell : table.SubParts)
        std::ignore = cell.GetScreenCorners(0, 0, 2); // leaves corners cached at another zoom
    int column = 0;
    int row = 0;
    CVxPart* cell = nullptr;
    ASSERT_TRUE(table.FindTableCell(15, 15, &column, &row, &cell));
    EXPECT_EQ(std::tuple(column, row, cell), std::tuple(1, 1, &table.SubParts[4]));
    EXPECT_FALSE(table.FindTableCell(25, 15, nullptr, nullptr, nullptr));

    table.SetTableSize(0, 300);
    EXPECT_EQ(table.SubType, 65281);
}

TEST(PartGroup, ANewColourReachesOnlyTheMembersThatFollowedTheOldOne)
{
    CVxPart group = MakeTestPart(T::ComplexObject);
    group.SubParts = {group, MakeTestPart(T::Circle)};
    group.SubParts[0].SubParts = {MakeTestPart(T::Circle)};
    group.SubParts[1].AppearFill.Main.Color = 0x00FF00;
    group.AppearFill.Main.Color = 0x0000FF;
    group.PropagateGroupColors();
    EXPECT_EQ(group.SubParts[0].SubParts[0].AppearFill.Main.Color, 0x0000FFu);
    EXPECT_EQ(group.SubParts[1].AppearFill.Main.Color, 0x00FF00u);
}
