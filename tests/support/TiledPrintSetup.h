#pragma once

#include "model/project/PrintSetup.h"

#include <gtest/gtest.h>

/// Sheets of 500 x 400 pixels with margins of 50, at about one pixel a centimetre, laid out for the open project.
inline CVxPrintSetup MakeTiledPrintSetup()
{
    CVxPrintSetup setup;
    setup.PaperWidth = 500;
    setup.PaperHeight = 400;
    setup.ResolutionX = setup.ResolutionY = 127;
    setup.PageBorder = 1;
    setup.NoteLineHeight = 16;
    setup.PrintScale = 50;
    setup.MultiPage = setup.DrawScale = true;
    setup.LoadProjectSettings();
    EXPECT_TRUE(setup.ComputePages());
    return setup;
}
