#pragma once

#include "core/AppDoc.h"
#include "foundation/graphics/DC.h"

#include <QScopedValueRollback>

#include <mutex>
#include <optional>
#include <vector>

/// Where a plan lies on a device, in its pixels.
struct CVxPlanPlacement {
    CVxIntRect Canvas;  ///< The plan with the space around it, or the area that is printed.
    CVxIntPoint Origin; ///< Of plan point (0, 0).
    double Zoom = 1;
    CVxIntRect Visible; ///< What lies outside need not be drawn.
    int Overhang = 10;  ///< How far an object's lines and texts may reach beyond its redraw rectangle.
};

/// The objects of one paint shared out among the bands of the view that are painted side by side: each band draws,
/// in the plan's order, those that may reach into it. Drawing some objects changes them (the cells of a table, the
/// picture that an object loads the first time): such an object that reaches into several bands is drawn by one band
/// at a time. The others keep only their corners at the zoom, which are worked out before the bands start.
struct CVxPartBands {
    struct Entry {
        int Index;
        int Fade; ///< Of its layer.
        bool Shared;
    };
    std::vector<std::vector<Entry>> Parts; ///< For each band.
    mutable std::mutex SharedDrawing;
};

/// Paints the current floor of the document, stage by stage, for the screen and for printed pages alike.
class CVxPlanPainter {
public:
    CVxPlanPainter(CVxAppDoc& doc, CVxDC& dc, const CVxPlanPlacement& placement, EVxDrawFlags flags);

    /// Decides where `count` bands of the device rows from `top` to `bottom` meet, each with a like share of the work
    /// and where few objects reach across, and which objects each band draws. Answers the first row of each band but
    /// the first. On the thread that the bands work for.
    [[nodiscard]] std::vector<int> ShareOutParts(CVxPartBands& bands, int top, int bottom, int count);
    /// Draws only the objects of that band from now on. `bands` must outlive the painter.
    void KeepToBand(const CVxPartBands& bands, int band)
    {
        m_bands = &bands;
        m_band = band;
    }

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
    void DrawPart(const CVxPart& part, EVxViewSide side, int fade);
    /// How far the object's drawing may reach beyond its redraw rectangle; none for no bound.
    [[nodiscard]] std::optional<int> GetReach(const CVxPart& part, int lineHeight) const;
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
    const CVxPartBands* m_bands = nullptr;
    int m_band = 0;
};

/// Makes the context grey for as long as the result lives, if the flags ask for black and white.
inline QScopedValueRollback<EVxColorMode> SelectColorMode(CVxDC& dc, EVxDrawFlags flags)
{
    return QScopedValueRollback(dc.ColorMode,
                                flags.testFlag(EVxDrawFlag::BlackAndWhite) ? EVxColorMode::Grey : dc.ColorMode);
}
