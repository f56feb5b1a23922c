#include "support/HostileFiles.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

QByteArray BigEndian(quint32 value)
{
    QByteArray bytes(4, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray Chunk(const QByteArray& type, const QByteArray& data)
{
    const QByteArray typed = type + data;
    const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size())));
    return BigEndian(quint32(data.size())) + typed + BigEndian(crc);
}

/// Every row is a filter byte and grey zeros, deflated one row at a time; `passes` holds each pass's width and rows.
QByteArray DeflateRows(const std::vector<std::pair<int, int>>& passes)
{
    z_stream stream{};
    EXPECT_EQ(deflateInit(&stream, Z_BEST_SPEED), Z_OK);
    std::vector<Bytef> out(1 << 16);
    QByteArray packed;
    for (size_t pass = 0; pass < passes.size(); ++pass) {
        const auto [width, height] = passes[pass];
        std::vector<Bytef> row(size_t(width) + 1, 0);
        for (int y = 0; y < height && width > 0; ++y) {
            stream.next_in = row.data();
            stream.avail_in = uInt(row.size());
            do {
                stream.next_out = out.data();
                stream.avail_out = uInt(out.size());
                deflate(&stream, Z_NO_FLUSH);
                packed.append(reinterpret_cast<const char*>(out.data()), int(out.size() - stream.avail_out));
            } while (stream.avail_out == 0);
        }
    }
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = out.data();
        stream.avail_out = uInt(out.size());
        result = deflate(&stream, Z_FINISH);
        packed.append(reinterpret_cast<const char*>(out.data()), int(out.size() - stream.avail_out));
    }
    deflateEnd(&stream);
    return packed;
}

/// The width and rows of each of the seven passes of an interlaced picture.
std::vector<std::pair<int, int>> InterlacedPasses(int width, int height)
{
    constexpr int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::vector<std::pair<int, int>> sizes;
    for (const auto& [x, y, dx, dy] : passes)
        sizes.emplace_back(std::max(0, (width - x + dx - 1) / dx), std::max(0, (height - y + dy - 1) / dy));
    return sizes;
}

} // namespace

QByteArray MakeHugePng(int width, int height, bool interlaced)
{
    const QByteArray header = BigEndian(quint32(width)) + BigEndian(quint32(height)) +
                              QByteArray("\x08\x00\x00\x00", 4) + char(interlaced ? 1 : 0);
    const QByteArray rows =
        DeflateRows(interlaced ? InterlacedPasses(width, height) : std::vector<std::pair<int, int>>{{width, height}});
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", rows) + Chunk("IEND", {});
}

QByteArray MakeHugeBmpHeader(int width, int height)
{
    QByteArray info(40, 0);
    qToLittleEndian<quint32>(40, info.data());
    qToLittleEndian<qint32>(width, info.data() + 4);
    qToLittleEndian<qint32>(height, info.data() + 8);
    qToLittleEndian<quint16>(1, info.data() + 12);
    qToLittleEndian<quint16>(24, info.data() + 14);
    QByteArray file(14, 0);
    file[0] = 'B';
    file[1] = 'M';
    const qint64 size = 54 + qint64(width) * height * 3;
    qToLittleEndian<quint32>(quint32(std::min<qint64>(size, 0xFFFFFFFF)), file.data() + 2);
    qToLittleEndian<quint32>(54, file.data() + 10);
    return file + info + QByteArray(64, '\x7f');
}

void WriteSparseFile(const CVxString& path, qint64 size, const QByteArray& start)
{
    QFile file(path.ToQString());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(start), start.size());
    ASSERT_TRUE(file.resize(size));
}
