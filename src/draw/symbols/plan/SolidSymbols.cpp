#include "draw/symbols/SymbolPictures.h"
#include "draw/symbols/Themes.h"
#include "model/parts/Part.h"

// A thick edge is where a solid is highest. Dotted lines lie on its underside.

namespace {

void DrawThickLeftEdge(const CVxSketch& s, EVxPenStyle style)
{
    if (!IsColorOff(s.Part().LineColor))
        s.WithPen(s.Part().LineColor, 3, style).LineAtU(0);
}

void DrawWedge(const CVxSketch& s)
{
    s.Front().Outline();
    DrawThickLeftEdge(s, EVxPenStyle::Solid);
}

void DrawInvertedWedge(const CVxSketch& s)
{
    s.Outline();
    DrawThickLeftEdge(s, EVxPenStyle::Dot);
}

void DrawBoard(const CVxSketch& s)
{
    s.Outline();
    DrawThickLeftEdge(s.Flipped().Transposed(), EVxPenStyle::Solid);
}

void DrawFramedBoard(const CVxSketch& s)
{
    DrawPictureFrame(s);
    DrawBoard(s);
}

void DrawGableRoof(const CVxSketch& s)
{
    s.Front().Outline();
    s.LineAtU(0.5);
}

enum class Face { Top, Underside };

[[nodiscard]] CVxSketch EdgesOn(const CVxSketch& s, Face face)
{
    return face == Face::Underside ? s.Dotted() : s;
}

template <Face face>
void DrawPyramid(const CVxSketch& s)
{
    s.Outline();
    EdgesOn(s, face).Diagonals();
}

template <Face face>
void DrawTruncatedPyramid(const CVxSketch& s)
{
    s.Outline();
    const CVxSketch edges = EdgesOn(s, face).Hollow();
    edges.Inset(1. / 4).Outline();
    for (const CVxSketch& end : edges.BackAndFront()) {
        for (const CVxSketch& corner : end.LeftAndRight())
            corner.Line(0, 0, 1. / 4, 1. / 4);
    }
}

template <Face face>
void DrawCone(const CVxSketch& s)
{
    s.Oval();
    (face == Face::Top ? s.Black() : s).Circle(0.5, 0.5, std::max(s.ShorterSide() / 30, 1.0));
}

template <Face face>
void DrawTruncatedCone(const CVxSketch& s)
{
    s.Oval();
    EdgesOn(s, face).Hollow().Inset(1. / 4).Oval();
}

template <Face face>
void DrawQuarterArch(const CVxSketch& s)
{
    s.Outline();
    EdgesOn(s, face).LineAtU(4. / 5);
}

void DrawFlowerPot(const CVxSketch& s)
{
    s.Oval();
    s.Inset(1. / 6).Oval();
}

void DrawUprightTube(const CVxSketch& s)
{
    const uint32_t fill = s.Part().AppearFill.Main.Color;
    if (IsColorOff(fill))
        s.Inset(0.1).Oval();
    else
        s.WithPen(fill).Ring(0.1);
    s.Hollow().Oval();
}

void DrawLyingTube(const CVxSketch& s)
{
    s.Outline();
    s.Dotted().LineAtU(1. / 10);
    s.Dotted().LineAtU(9. / 10);
}

void DrawQuarterDisc(const CVxSketch& s)
{
    s.From(1, 0).To(1, 1).Arc(0, 1, 0, 0).Close();
}

void DrawHalfDisc(const CVxSketch& s)
{
    s.From(1, 0).To(1, 1).Arc(0, 1, 0, 0.5).Arc(0, 0, 1, 0);
}

void DrawQuarterRing(const CVxSketch& s)
{
    s.From(1, 0).Arc(1, 1, 0, 1).To(0, 0.8).Arc(0.8, 0.8, 0.8, 0).Close();
}

void DrawConcaveCorner(const CVxSketch& s)
{
    s.From(0, 0).To(1, 0).Arc(0, 0, 0, 1).Close();
}

void DrawSlantedBar(const CVxSketch& s)
{
    const double slant = s.DepthPerWidth();
    s.Polygon({{0, 1}, {1 - slant, 1}, {1, 0}, {slant, 0}});
}

} // namespace

void AddSolidSymbols(CVxSymbolTable& table)
{
    table.Add({39, 114, 259}, DrawQuarterDisc);
    table.Add({40, 126, 186, 260}, DrawHalfDisc);
    table.Add({93, 272}, DrawFramedBoard);
    table.Add(273, DrawBoard);
    table.Add({100, 124, 145, 146, 183}, DrawGableRoof);
    table.Add(102, DrawFlowerPot);
    table.Add({120, 177}, DrawCone<Face::Top>);
    table.Add(248, DrawCone<Face::Underside>);
    table.Add({121, 140, 178}, DrawPyramid<Face::Top>);
    table.Add(247, DrawPyramid<Face::Underside>);
    table.Add({123, 182, 257, 261}, DrawWedge);
    table.AddPair(258, 170, DrawInvertedWedge);
    table.AddPair(262, 184, DrawInvertedWedge);
    table.Add(173, DrawSlantedBar);
    table.Add(249, DrawTruncatedCone<Face::Top>);
    table.Add(250, DrawTruncatedCone<Face::Underside>);
    table.Add(251, DrawUprightTube);
    table.Add(252, DrawLyingTube);
    table.Add(253, DrawQuarterRing);
    table.Add(254, DrawQuarterArch<Face::Underside>);
    table.Add(255, DrawQuarterArch<Face::Top>);
    table.Add(256, DrawConcaveCorner);
    table.Add(268, DrawTruncatedPyramid<Face::Top>);
    table.Add(269, DrawTruncatedPyramid<Face::Underside>);
    table.Add(275, [](const CVxSketch& s) { s.Rounded(); });
    table.Add(399, [](const CVxSketch& s) { s.Outline(); });
}
