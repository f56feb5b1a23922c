#include "scene/WallCutting.h"

#include "foundation/geometry/PolygonDifference.h"

#include <algorithm>

namespace {

[[nodiscard]] CVxPolygonList Subtract(const CVxPolygonList& polygons, const std::vector<CVxRect>& openings)
{
    CVxPolygonList holes;
    for (const CVxRect& opening : openings) {
        const CVxCorners corners = opening.GetCorners();
        holes.emplace_back(std::vector(corners.begin(), corners.end()), EVxOrientation::Hole);
    }
    return ClipPolygonListByAll(polygons, holes);
}

/// Bands right across the strip, none touching another. The openings are sorted from the bottom up.
[[nodiscard]] std::vector<CVxRect> MergeOpeningsOver(double start, double end, const std::vector<CVxRect>& openings)
{
    const double middle = (start + end) / 2;
    std::vector<CVxRect> bands;
    for (const CVxRect& opening : openings) {
        if (middle < opening.left || middle > opening.right)
            continue;
        if (bands.empty() || opening.top > bands.back().bottom + kGeometryTolerance)
            bands.emplace_back(start - 1, opening.top, end + 1, opening.bottom);
        bands.back().bottom = std::max(bands.back().bottom, opening.bottom);
    }
    return bands;
}

void CutInStrips(const CVxPolygon& polygon, const std::vector<CVxRect>& openings, CVxPolygonList& pieces)
{
    const CVxPoint& first = polygon.vertices[1];
    const CVxPoint& last = polygon.vertices[2];
    std::vector<double> cuts{first.x, last.x};
    for (const CVxRect& opening : openings)
        cuts.insert(cuts.end(),
                    {std::clamp(opening.left, first.x, last.x), std::clamp(opening.right, first.x, last.x)});
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return IsNearZero(a - b); }), cuts.end());

    const double bottom = polygon.vertices[0].y;
    const auto top = [&](double x) { return LerpPoint(first, last, (x - first.x) / (last.x - first.x)); };
    for (size_t i = 1; i < cuts.size(); ++i) {
        CVxPolygon strip = polygon;
        strip.vertices = {{cuts[i - 1], bottom}, top(cuts[i - 1]), top(cuts[i]), {cuts[i], bottom}};
        for (CVxPolygon& piece : Subtract({strip}, MergeOpeningsOver(cuts[i - 1], cuts[i], openings)))
            pieces.push_back(std::move(piece));
    }
}

} // namespace

CVxPolygonList CutOpenings(const CVxPolygonList& elevation, std::vector<CVxRect> openings)
{
    if (openings.size() < 2)
        return Subtract(elevation, openings);

    // Holes are tied to the outline by bridges, and viewers go astray in a face with several. Upright strips have none.
    std::sort(openings.begin(), openings.end(), [](const CVxRect& a, const CVxRect& b) { return a.top < b.top; });
    CVxPolygonList pieces;
    for (const CVxPolygon& polygon : elevation)
        CutInStrips(polygon, openings, pieces);
    return pieces;
}
