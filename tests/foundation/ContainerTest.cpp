#include "foundation/ini/CompressIniWriter.h"
#include "foundation/ini/CompressedFileReader.h"
#include "foundation/ini/Compression.h"
#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/ReadFailureTexts.h"
#include "foundation/system/PieceCrc.h"
#include "support/DiskLimit.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

QByteArray MakeNoise(int size)
{
    QRandomGenerator generator(1);
    QByteArray bytes(size, 0);
    for (char& byte : bytes)
        byte = char(generator.generate());
    return bytes;
}

QByteArray Deflated(const QByteArray& bytes)
{
    return qCompress(bytes).mid(sizeof(quint32));
}

QByteArray Entry(const QByteArray& keys, const QByteArray& data)
{
    return "[File]\r\n" + keys + "\r\nDataSize=" + QByteArray::number(data.size()) + "\r\n" + data + "\r\n\r\n";
}

class Container : public testing::Test, private IVxContainerOwner {
protected:
    /// The references are the values of the saved text, under the keys File0, File1 and so on.
    bool Save(const CVxStringArray& paths)
    {
        CVxCompressIniWriter writer(m_path, m_folder.Path("project.vnp"), this);
        writer.BeginSection("Room");
        int number = 0;
        for (const CVxString& path : paths)
            writer.WriteString(CVxStringA::Formatted("File%d", number++), writer.MakePathRef(path));
        return writer.Close();
    }

    CVxString Extract(EVxLoadFlags flags = {}, const CVxUnpackLimits& limits = {})
    {
        m_target.removeRecursively();
        m_target.mkpath(".");
        CVxIniFileReader reader(m_path);
        reader.LoadFlags = flags;
        reader.SkipToFirstSection();
        reader.ReadSection(nullptr);
        const CVxString text = ExtractContainer(reader, m_folder.Path("out/"), limits);
        m_failure = reader.Failure;
        return text;
    }

    CVxString GetExtractedNames() const { return QDir(m_target.path()).entryList(QDir::Files).join(' '); }

    const CVxTestFolder m_folder;
    const CVxString m_path = m_folder.Path("home.vnp");
    EVxReadFailure m_failure = EVxReadFailure::None; ///< Of the last Extract.

private:
    bool WriteContainerHeader(FILE* file) override
    {
        WriteIniSection(file, "Room");
        WriteIniString(file, "Compression", "zlib");
        return true;
    }

    QDir m_target{m_folder.Path("out").ToQString()};
};

} // namespace

TEST_F(Container, HasTheLayoutThatOtherReadersExpect)
{
    const CVxString photo = m_folder.Write("a.JPG", "jpeg");
    ASSERT_TRUE(Save({photo, photo, m_folder.Write("b.BMP", "bitmap"), photo}));

    const QByteArray bytes = ReadFileBytes(m_path);
    EXPECT_TRUE(bytes.startsWith("[Room]\r\nCompression=zlib\r\n\r\n[File]\r\nName=a.JPG\r\nDataSize=4\r\njpeg\r\n\r\n"
                                 "[File]\r\nName=b.BMP\r\nUncpSize=6\r\nDataSize=14          \r\n"));

    const QByteArray text = "\xEF\xBB\xBF\r\n[Room]\r\nFile0=a.JPG\r\nFile1=a.JPG\r\nFile2=b.BMP\r\nFile3=a.JPG\r\n";
    const QByteArray head = "Name=project.vnp\r\nUncpSize=" + QByteArray::number(text.size()) + "\r\nDataSize=";
    const QByteArray rest = bytes.mid(bytes.indexOf(head) + head.size());
    const QByteArray stream = rest.mid(14, rest.left(12).trimmed().toInt());
    EXPECT_EQ(rest.mid(14), stream + "\r\n\r\n");
    EXPECT_EQ(qUncompress(QByteArray("\0\0\1\0", 4) + stream), text);
}

