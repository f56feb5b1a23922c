#include "foundation/graphics/ColorModels.h"
#include "foundation/graphics/FontDef.h"
#include "foundation/graphics/Printing.h"

#include <QFont>

#include <gtest/gtest.h>

#include <thread>

TEST(Color, ConvertsToAndFromHslAndHsb)
{
    const struct {
        uint32_t Color;
        CVxHsl Hsl;
        CVxHsb Hsb;
    } cases[] = {
        {kColorBlack, {0, 0, 0}, {0, 0, 0}},
        {kColorWhite, {0, 0, 100}, {0, 0, 100}},
        {MakeGrey(128), {0, 0, 50}, {0, 0, 50}},
        {MakeColor(255, 0, 0), {0, 100, 50}, {0, 100, 100}},
        {MakeColor(153, 204, 51), {80, 60, 50}, {80, 75, 80}},
        {MakeColor(51, 204, 153), {160, 60, 50}, {160, 75, 80}},
        {MakeColor(51, 102, 153), {210, 50, 40}, {210, 67, 60}},
        {MakeColor(153, 51, 204), {280, 60, 50}, {280, 75, 80}},
        {MakeColor(204, 51, 153), {320, 60, 50}, {320, 75, 80}},
    };
    const auto expectClose = [](uint32_t a, uint32_t b) {
        EXPECT_NEAR(RedOf(a), RedOf(b), 1);
        EXPECT_NEAR(GreenOf(a), GreenOf(b), 1);
        EXPECT_NEAR(BlueOf(a), BlueOf(b), 1);
    };
    for (const auto& [color, hsl, hsb] : cases) {
        SCOPED_TRACE(FormatColorHex(color));
        const CVxHsl light = ColorToHsl(color);
        const CVxHsb bright = ColorToHsb(color);
        EXPECT_EQ(std::tie(light.Hue, light.Saturation, light.Lightness),
                  std::tie(hsl.Hue, hsl.Saturation, hsl.Lightness));
        EXPECT_EQ(std::tie(bright.Hue, bright.Saturation, bright.Brightness),
                  std::tie(hsb.Hue, hsb.Saturation, hsb.Brightness));
        expectClose(HslToColor(hsl), color);
        expectClose(HsbToColor(hsb), color);
    }
    EXPECT_EQ(HsbToColor({360, 100, 100}), MakeColor(255, 0, 0));
}

TEST(Color, LabAgreesWithPublishedValues)
{
    const CVxLab red = ColorToLab(MakeColor(255, 0, 0));
    EXPECT_NEAR(red.L, 53.23, 0.02);
    EXPECT_NEAR(red.A, 80.11, 0.02);
    EXPECT_NEAR(red.B, 67.22, 0.02);
    EXPECT_NEAR(ColorToLab(kColorBlack).L, 0, 1e-9);
}

TEST(Color, HexTextIsRedGreenBlue)
{
    EXPECT_EQ(FormatColorHex(MakeColor(255, 10, 0)), "ff0a00");
    EXPECT_EQ(FormatColorHex(kColorUnset), "?");
    EXPECT_EQ(ParseColorHex("FF0a80"), MakeColor(255, 10, 128));
    for (const char* text : {"", "ff000", "ff00000", "gg0000", "0xff00", " ff000", "-ff000"})
        EXPECT_FALSE(ParseColorHex(text)) << text;
}

TEST(Color, ReadsAndWritesNcs)
{
    EXPECT_EQ(ParseNcsNotation("0500-N"), HsbToColor({0, 0, 95}));
    EXPECT_EQ(ParseNcsNotation("2030-y90r"), HsbToColor({352, 37, 74}));
    EXPECT_EQ(ParseNcsNotation("2030-Y90"), ParseNcsNotation("2030-Y"));
    const uint32_t onHue360 = ParseNcsNotation("1080-Y77R").value();
    EXPECT_EQ(GreenOf(onHue360), BlueOf(onHue360));
    for (const char* text : {"2030", "2030-", "2030-Q", "2030-Y90Q"})
        EXPECT_FALSE(ParseNcsNotation(text)) << text;

    const std::pair<uint32_t, const char*> texts[] = {
        {kColorWhite, "0000-N"},
        {kColorBlack, "9900-N"},
        {kColorUnset, "?"},
        {MakeColor(0, 0, 255), "N/A"},
        {HsbToColor({50, 50, 80}), "2040-Y"},
        {HsbToColor({104, 50, 41}), "5523-G50Y"},
    };
    for (const auto& [color, text] : texts)
        EXPECT_EQ(FormatNcsNotation(color), text);
}

TEST(Color, OnlyThePrintingThreadMapsToGrey)
{
    EXPECT_EQ(ColorLuminance(kColorWhite), 254);
    EXPECT_EQ(ColorLuminance(MakeGrey(100)), 99);

    constexpr uint32_t red = MakeColor(255, 0, 0);
    {
        const CVxPrintingScope printing(true);
        EXPECT_EQ(MapPrintColor(red), MakeGrey(76));
        std::thread([&] { EXPECT_EQ(MapPrintColor(red), red); }).join();
    }
    EXPECT_EQ(MapPrintColor(red), red);
}

TEST(FontDef, ReadsWhatItCanAndWritesTheStoredForm)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Tahoma|8|238|0|0", "Tahoma|8|1|0|0"}, {"Arial|9.5", "Arial|9.5|1|0|0"},
        {"Arial|x|1|0|3", "Arial|11|1|0|3"},    {"Arial|9|1|0|0xF|7", "Arial|9|1|0|15"},
        {"Arial|nan|1|0|16", "Arial|11|1|0|0"},
    };
    for (const auto& [read, written] : cases) {
        CVxFontDef font;
        font.Underline = true;
        font.FromString(read);
        EXPECT_EQ(font.ToString(), written);

        CVxFontDef throughQt;
        throughQt.FromQFont(font.ToQFont());
        EXPECT_TRUE(throughQt == font) << read;
    }
}
