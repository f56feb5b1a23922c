#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/text/String.h"

#include <QPainter>
#include <QSize>

#include <memory>
#include <optional>

class CVxDC;
class CVxPart;
class QWidget;

// The previews of the stairs and wardrobe pages: the part from the side, and one step with its measures.

/// Where the side view of a part of that extent goes, centred in the area after the margins; none for a part or an
/// area without extent.
[[nodiscard]] std::optional<CVxIntRect> FitSideView(double width, double height, int horizontalRoom, int verticalRoom,
                                                    const QSize& area, int leftShift = 0);

/// The corners of a side view that fills `picture`, in the order that a payload's DrawSide takes them.
[[nodiscard]] CVxIntCorners GetSideCorners(const CVxIntRect& picture);

/// The brush of the part's fill, hollow while the fill is switched off.
CVxBrushScope FillBrush(CVxDC& dc, const CVxPart& part);

/// The side view of the part's payload in `picture`, with the part's fill as brush and its line colour as pen.
void DrawPayloadSide(CVxDC& dc, const CVxPart& part, const CVxIntRect& picture);

/// One step as a triangle in the top left of `corner`, the going above it and the rise to its left. A step that has
/// no extent is not drawn.
void DrawStepDiagram(CVxDC& dc, const CVxPart& part, int margin, const QSize& corner, double going,
                     const CVxString& goingText, double rise, const CVxString& riseText);

/// The measure of a step as the preview writes it: rounded to hundredths, with the inch mark.
[[nodiscard]] CVxString FormatStepLength(double length);

/// What a page's preview paints with while it is open: its framed background is drawn, and it is left to right in
/// every layout, since a side view keeps its sides.
class CVxPreviewCanvas {
public:
    explicit CVxPreviewCanvas(QWidget* preview);
    ~CVxPreviewCanvas();
    CVxPreviewCanvas(const CVxPreviewCanvas&) = delete;
    CVxPreviewCanvas& operator=(const CVxPreviewCanvas&) = delete;

    [[nodiscard]] CVxDC& DC() const { return *m_dc; }
    [[nodiscard]] const QSize& Area() const { return m_area; }

private:
    QPainter m_painter;
    std::unique_ptr<CVxDC> m_dc;
    QSize m_area;
};
