#include "dialogs/colors/PickerPictures.h"

#include "foundation/geometry/Numeric.h"
#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/graphics/Swatches.h"
#include "widgets/ColorPickerLabel.h"
#include "widgets/Icons.h"

#include <QApplication>
#include <QPainter>
#include <QtMath>

namespace {

/// Room on both sides of a slider's frame for half of its marker.
constexpr int kSliderMargin = 4;
constexpr int kScaleLeft = kSliderMargin + 1;
constexpr int kPreviewMargin = 2;
constexpr uint32_t kTileLineColor = 0xC5C5C5;

[[nodiscard]] int ScaleWidth(QSize slider)
{
    return slider.width() - kScaleLeft - kSliderMargin;
}

void DrawBox(CVxDC& dc, const CVxIntRect& rect, uint32_t fill)
{
    const CVxPenScope pen(dc, kSwatchFrameColor);
    const CVxBrushScope brush(dc, fill);
    dc.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
}

void DrawSliderFrame(CVxDC& dc, QSize size)
{
    DrawBox(dc, {kSliderMargin, 0, size.width() - kSliderMargin, size.height()}, kColorWhite);
}

[[nodiscard]] CVxIntRect Inflated(CVxIntRect rect, int amount)
{
    InflateIntRect(rect, amount, amount);
    return rect;
}

[[nodiscard]] CVxIntRect PreviewArea(QSize size)
{
    return Inflated({0, 0, size.width(), size.height()}, -kPreviewMargin);
}

void DrawStraightTiles(CVxDC& dc, QSize size, int width, int height)
{
    for (int x = 0; x < size.width(); x += width)
        dc.DrawLine(x, 0, x, size.height());
    for (int y = 0; y < size.height(); y += height)
        dc.DrawLine(0, y, size.width(), y);
}

/// The tiles' sides run `a` pixels to the lower left and `b` pixels to the lower right.
void DrawSlantedTiles(CVxDC& dc, QSize size, int a, int b)
{
    const int reach = size.width() + size.height();
    for (int x = 0; x < reach; x += 2 * b)
        dc.DrawLine(x, 0, x - size.height(), size.height());
    for (int x = size.width() / (2 * a) * (2 * a); x > -size.height(); x -= 2 * a)
        dc.DrawLine(x, 0, x + size.height(), size.height());
}

} // namespace

void PaintLabel(QLabel* label, const std::function<void(CVxDC&)>& draw)
{
    label->setPixmap(DrawPixmapFor(label, label->size(), [&](CVxDC& dc) {
        dc.SetAntialiasing(false);
        dc.SetBkMode(EVxBkMode::Transparent);
        draw(dc);
    }));
}

void DrawPictureFrame(CVxDC& dc, QSize size, EVxPenStyle style)
{
    const CVxPenScope pen(dc, style, 1, kSwatchFrameColor);
    const CVxBrushScope hollow(dc, EVxBrushStyle::None);
    dc.Rectangle(0, 0, size.width(), size.height());
}

void DrawRingMarker(CVxDC& dc, int x, int y)
{
    constexpr int radius = 6;
    const CVxAntialiasingScope smooth(dc, true);
    const CVxBrushScope hollow(dc, EVxBrushStyle::None);
    for (const auto& [width, color] : {std::pair(3, kColorBlack), std::pair(2, kColorWhite)}) {
        const CVxPenScope pen(dc, EVxPenStyle::Solid, width, color);
        dc.Ellipse(x - radius, y - radius, x + radius + 1, y + radius + 1);
    }
}

int SliderValueAt(int x, int sliderWidth, int range)
{
    return std::clamp((x - kScaleLeft) * range / (sliderWidth - 2 * kScaleLeft), 0, range);
}

void DrawSliderScale(CVxDC& dc, QSize size, const std::function<uint32_t(int, int)>& colorAt)
{
    const int columns = ScaleWidth(size);
    QImage scale(columns, 1, QImage::Format_RGB32);
    for (int column = 0; column < columns; ++column)
        scale.setPixelColor(column, 0, ToQColor(colorAt(column, columns)));
    dc.GetPainter()->drawImage(QRect(kScaleLeft, 1, columns - 1, size.height() - 2), scale);

    const CVxPenScope pen(dc, kSwatchFrameColor);
    const CVxBrushScope hollow(dc, EVxBrushStyle::None);
    dc.Rectangle(kSliderMargin, 0, size.width() - kSliderMargin, size.height());
}

void DrawSliderBar(CVxDC& dc, QSize size, int percent)
{
    constexpr uint32_t barColor = 0xFFA0A0;
    DrawSliderFrame(dc, size);
    const int length = NearestInt((ScaleWidth(size) - 1) * percent / 100.0);
    dc.GetPainter()->fillRect(kScaleLeft, 1, length, size.height() - 2, ToQColor(barColor));
}

void DrawSliderMarker(CVxDC& dc, QSize size, int value, int range)
{
    const int x = kScaleLeft + NearestInt(double(ScaleWidth(size) - 2) * value / range);
    const int bottom = size.height() - 1;
    const CVxAntialiasingScope smooth(dc, true);
    const CVxPenScope pen(dc, kColorBlack);
    const CVxBrushScope brush(dc, kColorWhite);
    for (const auto& [base, tip] : {std::pair(0, 5), std::pair(bottom, bottom - 5)}) {
        const CVxIntPoint corners[] = {{x - kSliderMargin, base}, {x + kSliderMargin, base}, {x, tip}};
        dc.Polygon(corners, std::size(corners));
    }
}

