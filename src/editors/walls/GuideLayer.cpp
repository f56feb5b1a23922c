#include "editors/walls/GuideLayer.h"

#include "foundation/graphics/DC.h"
#include "foundation/graphics/Printing.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace {

/// Where the picture can stand in for the drawing: a raster device that the painter moves by whole pixels at most,
/// blending as usual.
[[nodiscard]] bool CanCompose(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QTransform& device = painter.deviceTransform();
    return engine && engine->type() == QPaintEngine::Raster && painter.device() &&
           device.type() <= QTransform::TxTranslate && device.dx() == std::trunc(device.dx()) &&
           device.dy() == std::trunc(device.dy()) && painter.opacity() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver && !IsPrinting();
}

/// What the painter lets through, in its own coordinates.
[[nodiscard]] QRegion GetClip(const QPainter& painter, QSize size, QPoint offset)
{
    QRegion clip(QRect(QPoint(0, 0), size));
    if (painter.hasClipping())
        clip &= painter.clipRegion();
    const QRegion system = painter.paintEngine()->systemClip();
    if (!system.isEmpty())
        clip &= system.translated(-offset);
    return clip;
}

/// The smallest rectangle outside which the picture is clear.
[[nodiscard]] QRect FindPainted(const QImage& picture)
{
    QRect painted;
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        int first = 0;
        while (first < width && line[first] == 0)
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        while (line[last] == 0)
            --last;
        painted |= QRect(first, y, last - first + 1, 1);
    }
    return painted;
}

} // namespace

bool CVxGuideLayer::View::Covers(const View& other) const
{
    return Floor == other.Floor && Scale == other.Scale && OriginX == other.OriginX && OriginY == other.OriginY &&
           Size == other.Size && Offset == other.Offset && (other.Clip - Clip).isEmpty() && Hints == other.Hints &&
           BackgroundMode == other.BackgroundMode && ColorMode == other.ColorMode;
}

void CVxGuideLayer::Paint(CVxDC& dc, const CVxFloor& floor, double scale, int originX, int originY, bool keep,
                          const std::function<void(CVxDC&)>& draw)
{
    QPainter* target = dc.GetPainter();
    if (!keep || !target || !CanCompose(*target)) {
        Clear();
        draw(dc);
        return;
    }

    const QPaintDevice& device = *target->device();
    const QPoint offset(int(target->deviceTransform().dx()), int(target->deviceTransform().dy()));
    const QSize size(device.width(), device.height());
    const View view{&floor,
                    scale,
                    originX,
                    originY,
                    size,
                    offset,
                    GetClip(*target, size, offset),
                    int(target->renderHints()),
                    int(target->backgroundMode()),
                    dc.ColorMode};
    if (m_picture.isNull() || !m_view.Covers(view))
        Render(dc, view, draw);
    if (!m_painted.isEmpty())
        target->drawImage(m_painted.topLeft(), m_picture, m_painted);
}

void CVxGuideLayer::Clear()
{
    m_view = {};
    m_picture = {};
    m_painted = {};
}

void CVxGuideLayer::Render(CVxDC& dc, const View& view, const std::function<void(CVxDC&)>& draw)
{
    m_view = view;
    if (m_picture.size() != view.Size)
        m_picture = QImage(view.Size, QImage::Format_ARGB32_Premultiplied);
    m_picture.fill(Qt::transparent);

    QPainter painter(&m_picture);
    const std::unique_ptr<CVxDC> layer = CreatePainterDC(&painter, dc.TextureFillsAllowed, dc.ColorMode);
    layer->FontDpi = dc.FontDpi;
    layer->SetAntialiasing(QPainter::RenderHints(view.Hints).testFlag(QPainter::Antialiasing));
    painter.setBackgroundMode(Qt::BGMode(view.BackgroundMode));
    painter.setBackground(dc.GetPainter()->background());
    painter.setRenderHints(QPainter::RenderHints(~0), false);
    painter.setRenderHints(QPainter::RenderHints(view.Hints));
    painter.setClipRegion(view.Clip);
    draw(*layer);
    painter.end();
    m_painted = FindPainted(m_picture);
}
