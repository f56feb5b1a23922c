#include "engine/vrml/CoinGeometry.h"

#include "engine/vrml/EarClipping.h"

#include <Inventor/VRMLnodes/SoVRMLBox.h>
#include <Inventor/VRMLnodes/SoVRMLColor.h>
#include <Inventor/VRMLnodes/SoVRMLCone.h>
#include <Inventor/VRMLnodes/SoVRMLCoordinate.h>
#include <Inventor/VRMLnodes/SoVRMLCylinder.h>
#include <Inventor/VRMLnodes/SoVRMLExtrusion.h>
#include <Inventor/VRMLnodes/SoVRMLIndexedFaceSet.h>
#include <Inventor/VRMLnodes/SoVRMLNormal.h>
#include <Inventor/VRMLnodes/SoVRMLSphere.h>
#include <Inventor/VRMLnodes/SoVRMLTextureCoordinate.h>

namespace {

/// Cutting up a concave outline takes more than quadratic time.
constexpr size_t kMaxOutlineCorners = 5000;
constexpr double kMaxSweptVertices = 1'000'000;

using Numbers = std::vector<double>;

/// Fills a list field of `width` numbers per entry, unless the numbers do not even make one.
template <int width, typename Field>
void SetVectors(Field& field, const Numbers& numbers)
{
    const std::vector<float> values(numbers.begin(), numbers.end());
    const int count = int(values.size()) / width;
    if (count == 0)
        return;
    field.setNum(count);
    field.setValues(0, count, reinterpret_cast<const float(*)[width]>(values.data()));
}

/// A face set's corners as positions in its index lists, which run in parallel.
struct CVxFace {
    size_t Number = 0;
    size_t Begin = 0;
    size_t End = 0;
};

bool IsIndexOf(double index, size_t count)
{
    return index >= 0 && index < double(count);
}

/// Builds an IndexedFaceSet in which every attribute has one checked index per corner.
class CVxFaceSetBuilder {
public:
    CVxFaceSetBuilder(const CVxVrmlNode& source, const Numbers& points, const Numbers& corners, CVxVrmlLoader& loader,
                      CVxWarnings& warnings)
        : m_source(source), m_points(points), m_corners(corners), m_loader(loader), m_warnings(warnings)
    {}

    CVxCoinGeometry Build(const Numbers& defaultTexturePoints = {})
    {
        FindFaces();
        if (m_faces.empty())
            return {};

        const Numbers& normals = List("normal", "vector");
        const Numbers& colors = List("color", "color");
        const Numbers& ownTexturePoints = List("texCoord", "point");
        const Numbers& texturePoints = ownTexturePoints.empty() ? defaultTexturePoints : ownTexturePoints;

        auto* set = new SoVRMLIndexedFaceSet;
        set->convex = m_convex;
        set->creaseAngle = std::clamp(m_source.Number("creaseAngle", 0), 0.0f, float(M_PI));
        CVxCoinGeometry result{set};
        for (const CVxFace& face : m_faces)
            result.MostTriangles += face.End - face.Begin - 2;

        SetIndices(set->coordIndex, "coordIndex", m_points.size() / 3, true);
        SetVectors<3>(Attach<SoVRMLCoordinate>(set->coord).point, m_points);
        if (SetIndices(set->texCoordIndex, "texCoordIndex", texturePoints.size() / 2, true))
            SetVectors<2>(Attach<SoVRMLTextureCoordinate>(set->texCoord).point, texturePoints);
        result.HasNormals =
            SetIndices(set->normalIndex, "normalIndex", normals.size() / 3, m_source.Flag("normalPerVertex", true));
        if (result.HasNormals)
            SetVectors<3>(Attach<SoVRMLNormal>(set->normal).vector, normals);
        result.HasColors =
            SetIndices(set->colorIndex, "colorIndex", colors.size() / 3, m_source.Flag("colorPerVertex", true));
        if (result.HasColors)
            SetVectors<3>(Attach<SoVRMLColor>(set->color).color, colors);
        return result;
    }

private:
    template <typename Node>
    static Node& Attach(SoSFNode& field)
    {
        auto* node = new Node;
        field = node;
        return *node;
    }

    const Numbers& List(std::string_view child, std::string_view field)
    {
        static const Numbers none;
        const CVxVrmlNode* node = m_loader.Expand(m_source.Child(child));
        return node ? node->Numbers(field) : none;
    }