TEST_F(Container, BringsBackEveryFileUnderAUniqueName)
{
    const struct {
        const char* Source;
        const char* Entry;
        QByteArray Bytes;
    } files[] = {
        {"a/wood.png", "wood.png", "\n" + MakeNoise(50000)},
        {"b/wood.png", "wood_1.png", "other"},
        {"noise.bmp", "noise.bmp", MakeNoise(50000)},
        {"blocks.txt", "blocks.txt", QByteArray(4 * 16384, 'x')},
        {"empty.txt", "empty.txt", ""},
        {"empty.png", "empty.png", ""},
        {"a/project.vnp", "project_1.vnp", "linked"},
        {"back\\slash.png", "back_slash.png", "odd"},
    };
    CVxStringArray paths = {"/missing.png"};
    QByteArray references = "File0=/missing.png\r\n";
    for (const auto& file : files) {
        paths.push_back(m_folder.Write(file.Source, file.Bytes));
        references += "File" + QByteArray::number(int(paths.size()) - 1) + "=" + file.Entry + "\r\n";
    }
    ASSERT_TRUE(Save(paths));

    EXPECT_TRUE(ReadFileBytes(Extract()).endsWith(references));
    for (const auto& file : files) {
        EXPECT_TRUE(GetExtractedNames().Contains(file.Entry)) << file.Entry;
        EXPECT_TRUE(ReadFileBytes(m_folder.Path("out/") + file.Entry) == file.Bytes) << file.Entry;
    }

    EXPECT_EQ(Extract(EVxLoadFlag::SkipEmbeddedFiles), m_folder.Path("out/project.vnp"));
    EXPECT_EQ(GetExtractedNames(), "project.vnp");
}

TEST_F(Container, SurvivesDamageAndMalice)
{
    const QByteArray main = Entry("Name=p.vnp\r\nUncpSize=4", Deflated("text"));
    const struct {
        const char* What;
        QByteArray Entries;
        bool Loads;
        const char* Extracted;
    } cases[] = {
        {"escaping name", Entry("Name=../escaped", "x") + Entry("Name=..\\x", "x") + main, true, "p.vnp"},
        {"nameless entry", Entry("", Entry("Name=hidden", "x")) + main, true, "p.vnp"},
        {"corrupt picture", Entry("Name=a.bmp\r\nUncpSize=4", "junk") + main, true, "p.vnp"},
        {"bomb", Entry("Name=a.bmp\r\nUncpSize=-1", Deflated(QByteArray(1 << 20, 0))) + main, false, ""},
        {"short main text", Entry("Name=p.vnp\r\nUncpSize=5", Deflated("text")), false, ""},
        {"unfinished stream", Entry("Name=p.vnp\r\nUncpSize=4", Deflated("text").chopped(2)), false, ""},
        {"corrupt after a linked project", main + Entry("Name=q.vnp\r\nUncpSize=4", "junk"), false, ""},
        {"cut file", main.chopped(8), false, ""},
        {"two files in one section, then cut",
         "[File]\r\nName=a.jpg\r\nDataSize=1\r\nx\r\nName=b.jpg\r\nDataSize=1\r\ny\r\n\r\n" + main.chopped(8), false,
         ""},
        {"negative size", "[File]\r\nName=a\r\nDataSize=-30\r\n" + main, false, ""},
    };
    for (const auto& [what, entries, loads, extracted] : cases) {
        WriteFileBytes(m_path, "[Room]\r\n\r\n" + entries);
        EXPECT_EQ(!Extract().IsEmpty(), loads) << what;
        EXPECT_EQ(GetExtractedNames(), extracted) << what;
    }
    EXPECT_FALSE(QFile::exists(m_folder.Path("escaped").ToQString()));
}

