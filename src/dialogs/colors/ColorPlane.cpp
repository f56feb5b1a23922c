#include "dialogs/colors/ColorPlane.h"

#include "dialogs/colors/PickerPictures.h"
#include "foundation/geometry/Numeric.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/graphics/Swatches.h"

#include <QPainter>
#include <QtMath>

namespace {

constexpr int kDiamondGap = 10;
constexpr uint32_t kBackground = 0xF7F7F7;

[[nodiscard]] QRgb ToPixel(const CVxHsl& hsl)
{
    const uint32_t color = HslToColor(hsl);
    return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

} // namespace

CVxColorPlane::CVxColorPlane(int side)
    : m_center(side / 2), m_half(int(InnerRadius()) - kDiamondGap), m_image(side, side, QImage::Format_ARGB32)
{
    PaintRing();
}

bool CVxColorPlane::IsOnRing(QPoint point) const
{
    const double distance = std::hypot(point.x() - m_center, point.y() - m_center);
    return distance > InnerRadius() && distance < m_center;
}

int CVxColorPlane::HueAt(QPoint point) const
{
    return int(qRadiansToDegrees(std::atan2(point.x() - m_center, m_center - point.y())) + 360.5) % 360;
}

EVxPlaneArea CVxColorPlane::HitTest(QPoint point) const
{
    if (IsOnRing(point))
        return EVxPlaneArea::HueRing;
    const bool inDiamond = (point - QPoint(m_center, m_center)).manhattanLength() <= m_half;
    return inDiamond ? EVxPlaneArea::Diamond : EVxPlaneArea::None;
}

CVxHsl CVxColorPlane::DragTo(EVxPlaneArea area, QPoint point, CVxHsl hsl) const
{
    if (area == EVxPlaneArea::HueRing) {
        hsl.Hue = HueAt(point);
    } else if (area == EVxPlaneArea::Diamond) {
        const int row = std::clamp(point.y() - m_center + m_half, 0, 2 * m_half);
        const int half = HalfWidthOf(row);
        const int column = std::clamp(point.x() - m_center + half, 0, 2 * half);
        hsl.Saturation = half > 0 ? column * 100 / (2 * half) : 0;
        // A plane too small for a diamond has only its middle row.
        hsl.Lightness = m_half > 0 ? 100 - row * 100 / (2 * m_half) : 50;
    }
    return hsl;
}

void CVxColorPlane::Draw(CVxDC& dc, const CVxHsl& hsl, bool withMarkers)
{
    if (m_image.isNull())
        return;
    if (hsl.Hue != m_paintedHue)
        PaintDiamond(hsl.Hue);
    dc.SetSmoothPixmap(true);
    dc.GetPainter()->drawImage(0, 0, m_image);
    DrawOutlines(dc);
    if (withMarkers)
        DrawMarkers(dc, hsl);
}

void CVxColorPlane::PaintRing()
{
    m_image.fill(ToQColor(kBackground));
    for (int y = 0; y < m_image.height(); ++y) {
        for (int x = 0; x < m_image.width(); ++x) {
            if (IsOnRing({x, y}))
                m_image.setPixel(x, y, ToPixel({HueAt({x, y}), 100, 50}));
        }
    }
}

void CVxColorPlane::PaintDiamond(int hue)
{
    const int rows = 2 * m_half + 1;
    for (int row = 0; row < rows; ++row) {
        const int half = HalfWidthOf(row);
        const int columns = 2 * half + 1;
        QRgb* pixels = reinterpret_cast<QRgb*>(m_image.scanLine(m_center - m_half + row)) + m_center - half;
        for (int column = 0; column < columns; ++column)
            pixels[column] = ToPixel({hue, column * 100 / columns, 100 - row * 100 / rows});
    }
    m_paintedHue = hue;
}

void CVxColorPlane::DrawOutlines(CVxDC& dc) const
{
    const CVxAntialiasingScope smooth(dc, true);
    const CVxPenScope pen(dc, kSwatchFrameColor);
    const CVxBrushScope hollow(dc, EVxBrushStyle::None);
    const int low = m_center - m_half - 1;
    const int high = m_center + m_half + 1;
    const CVxIntPoint corners[] = {{m_center, low}, {high, m_center}, {m_center, high}, {low, m_center}};
    dc.Polygon(corners, std::size(corners));
    for (const int radius : {m_center, int(InnerRadius())})
        dc.Ellipse(m_center - radius, m_center - radius, m_center + radius + 1, m_center + radius + 1);
}

void CVxColorPlane::DrawMarkers(CVxDC& dc, const CVxHsl& hsl) const
{
    const int row = NearestInt((100 - hsl.Lightness) * (2 * m_half + 1) / 100.0);
    const int half = HalfWidthOf(row);
    DrawRingMarker(dc, m_center - half + NearestInt((2 * half + 1) * hsl.Saturation / 100.0), m_center - m_half + row);

    const double radius = (m_center + InnerRadius()) / 2;
    const double angle = DegToRad(hsl.Hue);
    DrawRingMarker(dc, int(m_center + std::sin(angle) * radius), int(m_center - std::cos(angle) * radius));
}
