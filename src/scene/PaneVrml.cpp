#include "scene/PaneVrml.h"

#include "draw/PaneLayouts.h"
#include "foundation/geometry/PolygonDifference.h"
#include "model/parts/Part.h"
#include "model/vrml/VrmlAppearance.h"
#include "model/vrml/VrmlContext.h"

#include <optional>

namespace {

constexpr double kThinBarCentimetres = 2;

// As fractions of the depth. Upright bars are a little shallower, or their faces would flicker where they cross.
constexpr double kThickBarDepth = 0.33;
constexpr double kThinBarDepth = 0.15;
constexpr double kUprightBarRecess = 0.02;

/// One centimetre as a fraction of the part's width and height; nothing for a part without a size.
[[nodiscard]] std::optional<CVxPoint> GetCentimetre(const CVxPart& part, EVxUnit unit)
{
    if (part.Width <= 0 || part.ZHeight <= 0)
        return std::nullopt;
    return CVxPoint(1 / part.Width, 1 / part.ZHeight) / ConvertUnits(1, unit, EVxUnit::Centimetre);
}

/// The bar's middle line is moved in between frame sides that are twice `inset` wide.
void AddBar(CVxVrmlBoxList& boxes, const CVxPaneBar& bar, const CVxPoint& size, const CVxPoint& inset)
{
    const double depth = (bar.Thick ? kThickBarDepth : kThinBarDepth) - (IsVerticalBar(bar) ? kUprightBarRecess : 0);
    const double back = (1 - depth) / 2;
    const double bottom = 1 - bar.End.y;
    const CVxPoint extent = bar.End - bar.Start;
    if (IsVerticalBar(bar))
        AddVrmlBox(boxes, GetBarCentre(bar.Start.x, inset.x) - size.x / 2, bottom, back, size.x, extent.y, depth);
    else
        AddVrmlBox(boxes, bar.Start.x, GetBarCentre(bottom, inset.y) - size.y / 2, back, extent.x, size.y, depth);
}

[[nodiscard]] CVxStringA MakeLeaf(const std::vector<CVxRect>& panes, const CVxStringA& appearanceField)
{
    CVxPolygonList pieces{CVxPolygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, EVxOrientation::Outline)};
    for (const CVxRect& pane : panes) {
        const CVxCorners corners = pane.GetCorners();
        pieces = ClipPolygonList(pieces, CVxPolygon({corners.begin(), corners.end()}, EVxOrientation::Hole));
    }

    CVxStringA leaf;
    for (CVxPolygon& piece : pieces) {
        if (!piece.RemoveDuplicateVertices())
            continue;
        piece.Reverse();
        piece.vertices.push_back(piece.vertices.front());
        CVxStringA section;
        for (const CVxPoint& vertex : piece.vertices)
            section += CVxStringA::Formatted("%.3f %.3f, ", vertex.x, 1 - vertex.y);
        leaf += CVxStringA::Formatted("Transform { translation 0 0 1 rotation 1 0 0 -1.5708 children Shape { %s"
                                      " geometry Extrusion { crossSection [%s] convex FALSE ccw TRUE }}}\r\n  ",
                                      appearanceField, section);
    }
    return leaf;
}

/// The glass with the leaf around `panes`, if any, and `bars`. Walkers collide with the whole of it. The glass comes
/// first and defines the look, which the leaf and the bars then use.
[[nodiscard]] CVxStringA MakeGlazedModel(const CVxStringA& appearanceField, const std::vector<CVxRect>* panes,
                                         const CVxVrmlBoxList& bars)
{
    CVxStringA first;
    CVxStringA later;
    MakeVrmlAppearanceDefUse(appearanceField, first, later);
    return CVxStringA::Formatted("Collision { %s children [\r\n  WindowSub0 {%s colorW %s}\r\n  %s%s]}\r\n",
                                 MakeVrmlBBoxRectProxy(), first, FormatVrmlColor(kGlassColor),
                                 panes ? MakeLeaf(*panes, later) : CVxStringA(), MakeVrmlBoxesShape(bars, later));
}

} // namespace

void AddVrmlBox(CVxVrmlBoxList& boxes, double x, double y, double z, double sizeX, double sizeY, double sizeZ)
{
    boxes.push_back({x, y, z, sizeX, sizeY, sizeZ});
}

CVxStringA MakeVrmlBoxesShape(const CVxVrmlBoxList& boxes, const CVxStringA& appearanceField)
{
    constexpr int kCorners[8][3] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0},
                                    {0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}};
    constexpr int kFaces[6][4] = {{3, 2, 1, 0}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {3, 0, 4, 7}, {1, 2, 6, 5}};
    if (boxes.empty())
        return {};

    CVxStringA points;
    CVxStringA faces;
    int first = 0;
    for (const CVxVrmlBox& box : boxes) {
        for (const auto& [x, y, z] : kCorners) {
            points += CVxStringA::Formatted("%.3f %.3f %.3f, ", box.X + x * box.SizeX, box.Y + y * box.SizeY,
                                            box.Z + z * box.SizeZ);
        }
        CVxStringA row;
        for (const auto& [a, b, c, d] : kFaces)
            row += CVxStringA::Formatted(" %d %d %d %d -1", first + a, first + b, first + c, first + d);
        faces += row.Mid(1) + ", ";
        first += std::size(kCorners);
    }
    return CVxStringA::Formatted(
        "Shape { %s geometry IndexedFaceSet { coord Coordinate { point [%s]} coordIndex [%s] solid TRUE ccw FALSE}}",
        appearanceField, points, faces);
}

CVxStringA MakeWindowPanesVrml(const CVxPaneLayoutTable& table, const CVxVrmlContext& context, const CVxPart& part,
                               const CVxStringA& appearanceField)
{
    CVxVrmlBoxList bars;
    if (const std::optional<CVxPoint> centimetre = GetCentimetre(part, context.Unit)) {
        const CVxPoint thick = *centimetre * kThickBarCentimetres;
        for (const CVxPaneBar& bar : table.GetWindowBars(part.SubType))
            AddBar(bars, bar, bar.Thick ? thick : *centimetre * kThinBarCentimetres, thick / 2);
    }
    return MakeGlazedModel(appearanceField, nullptr, bars);
}

CVxStringA MakeDoorPanesVrml(const CVxPaneLayoutTable& table, const CVxVrmlContext& context, const CVxPart& part,
                             const CVxStringA& appearanceField)
{
    const CVxDoorLayout& layout = table.GetDoorLayout(part.SubType);
    CVxVrmlBoxList bars;
    if (const std::optional<CVxPoint> centimetre = GetCentimetre(part, context.Unit)) {
        for (const CVxPaneBar& bar : layout.Bars)
            AddBar(bars, bar, *centimetre * kThinBarCentimetres, {});
    }
    return MakeGlazedModel(appearanceField, &layout.Panes, bars);
}
