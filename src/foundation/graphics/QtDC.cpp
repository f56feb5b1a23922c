#include "foundation/graphics/QtDC.h"

#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/Printing.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

constexpr int kDefaultDpi = 96;
/// The resolution at which pens and hatches are printed as many dots wide as they are pixels on the screen.
constexpr int kPrintReferenceDpi = 112;
constexpr int kPrintedHatchEdge = 128;

constexpr Qt::PenStyle kPenStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                       Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                       Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};

[[nodiscard]] Qt::PenStyle ToQtStyle(EVxPenStyle style)
{
    const size_t index = static_cast<int>(style) & kPenStyleMask;
    return index < std::size(kPenStyles) ? kPenStyles[index] : Qt::SolidLine;
}

[[nodiscard]] Qt::BrushStyle ToQtStyle(EVxBrushStyle style, EVxHatch hatch)
{
    const auto index = static_cast<size_t>(hatch);
    if (style == EVxBrushStyle::Hatched && index < std::size(kHatches))
        return kHatches[index];
    return style == EVxBrushStyle::None ? Qt::NoBrush : Qt::SolidPattern;
}

/// Qt's own hatches are a few device pixels apart, which a printer turns into a flat grey.
[[nodiscard]] QBrush MakePrintedHatch(const QBrush& hatch, int dpi, const QColor& gaps)
{
    QImage tile(kPrintedHatchEdge, kPrintedHatchEdge, QImage::Format_ARGB32);
    tile.fill(gaps);
    QPainter(&tile).fillRect(tile.rect(), hatch);
    QBrush brush(tile);
    const double scale = double(dpi) / kPrintReferenceDpi;
    brush.setTransform(QTransform::fromScale(scale, scale));
    return brush;
}

/// The same tiling, counted from the tile that holds the device's top-left corner. The painter fills with its fast
/// fixed-point arithmetic only while texture coordinates stay small there, which a zoomed-in plan whose origin lies
/// far outside the view would not give: each pixel would take the slow path.
[[nodiscard]] QTransform ShiftByWholeTiles(const QTransform& transform, QSize tile, const QTransform& device)
{
    bool invertible = false;
    const QTransform toTexture = (transform * device).inverted(&invertible);
    if (!invertible)
        return transform;
    const QPointF corner = toTexture.map(QPointF(0, 0));
    const double tilesAcross = std::floor(corner.x() / tile.width());
    const double tilesDown = std::floor(corner.y() / tile.height());
    if (!std::isfinite(tilesAcross) || !std::isfinite(tilesDown))
        return transform;
    return QTransform::fromTranslate(tilesAcross * tile.width(), tilesDown * tile.height()) * transform;
}

/// The tiles widened across a view that were used last, shared by every thread that paints: the bands of a view fill
/// with the same few textures, each of which would otherwise be widened and kept once for every band.
class WideTiles {
public:
    [[nodiscard]] QImage Find(qint64 tile, int copies)
    {
        const std::lock_guard lock(m_mutex);
        const auto known = std::find_if(m_kept.begin(), m_kept.end(),
                                        [&](const Wide& wide) { return wide.Tile == tile && wide.Copies == copies; });
        if (known == m_kept.end())
            return {};
        std::rotate(m_kept.begin(), known, known + 1);
        return m_kept.front().Image;
    }

    /// The widened tile to use: the one given, unless another thread has meanwhile kept the same.
    [[nodiscard]] QImage Keep(qint64 tile, int copies, const QImage& image)
    {
        const std::lock_guard lock(m_mutex);
        const auto known = std::find_if(m_kept.begin(), m_kept.end(),
                                        [&](const Wide& wide) { return wide.Tile == tile && wide.Copies == copies; });
        if (known != m_kept.end())
            return known->Image;
        m_kept.insert(m_kept.begin(), {tile, copies, image});
        if (m_kept.size() > kKept)
            m_kept.pop_back();
        return image;
    }

private:
    /// Enough for the textures that a floor shows at once, for all of its bands.
    static constexpr size_t kKept = 8;