TEST_F(Container, FailedSaveLeavesTheOldFileWhole)
{
    WriteFileBytes(m_path, "old");
    const CVxString huge = m_folder.Write("huge.png", "");
    ASSERT_TRUE(QFile::resize(huge.ToQString(), qint64(1) << 31));
    EXPECT_FALSE(Save({huge}));

    for (const char* name : {"a.png", "a.bmp"}) {
        const CVxString picture = m_folder.Write(name, MakeNoise(50000));
        const CVxDiskLimit limit(20000);
        EXPECT_FALSE(Save({picture})) << name;
    }
    EXPECT_EQ(ReadFileBytes(m_path), "old");
}

TEST_F(Container, StopsAtTheFirstEntryBeyondItsLimitsAndTakesBackWhatItUnpacked)
{
    const QByteArray text = "[Room]\r\nWidth=3\r\nPhoto=a.jpg\r\nScan=0|0|1|1|b.bmp\r\nTexture=./c.bmp\r\n";
    const QByteArray main = Entry("Name=p.vnp\r\nUncpSize=" + QByteArray::number(text.size()), Deflated(text));
    const QByteArray photo = Entry("Name=a.jpg", QByteArray(600, 'j'));
    const QByteArray bitmap = Entry("Name=b.bmp\r\nUncpSize=600", Deflated(QByteArray(600, 'b')));
    const QByteArray bomb = Entry("Name=c.bmp\r\nUncpSize=600", Deflated(QByteArray(1 << 24, 0)));
    const auto limits = [](qint64 text, qint64 file, qint64 space) {
        CVxUnpackLimits limits;
        limits.TextCeiling = text;
        limits.FileCeiling = file;
        limits.Space = space;
        return limits;
    };
    using Failure = EVxReadFailure;
    const struct {
        const char* What;
        QByteArray Entries;
        CVxUnpackLimits Limits;
        Failure Expected;
    } cases[] = {
        {"all within", photo + bitmap + main, limits(100, 600, 1200 + text.size()), Failure::None},
        {"text above its ceiling", photo + main, limits(text.size() - 1, 600, 10000), Failure::TextTooLarge},
        {"picture above its ceiling", photo + bitmap + main, limits(100, 599, 10000), Failure::EntryTooLarge},
        {"inflates beyond its size", photo + bomb + main, limits(100, 1 << 30, qint64(1) << 40), Failure::TooLarge},
        {"beyond the space", photo + bitmap + main, limits(100, 600, 1199), Failure::NoSpace},
        {"text beyond the space", photo + bitmap + main, limits(100, 600, 1200), Failure::NoSpace},
        {"only the text is wanted", photo + bitmap + main, limits(100, 600, text.size()), Failure::None},
    };
    for (const auto& [what, entries, limits, expected] : cases) {
        WriteFileBytes(m_path, "[Room]\r\n\r\n" + entries);
        const bool skip = QByteArray(what).startsWith("only");
        const CVxString text = Extract(skip ? EVxLoadFlag::SkipEmbeddedFiles : EVxLoadFlags(), limits);
        EXPECT_EQ(m_failure, expected) << what;
        EXPECT_EQ(text.IsEmpty(), expected != Failure::None) << what;
        if (expected != Failure::None) {
            EXPECT_EQ(GetExtractedNames(), "") << what;
        }
    }
    EXPECT_EQ(GetExtractedNames(), "p.vnp");

    // Without a given space the device's is asked; a margin larger than a small device still leaves it usable.
    WriteFileBytes(m_path, "[Room]\r\n\r\n" + photo + main);
    CVxUnpackLimits device;
    device.SpaceMargin = qint64(1) << 60;
    EXPECT_FALSE(Extract({}, device).IsEmpty());
}

