#include "model/project/PrintSetup.h"

#include "model/project/Project.h"
#include "support/GeometryPrinting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// 100 pixels to the centimetre on a sheet of 20 x 30, which leaves 1800 x 2800 within a border of 1.
CVxPrintSetup SetupForDrawing(double width, double height)
{
    CVxPrintSetup setup;
    setup.PaperWidth = 2000;
    setup.PaperHeight = 3000;
    setup.ResolutionX = setup.ResolutionY = 254;
    setup.TitleHeight = 41;
    setup.NoteLineHeight = 31;
    setup.PageBorder = 1;
    setup.DrawScale = false;
    setup.UsePrintArea = true;
    setup.PrintArea = {0, 0, width, height};
    setup.LoadProjectSettings();
    return setup;
}

} // namespace

TEST(PrintSetup, TextKeepsWhatItDoesNotMention)
{
    const std::pair<CVxString, CVxString> cases[] = {
        {"0100011", "101110150|-1|1111100|0|0|0|0|0|0|"},
        {"010001115|12.5|0101011|-1|2|3.5|4|1|1|", "010001115|12.5|0101011|-1|2|3.5|4|1|1|"},
        {"01|x|00000|7", "011110100|-1|0000100|7|0|0|0|0|0|"},
    };
    for (const auto& [text, expected] : cases) {
        CVxPrintSetup setup;
        setup.FromText(text);
        EXPECT_EQ(setup.ToText(), expected);
    }
}

TEST(PrintSetup, FitsTheDrawingBetweenItsTexts)
{
    CVxPrintSetup setup = SetupForDrawing(900, 500);
    ASSERT_TRUE(setup.ComputePages());
    EXPECT_FALSE(setup.PrintTitle);
    EXPECT_DOUBLE_EQ(setup.FittedScale, 50);
    EXPECT_EQ(CVxIntPoint(setup.DrawingOriginX, setup.DrawingOriginY), CVxIntPoint(100, 100 + 900));

    setup = SetupForDrawing(100, 1000);
    setup.DrawScale = setup.PrintNote1 = setup.PrintNote2 = setup.PrintComment = true;
    setup.Title = setup.Note1 = setup.Note2 = "text";
    setup.Comment = "a\nb\nc";
    ASSERT_TRUE(setup.ComputePages());
    EXPECT_EQ(setup.CommentHeight, 121);
    EXPECT_DOUBLE_EQ(setup.DrawingScale * 1000, 2800 - 61 - 4 * 31 - 2 * 15 - 121);
}

TEST(PrintSetup, MarginsComeFromBorderPrinterAndLayout)
{
    CVxPrintSetup setup = SetupForDrawing(900, 500);
    setup.PageBorder = 8; // Too wide across the sheet, but not down it.
    setup.UnprintableMargins = {40, 40, 200, 40};
    setup.UseCustomLayout = true;
    setup.LayoutMargins = {0, 0, 0, 127};
    ASSERT_TRUE(setup.ComputePages());
    EXPECT_EQ(setup.Margins.GetIntRect(), CVxIntRect(110, 760, 0, 1230));

    setup.LayoutPageArea = {0, 0, 203, 300};
    EXPECT_FALSE(setup.IsLayoutAreaOffPaper());
    setup.LayoutPageArea.right = 205;
    EXPECT_TRUE(setup.IsLayoutAreaOffPaper());
}

TEST(PrintSetup, TilesAScaleThatDoesNotFit)
{
    CVxPrintSetup setup = SetupForDrawing(1500, 500);
    setup.PrintScale = 50;
    EXPECT_FALSE(setup.ComputePages());
    EXPECT_DOUBLE_EQ(setup.DrawingScale, 1.2);

    setup.MultiPage = true;
    ASSERT_TRUE(setup.ComputePages());
    EXPECT_EQ(CVxIntPoint(setup.PagesAcross, setup.PagesDown), CVxIntPoint(2, 1));
    EXPECT_EQ(setup.TotalExtentWidth, 3800);
    EXPECT_EQ(setup.DrawingOriginX, 100 + 300);

    setup.ScaleLayout(0.5, 0.5);
    EXPECT_DOUBLE_EQ(setup.DrawingScale, 1);
    EXPECT_EQ(setup.TotalExtentWidth, 1900);
}

TEST(PrintSetup, RefusesImpossibleLayouts)
{
    CVxPrintSetup crowded = SetupForDrawing(900, 500);
    crowded.PrintComment = true;
    crowded.Comment = QString(200, '\n');
    CVxPrintSetup enormous = SetupForDrawing(1e6, 1e6);
    enormous.MultiPage = true;
    enormous.PrintScale = 0.001;
    for (CVxPrintSetup setup : {crowded, enormous}) {
        EXPECT_FALSE(setup.ComputePages());
        EXPECT_EQ(setup.GetPageCount(), 1);
        EXPECT_GT(setup.DrawingScale, 0);
    }
}

TEST(PrintSetup, ReadsThePageAreaOfALayoutFile)
{
    const QTemporaryDir folder;
    const CVxString path = folder.filePath("layout.vnp");
    CVxProject layout;
    layout.Width = 21;
    layout.Height = 30;
    CVxRect margins;
    CVxRect area;
    ASSERT_TRUE(layout.SaveToFile(path));
    EXPECT_FALSE(ReadPageLayoutMargins(path, margins, area));

    CVxPart part;
    part.Type = EVxPartType::PageArea;
    part.PosX = 2;
    part.PosY = 3;
    part.Width = 18;
    part.Height = 23;
    layout.GetCurrentFloor().AddPart(part);
    ASSERT_TRUE(layout.SaveToFile(path));
    ASSERT_TRUE(ReadPageLayoutMargins(path, margins, area));
    EXPECT_EQ(margins.GetIntRect(), CVxIntRect(20, 30, 10, 40));
    EXPECT_EQ(area.GetIntRect(), CVxIntRect(20, 30, 200, 260));
}
