#include "foundation/graphics/PngScaling.h"

#include <QIODevice>

#include <png.h>

#include <csetjmp>
#include <memory>
#include <vector>

namespace {

constexpr int kChannels = 4;

void ReadFromDevice(png_structp png, png_bytep data, png_size_t length)
{
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->read(reinterpret_cast<char*>(data), qint64(length)) != qint64(length))
        png_error(png, "the file ends too early");
}

void IgnoreWarning(png_structp, png_const_charp) {}

/// A damaged file is no picture; the caller says so, not libpng on the standard error.
[[noreturn]] void StopReading(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

/// Everything that changes while libpng may jump back out of its reading lies here, behind a pointer that does not.
struct Scaling {
    QImage Picture;
    std::vector<uint8_t> Row;
    std::vector<int> TargetColumn;   ///< Of each source column.
    std::vector<int> ColumnsInPixel; ///< Source columns that fall on each target column.
    std::vector<uint32_t> Sums;
    int RowsInBand = 0;
    bool IsWhole = false;

    void AddRow()
    {
        for (size_t x = 0; x < TargetColumn.size(); ++x) {
            uint32_t* sum = &Sums[size_t(TargetColumn[x]) * kChannels];
            const uint8_t* pixel = &Row[x * kChannels];
            for (int channel = 0; channel < kChannels; ++channel)
                sum[channel] += pixel[channel];
        }
        ++RowsInBand;
    }

    void FlushBand(int targetRow)
    {
        uchar* line = Picture.scanLine(targetRow);
        for (size_t x = 0; x < ColumnsInPixel.size(); ++x) {
            const uint32_t count = uint32_t(ColumnsInPixel[x]) * uint32_t(RowsInBand);
            for (int channel = 0; channel < kChannels; ++channel) {
                uint32_t& sum = Sums[x * kChannels + channel];
                line[x * kChannels + channel] = uchar(count > 0 ? (sum + count / 2) / count : 0);
                sum = 0;
            }
        }
        RowsInBand = 0;
    }
};

} // namespace

QImage DecodePngWithin(QIODevice& device, QSize target)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopReading, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const auto scaling = std::make_unique<Scaling>();
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &device, ReadFromDevice);
        png_read_info(png, info);
        const png_uint_32 width = png_get_image_width(png, info);
        const png_uint_32 height = png_get_image_height(png, info);
        if (png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && width > 0 && height > 0 && !target.isEmpty()) {
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
            png_read_update_info(png, info);
            const QSize size = target.boundedTo(QSize(int(width), int(height)));
            scaling->Picture = QImage(size, QImage::Format_RGBA8888);
            scaling->Row.resize(std::max<size_t>(png_get_rowbytes(png, info), size_t(width) * kChannels));
            scaling->TargetColumn.resize(width);
            scaling->ColumnsInPixel.assign(size_t(size.width()), 0);
            scaling->Sums.assign(size_t(size.width()) * kChannels, 0);
            for (png_uint_32 x = 0; x < width; ++x) {
                const int column = int(uint64_t(x) * uint64_t(size.width()) / width);
                scaling->TargetColumn[x] = column;
                ++scaling->ColumnsInPixel[size_t(column)];
            }
            int band = 0;
            for (png_uint_32 y = 0; y < height && !scaling->Picture.isNull(); ++y) {
                png_read_row(png, scaling->Row.data(), nullptr);
                if (const int row = int(uint64_t(y) * uint64_t(size.height()) / height); row != band) {
                    scaling->FlushBand(band);
                    band = row;
                }
                scaling->AddRow();
            }
            if (!scaling->Picture.isNull()) {
                scaling->FlushBand(band);
                scaling->IsWhole = true;
            }
        }
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    return scaling->IsWhole ? scaling->Picture : QImage();
}

bool IsInterlacedPng(QIODevice& device)
{
    // The signature, the header's length and type, its width, height, depth, colour type, compression and filter.
    constexpr int interlaceAt = 8 + 4 + 4 + 4 + 4 + 1 + 1 + 1 + 1;
    const QByteArray start = device.peek(interlaceAt + 1);
    return start.size() > interlaceAt && start.mid(12, 4) == "IHDR" && start[interlaceAt] != 0;
}
