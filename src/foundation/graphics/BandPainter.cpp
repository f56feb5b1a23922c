#include "foundation/graphics/BandPainter.h"

#include "foundation/graphics/Bitmap.h"
#include "foundation/system/GuiThread.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

constexpr int kMostBands = 4;

/// The state of the caller's painter that a band's painter starts with.
struct PainterSettings {
    explicit PainterSettings(const QPainter& painter)
        : Pen(painter.pen()),
          Brush(painter.brush()),
          Background(painter.background()),
          BackgroundMode(painter.backgroundMode()),
          Hints(painter.renderHints()),
          Direction(painter.layoutDirection()),
          BrushOrigin(painter.brushOrigin()),
          Opacity(painter.opacity()),
          Composition(painter.compositionMode()),
          Transform(painter.deviceTransform())
    {}

    void ApplyTo(QPainter& painter) const
    {
        painter.setWorldTransform(Transform);
        painter.setPen(Pen);
        painter.setBrush(Brush);
        painter.setBackground(Background);
        painter.setBackgroundMode(BackgroundMode);
        painter.setRenderHints(~QPainter::RenderHints(), false);
        painter.setRenderHints(Hints);
        painter.setLayoutDirection(Direction);
        painter.setBrushOrigin(BrushOrigin);
        painter.setOpacity(Opacity);
        painter.setCompositionMode(Composition);
    }

    QPen Pen;
    QBrush Brush;
    QBrush Background;
    Qt::BGMode BackgroundMode;
    QPainter::RenderHints Hints;
    Qt::LayoutDirection Direction;
    QPoint BrushOrigin;
    qreal Opacity;
    QPainter::CompositionMode Composition;
    QTransform Transform;
};

/// The pixels that the bands share: the caller's image, which the bands reach through images of their own over its
/// memory, so that none of them detaches it.
struct SharedPixels {
    uchar* Bits;
    QSize Size;
    qsizetype BytesPerLine;
    QImage::Format Format;
    int DotsPerMeterX;
    int DotsPerMeterY;
    qreal DevicePixelRatio;
};

/// The image that a painter paints on, when it does so directly.
QImage* TargetImage(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || engine->type() != QPaintEngine::Raster)
        return nullptr;
    return static_cast<QImage*>(device);
}

void PaintShared(const SharedPixels& pixels, const PainterSettings& settings, const QRegion& deviceClip,
                 const QRect& rows, int band, const CVxBandPainter::PaintBand& paint)
{
    QImage image(pixels.Bits, pixels.Size.width(), pixels.Size.height(), pixels.BytesPerLine, pixels.Format);
    image.setDotsPerMeterX(pixels.DotsPerMeterX);
    image.setDotsPerMeterY(pixels.DotsPerMeterY);
    image.setDevicePixelRatio(pixels.DevicePixelRatio);
    // As a widget's painter is clipped to the region it paints; a clip that the band's painting sets replaces
    // only its own.
    image.paintEngine()->setSystemClip(deviceClip);
    QPainter painter(&image);
    settings.ApplyTo(painter);
    paint(band, painter, rows);
}

/// The first row of each band and the row after the last, in device rows, from the rows at which they are asked to
/// meet or else of one height, and within the rows painted.
std::vector<int> SplitRows(int top, int bottom, int bands, const std::vector<int>& asked, int offset)
{
    std::vector<int> edges{top};
    for (int band = 1; band < bands; ++band) {
        const int even = top + int(int64_t(bottom - top) * band / bands);
        const int edge = asked.size() + 1 == size_t(bands) ? asked[size_t(band - 1)] + offset : even;
        edges.push_back(std::clamp(edge, edges.back(), bottom));
    }
    edges.push_back(bottom);
    return edges;
}

} // namespace

/// A thread that paints one band whenever asked, and waits again.
class CVxBandPainter::CWorker {
public:
    CWorker() : m_thread([this] { Run(); }) {}

    ~CWorker()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stops = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    void Start(std::function<void()> job)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_job = std::move(job);
        }
        m_changed.notify_all();
    }

    void Finish()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_job; });
    }

private:
    void Run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_stops || m_job; });
            if (m_stops)
                return;
            const std::function<void()> job = m_job;
            lock.unlock();
            job();
            lock.lock();
            m_job = nullptr;
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::function<void()> m_job;
    bool m_stops = false;
    std::thread m_thread; ///< Last, so that it starts once the rest is made.
};

CVxBandPainter::CVxBandPainter(int bands)
{
    for (int band = 1; band < bands; ++band)
        m_workers.push_back(std::make_unique<CWorker>());
}

CVxBandPainter::~CVxBandPainter() = default;

bool CVxBandPainter::CanShare(QPainter& painter)
{
    const QImage* image = TargetImage(painter);
    return painter.isActive() && image && image->depth() == 32 && !painter.hasClipping() &&
           painter.deviceTransform().type() <= QTransform::TxTranslate;
}

bool CVxBandPainter::Paint(QPainter& painter, const QRegion& region, const PaintBand& paint,
                           const std::vector<int>& edges)
{
    if (!CanShare(painter))
        return false;
    const QImage& image = *TargetImage(painter);
    const SharedPixels pixels{const_cast<uchar*>(image.constBits()),
                              image.size(),
                              image.bytesPerLine(),
                              image.format(),
                              image.dotsPerMeterX(),
                              image.dotsPerMeterY(),
                              image.devicePixelRatio()};
    const PainterSettings settings(painter);
    const QTransform& toDevice = settings.Transform;
    const QPoint offset(qRound(toDevice.dx()), qRound(toDevice.dy()));
    QRegion deviceRegion = region.translated(offset) & QRect(QPoint(0, 0), image.size());
    if (const QRegion system = painter.paintEngine()->systemClip(); !system.isEmpty())
        deviceRegion &= system;
    if (deviceRegion.isEmpty())
        return true;

    const QRect bounds = deviceRegion.boundingRect();
    const std::vector<int> rowEdges = SplitRows(bounds.top(), bounds.bottom() + 1, Count(), edges, offset.y());
    std::vector<QRegion> clips;
    std::vector<QRect> rows;
    for (int band = 0; band < Count(); ++band) {
        const QRect deviceRows(bounds.left(), rowEdges[band], bounds.width(), rowEdges[band + 1] - rowEdges[band]);
        clips.push_back(deviceRegion & deviceRows);
        rows.push_back(deviceRows.translated(-offset));
    }
    const bool forGuiThread = IsGuiThread();
    const bool pendingAsNone = g_drawsPendingPicturesAsNone;
    for (int band = 1; band < Count(); ++band) {
        if (clips[band].isEmpty())
            continue;
        m_workers[band - 1]->Start([&, band] {
            const CVxGuiThreadStandIn standIn(forGuiThread);
            const CVxPendingPicturesAsNone asNone(pendingAsNone);
            PaintShared(pixels, settings, clips[band], rows[band], band, paint);
        });
    }
    if (!clips[0].isEmpty())
        PaintShared(pixels, settings, clips[0], rows[0], 0, paint);
    for (const auto& worker : m_workers)
        worker->Finish();
    return true;
}

int SuitableBandCount()
{
    return std::clamp(QThread::idealThreadCount() / 2, 1, kMostBands);
}