TEST_F(Container, UnpacksOnlyWhatTheTextNamesAndRefusesWhatNoRealProjectHolds)
{
    // A gigabyte of zeros, deflated from a sparse file into about a megabyte.
    const CVxString zeros = m_folder.Write("zeros", "");
    ASSERT_TRUE(QFile::resize(zeros.ToQString(), qint64(1) << 30));
    const CVxString packed = m_folder.Path("zeros.z");
    qint64 packedSize = 0;
    {
        const CVxFileStream source = OpenFileForRead(zeros);
        const CVxFileStream target = OpenFileForWrite(packed);
        ASSERT_TRUE(source && target && CompressFileToFile(source.get(), target.get(), packedSize));
    }
    const QByteArray gigabyte = Entry("Name=z.bmp\r\nUncpSize=1073741824", ReadFileBytes(packed));
    QFile::remove(zeros.ToQString());

    const auto main = [](const QByteArray& text) {
        return Entry("Name=p.vnp\r\nUncpSize=" + QByteArray::number(text.size()), Deflated(text));
    };
    const auto utf16 = [](const QString& text) {
        return "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    };
    const auto stored = [](int count, const char* prefix) {
        QByteArray entries;
        for (int i = 0; i < count; ++i)
            entries += Entry("Name=" + QByteArray(prefix) + QByteArray::number(i) + ".jpg", "j");
        return entries;
    };
    const auto limits = [](qint64 total, qint64 grace) {
        CVxUnpackLimits limits;
        limits.TotalCeiling = total;
        limits.RatioGrace = grace;
        return limits;
    };
    const CVxUnpackLimits usual;
    using Failure = EVxReadFailure;
    const struct {
        const char* What;
        QByteArray Entries;
        CVxUnpackLimits Limits;
        Failure Expected;
        const char* Extracted;
    } cases[] = {
        {"a gigabyte that nothing names", gigabyte + main("[Room]\r\nTexture=a.bmp\r\n"), usual, Failure::None,
         "p.vnp"},
        {"a gigabyte that a texture names", gigabyte + main("[Room]\r\nTexture=z.bmp||0|1\r\n"), usual,
         Failure::InflatesTooFar, ""},
        {"a gigabyte within the grace", gigabyte + main("[Room]\r\nTexture=z.bmp\r\n"),
         limits(qint64(2) << 30, qint64(1) << 30), Failure::None, "p.vnp z.bmp"},
        {"named in a path and after a field", stored(3, "a") + main("[Room]\r\nA=./a0.jpg\r\nB=1|x/../a1.jpg|\r\n"),
         usual, Failure::None, "a0.jpg a1.jpg p.vnp"},
        {"named after a mark, beyond ASCII, in a line longer than a block, in a text stored as it is",
         stored(2, "a") + Entry("Name=\xC3\xA4.jpg", "j") +
             Entry("Name=p.vnp", "\xEF\xBB\xBF"
                                 "A=\xC3\xA4.jpg\r\nB=" +
                                     QByteArray(40000, 'x') + "|./a1.jpg\r\n"),
         usual, Failure::None, "a1.jpg p.vnp \xC3\xA4.jpg"},
        {"named in UTF-16", stored(2, "a") + main(utf16("[Room]\r\nA=x\\a1.jpg|\u00E4\r\n")), usual, Failure::None,
         "a1.jpg p.vnp"},
        {"a name as a section, as a key and after a byte that is not UTF-8",
         stored(3, "a") + main("[a0.jpg]\r\na1.jpg=1\r\nB=x\xFF|a2.jpg\r\n"), usual, Failure::None, "p.vnp"},
        {"named among names of many different last letters",
         [&] {
             QByteArray entries;
             for (const char end : QByteArray("abcdefghij"))
                 entries += Entry("Name=e." + QByteArray(1, end), "j");
             return entries + main("[Room]\r\nA=e.j\r\nB=e.a.|/e.c|e.dd\r\n");
         }(),
         usual, Failure::None, "e.c e.j p.vnp"},
        {"a name only inside another entry",
         Entry("Name=m.wrl", "url \"a0.jpg\"") + stored(1, "a") + main("[Room]\r\nModel=m.wrl\r\n"), usual,
         Failure::None, "m.wrl p.vnp"},
        {"named, but more than all may take", stored(2, "a") + main("[Room]\r\nA=a0.jpg\r\nB=a1.jpg\r\n"),
         limits(29, usual.RatioGrace), Failure::TooLargeInTotal, ""},
        {"as many entries as may be", stored(usual.EntryCeiling - 1, "a") + main("[Room]\r\nA=a7.jpg\r\n"), usual,
         Failure::None, "a7.jpg p.vnp"},
        {"a hundred thousand entries", stored(100000, "a") + main("[Room]\r\n"), usual, Failure::TooManyEntries, ""},
    };
    for (const auto& [what, entries, limits, expected, extracted] : cases) {
        WriteFileBytes(m_path, "[Room]\r\n\r\n" + entries);
        const CVxString text = Extract({}, limits);
        EXPECT_EQ(m_failure, expected) << what;
        EXPECT_EQ(text.IsEmpty(), expected != Failure::None) << what;
        EXPECT_EQ(GetExtractedNames(), extracted) << what;
    }
}

TEST_F(Container, AFileThatWouldInflateFurtherThanOpenAllowsIsStoredAsItIs)
{
    // A bitmap of an empty plan inflates about a thousand times; beyond the grace Open refuses such a ratio.
    const CVxString blank = m_folder.Write("blank.bmp", {});
    QFile file(blank.ToQString());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(CVxUnpackLimits().RatioGrace + 1));
    file.close();
    ASSERT_TRUE(Save({blank}));

    EXPECT_FALSE(Extract().IsEmpty()) << int(m_failure);
    EXPECT_EQ(QFileInfo(m_folder.Path("out/blank.bmp").ToQString()).size(), CVxUnpackLimits().RatioGrace + 1);
}

