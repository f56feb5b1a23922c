#include "foundation/graphics/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <numeric>

// Both smooth filters sample half a pixel before the centre of the destination pixel.

namespace {

constexpr uint32_t kBilinearUnit = 1 << 12;
constexpr uint32_t kAreaUnit = 1 << 16;

/// How one axis of the destination lies on the source.
struct Axis {
    int AreaStart;
    int AreaLength;
    int SourceExtent;
    int TargetExtent;

    [[nodiscard]] double Factor() const { return double(AreaLength) / TargetExtent; }
    [[nodiscard]] double PositionOf(int targetIndex) const { return AreaStart + Factor() * (targetIndex + 0.5); }
    [[nodiscard]] int SourceIndex(double position) const
    {
        return std::clamp(ClampToInt(position), 0, SourceExtent - 1);
    }
};

struct Tap {
    int Index;
    uint32_t Weight;
};

/// `TapCount` weighted source indexes for each destination index.
struct Filter {
    int TapCount;
    std::vector<Tap> Taps;

    [[nodiscard]] const Tap* TapsOf(int targetIndex) const { return &Taps[size_t(targetIndex) * TapCount]; }
};

[[nodiscard]] bool CanScale(const QImage& from, const QImage& to)
{
    return !from.isNull() && from.depth() == to.depth();
}

[[nodiscard]] Filter MakeLinearFilter(const Axis& axis, uint32_t unit)
{
    Filter filter{2, {}};
    filter.Taps.reserve(size_t(axis.TargetExtent) * 2);
    for (int index = 0; index < axis.TargetExtent; ++index) {
        const double position = axis.PositionOf(index);
        const auto weight = static_cast<uint32_t>((position - std::floor(position)) * unit);
        filter.Taps.push_back({axis.SourceIndex(position - 1), unit - weight});
        filter.Taps.push_back({axis.SourceIndex(position), weight});
    }
    return filter;
}

/// A tent of the given half-width.
[[nodiscard]] double AreaWeight(double distance, double halfWidth)
{
    return std::max((halfWidth - std::abs(distance)) / (2 * halfWidth), 0.0);
}

/// Makes the weights add up to exactly one unit, so that a plain colour stays the same.
void NormalizeWeights(Tap* taps, int count)
{
    const auto sum = [=] {
        return std::accumulate(taps, taps + count, 0u, [](uint32_t total, Tap tap) { return total + tap.Weight; });
    };
    const double factor = double(kAreaUnit) / std::max(sum(), 1u);
    for (int k = 0; k < count; ++k)
        taps[k].Weight = static_cast<uint32_t>(factor * taps[k].Weight);
    taps[count / 2].Weight += kAreaUnit - sum();
}

[[nodiscard]] Filter MakeAreaFilter(const Axis& axis)
{
    if (axis.Factor() < 1)
        return MakeLinearFilter(axis, kAreaUnit);

    Filter filter{ClampToInt(axis.Factor() + 2), {}};
    filter.Taps.resize(size_t(axis.TargetExtent) * filter.TapCount);
    const double halfWidth = filter.TapCount / 2.0;
    Tap* taps = filter.Taps.data();
    for (int index = 0; index < axis.TargetExtent; ++index, taps += filter.TapCount) {
        const double position = axis.PositionOf(index);
        const double fraction = position - std::floor(position);
        for (int k = 0; k < filter.TapCount; ++k) {
            taps[k] = {axis.SourceIndex(position + k - halfWidth),
                       static_cast<uint32_t>(AreaWeight(fraction + k - halfWidth, halfWidth) * kAreaUnit)};
        }
        NormalizeWeights(taps, filter.TapCount);
    }
    return filter;
}

template <int PixelSize>
void AverageAlongRows(const QImage& from, QImage& to, const Filter& filter)
{
    const int width = to.width();
    for (int y = 0; y < to.height(); ++y) {
        const uint8_t* row = from.scanLine(y);
        uint8_t* pixel = to.scanLine(y);
        for (int x = 0; x < width; ++x) {
            uint32_t sums[PixelSize] = {};
            const Tap* taps = filter.TapsOf(x);
            for (int k = 0; k < filter.TapCount; ++k) {
                for (int channel = 0; channel < PixelSize; ++channel)
                    sums[channel] += taps[k].Weight * row[taps[k].Index * PixelSize + channel];
            }
            for (const uint32_t sum : sums)
                *pixel++ = sum / kAreaUnit;
        }
    }
}

void AverageAlongColumns(const QImage& from, QImage& to, const Filter& filter)
{
    std::vector<uint32_t> sums(size_t(to.width()) * (to.depth() / 8));
    for (int y = 0; y < to.height(); ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int k = 0; k < filter.TapCount; ++k) {
            const Tap tap = filter.TapsOf(y)[k];
            const uint8_t* row = from.scanLine(tap.Index);
            for (size_t i = 0; i < sums.size(); ++i)
                sums[i] += tap.Weight * row[i];
        }
        std::transform(sums.begin(), sums.end(), to.scanLine(y), [](uint32_t sum) { return sum / kAreaUnit; });
    }
}

