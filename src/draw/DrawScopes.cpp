#include "draw/DrawScopes.h"

#include "foundation/graphics/Appearance.h"
#include "foundation/graphics/Bitmap.h"
#include "model/project/ImagesInUse.h"

CVxBackgroundScope::~CVxBackgroundScope()
{
    // Setting an unchanged value would still cost the painter a state update, once for every object of a plan.
    if (m_dc.GetBkColor() != m_color)
        m_dc.SetBkColor(m_color);
    if (m_dc.GetBkMode() != m_mode)
        m_dc.SetBkMode(m_mode);
}

CVxTextureScope::CVxTextureScope(CVxDC& dc, const CVxAppearance& appearance, double scale, double rotation,
                                 CVxIntPoint anchor)
    : m_dc(dc)
{
    const CVxBitmapRef tile = dc.TextureFillsAllowed ? MakeAppearanceFillBitmap(appearance, true) : nullptr;
    if (!tile || tile->IsEmpty())
        return;
    const double tileScale = scale * appearance.TileWidth * appearance.GetTilesPerPicture() / tile->GetWidth();
    dc.PushTextureBrush(tileScale, rotation - appearance.Rotation, anchor.x, anchor.y, tile);
    MarkImageInUse(tile);
    m_pushed = true;
}

CVxTextureScope::~CVxTextureScope()
{
    if (m_pushed)
        m_dc.PopBrush();
}