TEST_F(Container, JudgesEveryDeclaredSizeByItsBoundAndNamesTheBoundAsItIs)
{
    const QByteArray main = Entry("Name=p.vnp\r\nUncpSize=25", Deflated("[Room]\r\nTexture=z.bmp\r\n\r\n"));
    const auto declaring = [&](const QByteArray& size) {
        return Entry("Name=z.bmp\r\nUncpSize=" + size, Deflated("x")) + main;
    };
    const CVxUnpackLimits usual;
    using Failure = EVxReadFailure;
    const struct {
        const char* What;
        QByteArray Entries;
        Failure Expected;
        const char* Bound; ///< As the message names it.
    } cases[] = {
        {"1.5 GiB", declaring("1610612736"), Failure::EntryTooLarge, "1 GiB"},
        {"just under 2 GiB", declaring("2147483647"), Failure::EntryTooLarge, "1 GiB"},
        {"2 GiB", declaring("2147483648"), Failure::EntryTooLarge, "1 GiB"},
        {"2 GiB, then blanks", declaring("2147483648   "), Failure::EntryTooLarge, "1 GiB"},
        {"beyond 4 GiB", declaring("4294967297"), Failure::EntryTooLarge, "1 GiB"},
        {"a stored entry beyond the file", Entry("Name=z.bmp", "x").replace("DataSize=1", "DataSize=2147483649") + main,
         Failure::CutShort, nullptr},
        {"a size of more digits than any number", declaring("99999999999999999999"), Failure::Damaged, nullptr},
        {"a text of 2 GiB", Entry("Name=p.vnp\r\nUncpSize=2147483648", Deflated("[Room]\r\n")), Failure::TextTooLarge,
         "32 MiB"},
    };
    for (const auto& [what, entries, expected, bound] : cases) {
        WriteFileBytes(m_path, "[Room]\r\n\r\n" + entries);
        EXPECT_TRUE(Extract().IsEmpty()) << what;
        EXPECT_EQ(m_failure, expected) << what;
        if (bound) {
            EXPECT_TRUE(DescribeReadFailure(m_failure, 0, usual).Contains(bound))
                << what << ": " << DescribeReadFailure(m_failure, 0, usual);
        }
    }
}

