#pragma once

#include "foundation/graphics/DC.h"

/// Selects a pen for as long as it lives.
class CVxPenScope {
public:
    CVxPenScope(CVxDC& dc, EVxPenStyle style, int width, uint32_t color, uint8_t alpha = kOpaque) : m_dc(dc)
    {
        dc.PushPen(style, width, color, alpha);
    }
    /// A solid pen of one pixel.
    CVxPenScope(CVxDC& dc, uint32_t color, uint8_t alpha = kOpaque)
        : CVxPenScope(dc, EVxPenStyle::Solid, 1, color, alpha)
    {}
    ~CVxPenScope() { m_dc.PopPen(); }
    Q_DISABLE_COPY_MOVE(CVxPenScope)

private:
    CVxDC& m_dc;
};

/// Selects a brush for as long as it lives.
class CVxBrushScope {
public:
    CVxBrushScope(CVxDC& dc, EVxBrushStyle style, uint32_t color = kColorWhite, EVxHatch hatch = EVxHatch::Horizontal,
                  uint8_t alpha = kOpaque)
        : m_dc(dc)
    {
        dc.PushBrush(style, color, hatch, alpha);
    }
    /// A solid brush.
    CVxBrushScope(CVxDC& dc, uint32_t color, uint8_t alpha = kOpaque)
        : CVxBrushScope(dc, EVxBrushStyle::Solid, color, EVxHatch::Horizontal, alpha)
    {}
    /// The brush of an object's fill; see `CVxDC::PushFillBrush`.
    CVxBrushScope(CVxDC& dc, uint32_t color, EVxFillStyle style, uint8_t alpha = kOpaque,
                  uint32_t hatchColor = kColorUnset)
        : m_dc(dc)
    {
        dc.PushFillBrush(color, style, alpha, hatchColor);
    }
    ~CVxBrushScope() { m_dc.PopBrush(); }
    Q_DISABLE_COPY_MOVE(CVxBrushScope)

private:
    CVxDC& m_dc;
};

/// Selects a font for as long as it lives.
class CVxFontScope {
public:
    CVxFontScope(CVxDC& dc, const CVxFontDef& font) : m_dc(dc) { dc.PushFont(font); }
    ~CVxFontScope() { m_dc.PopFont(); }
    Q_DISABLE_COPY_MOVE(CVxFontScope)

private:
    CVxDC& m_dc;
};

/// Switches antialiasing on or off for as long as it lives.
class CVxAntialiasingScope {
public:
    CVxAntialiasingScope(CVxDC& dc, bool on) : m_dc(dc), m_previous(dc.SetAntialiasing(on)) {}
    ~CVxAntialiasingScope() { m_dc.SetAntialiasing(m_previous); }
    Q_DISABLE_COPY_MOVE(CVxAntialiasingScope)

private:
    CVxDC& m_dc;
    bool m_previous;
};
