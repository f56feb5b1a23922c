#pragma once

#include "foundation/geometry/Point.h"

#include <QSize>

#include <cmath>

class CVxDC;
class CVxPart;

/// The room that a preview leaves around its object, both sides together.
inline constexpr int kPreviewMargins = 16;

/// How an object of some size is shown as large as may be in the middle of an area.
struct CVxPreviewFit {
    double Scale;
    CVxIntPoint TopLeft;
};
[[nodiscard]] CVxPreviewFit FitIntoPreview(double width, double height, const QSize& area, double maxScale = HUGE_VAL);

/// The object from above, or from the front where that says more. Nothing is drawn for one without extent.
/// The part is moved while it is drawn, and put back.
void DrawObjectPreview(CVxDC& dc, CVxPart& part, const QSize& area);

/// The small red cross that marks an object's position.
void DrawPositionCross(CVxDC& dc, CVxIntPoint position);

/// Whether the user can choose among drawing variants of the part.
[[nodiscard]] bool OffersSubTypes(const CVxPart& part);