TEST(PieceCrc, SumsTheBytesAsTheyWereFirstTakenAndReadsTheRest)
{
    const CVxTestFolder folder;
    const QByteArray bytes = MakeNoise(100000);
    const CVxString path = folder.Write("noise", bytes);
    const CVxFileStream file = OpenFileForRead(path);
    ASSERT_TRUE(file);
    const std::optional<uint32_t> whole = Crc32OfPath(path);

    // Out of order, over one another, joining, and with gaps between them.
    const std::pair<qint64, qint64> pieces[] = {{50000, 2048}, {0, 2048},      {2048, 2048}, {49000, 4000},
                                                {60000, 0},    {70000, 20000}, {4096, 100},  {99999, 1}};
    CVxPieceCrc sum;
    for (const auto& [offset, count] : pieces)
        sum.Take(offset, bytes.constData() + offset, count);
    EXPECT_EQ(sum.Finish(file.get(), bytes.size()), whole);
    // What was taken first counts.
    const QByteArray other(100, 'x');
    sum.Take(0, other.constData(), other.size());
    EXPECT_EQ(sum.Finish(file.get(), bytes.size()), whole);
    EXPECT_EQ(CVxPieceCrc().Finish(file.get(), bytes.size()), whole);
    EXPECT_EQ(CVxPieceCrc().Finish(file.get(), 0), Crc32OfPath(folder.Write("empty", "")));

    // Bytes written into a file of their own are summed from there, but for those already taken.
    CVxPieceCrc fromFile;
    fromFile.Take(10000, bytes.constData() + 10000, 100);
    const CVxString copy = folder.Write("copy", bytes.mid(10000, 5000));
    fromFile.TakeFromFile(10000, 5000, copy);
    ASSERT_TRUE(fromFile.ReadRest(file.get(), bytes.size()));
    EXPECT_EQ(fromFile.Finish(), whole);
    ASSERT_TRUE(QFile::resize(copy.ToQString(), 4000));
    EXPECT_FALSE(fromFile.Finish()) << "the file no longer holds them";

    EXPECT_FALSE(sum.Finish(file.get(), bytes.size() - 1)) << "taken beyond the end";
    EXPECT_FALSE(CVxPieceCrc().Finish(file.get(), bytes.size() + 1)) << "the file holds fewer";
}

TEST(ReadFailureTexts, WriteEachBoundAsItIs)
{
    CVxUnpackLimits limits;
    const struct {
        EVxReadFailure Failure;
        qint64 FileCeiling;
        const char* Bound;
        const char* NotSaid;
    } cases[] = {
        {EVxReadFailure::TextTooLarge, 0, "more than 32 MiB", "MB"},
        {EVxReadFailure::EntryTooLarge, 0, "more than 1 GiB", "GB"},
        {EVxReadFailure::TooLargeInTotal, 0, "more than 4 GiB together", "GB"},
        {EVxReadFailure::InflatesTooFar, 0, "more than 256 MiB and to more than 100 times", "MB"},
        {EVxReadFailure::TooManyEntries, 0, "more than 20000 files", "%"},
        {EVxReadFailure::FileTooLarge, qint64(16) << 20, "larger than 16 MiB", "MB"},
        {EVxReadFailure::FileTooLarge, qint64(4) << 20, "larger than 4 MiB", "MB"},
        {EVxReadFailure::FileTooLarge, qint64(64) << 10, "larger than 64 KiB", "kB"},
        {EVxReadFailure::FileTooLarge, qint64(3) << 29, "larger than 1.50 GiB", "GB"},
    };
    for (const auto& [failure, ceiling, bound, notSaid] : cases) {
        const CVxString text = DescribeReadFailure(failure, ceiling, limits);
        EXPECT_TRUE(text.Contains(bound)) << text;
        EXPECT_FALSE(text.Contains(notSaid)) << text;
    }
}
