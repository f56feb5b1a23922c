#pragma once

#include "foundation/graphics/ColorModels.h"

#include <QImage>

class CVxDC;

enum class EVxPlaneArea { None, HueRing, Diamond };

/// A square picture of a hue ring, red at the top, around a diamond in which lightness falls from top to bottom and
/// saturation grows from left to right.
class CVxColorPlane {
public:
    explicit CVxColorPlane(int side);

    [[nodiscard]] EVxPlaneArea HitTest(QPoint point) const;
    /// `hsl` after a drag that began in `area` has reached `point`, which may lie anywhere.
    [[nodiscard]] CVxHsl DragTo(EVxPlaneArea area, QPoint point, CVxHsl hsl) const;
    void Draw(CVxDC& dc, const CVxHsl& hsl, bool withMarkers);

private:
    [[nodiscard]] double InnerRadius() const { return 0.75 * m_center; }
    [[nodiscard]] int HalfWidthOf(int row) const { return row <= m_half ? row : 2 * m_half - row; }
    [[nodiscard]] bool IsOnRing(QPoint point) const;
    [[nodiscard]] int HueAt(QPoint point) const;

    void PaintRing();
    void PaintDiamond(int hue);
    void DrawOutlines(CVxDC& dc) const;
    void DrawMarkers(CVxDC& dc, const CVxHsl& hsl) const;

    const int m_center; ///< Also the ring's outer radius.
    const int m_half;   ///< Of the diamond's diagonal.
    QImage m_image;
    int m_paintedHue = -1;
};
