#pragma once

#include "engine/world/World.h"

/// Chooses the triangles of a patch that are worth sending to OpenGL. Software OpenGL spends as long on a triangle
/// that faces away or is thinner than a pixel as on any other, and in a view of a whole floor most of them are.
class CVxTrianglePicker {
public:
    explicit CVxTrianglePicker(const CVxWorld& world);

    /// Writes the indices of the triangles that face `eye` and answers their number; `target` has room for all of
    /// the patch. A coarser form of the patch is taken if no corner of it is off by more than `tolerance`.
    size_t Pick(const CVxPatch& patch, const QVector3D& eye, float tolerance, uint32_t* target) const;

private:
    using Corners = std::array<uint32_t, 3>;

    struct CTriangle {
        Corners Indices;
        QVector3D Normal;
        float Offset = 0;
    };

    struct CForm {
        uint32_t First = 0;
        uint32_t Count = 0;
        float Error = kFarAway;
    };

    /// From coarse to fine; the last is the patch itself.
    using Forms = std::array<CForm, 3>;

    CForm AddExact(const CVxPatch& patch);
    CForm AddCoarse(const CVxPatch& patch, int cellsPerAxis);
    void Add(const Corners& indices);

    const CVxWorld& m_world;
    std::vector<CTriangle> m_triangles;
    std::vector<Forms> m_forms; ///< One entry for each of the world's patches.
};
