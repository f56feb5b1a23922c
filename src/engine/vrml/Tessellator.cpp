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

/// Gathers Coin's loose triangles into a mesh with shared vertices.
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
    struct CBitwise {
        size_t operator()(const CVxMeshVertex& vertex) const { return qHashBits(&vertex, sizeof vertex); }
        bool operator()(const CVxMeshVertex& a, const CVxMeshVertex& b) const
        {
            // To the bit, as the hash: vertices that differ only in the sign of a zero stay apart.
            return std::memcmp(&a, &b, sizeof a) == 0; // NOLINT(bugprone-suspicious-memory-comparison)
        }
    };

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

        const auto [entry, isNew] = m_known.try_emplace(vertex, uint32_t(m_mesh.Vertices.size()));
        if (isNew)
            m_mesh.Vertices.push_back(vertex);
        m_mesh.Indices.push_back(entry->second);
    }

    CVxMesh& m_mesh;
    std::unordered_map<CVxMeshVertex, uint32_t, CBitwise, CBitwise> m_known;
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

CVxMesh Tessellate(const CVxVrmlNode& geometry, CVxVrmlLoader& loader, CVxWarnings& warnings)
{
    StartCoin();
    const CVxCoinGeometry checked = MakeCoinGeometry(geometry, loader, warnings);
    if (!checked.Node)
        return {};

    CVxMesh mesh;
    mesh.HasColors = checked.HasColors;
    mesh.IsTwoSided = !geometry.Flag("solid", true);
    CVxMeshCollector(mesh).Collect(checked.Node);
    if (!geometry.Flag("ccw", true))
        TurnInsideOut(mesh, checked.HasNormals);
    return mesh;
}
