#include "view3d/AviFile.h"

#include <QBuffer>
#include <QtEndian>

namespace {

constexpr int kJpegQuality = 90;
constexpr int kTagSize = 4;
constexpr int kChunkHeadSize = 8;
constexpr int kIndexEntrySize = 16;
constexpr int kBitmapHeaderSize = 40;
constexpr int kBitsPerPixel = 24;
constexpr int kHasIndex = 0x10;
constexpr int kKeyFrame = 0x10;
constexpr int kDefaultQuality = -1;

template <typename Number>
[[nodiscard]] QByteArray Pack(std::initializer_list<qint64> numbers)
{
    QByteArray bytes;
    for (const qint64 number : numbers) {
        const Number stored = qToLittleEndian(static_cast<Number>(number));
        bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    }
    return bytes;
}

constexpr auto Longs = Pack<quint32>;
constexpr auto Shorts = Pack<quint16>;

[[nodiscard]] QByteArray Chunk(const char* tag, const QByteArray& data)
{
    return tag + Longs({data.size()}) + data + QByteArray(data.size() % 2, '\0');
}

/// Blue first, from the bottom row up, with rows padded to four bytes.
[[nodiscard]] QByteArray EncodeBitmap(const QImage& frame)
{
    const QImage image = frame.convertToFormat(QImage::Format_BGR888);
    const int rowSize = image.width() * kBitsPerPixel / 8;
    QByteArray bytes;
    for (int y = image.height() - 1; y >= 0; --y)
        bytes.append(reinterpret_cast<const char*>(image.scanLine(y)), rowSize).append(-rowSize & 3, '\0');
    return bytes;
}

} // namespace

CVxAviFile::CVxAviFile(const CVxString& path, EVxVideoCodec codec, int framesPerSecond, qint64 sizeLimit)
    : m_file(path), m_codec(codec), m_framesPerSecond(framesPerSecond), m_sizeLimit(sizeLimit)
{
    Write(MakeHeader());
}

CVxAviFile::Result CVxAviFile::AddFrame(const QImage& frame)
{
    if (!IsOpen() || frame.isNull())
        return Result::Failed;
    if (IsEmpty())
        m_size = frame.size();
    const QByteArray data = Encode(frame.scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (data.isEmpty())
        return Result::Failed;

    const char* tag = m_codec == EVxVideoCodec::MotionJpeg ? "00dc" : "00db";
    const QByteArray chunk = Chunk(tag, data);
    const qint64 indexSize = kChunkHeadSize + m_index.size() + kIndexEntrySize;
    if (TellFile(m_file.GetStream()) + chunk.size() + indexSize > m_sizeLimit)
        return Result::Full;

    Write(chunk);
    m_index += tag + Longs({kKeyFrame, kTagSize + m_framesSize, data.size()});
    m_framesSize += chunk.size();
    m_largestFrame = std::max(m_largestFrame, data.size());
    ++m_frameCount;
    return std::ferror(m_file.GetStream()) ? Result::Failed : Result::Added;
}

bool CVxAviFile::Commit()
{
    Write(Chunk("idx1", m_index));
    if (!IsOpen() || !SeekFile(m_file.GetStream(), 0))
        return false;
    Write(MakeHeader());
    return m_file.Commit();
}

QByteArray CVxAviFile::Encode(const QImage& frame) const
{
    if (m_codec == EVxVideoCodec::Uncompressed)
        return EncodeBitmap(frame);
    QBuffer jpeg;
    return frame.save(&jpeg, "jpg", kJpegQuality) ? jpeg.data() : QByteArray();
}

QByteArray CVxAviFile::MakeHeader() const
{
    const int width = m_size.width();
    const int height = m_size.height();
    const QByteArray codec = m_codec == EVxVideoCodec::MotionJpeg ? "MJPG" : Longs({0});

    const QByteArray movie = Longs({1'000'000 / m_framesPerSecond, qint64(m_largestFrame) * m_framesPerSecond, 0,
                                    kHasIndex, m_frameCount, 0, 1, m_largestFrame, width, height, 0, 0, 0, 0});
    const QByteArray stream =
        "vids" + codec + Longs({0, 0, 0, 1, m_framesPerSecond, 0, m_frameCount, m_largestFrame, kDefaultQuality, 0}) +
        Shorts({0, 0, width, height});
    const QByteArray format = Longs({kBitmapHeaderSize, width, height}) + Shorts({1, kBitsPerPixel}) + codec +
                              Longs({m_largestFrame, 0, 0, 0, 0});

    const QByteArray streams = Chunk("LIST", "strl" + Chunk("strh", stream) + Chunk("strf", format));
    const QByteArray head = "AVI " + Chunk("LIST", "hdrl" + Chunk("avih", movie) + streams) + "LIST" +
                            Longs({kTagSize + m_framesSize}) + "movi";
    return "RIFF" + Longs({head.size() + m_framesSize + kChunkHeadSize + m_index.size()}) + head;
}

void CVxAviFile::Write(const QByteArray& bytes)
{
    FilePutBytes(m_file.GetStream(), bytes.constData(), bytes.size());
}
