#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "support/DiskLimit.h"
#include "support/TestFiles.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

/// All that the reader delivers, as "section/key=value".
CVxStringArray ReadAll(CVxIniFileReader&& reader)
{
    CVxStringArray lines;
    reader.SkipToFirstSection();
    while (!reader.SectionName.IsEmpty()) {
        reader.ReadKeys([&](const CVxStringA& key, const CVxString& value) {
            lines.push_back(CVxString::Formatted("%s/%s=%s", reader.SectionName, key, value));
        });
    }
    return lines;
}

} // namespace

TEST(IniReader, FollowsTheLineRules)
{
    EXPECT_EQ(ReadAll(CVxStringReader("early=1\n[A]x\rName = x\r\n=x\nplain\n[B\na=b=c\na=ok\xFFlost\n[]\nlate=1")),
              CVxStringArray({"A/Name = x", "A/a=b=c", "A/a=ok"}));
    EXPECT_EQ(ReadAll(CVxIniFileReader("/no/such/file")), CVxStringArray());
}

TEST(IniReader, ReadsEveryEncodingAcrossChunkBorders)
{
    const CVxTestFolder folder;
    for (int length = 2025; length < 2050; ++length) {
        const QString value = QString(length, 'x') + "ž";
        const QString text = "[A]\r\nk=" + value + "\r\nlast=😀";
        const QByteArray utf16 = "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        for (const QByteArray& bytes : {text.toUtf8(), "\xEF\xBB\xBF" + text.toUtf8(), utf16, utf16 + 'x'}) {
            ASSERT_EQ(ReadAll(CVxIniFileReader(folder.Write("a.ini", bytes))),
                      CVxStringArray({"A/k=" + value, "A/last=😀"}));
        }
    }
}

TEST(IniWriter, WritesTheFileAndClipboardLayouts)
{
    const CVxTestFolder folder;
    CVxIniWriter writer(folder.Path("a.ini"));
    writer.BeginSection("A");
    writer.WriteInt("i", -3);
    writer.WriteString("s", "ž\n[B]\rx=1");
    writer.WriteDouble("i", 4); // A key once in a section: the first value stands.
    writer.BeginSection("C");
    writer.WriteDouble("d", 2.5);
    writer.WriteString("p", writer.MakePathRef(folder.Path("t/a.png")));
    writer.WriteInt("p", 1);
    writer.WriteBool("i", true);
    writer.WriteListString("l", "a"); // Only the keys of a list repeat.
    writer.WriteListString("l", "b\nc");
    ASSERT_TRUE(writer.Close());
    EXPECT_EQ(CVxStringA(ReadFileBytes(folder.Path("a.ini"))),
              "\xEF\xBB\xBF\r\n[A]\r\ni=-3\r\ns=ž [B] x=1\r\n\r\n[C]\r\nd=2.5\r\np=t/a.png\r\ni=1\r\nl=a\r\nl=b c\r\n");

    CVxStringWriter clipboard;
    clipboard.BeginSection("Room");
    clipboard.WriteBool("b", true);
    EXPECT_EQ(clipboard.GetText(), "[Vintora Clipboard]\r\n\r\n[Room]\r\nb=1\r\n");
}

TEST(IniWriter, KeepsTheFirstOfEachKeyInSectionsOfEverySize)
{
    for (const int keys : {1, 33, 5000}) {
        CVxStringWriter writer;
        CVxStringA expected = CVxStringA(kClipboardHeader) + "\r\n\r\n";
        for (const char* section : {"A", "B"}) {
            writer.BeginSection(section);
            expected += CVxStringA("[") + section + "]\r\n";
            for (int round = 0; round < 2; ++round) {
                for (int key = 0; key < keys; ++key)
                    writer.WriteInt(CVxStringA::Formatted("k%d", key), key + round);
            }
            for (int key = 0; key < keys; ++key)
                expected += CVxStringA::Formatted("k%d=%d\r\n", key, key);
            expected += "\r\n";
        }
        EXPECT_EQ(writer.GetText() + "\r\n", expected) << keys;
    }
}

TEST(IniWriter, ReportsFailureAndLeavesTheOldFileWhole)
{
    const CVxTestFolder folder;
    const CVxString path = folder.Write("a.ini", "old");
    for (const int length : {200, 100000}) {
        const CVxDiskLimit limit(100);
        CVxIniWriter writer(path);
        writer.WriteString("k", QString(length, 'x'));
        EXPECT_FALSE(writer.Close());
    }
    CVxIniWriter(path).WriteInt("neverClosed", 1);

    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(QDir(folder.Path().ToQString()).entryList(QDir::Files), QStringList("a.ini"));
    EXPECT_FALSE(CVxIniWriter(folder.Path("missing/a.ini")).Close());
}
