#pragma once

#include "engine/vrml/VrmlLoader.h"

#include <QVector2D>

struct CVxMeshVertex {
    QVector3D Position;
    QVector3D Normal;
    QVector2D TexturePoint;
    QVector3D Color;
};

/// Triangles that are counter-clockwise seen from their front.
struct CVxMesh {
    std::vector<CVxMeshVertex> Vertices;
    std::vector<uint32_t> Indices;
    bool HasColors = false;
    bool IsTwoSided = false;
};

/// Turns a geometry node into triangles with Coin. Coin trusts every index and count, so it only gets to see
/// what has been checked; the rest is dropped with a warning. Throws `CVxVrmlError` before any triangle is made when
/// the faces would give more than `triangleLimit`.
CVxMesh Tessellate(const CVxVrmlNode& geometry, CVxVrmlLoader& loader, CVxWarnings& warnings, size_t triangleLimit);
