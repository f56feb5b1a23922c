#include "foundation/graphics/Swatches.h"

#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/system/DocumentFacts.h"

#include <algorithm>

namespace {

constexpr int kSwatchMargin = 3;
constexpr int kPanelCornerRadius = 6;
/// A swatch shows no more of a material than this, so that its structure can be made out.
constexpr double kSampleCentimetres = 100;

void DrawRectangle(CVxDC& dc, const CVxIntRect& rect)
{
    dc.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
}

void DrawBox(CVxDC& dc, int width, int height, uint8_t frameAlpha, uint32_t fillColor, uint8_t fillAlpha)
{
    dc.SetBkMode(EVxBkMode::Transparent);
    const CVxAntialiasingScope crisp(dc, false);
    const CVxPenScope pen(dc, kSwatchFrameColor, frameAlpha);
    const CVxBrushScope brush(dc, fillColor, fillAlpha);
    dc.Rectangle(0, 0, width, height);
}

void DrawWindowBox(CVxDC& dc, int width, int height)
{
    DrawBox(dc, width, height, kOpaque, GetSystemColorValue(EVxSystemColor::Window), kOpaque);
}

/// How far a row of a rounded panel stays away from the sides.
[[nodiscard]] int RoundedInset(int y, int height, int frameWidth)
{
    if (y < 4)
        return 3 - y;
    return y >= height - 3 ? y - height + 4 : frameWidth;
}

void DrawPanelShading(CVxDC& dc, const CVxIntRect& area, int panelHeight, bool rounded, bool framed)
{
    const CVxAntialiasingScope crisp(dc, false);
    {
        const uint32_t face = GetSystemColorValue(EVxSystemColor::ButtonFace);
        const CVxPenScope pen(dc, framed ? EVxPenStyle::Solid : EVxPenStyle::None, 0, face);
        const CVxBrushScope brush(dc, face);
        DrawRectangle(dc, area);
    }

    // Low panels get a shade every few rows, tall ones about the same number of shades.
    constexpr int kFewestRowsPerShade = 4;
    constexpr int kShadesOfTallPanels = 50;
    const int rowsPerLevel = std::max(kFewestRowsPerShade, area.Height() / kShadesOfTallPanels);
    const int frameWidth = framed ? 1 : 0;
    for (int y = area.top + frameWidth; y < area.bottom - frameWidth; ++y) {
        const int inset = area.left > 0 ? 0 : rounded ? RoundedInset(y, panelHeight, frameWidth) : frameWidth;
        const CVxPenScope pen(dc, MakeGrey(255 - y / rowsPerLevel));
        dc.DrawLine(area.left + inset, y, area.right - inset, y);
    }
}

/// The colour itself, unless a swatch of it would vanish on the window's background.
[[nodiscard]] uint32_t FrameColorFor(uint32_t color)
{
    constexpr int veryLight = 241;
    constexpr int veryDark = 59;
    const int own = ColorLuminance(color);
    const int window = ColorLuminance(GetSystemColorValue(EVxSystemColor::Window));
    if (std::min(own, window) >= veryLight)
        return MakeGrey(0xE6);
    return std::max(own, window) <= veryDark ? MakeGrey(0x78) : color;
}

void DrawColorSample(CVxDC& dc, const CVxIntRect& rect, const CVxColorTexture& layer, EVxFillStyle fillStyle,
                     uint32_t hatchColor)
{
    const uint8_t alpha = AlphaFromTransparency(layer.Transparency);
    const CVxPenScope pen(dc, FrameColorFor(layer.Color), alpha);
    const CVxBrushScope brush(dc, layer.Color, fillStyle, alpha, hatchColor);
    DrawRectangle(dc, rect);
}

void DrawJointCross(CVxDC& dc, const CVxIntRect& rect, uint32_t color)
{
    const int middleX = (rect.left + rect.right) / 2;
    const int middleY = (rect.top + rect.bottom) / 2;
    const CVxPenScope pen(dc, color);
    dc.DrawLine(rect.left, middleY, rect.right, middleY);
    dc.DrawLine(middleX, rect.top, middleX, rect.bottom);
}

void DrawPictureSample(CVxDC& dc, const CVxIntRect& rect, const CVxAppearance& appearance, const CVxBitmapRef& picture)
{
    const double centimetres =
        ConvertUnits(appearance.TileWidth, GetDocumentFacts().GetProjectUnit(), EVxUnit::Centimetre);
    const bool limited = appearance.TextureFlags.testFlag(EVxTextureFlag::Tileable) && centimetres > kSampleCentimetres;
    const int widthLimit = limited ? NearestInt(picture->GetWidth() * kSampleCentimetres / centimetres) : -1;
    const CVxIntRect crop = picture->GetCropRect(rect, widthLimit, EVxPictureAlignFlag::Center);
    dc.DrawBitmapPart(rect.left, rect.top, rect.Width(), rect.Height(), picture, crop.left, crop.top, crop.Width(),
                      crop.Height(), true);
}

} // namespace

