#include "core/AppDoc.h"

#include "editors/SideView.h"
#include "foundation/graphics/DC.h"

#include <QPainter>

namespace {

/// Doors and windows are told apart better by their symbols.
[[nodiscard]] bool PrefersPlanSymbol(const CVxPart& object)
{
    const EVxPartType shape = object.GetShapeType();
    return shape == EVxPartType::Door || shape == EVxPartType::Window || !object.IsOfKind(EVxPartKind::ShownIn3D);
}

bool DrawOwnPicture(CVxDC& dc, const CVxPart& object, const CVxIntRect& box)
{
    if (object.LibObjID != LibObj::kBillboard && !object.Wrl3dAsBillboard)
        return false;
    const CVxBitmapRef picture = LoadCachedBitmap(object.AppearFill.Main.TexturePath, EVxBitmapKind::Max1024);
    if (!picture)
        return false;
    const CVxIntRect place = picture->GetFitRect(box, EVxPictureAlignFlag::Center);
    dc.DrawBitmap(place.left, place.top, place.Width(), place.Height(), 0, picture, true);
    return true;
}

/// More pixels than the strip has would only blur its picture.
[[nodiscard]] bool IsDense(CVxDC& dc)
{
    constexpr double kNoticeableRatio = 1.1;
    const QPainter* painter = dc.GetPainter();
    return painter && painter->device() && painter->device()->devicePixelRatioF() > kNoticeableRatio;
}

bool DrawIcon(CVxDC& dc, const CVxIconStrip* strip, int number, const CVxIntRect& box)
{
    if (!strip || !strip->HasCell(number))
        return false;
    const bool dense = strip->HasDenseCells() && IsDense(dc);
    const int factor = dense ? 2 : 1;
    const QRect cell = strip->GetCellRect(number);
    dc.DrawBitmapPart(box.left, box.top, box.Width(), box.Height(), dense ? strip->DensePicture : strip->Picture,
                      cell.x() * factor, cell.y() * factor, cell.width() * factor, cell.height() * factor, true);
    return true;
}

/// Centres the symbol in the box. A small object is enlarged only half the way, so that it still looks small.
void DrawSymbol(CVxDC& dc, CVxPart object, EVxViewSide side, const CVxIntRect& box)
{
    constexpr int kPadding = 4;
    const CVxRect bounds = object.GetBoundingRect();
    double scale = std::min((box.Width() - kPadding) / bounds.Width(), (box.Height() - kPadding) / bounds.Height());
    if (scale <= 0)
        return;
    if (scale > 1)
        scale = (1 + scale) / 2;
    const CVxPoint origin = CVxRect(box).Center() - bounds.Center() * scale;

    object.SnapsToWall = false;
    dc.SetBkMode(EVxBkMode::Transparent);
    if (side == EVxViewSide::None)
        object.DrawPlan(dc, nullptr, EVxUnit::Centimetre, origin.x, origin.y, scale, {});
    else
        object.DrawSideView(dc, side, EVxUnit::Centimetre, origin.x, origin.y, scale, {});
}

/// False when too little of the complex object can be seen from there.
bool DrawGroupFront(CVxDC& dc, CVxPart group, const CVxIntRect& box)
{
    constexpr EVxViewSide kFront = EVxViewSide::Bottom;
    constexpr double kFlattestShape = 20;
    BuildGroupSideView(group, kFront);
    if (group.SubParts.size() < 2)
        return false;
    PartToSideView(group, CVxSideViewFrame::OfGroup(kFront));
    if (group.Height <= 1 || group.Height <= group.Width / kFlattestShape)
        return false;
    DrawSymbol(dc, std::move(group), kFront, box);
    return true;
}

} // namespace

void CVxAppDoc::DrawLibraryThumbnail(CVxDC& dc, const CVxPart& object, bool allowPictures, int x, int y, int width,
                                     int height) const
{
    const CVxIntRect box(x, y, x + width, y + height);
    if (allowPictures && !GetIconStrips().empty() && !PrefersPlanSymbol(object)) {
        if (DrawOwnPicture(dc, object, box) || DrawIcon(dc, FindIconStrip(object.Lib3DImgPng), object.Lib3DImgIdx, box))
            return;
        if (object.IsComplexObject() && DrawGroupFront(dc, object, box))
            return;
    }
    DrawSymbol(dc, object, EVxViewSide::None, box);
}
