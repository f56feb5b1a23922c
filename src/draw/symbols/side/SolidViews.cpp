#include "draw/symbols/Themes.h"
#include "model/parts/Part.h"

namespace {

void DrawTriangle(const CVxSketch& s)
{
    s.Polygon({{1. / 2, 0}, {1, 1}, {0, 1}});
}

void DrawWedge(const CVxSketch& s)
{
    s.Polygon({{0, 0}, {1, 1}, {0, 1}});
}

void DrawTaper(const CVxSketch& s)
{
    s.Polygon({{0, 0}, {1, 0}, {3. / 4, 1}, {1. / 4, 1}});
}

/// Half of the ellipse that reaches beyond the frame by these numbers of pixels, clockwise from `start`.
void DrawHalfEllipse(const CVxSketch& s, double left, double top, double right, double bottom, double start)
{
    const CVxIntPoint topLeft = s.At(0, 0);
    const CVxIntPoint bottomRight = s.At(1, 1);
    s.DevicePie(topLeft.x - left, topLeft.y - top, bottomRight.x + right, bottomRight.y + bottom, start, 180);
}

void DrawTube(const CVxSketch& s)
{
    s.Ring(0.1);
    // The seam is painted over.
    const uint32_t fill = s.Part().AppearFill.Main.Color;
    if (!IsColorOff(s.Part().LineColor) && !IsColorOff(fill))
        s.WithPen(fill).LineAtV(0.5, 0.1, 0);
}

void DrawQuarterRingFlank(const CVxSketch& s)
{
    s.Outline();
    s.LineAtU(0.8);
}

/// About the bottom left corner.
void DrawQuarterArch(const CVxSketch& s)
{
    s.From(0, 0).To(0, 0.2).Arc(0.8, 0.2, 0.8, 1).To(1, 1).Arc(1, 0, 0, 0);
}

/// Fills the bottom left corner.
void DrawFillet(const CVxSketch& s)
{
    s.From(0, 0).To(0, 1).To(1, 1).Arc(0, 1, 0, 0);
}

} // namespace

void AddSolidViews(CVxSymbolTable& table)
{
    table.Add({11, 77, 181}, DrawTaper);
    table.Add(180, [](const CVxSketch& s) { DrawTaper(s.Flipped()); });
    table.Add(75, DrawTriangle);
    table.Add(179, [](const CVxSketch& s) { DrawTriangle(s.Flipped()); });
    table.AddQuartet(91, 90, 92, 93, DrawWedge);
    table.AddPair(98, 97, [](const CVxSketch& s) { s.Line(0, 0, 1, 1); });
    table.Add(206, [](const CVxSketch& s) { s.Front().Outline(); });

    table.Add(67, [](const CVxSketch& s) { s.Oval(); });
    table.Add(76, [](const CVxSketch& s) { DrawHalfEllipse(s, 0, 0, 0, s.PartHeight(), 180); });
    table.Add(94, [](const CVxSketch& s) { DrawHalfEllipse(s, s.PartWidth(), 0, 0, 0, 270); });
    table.Add(95, [](const CVxSketch& s) { DrawHalfEllipse(s, 0, 0, s.PartWidth(), 0, 90); });
    table.Add(96, [](const CVxSketch& s) { DrawHalfEllipse(s, 0, s.PartHeight(), 0, 0, 0); });

    table.Add(182, DrawTube);
    table.AddPair(183, 184, DrawQuarterRingFlank);
    table.AddQuartet(185, 186, 187, 188, DrawQuarterArch);
    table.AddQuartet(189, 190, 191, 192, DrawFillet);
}
