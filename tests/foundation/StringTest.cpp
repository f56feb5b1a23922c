#include "foundation/text/String.h"
#include "foundation/text/Encoding.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Password.h"

#include <gtest/gtest.h>

TEST(String, FormatsLikePrintf)
{
    const auto expectSame = [](const char* format, auto value) {
        char expected[128];
        std::snprintf(expected, sizeof expected, format, value);
        EXPECT_EQ(CVxStringA::Formatted(format, value), expected) << format;
    };
    for (const char* format : {"%d", "%5d|", "%-5d|", "%05d", "%+d", "%.3d", "%u", "%x", "%06X", "%o", "100%% %i"}) {
        for (const int value : {0, 42, -7, std::numeric_limits<int>::min()})
            expectSame(format, value);
    }
    for (const char* format : {"%f", "%.2lf", "%08.3f", "%.0f", "%g", "%.10g", "%E"}) {
        for (const double value : {0.0, 2.5, -0.000012345, 1234567.891})
            expectSame(format, value);
    }
}

TEST(String, FormatTakesEveryKindOfTextAndSurvivesWrongFormats)
{
    EXPECT_EQ(CVxString::Formatted("%s|%s|%ls|%3s|%c", "ä", CVxStringA("b"), QString("c"), CVxString("ž"), 'x'),
              "ä|b|c|  ž|x");
    EXPECT_EQ(CVxString::Formatted("%s %d %s.%y%5%%", 7, "text"), "7 text .%");

    CVxString text = QString(600, 'a');
    text.Format("<%s>", text);
    EXPECT_EQ(text.GetLength(), 602);

    EXPECT_EQ(FormatHex(0x1A, 6, true), "0x00001A");
    EXPECT_EQ(FormatHex(0xEEFFFFFE, 6, false), "EEFFFFFE");
    EXPECT_EQ(FormatHex(0, 0, false), "0");
}

TEST(String, ReadsIntegers)
{
    const std::pair<const char*, int> cases[] = {
        {"", -5},
        {"abc", -5},
        {"-", -5},
        {"0x", 0},
        {"0xFF", 255},
        {"0XFF", 0},
        {"0xZ", -5},
        {" +42ab", 42},
        {"-17", -17},
        {"0xEEFFFFFE", int(0xEEFFFFFE)},
        {"99999999999999999999999", std::numeric_limits<int>::max()},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CVxString(text).ToInt(-5), expected) << text;
    EXPECT_FALSE(CVxString("-1").ToBool(true));
    EXPECT_TRUE(CVxString().ToBool(true));
}

TEST(String, TakesPathsApart)
{
    const CVxStringArray cases[] = {
        {"C:/x/y.z.txt", "C:/x/", "y.z.txt", "y.z", ".txt"},
        {"a.b/c", "a.b/", "c", "c", ".b/c"},
        {".rc", "", ".rc", "", ".rc"},
    };
    for (const CVxStringArray& expected : cases) {
        const CVxString& path = expected[0];
        EXPECT_EQ(
            CVxStringArray({path, path.GetFolder(), path.GetFileName(), path.GetFileTitle(), path.GetExtension()}),
            expected);
    }
}