    struct Wide {
        qint64 Tile;
        int Copies;
        QImage Image;
    };

    std::mutex m_mutex;
    std::vector<Wide> m_kept; ///< The most recently used first.
};

/// The tile repeated side by side as far as the device reaches to the right. The painter's fill takes a remainder for
/// each pixel beyond the texture's right edge, which a texture as wide as the view spares it.
[[nodiscard]] QImage WidenAcrossDevice(const QImage& tile, const QTransform& transform, const QPainter& painter)
{
    constexpr qsizetype kMostBytes = 8 << 20;
    const QTransform& device = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || device.type() > QTransform::TxScale || !painter.device() ||
        tile.depth() != 32 || tile.isNull())
        return tile;
    bool invertible = false;
    const QTransform toTexture = (transform * device).inverted(&invertible);
    const double reach = toTexture.map(device.map(QPointF(painter.device()->width(), 0))).x();
    const double copies = std::ceil((reach + 1) / tile.width());
    if (!invertible || !(copies > 1) || copies * tile.sizeInBytes() > kMostBytes)
        return tile;

    static WideTiles kept;
    if (QImage known = kept.Find(tile.cacheKey(), int(copies)); !known.isNull())
        return known;
    QImage wide(tile.width() * int(copies), tile.height(), tile.format());
    const size_t rowBytes = size_t(tile.width()) * sizeof(quint32);
    for (int y = 0; y < tile.height(); ++y) {
        uchar* row = wide.scanLine(y);
        for (int copy = 0; copy < int(copies); ++copy)
            std::memcpy(row + copy * rowBytes, tile.constScanLine(y), rowBytes);
    }
    return kept.Keep(tile.cacheKey(), int(copies), wide);
}

} // namespace

std::shared_ptr<CVxTextLayoutCache> CreateTextLayoutCache()
{
    return std::make_shared<CVxTextLayoutCache>();
}

std::unique_ptr<CVxDC> CreatePainterDC(QPainter* painter, bool textureFillsAllowed, EVxColorMode colorMode,
                                       std::shared_ptr<CVxTextLayoutCache> texts)
{
    auto dc = std::make_unique<CVxQtDC>();
    dc->ColorMode = colorMode;
    dc->TextureFillsAllowed = textureFillsAllowed;
    dc->ShareTextCache(std::move(texts));
    dc->Attach(painter);
    return dc;
}

std::unique_ptr<CVxDC> CreatePixmapDC(int width, int height, bool textureFillsAllowed)
{
    auto dc = std::make_unique<CVxQtDC>();
    dc->TextureFillsAllowed = textureFillsAllowed;
    dc->BeginPixmap(width, height);
    return dc;
}

void CVxQtDC::Attach(QPainter* painter)
{
    if (m_painter) {
        ClearStacks();
        m_path.reset();
        m_pendingPen.reset();
        m_pendingBrush.reset();
    }
    m_painter = painter;
    if (!m_sharedTexts)
        m_texts = CreateTextLayoutCache();
    if (painter) {
        painter->setRenderHint(QPainter::Antialiasing, m_antialiasing);
        painter->setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    }
}

void CVxQtDC::ShareTextCache(std::shared_ptr<CVxTextLayoutCache> texts)
{
    m_sharedTexts = texts != nullptr;
    m_texts = texts ? std::move(texts) : CreateTextLayoutCache();
}

bool CVxQtDC::BeginPixmap(int width, int height)
{
    m_painter = &m_ownPainter.emplace();
    if (!m_sharedTexts)
        m_texts = CreateTextLayoutCache();
    m_ownImage = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    m_ownImage.fill(Qt::transparent);
    return m_painter->begin(&m_ownImage);
}

QPainter* CVxQtDC::GetPainter()
{
    return m_painter ? &Filler() : nullptr;
}