void DrawFillComparison(CVxDC& dc, QSize size, const CVxFillSample& before, const CVxFillSample& after,
                        uint32_t hatchColor)
{
    constexpr int margin = 3;
    const auto drawHalf = [&](const CVxFillSample& sample, int left, int right) {
        const uint8_t alpha = AlphaFromTransparency(sample.Transparency);
        const CVxPenScope pen(dc, sample.Color, alpha);
        const CVxBrushScope brush(dc, sample.Color, sample.Style, alpha, hatchColor);
        dc.Rectangle(left, margin, right, size.height() - margin);
        dc.SetBkMode(EVxBkMode::Transparent);
    };
    DrawBox(dc, {0, 0, size.width(), size.height()}, kColorWhite);
    drawHalf(before, margin, size.width() / 2);
    drawHalf(after, size.width() / 2, size.width() - margin);
}

void DrawColorComparison(CVxDC& dc, QSize size, uint32_t before, uint32_t after)
{
    DrawBox(dc, {0, 0, size.width(), size.height()}, after);
    dc.GetPainter()->fillRect(1, 1, size.width() / 2 - 1, size.height() - 2, ToQColor(before));
}

void DrawTexturePreview(CVxDC& dc, QSize size, const CVxBitmapRef& picture, double widthCentimetres, bool tinted)
{
    constexpr double shownCentimetres = 200;
    constexpr int badgeOffset = 12;

    CVxIntRect place = PreviewArea(size);
    CVxIntRect part(0, 0, picture->GetWidth(), picture->GetHeight());
    if (widthCentimetres > shownCentimetres) {
        const int limit = std::max(NearestInt(picture->GetWidth() * shownCentimetres / widthCentimetres), 1);
        part = picture->GetCropRect(place, limit, EVxPictureAlignFlag::Center);
    } else {
        place = picture->GetFitRect(place, EVxPictureAlignFlag::Right);
    }

    const CVxIntRect frame = Inflated(place, kPreviewMargin);
    DrawBox(dc, frame, kColorWhite);
    dc.DrawBitmapPart(place.left, place.top, place.Width(), place.Height(), picture, part.left, part.top, part.Width(),
                      part.Height(), true);
    if (tinted)
        dc.GetPainter()->drawPixmap(frame.right - badgeOffset, frame.bottom - badgeOffset,
                                    LoadIconPixmap(":/icons/rgbmix10.png"));
}

void DrawTextureNotice(CVxDC& dc, QSize size, const CVxString& text)
{
    constexpr uint32_t textColor = 0x505050;
    DrawPictureFrame(dc, size, EVxPenStyle::Dot);

    QFont font = QApplication::font();
    font.setPointSizeF(QFontInfo(font).pointSizeF() + 2);
    const QFontMetrics metrics(font);
    const int lines = size.height() / metrics.lineSpacing();
    QPainter* painter = dc.GetPainter();
    painter->setFont(font);
    painter->setPen(ToQColor(textColor));
    painter->drawText(QRect(QPoint(), size), Qt::AlignCenter | Qt::TextWordWrap,
                      metrics.elidedText(text.ToQString(), Qt::ElideRight, std::max(lines - 1, 1) * size.width()));
}

void DrawRotationPreview(CVxDC& dc, QSize size, int rotation, double tileAspect, uint32_t color)
{
    int width = std::max(size.width() / 3, 1);
    int height = std::max(int(width / std::clamp(tileAspect, 0.5, 2.0)), 1);
    if (rotation >= 90)
        std::swap(width, height);

    DrawBox(dc, {0, 0, size.width(), size.height()}, color);
    const CVxPenScope pen(dc, kTileLineColor);
    const auto slanted = [](int side) { return std::max(int(side * M_SQRT1_2), 2); };
    if (rotation % 90 == 0)
        DrawStraightTiles(dc, size, width, height);
    else
        DrawSlantedTiles(dc, size, slanted(width), slanted(height));
    DrawPictureFrame(dc, size);
}

void DrawPatternPreview(CVxDC& dc, QSize size, const CVxBitmapRef& picture, int repeats)
{
    constexpr uint32_t backdrop = 0xFAF3EE;
    if (!picture)
        return DrawPictureFrame(dc, size, EVxPenStyle::Dot);

    const CVxIntRect area = PreviewArea(size);
    const QSize tile =
        FitSizeKeepAspect(picture->GetWidth(), picture->GetHeight(), area.Width() / repeats, area.Height() / repeats);
    const QSize whole = tile * repeats;
    const int left = (size.width() - whole.width()) / 2;
    const int top = (size.height() - whole.height()) / 2;
    DrawBox(dc, Inflated({left, top, left + whole.width(), top + whole.height()}, kPreviewMargin), backdrop);
    for (int index = 0; index < repeats * repeats; ++index)
        dc.DrawBitmap(left + index % repeats * tile.width(), top + index / repeats * tile.height(), tile.width(),
                      tile.height(), 0, picture, true);
}