    void FindFaces()
    {
        const auto isPoint = [this](double index) { return IsIndexOf(index, m_points.size() / 3); };
        for (CVxFace face; face.Begin < m_corners.size(); face = {face.Number + 1, face.End + 1}) {
            const auto first = m_corners.begin() + face.Begin;
            const auto last = std::find_if(first, m_corners.end(), [](double index) { return index < 0; });
            face.End = last - m_corners.begin();
            if (!std::all_of(first, last, isPoint) || face.End - face.Begin > kMaxOutlineCorners)
                m_warnings.Add(QStringLiteral("A face with a wrong coordIndex is left out"));
            else if (face.End - face.Begin >= 3)
                AddFace(face);
        }
    }

    /// Coin loses parts of a face with several holes, such as a wall with its windows, so it gets that as triangles.
    void AddFace(const CVxFace& face)
    {
        const size_t begin = m_order.size();
        if (const std::vector<QVector3D> outline = GetConcaveOutline(face); TouchesItself(outline)) {
            for (const auto& [a, b, c] : ClipEars(outline)) {
                m_faces.push_back({face.Number, m_order.size(), m_order.size() + 3});
                m_order.insert(m_order.end(), {face.Begin + a, face.Begin + b, face.Begin + c});
            }
            return;
        }
        for (size_t corner = face.Begin; corner < face.End; ++corner)
            m_order.push_back(corner);
        m_faces.push_back({face.Number, begin, m_order.size()});
    }

    /// Empty when the faces are declared convex.
    std::vector<QVector3D> GetConcaveOutline(const CVxFace& face) const
    {
        std::vector<QVector3D> outline;
        for (size_t corner = face.Begin; !m_convex && corner < face.End; ++corner) {
            const double* point = &m_points[3 * size_t(m_corners[corner])];
            outline.emplace_back(point[0], point[1], point[2]);
        }
        return outline;
    }

    bool SetIndices(SoMFInt32& target, std::string_view field, size_t valueCount, bool perVertex)
    {
        if (valueCount == 0)
            return false;
        const Numbers& own = m_source.Numbers(field);
        const Numbers& given = own.empty() && perVertex ? m_corners : own;

        std::vector<int32_t> indices;
        for (const CVxFace& face : m_faces) {
            for (size_t corner = face.Begin; corner < face.End; ++corner) {
                const size_t position = perVertex ? m_order[corner] : face.Number;
                const double index = given.empty() ? double(position) : position < given.size() ? given[position] : -1;
                if (!IsIndexOf(index, valueCount)) {
                    m_warnings.Add(QStringLiteral("A wrong %1 is ignored").arg(QuoteVrmlText(field)));
                    return false;
                }
                indices.push_back(int32_t(index));
            }
            indices.push_back(-1);
        }
        target.setValues(0, int(indices.size()), indices.data());
        return true;
    }

    const CVxVrmlNode& m_source;
    const Numbers& m_points;
    const Numbers& m_corners;
    CVxVrmlLoader& m_loader;
    CVxWarnings& m_warnings;
    const bool m_convex = m_source.Flag("convex", true);
    std::vector<size_t> m_order;  ///< Positions in the index lists, in the order in which Coin gets them.
    std::vector<CVxFace> m_faces; ///< Ranges of m_order.
};

CVxCoinGeometry MakeFaceSet(const CVxVrmlNode& source, CVxVrmlLoader& loader, CVxWarnings& warnings)
{
    const CVxVrmlNode* coordinates = loader.Expand(source.Child("coord"));
    if (!coordinates)
        return {};
    return CVxFaceSetBuilder(source, coordinates->Numbers("point"), source.Numbers("coordIndex"), loader, warnings)
        .Build();
}

/// A grid is a face set in all but its spelling, and as one it passes the same checks.
CVxCoinGeometry MakeElevationGrid(const CVxVrmlNode& source, CVxVrmlLoader& loader, CVxWarnings& warnings)
{
    const Numbers& heights = source.Numbers("height");
    const double columns = std::floor(source.Number("xDimension", 0));
    const double rows = std::floor(source.Number("zDimension", 0));
    if (columns < 2 || rows < 2 || columns * rows > double(heights.size())) {
        warnings.Add(QStringLiteral("An ElevationGrid with too few heights is left out"));
        return {};
    }

    const double xSpacing = source.Number("xSpacing", 1);
    const double zSpacing = source.Number("zSpacing", 1);
    Numbers points, texturePoints, corners;
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) {
            const double index = z * columns + x;
            points.insert(points.end(), {x * xSpacing, heights[size_t(index)], z * zSpacing});
            texturePoints.insert(texturePoints.end(), {x / (columns - 1), z / (rows - 1)});
            if (x > 0 && z > 0)
                corners.insert(corners.end(), {index - columns - 1, index - 1, index, index - columns, -1});
        }
    }
    return CVxFaceSetBuilder(source, points, corners, loader, warnings).Build(texturePoints);
}

