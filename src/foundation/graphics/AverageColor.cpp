#include "foundation/graphics/AverageColor.h"

#include "foundation/graphics/Bitmap.h"
#include "foundation/system/AppHelperCallback.h"

#include <unordered_map>

namespace {

constexpr uint32_t kFallbackGrey = 0x646464;
constexpr int kRowStep = 4;

struct KnownAverage {
    uint32_t color;
    int64_t fileTime;
};

[[nodiscard]] uint32_t AverageColorOf(const QImage& picture)
{
    // Where alpha is 0, premultiplied pixels have lost their colour.
    const bool skipInvisible = picture.pixelFormat().premultiplied() == QPixelFormat::Premultiplied;
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int64_t red = 0, green = 0, blue = 0, count = 0;
    for (int y = 0; y < image.height(); y += kRowStep) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (skipInvisible && qAlpha(row[x]) == 0)
                continue;
            red += qRed(row[x]);
            green += qGreen(row[x]);
            blue += qBlue(row[x]);
            ++count;
        }
    }
    return count > 0 ? MakeColor(int(red / count), int(green / count), int(blue / count)) : kFallbackGrey;
}

} // namespace

bool GetImageAverageColor(const CVxString& path, uint32_t& color)
{
    static std::unordered_map<CVxString, KnownAverage> averages;

    if (path.IsEmpty())
        return false;
    color = kFallbackGrey;
    const int64_t fileTime = GetAppHelper().GetFileTime(path);
    if (fileTime == 0)
        return false;

    if (const auto known = averages.find(path); known != averages.end() && known->second.fileTime == fileTime) {
        color = known->second.color;
        return true;
    }
    const CVxBitmapRef bitmap = LoadCachedBitmap(path, EVxBitmapKind::Max1024);
    if (!bitmap)
        return false;
    color = AverageColorOf(bitmap->ToImage());
    averages[path] = {color, fileTime};
    return true;
}
