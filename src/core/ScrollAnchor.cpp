#include "core/ScrollAnchor.h"

#include "foundation/graphics/DCScopes.h"
#include "foundation/system/AppHelperCallback.h"

namespace {

constexpr int kRadius = 14;
constexpr int kArrowBase = 5;
constexpr int kArrowTip = 11;
constexpr int kArrowHalfWidth = 6;

void DrawArrow(CVxDC& dc, CVxIntPoint centre, int dx, int dy)
{
    const auto at = [&](int along, int across) {
        return centre + CVxIntPoint(along * dx + across * dy, along * dy + across * dx);
    };
    const CVxIntPoint arrow[] = {at(kArrowBase, -kArrowHalfWidth), at(kArrowTip, 0), at(kArrowBase, kArrowHalfWidth)};
    dc.Polygon(arrow, std::size(arrow));
}

} // namespace

void DrawScrollAnchor(CVxDC& dc, int x, int y)
{
    {
        const CVxPenScope pen(dc, kColorBlack);
        const CVxBrushScope brush(dc, kColorWhite, kOpaque / 2 + 1);
        dc.Ellipse(x - kRadius, y - kRadius, x + kRadius, y + kRadius);
    }
    const CVxPenScope noPen(dc, EVxPenStyle::None, 1, kColorBlack);
    const CVxBrushScope brush(dc, MakeGrey(0x80));
    dc.Ellipse(x - 2, y - 2, x + 3, y + 3);
    for (const int direction : {-1, 1}) {
        if (GetAppHelper().IsScrollBarVisible(true))
            DrawArrow(dc, {x, y}, direction, 0);
        if (GetAppHelper().IsScrollBarVisible(false))
            DrawArrow(dc, {x, y}, 0, direction);
    }
}
