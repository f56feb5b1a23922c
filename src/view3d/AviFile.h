#pragma once

#include "foundation/system/AtomicFile.h"

#include <QImage>

/// The options store these codes.
enum class EVxVideoCodec { MotionJpeg = 0, Uncompressed = 1 };

/// Writes an AVI file of one video stream. An earlier file of that name stays until Commit.
class CVxAviFile {
public:
    /// Many players read the format's sizes as signed numbers.
    static constexpr qint64 kSizeLimit = std::numeric_limits<qint32>::max();

    enum class Result { Added, Full, Failed };

    CVxAviFile(const CVxString& path, EVxVideoCodec codec, int framesPerSecond, qint64 sizeLimit = kSizeLimit);

    [[nodiscard]] bool IsOpen() const { return m_file.IsOpen(); }
    [[nodiscard]] bool IsEmpty() const { return m_frameCount == 0; }
    /// The first frame decides the size, and later ones are scaled to it. A full file can still be committed.
    [[nodiscard]] Result AddFrame(const QImage& frame);
    [[nodiscard]] bool Commit();

private:
    [[nodiscard]] QByteArray Encode(const QImage& frame) const;
    /// All that comes before the first frame; its length never changes.
    [[nodiscard]] QByteArray MakeHeader() const;
    void Write(const QByteArray& bytes);

    CVxAtomicFile m_file;
    const EVxVideoCodec m_codec;
    const int m_framesPerSecond;
    const qint64 m_sizeLimit;
    QSize m_size;
    QByteArray m_index;
    int m_frameCount = 0;
    int m_largestFrame = 0;
    qint64 m_framesSize = 0;
};
