#include "foundation/graphics/Bitmap.h"

#include "foundation/graphics/ImageFile.h"
#include "foundation/system/AppHelperCallback.h"

#include <algorithm>
#include <cstring>

namespace {

[[nodiscard]] int PixelSize(const QImage& image)
{
    return image.depth() / 8;
}

[[nodiscard]] bool HasDeviceOrder(const QImage& image)
{
    return image.format() == GetImageFormat(EVxPixelFormat::Device) ||
           image.format() == GetImageFormat(EVxPixelFormat::DevicePremultiplied);
}

template <typename Operation>
void ForEachPixel(QImage& image, Operation operation)
{
    const int size = PixelSize(image);
    for (int y = 0; y < image.height(); ++y) {
        uint8_t* pixel = image.scanLine(y);
        for (const uint8_t* end = pixel + image.width() * size; pixel != end; pixel += size)
            operation(pixel);
    }
}

/// The steps along one axis of a block that lie inside both the source and the destination.
struct Span {
    int To = 0;
    int From = 0;
    int Count = 0;
};

[[nodiscard]] Span ClipSpan(int64_t to, int toExtent, int64_t from, int fromExtent, int count)
{
    const int64_t first = std::max({int64_t{0}, -to, -from});
    const int64_t end = std::min({int64_t{count}, toExtent - to, fromExtent - from});
    return first < end ? Span{int(to + first), int(from + first), int(end - first)} : Span{};
}

void CopyPixels(uint8_t* to, int toSize, const uint8_t* from, int fromSize, int count, bool swapRedBlue)
{
    if (toSize == fromSize && !swapRedBlue) {
        std::memcpy(to, from, size_t(count) * toSize);
        return;
    }
    for (; count > 0; --count, to += toSize, from += fromSize) {
        to[0] = from[swapRedBlue ? 2 : 0];
        to[1] = from[1];
        to[2] = from[swapRedBlue ? 0 : 2];
        if (toSize == 4)
            to[3] = fromSize == 4 ? from[3] : kOpaque;
    }
}

} // namespace

void CVxBitmap::FillRect(int x, int y, int width, int height, uint32_t color, uint8_t alpha)
{
    uint8_t red = RedOf(color);
    uint8_t green = GreenOf(color);
    uint8_t blue = BlueOf(color);
    GetAppHelper().ToDeviceColorOrder(red, green, blue);
    const uint8_t bytes[] = {blue, green, red, alpha};

    QImage& image = Edit();
    const int size = PixelSize(image);
    const Span columns = ClipSpan(x, image.width(), x, image.width(), width);
    const Span rows = ClipSpan(y, image.height(), y, image.height(), height);
    for (int row = 0; row < rows.Count; ++row) {
        uint8_t* first = image.scanLine(rows.To + row) + columns.To * size;
        for (int column = 0; column < columns.Count; ++column)
            std::memcpy(first + column * size, bytes, size);
    }
}

void CVxBitmap::CopyFrom(int x, int y, const CVxBitmap& source, int sourceX, int sourceY, int width, int height)
{
    const QImage from = source.ToImage();
    QImage& to = Edit();
    const bool swapRedBlue = HasDeviceOrder(from) != HasDeviceOrder(to) && GetAppHelper().IsBitmapBgr();
    const Span columns = ClipSpan(x, to.width(), sourceX, from.width(), width);
    const Span rows = ClipSpan(y, to.height(), sourceY, from.height(), height);
    for (int row = 0; row < rows.Count; ++row) {
        CopyPixels(to.scanLine(rows.To + row) + columns.To * PixelSize(to), PixelSize(to),
                   from.scanLine(rows.From + row) + columns.From * PixelSize(from), PixelSize(from), columns.Count,
                   swapRedBlue);
    }
}

void CVxBitmap::GreyFrom(const CVxBitmap& source)
{
    Assign(source.ToImage().copy());
    ForEachPixel(Edit(), [](uint8_t* pixel) { pixel[0] = pixel[1] = pixel[2] = (pixel[0] + pixel[1] + pixel[2]) / 3; });
}

void CVxBitmap::RotateSquare(int degrees)
{
    const QImage image = ToImage();
    if (image.width() == image.height() && degrees % 90 == 0)
        Assign(image.transformed(QTransform().rotate(NormalizeAngle(degrees))));
}

void CVxBitmap::PremultiplyAlpha()
{
    if (GetBytesPerPixel() != 4)
        return;
    ForEachPixel(Edit(), [](uint8_t* pixel) {
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    });
    if (GetAppHelper().IsBitmapBgr())
        SwapRedBlue();
    Edit().reinterpretAsFormat(GetImageFormat(EVxPixelFormat::DevicePremultiplied));
}

void CVxBitmap::PremultiplyIfStraight()
{
    if (GetFormat() == EVxPixelFormat::Rgba)
        PremultiplyAlpha();
}

void CVxBitmap::SwapRedBlue()
{
    ForEachPixel(Edit(), [](uint8_t* pixel) { std::swap(pixel[0], pixel[2]); });
}

void CVxBitmap::FlipVertical()
{
    Assign(ToImage().mirrored());
}
