#include "view3d/AviFile.h"
#include "support/DiskLimit.h"
#include "support/TestFiles.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QImage MakeFrame(int shade, const QSize& size = {64, 48})
{
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(qRgb(shade, 255 - shade, 128));
    return frame;
}

quint32 LongAt(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

/// What a player reads first: the frame time, the frame count and the size of the main header, and the stream's rate.
struct CAviFacts {
    explicit CAviFacts(const QByteArray& file)
    {
        const int movie = file.indexOf("avih") + 8;
        const int stream = file.indexOf("strh") + 8;
        MicrosecondsPerFrame = LongAt(file, movie);
        Frames = LongAt(file, movie + 16);
        Width = LongAt(file, movie + 32);
        Height = LongAt(file, movie + 36);
        Rate = LongAt(file, stream + 24);
        Scale = LongAt(file, stream + 20);
        RiffSize = LongAt(file, 4);
        const int index = file.lastIndexOf("idx1");
        IndexEntries = index < 0 ? -1 : int(LongAt(file, index + 4) / 16);
    }

    quint32 MicrosecondsPerFrame, Frames, Width, Height, Rate, Scale, RiffSize;
    int IndexEntries;
};

TEST(AviFile, WritesAPlayableMovieInBothCodecs)
{
    const CVxTestFolder folder;
    for (const EVxVideoCodec codec : {EVxVideoCodec::MotionJpeg, EVxVideoCodec::Uncompressed}) {
        const CVxString path = folder.Path("movie.avi");
        CVxAviFile movie(path, codec, 25);
        ASSERT_TRUE(movie.IsOpen());
        for (const int shade : {0, 100, 200})
            ASSERT_EQ(movie.AddFrame(MakeFrame(shade)), CVxAviFile::Result::Added);
        ASSERT_EQ(movie.AddFrame(MakeFrame(50, {100, 20})), CVxAviFile::Result::Added) << "scaled to the first";
        ASSERT_TRUE(movie.Commit());

        const QByteArray file = ReadFileBytes(path);
        ASSERT_TRUE(file.startsWith("RIFF"));
        EXPECT_EQ(file.mid(8, 4), "AVI ");
        const CAviFacts facts(file);
        EXPECT_EQ(facts.RiffSize, quint32(file.size() - 8));
        EXPECT_EQ(facts.MicrosecondsPerFrame, 40000u);
        EXPECT_EQ(facts.Rate / facts.Scale, 25u);
        EXPECT_EQ(facts.Frames, 4u);
        EXPECT_EQ(facts.IndexEntries, 4);
        EXPECT_EQ(facts.Width, 64u);
        EXPECT_EQ(facts.Height, 48u);
        EXPECT_EQ(file.contains("MJPG"), codec == EVxVideoCodec::MotionJpeg);
    }
}

TEST(AviFile, StopsBeforeItsSizeLimitAndStaysPlayable)
{
    const CVxTestFolder folder;
    const CVxString path = folder.Path("movie.avi");
    const qint64 limit = 64 * 48 * 3 * 5;
    CVxAviFile movie(path, EVxVideoCodec::Uncompressed, 25, limit);
    int added = 0;
    CVxAviFile::Result result = CVxAviFile::Result::Added;
    while (added < 100 && (result = movie.AddFrame(MakeFrame(added))) == CVxAviFile::Result::Added)
        ++added;
    EXPECT_EQ(result, CVxAviFile::Result::Full);
    EXPECT_EQ(added, 4);
    ASSERT_TRUE(movie.Commit());

    const QByteArray file = ReadFileBytes(path);
    EXPECT_LE(file.size(), limit);
    EXPECT_EQ(CAviFacts(file).Frames, quint32(added));
    EXPECT_EQ(CAviFacts(file).IndexEntries, added);
}

TEST(AviFile, AFailedWriteIsReportedAndKeepsTheEarlierFile)
{
    const CVxTestFolder folder;
    EXPECT_EQ(CVxAviFile(folder.Path("missing/movie.avi"), EVxVideoCodec::MotionJpeg, 25).AddFrame(MakeFrame(0)),
              CVxAviFile::Result::Failed);

    const CVxString path = folder.Write("movie.avi", "an older movie");
    {
        const CVxDiskLimit limit(4096);
        CVxAviFile movie(path, EVxVideoCodec::Uncompressed, 25);
        CVxAviFile::Result result = CVxAviFile::Result::Added;
        for (int frame = 0; frame < 10 && result == CVxAviFile::Result::Added; ++frame)
            result = movie.AddFrame(MakeFrame(frame));
        EXPECT_EQ(result, CVxAviFile::Result::Failed);
        EXPECT_FALSE(movie.Commit());
    }
    EXPECT_EQ(ReadFileBytes(path), "an older movie");
    EXPECT_EQ(CVxAviFile(path, EVxVideoCodec::MotionJpeg, 25).AddFrame(QImage()), CVxAviFile::Result::Failed);
}

} // namespace
