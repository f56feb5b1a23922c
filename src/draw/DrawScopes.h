#pragma once

#include "foundation/graphics/DCScopes.h"

struct CVxAppearance;

/// Puts the background colour and mode back when it ends.
class CVxBackgroundScope {
public:
    explicit CVxBackgroundScope(CVxDC& dc) : m_dc(dc), m_color(dc.GetBkColor()), m_mode(dc.GetBkMode()) {}
    CVxBackgroundScope(CVxDC& dc, EVxBkMode mode) : CVxBackgroundScope(dc) { dc.SetBkMode(mode); }
    ~CVxBackgroundScope();
    Q_DISABLE_COPY_MOVE(CVxBackgroundScope)

private:
    CVxDC& m_dc;
    uint32_t m_color;
    EVxBkMode m_mode;
};

/// Clips to a rectangle for as long as it lives; afterwards clipping is off.
class CVxClipScope {
public:
    CVxClipScope(CVxDC& dc, const CVxIntRect& rect) : m_dc(dc) { dc.SetClipRect(&rect); }
    ~CVxClipScope() { m_dc.SetClipRect(nullptr); }
    Q_DISABLE_COPY_MOVE(CVxClipScope)

private:
    CVxDC& m_dc;
};

/// Selects the tiles of an appearance as the brush, if it has any and the context allows textures.
class CVxTextureScope {
public:
    /// `scale` is in pixels per unit. The tiles start at `anchor`, turned by `rotation` besides their own angle.
    CVxTextureScope(CVxDC& dc, const CVxAppearance& appearance, double scale, double rotation, CVxIntPoint anchor);
    ~CVxTextureScope();
    Q_DISABLE_COPY_MOVE(CVxTextureScope)

private:
    CVxDC& m_dc;
    bool m_pushed = false;
};
