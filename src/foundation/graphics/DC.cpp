#include "foundation/graphics/DC.h"

#include "foundation/graphics/Bitmap.h"

namespace {

/// The hatched fill styles follow the order of the hatches.
[[nodiscard]] EVxHatch HatchOf(EVxFillStyle style)
{
    if (style < EVxFillStyle::Horizontal || style > EVxFillStyle::DiagonalCross)
        return EVxHatch::DiagonalCross;
    return static_cast<EVxHatch>(static_cast<int>(style) - static_cast<int>(EVxFillStyle::Horizontal));
}

} // namespace

uint32_t CVxDC::MapColor(uint32_t color) const
{
    switch (ColorMode) {
    case EVxColorMode::Grey:
        return MakeGrey((RedOf(color) + GreenOf(color) + BlueOf(color)) / 3);
    case EVxColorMode::WashedOut:
        return MakeColor(RedOf(color) / 4, GreenOf(color) / 4, BlueOf(color) / 4) + MakeGrey(0xA0);
    case EVxColorMode::Unchanged:
        break;
    }
    return RgbOf(color);
}

bool CVxDC::SetFixedAlpha(bool on)
{
    if (!on)
        m_penAlpha = m_brushAlpha = kOpaque;
    return std::exchange(m_fixedAlpha, on);
}

uint8_t CVxDC::ApplyFixedAlpha(uint8_t alpha, uint8_t& remembered) const
{
    if (!m_fixedAlpha)
        return alpha;
    if (alpha != kOpaque)
        remembered = alpha;
    return remembered;
}

void CVxDC::PushPen(EVxPenStyle style, int width, uint32_t color, uint8_t alpha)
{
    const Pen pen{style, width, MapColor(color), ApplyFixedAlpha(alpha, m_penAlpha)};
    SetPen(pen.Style, pen.Width, pen.Color, pen.Alpha);
    m_pens.push_back(pen);
}

void CVxDC::PopPen()
{
    if (!m_pens.empty())
        m_pens.pop_back();
    if (m_pens.empty())
        return;
    const Pen& pen = m_pens.back();
    SetPen(pen.Style, pen.Width, pen.Color, pen.Alpha);
}

void CVxDC::PushBrush(EVxBrushStyle style, uint32_t color, EVxHatch hatch, uint8_t alpha)
{
    const Brush brush{style, MapColor(color), hatch, ApplyFixedAlpha(alpha, m_brushAlpha)};
    SetBrush(brush.Style, brush.Color, brush.Hatch, brush.Alpha);
    m_brushes.push_back(brush);
}

void CVxDC::PushFillBrush(uint32_t color, EVxFillStyle style, uint8_t alpha, uint32_t hatchColor)
{
    const EVxBrushStyle brushStyle = style == EVxFillStyle::None || IsColorOff(color) ? EVxBrushStyle::None
                                     : style == EVxFillStyle::Solid                   ? EVxBrushStyle::Solid
                                                                                      : EVxBrushStyle::Hatched;
    const bool onFillColor = style != EVxFillStyle::Solid && hatchColor != kColorUnset;
    if (onFillColor) {
        SetBkColor(color, ApplyFixedAlpha(alpha, m_brushAlpha));
        SetBkMode(EVxBkMode::Opaque);
    }
    PushBrush(brushStyle, onFillColor ? hatchColor : color,
              brushStyle == EVxBrushStyle::Hatched ? HatchOf(style) : EVxHatch::Horizontal, alpha);
}

void CVxDC::PushGradientBrush(uint32_t from, uint32_t to, int, const CVxIntRect&)
{
    const uint32_t mean = BlendColors(MapColor(from), MapColor(to), 0.5);
    m_brushes.push_back({EVxBrushStyle::Solid, mean, EVxHatch::Horizontal, kOpaque});
}

void CVxDC::PushTextureBrush(double, double, int, int, const CVxBitmapRef&)
{
    m_brushes.push_back({EVxBrushStyle::Solid, kTextureStandInColor, EVxHatch::Horizontal, kOpaque});
}

void CVxDC::PopBrush()
{
    if (m_brushes.empty())
        return;
    m_brushes.pop_back();
    if (m_brushes.empty()) {
        SetBrush(EVxBrushStyle::Solid, kColorWhite);
        return;
    }
    const Brush& brush = m_brushes.back();
    SetBrush(brush.Style, brush.Color, brush.Hatch, brush.Alpha);
}

void CVxDC::PushFont(const CVxFontDef& font)
{
    SetFont(font);
    m_fonts.push_back(font);
}

void CVxDC::PopFont()
{
    if (!m_fonts.empty())
        m_fonts.pop_back();
    if (!m_fonts.empty())
        SetFont(m_fonts.back());
}

void CVxDC::ClearStacks()
{
    m_pens.clear();
    m_brushes.clear();
    m_fonts.clear();
}

void CVxDC::DrawBitmapPart(int x, int y, int width, int height, const CVxBitmapRef& bitmap, int sourceX, int sourceY,
                           int sourceWidth, int sourceHeight, bool smooth)
{
    if (!bitmap)
        return;
    const QImage whole = bitmap->ToImage();
    const CVxIntPoint end = CVxIntPoint(sourceX, sourceY) + CVxIntPoint(sourceWidth, sourceHeight);
    CVxIntRect part;
    if (!IntersectIntRect(part, {sourceX, sourceY, end.x, end.y}, {0, 0, whole.width(), whole.height()}))
        return;
    const QRect area(part.left, part.top, part.Width(), part.Height());
    DrawBitmap(x, y, width, height, 0, area == whole.rect() ? bitmap : CVxBitmap::Create(whole.copy(area)), smooth);
}
