#include "foundation/graphics/ImageFile.h"

#include "foundation/graphics/PngScaling.h"

#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include <limits>

QImage::Format GetImageFormat(EVxPixelFormat format)
{
    switch (format) {
    case EVxPixelFormat::Rgb:
        return QImage::Format_RGB888;
    case EVxPixelFormat::Device:
        return QImage::Format_RGB32;
    case EVxPixelFormat::Rgba:
        return QImage::Format_RGBA8888;
    case EVxPixelFormat::DevicePremultiplied:
        return QImage::Format_ARGB32_Premultiplied;
    }
    return QImage::Format_Invalid;
}

bool IsPlausibleImageSize(int width, int height)
{
    constexpr int64_t mostPixels = std::numeric_limits<int>::max() / 4;
    return width > 0 && height > 0 && int64_t{width} * height <= mostPixels;
}

QImage ConvertToFileFormat(const QImage& image)
{
    return image.convertToFormat(GetImageFormat(image.hasAlphaChannel() ? EVxPixelFormat::Rgba : EVxPixelFormat::Rgb));
}

bool ReadImageSize(const CVxString& path, int& width, int& height)
{
    QImageReader reader(path.ToQString());
    if (!reader.canRead())
        return false;
    const QSize size = reader.size().isValid() ? reader.size() : reader.read().size();
    if (size.isEmpty())
        return false;
    width = size.width();
    height = size.height();
    return true;
}

bool IsTooLargeToDecode(const QSize& size, const QByteArray& format)
{
    return format == "png" && qint64(size.width()) * size.height() > kMostDecodedPixels;
}

bool IsRefusedBeforeDecoding(QImageReader& reader, int longestEdge)
{
    const QSize announced = reader.size();
    if (announced.isValid() && !IsPlausibleImageSize(announced.width(), announced.height()))
        return true;
    if (announced.isValid() && IsTooLargeToDecode(announced, reader.format()))
        return true;
    const qint64 mostPixelsHeldWhole = qint64(longestEdge) * longestEdge * 4;
    if ((announced.width() <= longestEdge && announced.height() <= longestEdge) ||
        qint64(announced.width()) * announced.height() <= mostPixelsHeldWhole)
        return false;
    // The rows of an interlaced PNG come in passes over the whole picture, so it is held whole, as in formats that
    // cannot scale; Qt's own PNG reader holds the whole picture before it scales it.
    if (reader.format() == "png") {
        QIODevice* device = reader.device();
        return !device || !device->seek(0) || IsInterlacedPng(*device);
    }
    return !reader.supportsOption(QImageIOHandler::ScaledSize);
}

bool IsPictureRefusedByEveryUse(const CVxString& path)
{
    // A reader given a name that is no file tries the name with every suffix that it knows, which a project naming
    // many missing pictures would pay for each.
    if (!QFileInfo(path.ToQString()).isFile())
        return false;
    QImageReader reader(path.ToQString());
    return reader.canRead() && IsRefusedBeforeDecoding(reader);
}

QImage DecodeImage(QImageReader& reader, int longestEdge)
{
    if (IsRefusedBeforeDecoding(reader, longestEdge))
        return {};
    const QSize announced = reader.size();
    if (announced.width() <= longestEdge && announced.height() <= longestEdge)
        return reader.read();
    const QSize fitting = announced.scaled(longestEdge, longestEdge, Qt::KeepAspectRatio).expandedTo({1, 1});
    if (reader.format() == "png") {
        QIODevice* device = reader.device();
        if (!device || !device->seek(0))
            return {};
        if (!IsInterlacedPng(*device))
            return DecodePngWithin(*device, fitting);
        QImageReader whole(device, "png");
        whole.setScaledSize(fitting);
        return whole.read();
    }
    reader.setScaledSize(fitting);
    return reader.read();
}

QImage LoadImagePixels(const CVxString& path)
{
    QImageReader reader(path.ToQString());
    QImage image = ConvertToFileFormat(DecodeImage(reader));
    image.setDevicePixelRatio(1); // The reader takes a name such as oak@2x.png for a high-resolution icon.
    return image;
}

bool SaveImagePixels(const CVxString& path, const CVxBitmap& bitmap)
{
    const QByteArray type = QFileInfo(path.ToQString()).suffix().toLower().toLatin1();
    QSaveFile file(path.ToQString());
    return file.open(QIODevice::WriteOnly) && bitmap.ToImage().save(&file, type.constData()) && file.flush() &&
           file.commit();
}

bool GetImageFileSize(const CVxString& path, int& width, int& height)
{
    return !path.IsEmpty() && ReadImageSize(path, width, height);
}
