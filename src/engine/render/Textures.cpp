#include "engine/render/Textures.h"

#include <QImageReader>
#include <QThreadPool>

namespace {

constexpr int kMaxTextureSide = 2048;

/// A small file can claim to hold a picture that fills the memory.
constexpr qint64 kMaxPixelsToDecode = 128'000'000;

QImage ReadPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    return qint64(size.width()) * size.height() > kMaxPixelsToDecode ? QImage() : reader.read();
}

QImage PrepareImage(const CVxTextureSource& source)
{
    QImage image = source.Path.isEmpty() ? source.Pixels : ReadPicture(source.Path);
    const QSize size = image.size().boundedTo({kMaxTextureSide, kMaxTextureSide});
    if (size != image.size())
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied).mirrored();
}

bool HasHoles(const QImage& image)
{
    const uchar* bytes = image.constBits();
    for (qsizetype alpha = 3, end = image.sizeInBytes(); alpha < end; alpha += 4) {
        if (bytes[alpha] != 255)
            return true;
    }
    return false;
}

CVxTexture Upload(const QImage& image, const CVxTextureSource& source, EVxMipmaps mipmaps)
{
    const auto wrapMode = [](bool repeats) { return repeats ? QOpenGLTexture::Repeat : QOpenGLTexture::ClampToEdge; };
    const bool withMipmaps = mipmaps == EVxMipmaps::With;

    auto texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
    texture->setFormat(QOpenGLTexture::RGBA8_UNorm);
    texture->setSize(image.width(), image.height());
    texture->setMipLevels(withMipmaps ? texture->maximumMipLevels() : 1);
    texture->allocateStorage(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8);
    texture->setData(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8, image.constBits());
    texture->setMinMagFilters(withMipmaps ? QOpenGLTexture::LinearMipMapLinear : QOpenGLTexture::Linear,
                              QOpenGLTexture::Linear);
    texture->setWrapMode(QOpenGLTexture::DirectionS, wrapMode(source.RepeatsS));
    texture->setWrapMode(QOpenGLTexture::DirectionT, wrapMode(source.RepeatsT));
    return {std::move(texture), HasHoles(image)};
}

} // namespace

std::vector<CVxTexture> LoadTextures(const std::vector<CVxTextureSource>& sources, EVxMipmaps mipmaps,
                                     CVxWarnings& warnings)
{
    std::vector<QImage> images(sources.size());
    QThreadPool decoders;
    for (size_t i = 0; i < sources.size(); ++i)
        decoders.start([&image = images[i], &source = sources[i]] { image = PrepareImage(source); });
    decoders.waitForDone();

    std::vector<CVxTexture> textures(sources.size());
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!images[i].isNull())
            textures[i] = Upload(std::exchange(images[i], {}), sources[i], mipmaps);
        else if (!sources[i].Path.isEmpty())
            warnings.Add(QStringLiteral("%1: the picture cannot be read").arg(sources[i].Path));
    }
    return textures;
}
