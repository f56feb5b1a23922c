#include "dialogs/objprops/StairsPreview.h"

#include "core/AppDoc.h"
#include "foundation/geometry/Numeric.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/graphics/Swatches.h"
#include "foundation/text/LengthText.h"
#include "model/parts/Part.h"

#include <QWidget>

#include <cmath>

namespace {

constexpr int kTextGap = 4;

[[nodiscard]] EVxTextFlags SingleLine(EVxTextFlags flags)
{
    return flags | EVxTextFlag::SingleLine;
}

} // namespace

CVxIntCorners GetSideCorners(const CVxIntRect& picture)
{
    return {{{picture.right, picture.bottom},
             {picture.left, picture.bottom},
             {picture.left, picture.top},
             {picture.right, picture.top}}};
}

CVxBrushScope FillBrush(CVxDC& dc, const CVxPart& part)
{
    const uint32_t fill = part.AppearFill.Main.Color;
    return CVxBrushScope(dc, IsColorOff(fill) ? EVxBrushStyle::None : EVxBrushStyle::Solid, fill);
}

std::optional<CVxIntRect> FitSideView(double width, double height, int horizontalRoom, int verticalRoom,
                                      const QSize& area, int leftShift)
{
    const double scale = std::min(horizontalRoom / width, verticalRoom / height);
    if (!(width > 0 && height > 0 && std::isfinite(scale) && scale > 0))
        return std::nullopt;
    const int pictureWidth = NearestInt(width * scale);
    const int pictureHeight = NearestInt(height * scale);
    const int left = (area.width() - pictureWidth) / 2 + leftShift;
    const int top = (area.height() - pictureHeight) / 2;
    return CVxIntRect(left, top, left + pictureWidth, top + pictureHeight);
}

void DrawPayloadSide(CVxDC& dc, const CVxPart& part, const CVxIntRect& picture)
{
    const CVxBrushScope brush = FillBrush(dc, part);
    const CVxPenScope pen(dc, EVxPenStyle::Solid, 0, part.LineColor);
    part.Payload->DrawSide(part, dc, EVxViewSide::Bottom, CVxAppDoc::GetInstance().Project.Unit,
                           GetSideCorners(picture), part.FrontColorEnable, false, {});
}

void DrawStepDiagram(CVxDC& dc, const CVxPart& part, int margin, const QSize& corner, double going,
                     const CVxString& goingText, double rise, const CVxString& riseText)
{
    CVxIntRect measured(margin, margin, corner.width(), corner.height());
    dc.DrawText(riseText, measured, SingleLine(EVxTextFlag::MeasureOnly), kColorBlack);
    const int x = margin + measured.Width() + kTextGap;
    const int y = margin + measured.Height() + kTextGap;
    const double scale = std::min((corner.width() - x) / going, (corner.height() - y) / rise);
    if (!(going > 0 && rise > 0 && std::isfinite(scale) && scale > 0))
        return;
    const int riseLength = ClampToInt(rise * scale);
    const int goingLength = ClampToInt(going * scale);

    const CVxIntPoint step[] = {{x, y + riseLength}, {x, y}, {x + goingLength, y}};
    {
        const CVxBrushScope brush = FillBrush(dc, part);
        const CVxPenScope noPen(dc, EVxPenStyle::None, 0, part.LineColor);
        dc.Polygon(step, 3);
    }
    const CVxPenScope pen(dc, EVxPenStyle::Solid, 0, part.LineColor);
    dc.Polyline(step, 3);

    CVxIntRect goingRect(x, margin, x + goingLength, margin + measured.Height());
    dc.DrawText(goingText, goingRect, SingleLine(EVxTextFlag::HCenter | EVxTextFlag::NoClip), kColorBlack);
    CVxIntRect riseRect(margin, y, margin + measured.Width(), y + riseLength);
    dc.DrawText(riseText, riseRect, SingleLine(EVxTextFlag::VCenter | EVxTextFlag::NoClip), kColorBlack);
}

CVxString FormatStepLength(double length)
{
    return FormatLength(RoundToHundredths(length), EVxLengthStyle::InchesCompact, true);
}

CVxPreviewCanvas::CVxPreviewCanvas(QWidget* preview) : m_painter(preview), m_area(preview->size())
{
    m_painter.setLayoutDirection(Qt::LeftToRight);
    m_dc = CreatePainterDC(&m_painter);
    m_dc->SetBkMode(EVxBkMode::Transparent);
    DrawShadedPanel(*m_dc, m_area.width() - 1, m_area.height() - 1, nullptr, false, true);
}

CVxPreviewCanvas::~CVxPreviewCanvas() = default;
