#pragma once

#include "core/AppDoc.h"
#include "foundation/graphics/DC.h"

#include <QScopedValueRollback>

/// Where a plan lies on a device, in its pixels.
struct CVxPlanPlacement {
    CVxIntRect Canvas;  ///< The plan with the space around it, or the area that is printed.
    CVxIntPoint Origin; ///< Of plan point (0, 0).
    double Zoom = 1;
    CVxIntRect Visible; ///< What lies outside need not be drawn.
    int Overhang = 10;  ///< How far an object's lines and texts may reach beyond its redraw rectangle.
};

/// Paints the current floor of the document, stage by stage, for the screen and for printed pages alike.
class CVxPlanPainter {
public:
    CVxPlanPainter(CVxAppDoc& doc, CVxDC& dc, const CVxPlanPlacement& placement, EVxDrawFlags flags);

    /// All that lies beneath the objects: background, grid, rooms, background picture and walls.
    void PaintPlanBase();
    void PaintEditorStage(EVxPaintStage stage, const CVxIntRect& clip = {});
    /// Layer by layer; from the side while the side editor is active.
    void DrawParts();
    void DrawRubberBand();
    /// Letters along the top of the canvas and numbers down its left edge.
    void DrawGridLabels();
    void DrawAnnotations();

private:
    void DrawRooms();
    /// False when the floor shows none.
    bool DrawFloorPlanImage();
    void DrawGridLines();
    void DrawColumnLabels(int lineHeight);
    void DrawRowLabels(int lineHeight);
    void DrawWallsAndOpenings(bool imageShown);
    void DrawWalls(uint32_t color, bool imageShown);
    void DrawGroundOrSlab(int wallIndex);
    void DrawFloorOpenings(uint32_t wallColor);

    /// Not with cells under one pixel, which would be no grid but an endless fill.
    bool ShowsGrid() const;
    [[nodiscard]] bool IsVisible(CVxIntRect rect) const;
    [[nodiscard]] bool IsVisible(const CVxRect& planRect) const;
    [[nodiscard]] CVxPoint ToDevice(const CVxPoint& point) const { return CVxPoint(m_origin) + point * m_zoom; }

    CVxAppDoc& m_doc;
    const CVxProject& m_project;
    const CVxFloor& m_floor;
    CVxDC& m_dc;
    const CVxIntRect m_canvas;
    const CVxIntPoint m_origin;
    const double m_zoom;
    const CVxIntRect m_visible;
    const int m_overhang;
    const EVxDrawFlags m_flags;
};

/// Makes the context grey for as long as the result lives, if the flags ask for black and white.
inline QScopedValueRollback<EVxColorMode> SelectColorMode(CVxDC& dc, EVxDrawFlags flags)
{
    return QScopedValueRollback(dc.ColorMode,
                                flags.testFlag(EVxDrawFlag::BlackAndWhite) ? EVxColorMode::Grey : dc.ColorMode);
}
