#pragma once

#include "foundation/geometry/Polygon.h"
#include "foundation/geometry/Triangulation.h"
#include "foundation/ini/ReadIniClient.h"

#include <memory>
#include <optional>
#include <vector>

class CVxIniWriter;
class CVxProject;
class CVxVrmlContext;

struct CVxTerrainMesh {
    std::vector<CVxPoint3D> vertices;
    std::vector<CVxTriangle> triangles;
};

/// The relief of the ground, given by control points. Heights are measured from the project's ground level.
class CVxTerrain : public IVxReadIniClient {
public:
    /// In the order of the file, of hit tests and of the mesh. Free to edit: the triangulation follows by itself.
    std::vector<CVxPoint3D> Points;

    [[nodiscard]] bool IsEmpty() const { return Points.empty(); }
    void Clear() { Points.clear(); }
    void Offset(double dx, double dy, double dz);
    void Scale(double fx, double fy, double fz);
    /// Turns the points about the plan origin.
    void Rotate(double degrees);
    /// About an axis through the plan origin, like the walls: `vertical` negates y, otherwise x is negated.
    void Mirror(bool vertical);
    /// Keeps the first of the points that share a plan position.
    void RemoveDuplicatePoints();

    /// Writes nothing, not even the header, without points.
    void WriteSection(CVxIniWriter& writer, const CVxStringA& section) const;
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

    /// Gives heights to the points that are not `known`. Those within the hull of the terrain are interpolated and
    /// become known; the others take the height of the nearest known point of the list.
    void InterpolateHeights(std::vector<CVxPoint3D>& points, std::vector<bool>& known) const;
    /// Outside the hull the nearest point decides. False, with `height` untouched, when there are no points.
    bool GetHeightAt(const CVxPoint& point, double& height) const;

    /// The relief over `ground`, with the `footprints` of the building cut out; nothing when those cross each other.
    /// The vertices are the corners of `ground`, the footprints' points and then the terrain's. The triangles run
    /// anticlockwise as seen from above.
    [[nodiscard]] std::optional<CVxTerrainMesh> BuildMesh(const CVxRect& ground,
                                                          const CVxPolygonList& footprints) const;

    /// The ground of the 3D scene: the mesh, or a flat plane when there is none. The heights are in scene units.
    /// Both are defined with the scene writer.
    void WriteVrml(CVxVrmlContext& context, const CVxProject& project, const std::vector<double>& floorBases,
                   double topHeight) const;
    bool WriteVrmlMesh(CVxVrmlContext& context, const CVxProject& project, const std::vector<double>& floorBases,
                       double topHeight) const;

private:
    [[nodiscard]] const CVxTerrainMesh& GetRelief() const;

    /// The triangulation of the points as they last were; copies of the terrain share it.
    mutable std::shared_ptr<const CVxTerrainMesh> m_relief;
};