int CVxQtDC::GetDeviceDpi() const
{
    const QPaintDevice* device = m_painter ? m_painter->device() : nullptr;
    return device ? device->logicalDpiY() : kDefaultDpi;
}

bool CVxQtDC::SetAntialiasing(bool on)
{
    m_painter->setRenderHint(QPainter::Antialiasing, on);
    return std::exchange(m_antialiasing, on);
}

bool CVxQtDC::SetSmoothPixmap(bool on)
{
    const bool previous = m_painter->testRenderHint(QPainter::SmoothPixmapTransform);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, on);
    return previous;
}

EVxBkMode CVxQtDC::GetBkMode() const
{
    return m_painter->backgroundMode() == Qt::OpaqueMode ? EVxBkMode::Opaque : EVxBkMode::Transparent;
}

EVxBkMode CVxQtDC::SetBkMode(EVxBkMode mode)
{
    const EVxBkMode previous = GetBkMode();
    if (mode == EVxBkMode::Opaque || mode == EVxBkMode::Transparent)
        m_painter->setBackgroundMode(mode == EVxBkMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    return previous;
}

uint32_t CVxQtDC::GetBkColor() const
{
    return FromQColor(m_painter->background().color());
}

uint32_t CVxQtDC::SetBkColor(uint32_t color, uint8_t alpha)
{
    const uint32_t previous = GetBkColor();
    const QColor background = ToQColor(MapColor(color), alpha);
    if (m_painter->background().color() != background || m_painter->background().style() != Qt::SolidPattern)
        m_painter->setBackground(background);
    return previous;
}

void CVxQtDC::SetClipRect(const CVxIntRect* rect)
{
    if (rect)
        m_painter->setClipRect(rect->left, rect->top, rect->Width(), rect->Height());
    else
        m_painter->setClipping(false);
}

void CVxQtDC::SetPen(EVxPenStyle style, int width, uint32_t color, uint8_t alpha)
{
    width = std::max(width, 1);
    if (IsPrinting() && style != UnscaledPen(style))
        width = ClampToInt(double(width) * GetDeviceDpi() / kPrintReferenceDpi);
    m_pendingPen = {style, width, color, alpha};
}

void CVxQtDC::SetBrush(EVxBrushStyle style, uint32_t color, EVxHatch hatch, uint8_t alpha)
{
    if (style != EVxBrushStyle::Hatched || !IsPrinting()) {
        m_pendingBrush = {style, color, hatch, alpha};
        return;
    }
    // The painter lays no opaque background under a texture, so the tile has to bring it along.
    const QColor gaps = GetBkMode() == EVxBkMode::Opaque ? m_painter->background().color() : Qt::transparent;
    SelectNativeBrush(MakePrintedHatch({ToQColor(color, alpha), ToQtStyle(style, hatch)}, GetDeviceDpi(), gaps));
}

void CVxQtDC::SelectNativeBrush(const QBrush& brush)
{
    m_pendingBrush.reset();
    m_painter->setBrush(brush);
}

QPainter& CVxQtDC::Stroker()
{
    if (m_pendingPen) {
        const QColor color = ToQColor(m_pendingPen->Color, m_pendingPen->Alpha);
        const Qt::PenStyle style = ToQtStyle(m_pendingPen->Style);
        const QPen& current = m_painter->pen();
        if (current.style() != style || current.widthF() != m_pendingPen->Width || current.color() != color)
            m_painter->setPen(QPen(color, m_pendingPen->Width, style));
        m_pendingPen.reset();
    }
    return *m_painter;
}

QPainter& CVxQtDC::Filler()
{
    if (m_pendingBrush) {
        const QColor color = ToQColor(m_pendingBrush->Color, m_pendingBrush->Alpha);
        const Qt::BrushStyle style = ToQtStyle(m_pendingBrush->Style, m_pendingBrush->Hatch);
        const QBrush& current = m_painter->brush();
        if (current.style() != style || current.color() != color)
            m_painter->setBrush(QBrush(color, style));
        m_pendingBrush.reset();
    }
    return Stroker();
}

void CVxQtDC::PushGradientBrush(uint32_t from, uint32_t to, int angle, const CVxIntRect& rect)
{
    const CVxPoint centre(std::trunc((double(rect.left) + rect.right) / 2),
                          std::trunc((double(rect.top) + rect.bottom) / 2));
    const CVxPoint direction = CVxPoint(1, 0).Rotated(angle);
    double nearest = 0;
    double furthest = 0;
    for (const CVxPoint& corner : CVxRect(rect).GetCorners()) {
        nearest = std::min(nearest, direction.Dot(corner - centre));
        furthest = std::max(furthest, direction.Dot(corner - centre));
    }

    const CVxPoint start = centre + direction * nearest;
    const CVxPoint end = centre + direction * furthest;
    QLinearGradient gradient(start.x, start.y, end.x, end.y);
    gradient.setStops({{0, ToQColor(from)}, {1, ToQColor(to)}});
    SelectNativeBrush(gradient);
    CVxDC::PushGradientBrush(from, to, angle, rect);
}

void CVxQtDC::PushTextureBrush(double scale, double angle, int originX, int originY, const CVxBitmapRef& bitmap)
{
    CVxDC::PushTextureBrush(scale, angle, originX, originY, bitmap);
    const QSize size = bitmap ? bitmap->GetSize() : QSize();
    if (size.isEmpty() || !std::isfinite(scale) || scale <= 0) {
        SetBrush(EVxBrushStyle::Solid, kTextureStandInColor);
        return;
    }

    const int width = ClampToInt(scale * size.width() + 1.5);
    const int height = ClampToInt(scale * size.height() + 1.5);
    const QImage tile = ApplyColorMode(*bitmap->GetResized(width, height, true, true));
    const double remainingScale = size.width() * scale / tile.width();

    QTransform transform = QTransform::fromTranslate(originX, originY);
    if (const double turn = NormalizeAngle(angle); !IsNearZero(turn))
        transform.rotate(turn);
    transform.scale(remainingScale, remainingScale);
    transform = ShiftByWholeTiles(transform, tile.size(), m_painter->deviceTransform());
    // A grey tile is made afresh for each brush, and so is not worth widening.
    QBrush brush(ColorMode == EVxColorMode::Grey ? tile : WidenAcrossDevice(tile, transform, *m_painter));
    brush.setTransform(transform);
    SelectNativeBrush(brush);
}

void CVxQtDC::DrawBitmap(int x, int y, int width, int height, double angle, const CVxBitmapRef& bitmap, bool smooth)
{
    if (!bitmap || bitmap->IsEmpty() || width < 1 || height < 1)
        return;
    // Resized to the device's pixels, so that a dense screen gets all that the bitmap has.
    const QPaintDevice* device = m_painter->device();
    const double ratio = device ? device->devicePixelRatioF() : 1;
    const QImage image = ApplyColorMode(
        *bitmap->GetResized(std::max(1, qRound(width * ratio)), std::max(1, qRound(height * ratio)), smooth, true));
    const bool wasSmooth = SetSmoothPixmap(smooth);
    if (const double turn = NormalizeAngle(angle); IsNearZero(turn)) {
        m_painter->drawImage(QRectF(x, y, width, height), image);
    } else {
        m_painter->save();
        m_painter->translate(x, y);
        m_painter->rotate(turn);
        m_painter->drawImage(QRectF(0, 0, width, height), image);
        m_painter->restore();
    }
    SetSmoothPixmap(wasSmooth);
}

QImage CVxQtDC::ApplyColorMode(const CVxBitmap& bitmap) const
{
    if (ColorMode != EVxColorMode::Grey)
        return bitmap.ToImage();
    const CVxBitmapRef grey = CVxBitmap::Create();
    grey->GreyFrom(bitmap);
    return grey->ToImage();
}
