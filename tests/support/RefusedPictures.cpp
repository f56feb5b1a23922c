#include "support/RefusedPictures.h"

#include "foundation/system/FileStream.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace {

void AppendChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    QByteArray length(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), length.data());
    const QByteArray typed = QByteArray(type) + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(~Crc32Update(0xFFFFFFFF, typed.constData(), size_t(typed.size())), crc.data());
    png += length + typed + crc;
}

} // namespace

QByteArray MakeTruncatedPng()
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.left(bytes.size() / 2);
}

QByteArray MakeHugeHeadedPng()
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(100000, header.data());
    qToBigEndian<quint32>(100000, header.data() + 4);
    header[8] = 8; // Bits per channel.
    header[9] = 2; // RGB.
    QByteArray png("\x89PNG\r\n\x1A\n", 8);
    AppendChunk(png, "IHDR", header);
    const QByteArray row(1 + 3 * 16, '\0');
    AppendChunk(png, "IDAT", qCompress(row).mid(4)); // Without Qt's length in front: a zlib stream.
    AppendChunk(png, "IEND", {});
    return png;
}

QByteArray MakeBillionLaughsSvg()
{
    QByteArray svg = "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n<!ENTITY lol \"lol\">\n";
    for (int level = 1; level <= 9; ++level) {
        svg += "<!ENTITY lol" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i)
            svg += "&lol" + (level > 1 ? QByteArray::number(level - 1) : QByteArray()) + ";";
        svg += "\">\n";
    }
    return svg +
           "]>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\"><text>&lol9;</text></svg>\n";
}

std::vector<CVxRefusedPicture> WriteRefusedPictures(const CVxTestFolder& folder)
{
    return {
        {"empty", folder.Write("empty.png", {})},
        {"cut short", folder.Write("truncated.png", MakeTruncatedPng())},
        {"no picture", folder.Write("notes.jpg", "These are notes, not a picture.\n")},
        {"huge header", folder.Write("huge.png", MakeHugeHeadedPng())},
        {"billion laughs", folder.Write("laughs.svg", MakeBillionLaughsSvg())},
    };
}
