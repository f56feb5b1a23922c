#pragma once

#include <QRect>
#include <QRegion>

#include <optional>

// The arithmetic of zooming, of exported pictures and of the window's own shape.

/// Between the smallest and the largest zoom step of a project whose 100 % scale is `baseZoom`.
[[nodiscard]] double ClampZoom(double zoom, double baseZoom);
/// The neighbouring zoom steps, if any.
[[nodiscard]] std::optional<double> GetNextZoomStep(double zoom, double baseZoom);
[[nodiscard]] std::optional<double> GetPreviousZoomStep(double zoom, double baseZoom);

/// Shows all of `total` in `view`, but zooms in no further than `naturalZoom`.
[[nodiscard]] double GetBestFitZoom(QSizeF total, QSize view, double zoom, double naturalZoom);

/// `scale`, or a smaller one at which a picture of `total` keeps to the limits for files (`large`) or the clipboard.
[[nodiscard]] double LimitExportScale(QSizeF total, double scale, bool large);

/// Whether the frame fills the left or the right half of the available area.
[[nodiscard]] bool FillsHalfOf(const QRect& frame, const QRect& available);

/// The frame of the `wanted` size, with some room to spare, near the `present` one and within `available`. A direction
/// that does not fit gets room for a scroll bar.
[[nodiscard]] QRect FitFrame(const QRect& present, QSize wanted, QSize minimum, const QRect& available,
                             int scrollBarExtent);

/// A rounded box with a pointer towards `anchor`, which is given from the box's top left corner.
[[nodiscard]] QRegion MakePopupShape(QSize size, QPoint anchor, int radius);