uint32_t GetSystemColorValue(EVxSystemColor index)
{
    return GetAppHelper().GetSystemColor(index);
}

void DrawShadedPanel(CVxDC& dc, int width, int height, const CVxIntRect* area, bool rounded, bool framed)
{
    DrawPanelShading(dc, area ? *area : CVxIntRect(0, 0, width, height), height, rounded, framed);
    if (!framed || area)
        return;

    const CVxPenScope pen(dc, kSwatchFrameColor);
    const CVxBrushScope brush(dc, EVxBrushStyle::None);
    if (rounded) {
        dc.RoundRect(0, 0, width - 1, height - 1, kPanelCornerRadius);
    } else {
        const CVxAntialiasingScope crisp(dc, false);
        dc.Rectangle(0, 0, width, height);
    }
}

void DrawLineStylePreview(CVxDC& dc, int width, int height, uint32_t color, EVxLineStyle style, double thickness)
{
    DrawWindowBox(dc, width, height);
    const CVxAntialiasingScope smooth(dc, true);
    const CVxPenScope pen(dc, PenStyleOf(style), IsAngleMarker(thickness) ? 2 : NearestInt(1.6 * thickness), color);
    dc.DrawLine(kSwatchMargin, height / 2, width - kSwatchMargin - 1, height / 2);
}

void DrawAppearanceSwatch(CVxDC& dc, const CVxIntRect& rect, const CVxAppearance& appearance, EVxFillStyle fillStyle,
                          uint32_t hatchColor)
{
    dc.SetBkMode(EVxBkMode::Transparent);
    const CVxAntialiasingScope crisp(dc, false);
    CVxIntRect inner = rect;
    InflateIntRect(inner, -kSwatchMargin, -kSwatchMargin);

    const CVxBitmapRef picture = appearance.GetFillBitmap();
    if (!picture) {
        DrawColorSample(dc, inner, appearance.Main, fillStyle, hatchColor);
    } else if (appearance.IsTiled() && appearance.Pattern == EVxTilePattern::Grid && !appearance.Main.HasTexture()) {
        DrawColorSample(dc, inner, appearance.Main, EVxFillStyle::Solid, kColorUnset);
        DrawJointCross(dc, inner, appearance.JointColor);
    } else {
        DrawPictureSample(dc, inner, appearance, picture);
    }
    dc.SetBkMode(EVxBkMode::Transparent);
}

void DrawAppearanceSwatchBox(CVxDC& dc, int width, int height, const CVxAppearance& appearance, EVxFillStyle fillStyle,
                             uint32_t hatchColor)
{
    DrawWindowBox(dc, width, height);
    DrawAppearanceSwatch(dc, {0, 0, width, height}, appearance, fillStyle, hatchColor);
}

void DrawColorTextureSwatchBox(CVxDC& dc, int width, int height, const CVxColorTexture& layer, EVxFillStyle fillStyle,
                               uint32_t hatchColor)
{
    CVxAppearance appearance;
    appearance.Main = layer;
    DrawAppearanceSwatchBox(dc, width, height, appearance, fillStyle, hatchColor);
}

void DrawColorSwatchBox(CVxDC& dc, int width, int height, uint32_t color)
{
    DrawColorTextureSwatchBox(dc, width, height, CVxColorTexture(color));
}

void DrawEmptySwatchBox(CVxDC& dc, int width, int height)
{
    DrawBox(dc, width, height, 128, kColorWhite, 0);
}
