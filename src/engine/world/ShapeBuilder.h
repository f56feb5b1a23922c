#pragma once

#include "engine/vrml/Tessellator.h"
#include "engine/world/World.h"

#include <QTransform>

/// Adds Shape nodes to a world. A geometry or appearance that is used again is worked out only once.
class CVxShapeBuilder {
public:
    CVxShapeBuilder(CVxWorld& world, CVxVrmlLoader& loader, CVxWarnings& warnings)
        : m_world(world), m_loader(loader), m_warnings(warnings)
    {}

    /// The new patches start out as `traits`. Throws `CVxVrmlError` when the world would grow beyond `indexLimit`.
    void Add(const CVxVrmlNode& shape, const QMatrix4x4& toWorld, CVxPatch traits, size_t indexLimit);

private:
    struct CLook {
        Rgba8 Diffuse{0, 0, 0, 255};
        Rgba8 Emissive{255, 255, 255, 0};
        Rgba8 Specular{};
        bool IsLit = false;
        bool CastsShadow = true;
        int Texture = kNoIndex;
        QTransform TextureTransform;
    };

    const CVxMesh& MeshOf(const CVxVrmlNode& geometry, size_t triangleLimit);
    const CLook& LookOf(const CVxVrmlNode* appearance);
    CLook ReadLook(const CVxVrmlNode& appearance);
    int TextureOf(const CVxVrmlNode& texture);
    [[nodiscard]] bool AddVertices(const CVxMesh& mesh, const CLook& look, const QMatrix4x4& toWorld, float side);
    void AddPatches(const CVxMesh& mesh, uint32_t firstVertex, bool isReversed, CVxPatch patch);

    CVxWorld& m_world;
    CVxVrmlLoader& m_loader;
    CVxWarnings& m_warnings;
    std::unordered_map<const CVxVrmlNode*, CVxMesh> m_meshes;
    std::unordered_map<const CVxVrmlNode*, CLook> m_looks;
    std::map<std::tuple<QString, const CVxVrmlValue*, bool, bool>, int> m_textures;
};
