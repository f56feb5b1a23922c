#include "app/ViewGeometry.h"

#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// Factors of the 100 % scale.
constexpr std::array<double, 26> kZoomSteps = {0.025, 0.05, 0.07, 0.1, 0.15, 0.2, 0.25, 0.33, 0.5, 0.75, 1,  1.3, 1.6,
                                               2,     3,    4,    5,   6.5,  8,   10,   13,   16,  20,   30, 40,  50};
constexpr int kMaxSlack = 70;

/// Scales that agree to five decimals are the same step.
[[nodiscard]] double Quantize(double scale)
{
    return std::floor(scale * 100000 + 0.5);
}

/// One direction of a frame that is being fitted. Both ends of the available range belong to it.
struct Span {
    int Start;
    int Length;
    int Low;
    int High;

    /// False when the span had to be cut.
    bool MoveInside()
    {
        Start = std::max(Low, std::min(Start, High - Length));
        const bool fits = Length <= High - Low;
        Length = std::min(Length, High - Low);
        return fits;
    }

    [[nodiscard]] int GetSpareRoom() const { return High - Low + 1 - Length; }

    /// Where a frame of `length` starts: at `preferred`, unless it would stick out when moved by `shift`.
    [[nodiscard]] int Place(int length, int shift, int preferred) const
    {
        if (Start + shift < Low)
            return Low;
        // A frame longer than the range keeps its start, with the title bar, inside it.
        return Start + shift + length > High + 1 ? std::max(Low, High + 1 - length) : preferred;
    }
};

} // namespace

double ClampZoom(double zoom, double baseZoom)
{
    return std::min(std::max(zoom, kZoomSteps.front() * baseZoom), kZoomSteps.back() * baseZoom);
}

std::optional<double> GetNextZoomStep(double zoom, double baseZoom)
{
    for (const double step : kZoomSteps) {
        if (Quantize(step * baseZoom) > Quantize(zoom))
            return step * baseZoom;
    }
    return {};
}

std::optional<double> GetPreviousZoomStep(double zoom, double baseZoom)
{
    std::optional<double> previous;
    for (const double step : kZoomSteps) {
        if (Quantize(step * baseZoom) < Quantize(zoom))
            previous = step * baseZoom;
    }
    return previous;
}

double GetBestFitZoom(QSizeF total, QSize view, double zoom, double naturalZoom)
{
    const double fit = std::min((view.width() - 2) / total.width(), (view.height() - 2) / total.height());
    return std::min(fit, std::max(zoom, naturalZoom));
}

double LimitExportScale(QSizeF total, double scale, bool large)
{
    // This also bounds the bytes: 48 and 27 million for a full square of 24-bit pixels.
    constexpr double kMaxSide = 3000;
    constexpr double kMaxLargeSide = 4000;
    const double maxSide = large ? kMaxLargeSide : kMaxSide;
    const double longerSide = std::max(total.width(), total.height());
    return std::trunc(longerSide * scale) > maxSide ? maxSide / longerSide : scale;
}

bool FillsHalfOf(const QRect& frame, const QRect& available)
{
    return frame.top() == available.top() && frame.bottom() == available.bottom() &&
           (frame.left() == available.left() || frame.right() == available.right()) &&
           frame.width() == available.width() / 2;
}

QRect FitFrame(const QRect& present, QSize wanted, QSize minimum, const QRect& available, int scrollBarExtent)
{
    Span across{present.left(), wanted.width(), available.left(), available.right()};
    Span down{present.top(), wanted.height(), available.top(), available.bottom()};
    if (!across.MoveInside())
        down.Length += scrollBarExtent;
    if (!down.MoveInside()) {
        across.Length += scrollBarExtent;
        across.MoveInside();
    }

    const int slack = std::min({kMaxSlack, across.GetSpareRoom(), down.GetSpareRoom()});
    const QSize size = QSize(across.Length + slack, down.Length + slack).expandedTo(minimum);
    const int dx = (present.width() - size.width()) / 2;
    const int dy = (present.height() - size.height()) / 2;
    return {
        QPoint(across.Place(size.width(), dx, across.Start + dx / 2), down.Place(size.height(), dy, down.Start + dy)),
        size};
}

QRegion MakePopupShape(QSize size, QPoint anchor, int radius)
{
    const int r = radius;
    const int x = anchor.x();
    const int y = anchor.y();
    int left = 0;
    int top = 0;
    int right = size.width();
    int bottom = size.height();
    QVector<QPoint> pointer;
    if (y < 0) {
        top += r;
        pointer = {{x - r, top}, {x, 0}, {x + r, top}};
    } else if (x < 0) {
        left += r;
        pointer = {{left, y - r}, {0, y}, {left, y + r}};
    } else if (y > bottom) {
        bottom -= r;
        pointer = {{x - r, bottom}, {x, bottom + r}, {x + r, bottom}};
    } else if (x > right) {
        right -= r;
        pointer = {{right, y - r}, {right + r, y}, {right, y + r}};
    }

    const QVector<QPoint> octagon = {{left + r, top},     {right - r, top},   {right, top + r},   {right, bottom - r},
                                     {right - r, bottom}, {left + r, bottom}, {left, bottom - r}, {left, top + r}};
    QRegion shape = QRegion(QPolygon(octagon)) + QRegion(QPolygon(pointer));
    for (const int cornerX : {left, right - 2 * r}) {
        for (const int cornerY : {top, bottom - 2 * r})
            shape += QRegion(cornerX, cornerY, 2 * r - 1, 2 * r - 1, QRegion::Ellipse);
    }
    return shape;
}
