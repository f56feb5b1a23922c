#include "model/terrain/Terrain.h"

#include "foundation/ini/IniWriter.h"

#include <algorithm>
#include <functional>

namespace {

constexpr char kPointsKey[] = "Points";

[[nodiscard]] std::vector<CVxPoint> PlanPointsOf(const std::vector<CVxPoint3D>& points)
{
    std::vector<CVxPoint> planPoints(points.size());
    std::transform(points.begin(), points.end(), planPoints.begin(), std::mem_fn(&CVxPoint3D::GetPlanPoint));
    return planPoints;
}

/// A point on an edge belongs to the triangle.
[[nodiscard]] std::optional<double> HeightInTriangle(const std::array<CVxPoint3D, 3>& corners, const CVxPoint& point)
{
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    CVxRect bounds(left, top, right, bottom);
    bounds.Inflate(kGeometryTolerance, kGeometryTolerance);
    if (!bounds.Contains(point))
        return std::nullopt;

    double totalWeight = 0;
    double weightedHeight = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const CVxPoint from = corners[(i + 1) % 3].GetPlanPoint();
        const CVxPoint to = corners[(i + 2) % 3].GetPlanPoint();
        const double weight = (to - point).Cross(from - point);
        if (weight < -kGeometryTolerance * from.DistanceTo(to))
            return std::nullopt;
        totalWeight += std::abs(weight);
        weightedHeight += std::abs(weight) * corners[i].z;
    }
    const double height = weightedHeight / totalWeight;
    return std::isfinite(height) ? std::optional(height) : std::nullopt;
}

[[nodiscard]] std::optional<double> HeightOnMesh(const CVxTerrainMesh& mesh, const CVxPoint& point)
{
    for (const auto& [a, b, c] : mesh.triangles) {
        if (const auto height = HeightInTriangle({mesh.vertices[a], mesh.vertices[b], mesh.vertices[c]}, point))
            return height;
    }
    return std::nullopt;
}

/// The first of equally near ones; `points` is not empty.
[[nodiscard]] const CVxPoint3D& FindNearest(const std::vector<CVxPoint3D>& points, const CVxPoint& target)
{
    return *std::min_element(points.begin(), points.end(), [&](const CVxPoint3D& a, const CVxPoint3D& b) {
        return a.GetPlanPoint().SquaredDistanceTo(target) < b.GetPlanPoint().SquaredDistanceTo(target);
    });
}

} // namespace

void CVxTerrain::Offset(double dx, double dy, double dz)
{
    for (CVxPoint3D& point : Points)
        point.Offset(dx, dy, dz);
}

void CVxTerrain::Scale(double fx, double fy, double fz)
{
    for (CVxPoint3D& point : Points)
        point.Scale(fx, fy, fz);
}

void CVxTerrain::Rotate(double degrees)
{
    for (CVxPoint3D& point : Points)
        point = {point.GetPlanPoint().Rotated(degrees), point.z};
}

void CVxTerrain::Mirror(bool vertical)
{
    Scale(vertical ? 1 : -1, vertical ? -1 : 1, 1);
}

void CVxTerrain::RemoveDuplicatePoints()
{
    std::vector<CVxPoint3D> kept;
    for (const CVxPoint3D& point : Points) {
        const auto samePlace = [&](const CVxPoint3D& other) { return other.GetPlanPoint() == point.GetPlanPoint(); };
        if (std::none_of(kept.begin(), kept.end(), samePlace))
            kept.push_back(point);
    }
    Points = std::move(kept);
}

void CVxTerrain::WriteSection(CVxIniWriter& writer, const CVxStringA& section) const
{
    if (Points.empty())
        return;

    CVxStringA text;
    for (const CVxPoint3D& point : Points)
        text += DoubleToStr(point.x) + '~' + DoubleToStr(point.y) + '~' + DoubleToStr(point.z) + '|';
    writer.BeginSection(section);
    writer.WriteString(kPointsKey, CVxString(text));
}

void CVxTerrain::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& /*reader*/)
{
    if (key != kPointsKey)
        return;

    for (const CVxString& piece : CVxStringTokenizer(value, "|").GetAllTokens()) {
        CVxPoint3D point;
        if (ScanWideText(piece, "%lf~%lf~%lf", &point.x, &point.y, &point.z) == 3)
            Points.push_back(point);
    }
}

void CVxTerrain::InterpolateHeights(std::vector<CVxPoint3D>& points, std::vector<bool>& known) const
{
    const CVxTerrainMesh& relief = GetRelief();
    known.resize(points.size());
    std::vector<CVxPoint3D> knownPoints;
    for (size_t i = 0; i < points.size(); ++i) {
        if (const auto height = known[i] ? points[i].z : HeightOnMesh(relief, points[i].GetPlanPoint())) {
            points[i].z = *height;
            known[i] = true;
            knownPoints.push_back(points[i]);
        }
    }
    for (size_t i = 0; i < points.size(); ++i) {
        if (!known[i] && !knownPoints.empty())
            points[i].z = FindNearest(knownPoints, points[i].GetPlanPoint()).z;
    }
}

bool CVxTerrain::GetHeightAt(const CVxPoint& point, double& height) const
{
    if (Points.empty())
        return false;

    const CVxPoint3D& nearest = FindNearest(Points, point);
    height = nearest.GetPlanPoint() == point ? nearest.z : HeightOnMesh(GetRelief(), point).value_or(nearest.z);
    return true;
}

std::optional<CVxTerrainMesh> CVxTerrain::BuildMesh(const CVxRect& ground, const CVxPolygonList& footprints) const
{
    std::vector<CVxPoint3D> vertices = {
        {ground.TopLeft(), 0}, {ground.BottomLeft(), 0}, {ground.BottomRight(), 0}, {ground.TopRight(), 0}};
    std::vector<std::vector<int>> holes;
    for (const CVxPolygon& footprint : footprints) {
        std::vector<int>& hole = holes.emplace_back();
        for (size_t i = 0; i < footprint.vertices.size(); ++i) {
            if (i > 0 && footprint.vertices[i] == footprint.vertices[i - 1])
                continue;
            hole.push_back(int(vertices.size()));
            vertices.emplace_back(footprint.vertices[i], 0);
        }
        if (hole.size() < 3)
            holes.pop_back();
    }
    for (CVxPoint3D& vertex : vertices)
        GetHeightAt(vertex.GetPlanPoint(), vertex.z);
    vertices.insert(vertices.end(), Points.begin(), Points.end());

    std::optional<std::vector<CVxTriangle>> triangles = Triangulate(PlanPointsOf(vertices), holes);
    if (!triangles)
        return std::nullopt;
    return CVxTerrainMesh{std::move(vertices), std::move(*triangles)};
}

const CVxTerrainMesh& CVxTerrain::GetRelief() const
{
    if (!m_relief || m_relief->vertices != Points) {
        m_relief = std::make_shared<const CVxTerrainMesh>(
            CVxTerrainMesh{Points, Triangulate(PlanPointsOf(Points)).value_or(std::vector<CVxTriangle>())});
    }
    return *m_relief;
}