template <int PixelSize>
void Interpolate(const QImage& from, QImage& to, const Filter& columns, const Filter& rows)
{
    const int width = to.width();
    for (int y = 0; y < to.height(); ++y) {
        const Tap above = rows.TapsOf(y)[0];
        const Tap below = rows.TapsOf(y)[1];
        const uint8_t* upperRow = from.scanLine(above.Index);
        const uint8_t* lowerRow = from.scanLine(below.Index);
        uint8_t* pixel = to.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const Tap left = columns.TapsOf(x)[0];
            const Tap right = columns.TapsOf(x)[1];
            const auto across = [=](const uint8_t* row) {
                return left.Weight * row[left.Index * PixelSize] + right.Weight * row[right.Index * PixelSize];
            };
            for (int channel = 0; channel < PixelSize; ++channel) {
                *pixel++ = (across(upperRow + channel) * above.Weight + across(lowerRow + channel) * below.Weight) /
                           (kBilinearUnit * kBilinearUnit);
            }
        }
    }
}

template <int PixelSize>
void ScaleNearest(const QImage& from, QImage& to)
{
    const Axis columns{0, from.width(), from.width(), to.width()};
    const Axis rows{0, from.height(), from.height(), to.height()};
    std::vector<int> offsets(to.width());
    for (int x = 0; x < to.width(); ++x)
        offsets[x] = columns.SourceIndex(columns.PositionOf(x)) * PixelSize;

    const uint8_t* previousRow = nullptr;
    for (int y = 0; y < to.height(); ++y) {
        const uint8_t* row = from.scanLine(rows.SourceIndex(rows.PositionOf(y)));
        uint8_t* pixels = to.scanLine(y);
        if (row == std::exchange(previousRow, row)) {
            std::memcpy(pixels, to.constScanLine(y - 1), offsets.size() * PixelSize);
            continue;
        }
        for (size_t x = 0; x < offsets.size(); ++x)
            std::memcpy(pixels + x * PixelSize, row + offsets[x], PixelSize);
    }
}

} // namespace

void CVxBitmap::ScaleFrom(const CVxBitmap& source)
{
    const QImage from = source.ToImage();
    QImage& to = Edit();
    if (CanScale(from, to))
        (to.depth() == 24 ? ScaleNearest<3> : ScaleNearest<4>)(from, to);
}

void CVxBitmap::ResampleBilinear(const CVxBitmap& source, int x, int y, int width, int height)
{
    const QImage from = source.ToImage();
    QImage& to = Edit();
    if (!CanScale(from, to) || width < 1 || height < 1)
        return;
    const Filter columns = MakeLinearFilter({x, width, from.width(), to.width()}, kBilinearUnit);
    const Filter rows = MakeLinearFilter({y, height, from.height(), to.height()}, kBilinearUnit);
    (to.depth() == 24 ? Interpolate<3> : Interpolate<4>)(from, to, columns, rows);
}

void CVxBitmap::ResampleFrom(const CVxBitmap& source, int x, int y, int width, int height)
{
    const QImage from = source.ToImage();
    QImage& to = Edit();
    if (!CanScale(from, to) || width < 1 || height < 1)
        return;

    const Axis columns{x, width, from.width(), to.width()};
    const Axis rows{y, height, from.height(), to.height()};
    const bool shrinksMuch = columns.Factor() > 2 || rows.Factor() > 2;
    QImage narrowed = shrinksMuch ? QImage(to.width(), from.height(), to.format()) : QImage();
    if (narrowed.isNull()) {
        ResampleBilinear(source, x, y, width, height);
        return;
    }
    (to.depth() == 24 ? AverageAlongRows<3> : AverageAlongRows<4>)(from, narrowed, MakeAreaFilter(columns));
    AverageAlongColumns(narrowed, to, MakeAreaFilter(rows));
}

void CVxBitmap::ResampleFrom(const CVxBitmap& source)
{
    const QSize size = source.GetSize();
    ResampleFrom(source, 0, 0, size.width(), size.height());
}
