#include "engine/vrml/Tessellator.h"

#include "engine/vrml/CoinGeometry.h"

#include <Inventor/SoDB.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShape.h>
#include <Inventor/nodes/SoTexture2.h>

#include <QScopeGuard>

#include <cstring>
#include <limits>

namespace {

void StartCoin()
{
    if (SoDB::isInitialized())
        return;
    SoDB::init();
    // Coin would complain on the terminal of every face without an area, and those do no harm.
    SoDebugError::setHandlerCallback([](const SoError*, void*) {}, nullptr);
}

/// Coin works out texture coordinates only for shapes that have a texture.
SoTexture2* MakeBlankTexture()
{
    const unsigned char white = 255;
    auto* texture = new SoTexture2;
    texture->image.setValue(SbVec2s(1, 1), 1, &white);
    return texture;
}

QVector3D ToQt(const SbVec3f& vector)
{
    return {vector[0], vector[1], vector[2]};
}

/// Gathers Coin's loose triangles into a mesh with shared vertices. The vertices are found again through a table of
/// their numbers, which holds a few bytes for each where a node of a hash map held dozens: a model of a million
/// triangles takes a tenth of the time and hundreds of megabytes less.
class CVxMeshCollector {
public:
    explicit CVxMeshCollector(CVxMesh& mesh) : m_mesh(mesh) {}

    void Collect(SoNode* geometry)
    {
        auto* root = new SoSeparator;
        root->ref();
        const auto release = qScopeGuard([root] { root->unref(); });
        root->addChild(MakeBlankTexture());
        root->addChild(geometry);

        SoCallbackAction action;
        action.addTriangleCallback(SoShape::getClassTypeId(), &AddTriangle, this);
        action.apply(root);
    }

private:
    static constexpr uint32_t kFree = std::numeric_limits<uint32_t>::max();
    static constexpr size_t kFirstSlots = 1024;

    /// To the bit: vertices that differ only in the sign of a zero stay apart. Qt's hash of bytes is a checksum, whose
    /// low bits run in step for the points of a grid, so its bits are stirred before a slot is taken from them.
    static uint64_t Hash(const CVxMeshVertex& vertex)
    {
        constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        return (uint64_t(qHashBits(&vertex, sizeof vertex)) + 1) * kGoldenRatio;
    }
    static bool IsSame(const CVxMeshVertex& a, const CVxMeshVertex& b)
    {
        return std::memcmp(&a, &b, sizeof a) == 0; // NOLINT(bugprone-suspicious-memory-comparison)
    }

    static void AddTriangle(void* collector, SoCallbackAction* action, const SoPrimitiveVertex* a,
                            const SoPrimitiveVertex* b, const SoPrimitiveVertex* c)
    {
        const bool hasArea = (b->getPoint() - a->getPoint()).cross(c->getPoint() - a->getPoint()).sqrLength() > 0;
        if (!hasArea)
            return;
        for (const SoPrimitiveVertex* corner : {a, b, c})
            static_cast<CVxMeshCollector*>(collector)->AddCorner(*corner, action->getState());
    }

    void AddCorner(const SoPrimitiveVertex& corner, SoState* state)
    {
        const SbVec4f& texturePoint = corner.getTextureCoords();
        CVxMeshVertex vertex{ToQt(corner.getPoint()), ToQt(corner.getNormal()), {texturePoint[0], texturePoint[1]}, {}};
        if (m_mesh.HasColors)
            vertex.Color = ToQt(SoLazyElement::getDiffuse(state, corner.getMaterialIndex()));

        // Kept at most half full, so that a search ends soon on a free slot.
        if (2 * (m_mesh.Vertices.size() + 1) > m_slots.size())
            Rehash(std::max(kFirstSlots, 2 * m_slots.size()));
        uint32_t& slot = FindSlot(vertex);
        if (slot == kFree) {
            slot = uint32_t(m_mesh.Vertices.size());
            m_mesh.Vertices.push_back(vertex);
        }
        m_mesh.Indices.push_back(slot);
    }

    /// The slot that holds the vertex, or the free one where it belongs.
    uint32_t& FindSlot(const CVxMeshVertex& vertex)
    {
        const size_t mask = m_slots.size() - 1;
        for (size_t slot = size_t(Hash(vertex) >> m_shift);; slot = (slot + 1) & mask) {
            uint32_t& index = m_slots[slot];
            if (index == kFree || IsSame(m_mesh.Vertices[index], vertex))
                return index;
        }
    }

    void Rehash(size_t slotCount)
    {
        m_slots.assign(slotCount, kFree);
        m_shift = 64;
        while ((size_t(1) << (64 - m_shift)) < slotCount)
            --m_shift;
        for (size_t index = 0; index < m_mesh.Vertices.size(); ++index)
            FindSlot(m_mesh.Vertices[index]) = uint32_t(index);
    }

    CVxMesh& m_mesh;
    std::vector<uint32_t> m_slots; ///< Indices of vertices, or kFree; a power of two of them.
    int m_shift = 64;              ///< Takes a slot from the high bits of a hash.
};

void TurnInsideOut(CVxMesh& mesh, bool keepNormals)
{
    std::reverse(mesh.Indices.begin(), mesh.Indices.end());
    if (keepNormals)
        return;
    for (CVxMeshVertex& vertex : mesh.Vertices)
        vertex.Normal = -vertex.Normal;
}

} // namespace

CVxMesh Tessellate(const CVxVrmlNode& geometry, CVxVrmlLoader& loader, CVxWarnings& warnings, size_t triangleLimit)
{
    StartCoin();
    const CVxCoinGeometry checked = MakeCoinGeometry(geometry, loader, warnings);
    if (!checked.Node)
        return {};
    if (checked.MostTriangles > triangleLimit) {
        checked.Node->ref();
        checked.Node->unref();
        throw CVxVrmlTooManyTriangles();
    }

    CVxMesh mesh;
    mesh.HasColors = checked.HasColors;
    mesh.IsTwoSided = !geometry.Flag("solid", true);
    CVxMeshCollector(mesh).Collect(checked.Node);
    if (!geometry.Flag("ccw", true))
        TurnInsideOut(mesh, checked.HasNormals);
    return mesh;
}