CVxCoinGeometry MakeExtrusion(const CVxVrmlNode& source, CVxWarnings& warnings)
{
    const size_t corners = source.Numbers("crossSection").size() / 2;
    const size_t joints = source.Numbers("spine").size() / 3;
    if (corners == 1 || joints == 1 || corners > kMaxOutlineCorners ||
        double(std::max<size_t>(corners, 5)) * double(joints) > kMaxSweptVertices) {
        warnings.Add(QStringLiteral("An Extrusion with a wrong number of points is left out"));
        return {};
    }

    auto* extrusion = new SoVRMLExtrusion;
    SetVectors<2>(extrusion->crossSection, source.Numbers("crossSection"));
    SetVectors<3>(extrusion->spine, source.Numbers("spine"));
    SetVectors<2>(extrusion->scale, source.Numbers("scale"));
    const Numbers& turns = source.Numbers("orientation");
    for (size_t i = 0; i + 3 < turns.size(); i += 4) {
        const SbVec3f axis(turns[i], turns[i + 1], turns[i + 2]);
        extrusion->orientation.set1Value(int(i / 4),
                                         axis.length() > 0 ? SbRotation(axis, turns[i + 3]) : SbRotation::identity());
    }
    const bool canBeCapped = corners == 0 || corners >= 3;
    extrusion->beginCap = canBeCapped && source.Flag("beginCap", true);
    extrusion->endCap = canBeCapped && source.Flag("endCap", true);
    extrusion->convex = source.Flag("convex", true);
    extrusion->creaseAngle = std::clamp(source.Number("creaseAngle", 0), 0.0f, float(M_PI));
    return {extrusion};
}

SoNode* MakePrimitive(const CVxVrmlNode& source)
{
    if (source.Type == "Box") {
        auto* box = new SoVRMLBox;
        const QVector3D size = source.Vector("size", {2, 2, 2});
        box->size.setValue(size.x(), size.y(), size.z());
        return box;
    }
    if (source.Type == "Sphere") {
        auto* sphere = new SoVRMLSphere;
        sphere->radius = source.Number("radius", 1);
        return sphere;
    }
    if (source.Type == "Cylinder") {
        auto* cylinder = new SoVRMLCylinder;
        cylinder->radius = source.Number("radius", 1);
        cylinder->height = source.Number("height", 2);
        cylinder->side = source.Flag("side", true);
        cylinder->top = source.Flag("top", true);
        cylinder->bottom = source.Flag("bottom", true);
        return cylinder;
    }
    if (source.Type == "Cone") {
        auto* cone = new SoVRMLCone;
        cone->bottomRadius = source.Number("bottomRadius", 1);
        cone->height = source.Number("height", 2);
        cone->side = source.Flag("side", true);
        cone->bottom = source.Flag("bottom", true);
        return cone;
    }
    return nullptr;
}

} // namespace

CVxCoinGeometry MakeCoinGeometry(const CVxVrmlNode& geometry, CVxVrmlLoader& loader, CVxWarnings& warnings)
{
    if (geometry.Type == "IndexedFaceSet")
        return MakeFaceSet(geometry, loader, warnings);
    if (geometry.Type == "ElevationGrid")
        return MakeElevationGrid(geometry, loader, warnings);
    if (geometry.Type == "Extrusion")
        return MakeExtrusion(geometry, warnings);

    SoNode* primitive = MakePrimitive(geometry);
    if (!primitive)
        warnings.Add(QStringLiteral("Geometry of the type \"%1\" is not drawn").arg(QuoteVrmlText(geometry.Type)));
    return {primitive};
}