TEST(String, CutsReplacesAndSplits)
{
    EXPECT_EQ(CVxString("  \ta ").Trim(), "\ta");
    const std::tuple<const char*, const char*, const char*, const char*> replacements[] = {
        {"aaa", "a", "aa", "aaaaaa"},  {"aaaa", "aa", "b", "bb"},          {"aaa", "aa", "", "a"},
        {"abc", "", "x", "abc"},       {"abc", "d", "x", "abc"},           {"", "a", "b", ""},
        {"xabx", "x", "yy", "yyabyy"}, {"\r\n\r\n", "\r\n", "\n", "\n\n"},
    };
    for (const auto& [text, oldText, newText, expected] : replacements) {
        EXPECT_EQ(CVxString(text).ReplaceAll(oldText, newText), expected) << text << " " << oldText;
        EXPECT_EQ(CVxStringA(text).ReplaceAll(oldText, newText), CVxStringA(expected)) << text << " " << oldText;
    }
    // Past a thousand matches Qt's own replace would move the rest of the text again for every thousand.
    const CVxString escaped = CVxString(QString(3000, 'x')).ReplaceAll("x", "\\n");
    EXPECT_EQ(UnescapeLineBreaks(escaped), CVxString(QString(3000, 'x')).ReplaceAll("x", "\r\n"));
    EXPECT_EQ(CVxString("abc").Left(-1), "abc");
    EXPECT_EQ(CVxString("abc").Mid(1, -4), "bc");
    EXPECT_EQ(CVxString(u"a\0b", 3).GetLength(), 3);
    EXPECT_EQ(CVxString(u"a\0b", 3).ToQString(), "a");
    EXPECT_TRUE(CVxStringA("a") < CVxStringA("\xE4"));
    EXPECT_EQ(CVxStringTokenizer("|a||b|", "|").GetAllTokens(), CVxStringArray({"", "a", "", "b"}));
    EXPECT_EQ(CVxStringTokenizer(MaskFieldSeparators("A|B") + "|1", "|").NextToken(), "A¦B");
}

TEST(NumberText, WritesAndReadsStoredNumbers)
{
    const std::pair<double, const char*> written[] = {{0, "0"},    {100, "100"},          {-0.5, "-0.5"},
                                                      {1e-9, "0"}, {1.0 / 3, "0.333333"}, {1.00000001, "1.000000"}};
    for (const auto& [value, text] : written)
        EXPECT_EQ(DoubleToStr(value), text);

    const std::pair<const char*, double> read[] = {{" +1.5e2x", 150}, {"-.5", -0.5}, {"1,5", 1},  {"abc", 9},
                                                   {"--1", 9},        {"nan", 9},    {"-inf", 9}, {"1e999", 9}};
    for (const auto& [text, value] : read)
        EXPECT_EQ(ScanDouble(text, 9), value) << text;
}

TEST(NumberText, ScansSeveralFields)
{
    int number = 0;
    unsigned color = 0;
    double real = 7;
    CVxString name;
    EXPECT_EQ(ScanWideText("12|skip ff80|Küche|2.5", "%d|%*s %2x80|%[^|]|%lf", &number, &color, &name, &real), 4);
    EXPECT_EQ(std::tuple(number, color, name, real), std::tuple(12, 0xFFu, CVxString("Küche"), 2.5));
    EXPECT_EQ(ScanText("1|inf", "%d|%lf", &number, &real), 1);
    EXPECT_EQ(real, 2.5);
    EXPECT_EQ(ScanText("x", "%d", &number), 0);
    EXPECT_EQ(ScanText(" ", "%d", &number), -1);
}

TEST(Encoding, KeepsWhatIsValidAndStopsAtWhatIsNot)
{
    EXPECT_EQ(WStrToUtf8(u"a😀b"), "a😀b");
    EXPECT_EQ(Utf8ToWStr("a😀b"), CVxString(u"a😀b"));
    EXPECT_EQ(WStrToUtf8(CVxString("a") + QChar(0xD83D) + "b"), "a\uFFFDb");
    EXPECT_EQ(Utf8ToWStr("ab\xFF!"), "ab");
    EXPECT_EQ(Utf8ToWStr("ab\xE2\x82"), "ab");
}

TEST(Encoding, EscapesEveryKindOfLineBreak)
{
    EXPECT_EQ(EscapeLineBreaks("a\r\nb\nc\rd"), R"(a\nb\nc\nd)");
    EXPECT_EQ(UnescapeLineBreaks(R"(a\nb # c)"), "a\r\nb # c");
    EXPECT_EQ(UnescapeLineBreaks(R"(a\nb # c)", true), "a\r\nb ");
}

TEST(Password, DigestNeverChanges)
{
    EXPECT_EQ(HashPassword("secret😀"), "f72f01240c0062600c6b918035752c5f");
    EXPECT_TRUE(CheckPassword("a", HashPassword("a")));
    EXPECT_FALSE(CheckPassword("a", HashPassword("a").ToUpper()));
}
