#pragma once

#include <QRegion>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QRect;

/// Paints one picture as horizontal bands, side by side on several cores, for a view whose paint would take longer
/// than a frame on one. Each band has a painter of its own on the very pixels of the caller's painter, with the
/// same transform and settings, whose system clip is the band: so a band changes only the rows it owns, and every
/// pixel comes out as one paint of the whole region would give it, whatever reaches across the band's edges.
///
/// The first band is painted on the calling thread and each of the others always on the same thread of its own, so
/// that what a band keeps from one paint to the next (texts laid out in its fonts) stays with one thread. The code
/// that paints the bands must only read what they share.
class CVxBandPainter {
public:
    /// Paints one band: its number, its painter, and the rows it owns in the painter's logical coordinates.
    using PaintBand = std::function<void(int band, QPainter& painter, const QRect& rows)>;

    /// With one band, everything is painted on the calling thread.
    explicit CVxBandPainter(int bands);
    ~CVxBandPainter();
    CVxBandPainter(const CVxBandPainter&) = delete;
    CVxBandPainter& operator=(const CVxBandPainter&) = delete;

    [[nodiscard]] int Count() const { return int(m_workers.size()) + 1; }

    /// Whether the painter's pixels can be shared out: it must paint on an image of 32 bits a pixel, with nothing but
    /// a translation and no clipping of its own.
    [[nodiscard]] static bool CanShare(QPainter& painter);

    /// Paints `region`, in the painter's logical coordinates, band by band, and returns when all are done. False,
    /// having painted nothing, when the painter's pixels cannot be shared. `edges` are the first rows of the bands but
    /// the first, in logical coordinates; without them the bands are of one height. Called on the GUI thread, the
    /// other threads may read the open document as it does while they paint.
    bool Paint(QPainter& painter, const QRegion& region, const PaintBand& paint, const std::vector<int>& edges = {});

private:
    class CWorker;

    std::vector<std::unique_ptr<CWorker>> m_workers;
};

/// The number of bands that suits this machine for a view: half its cores, at most four.
[[nodiscard]] int SuitableBandCount();
