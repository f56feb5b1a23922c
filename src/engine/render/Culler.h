#pragma once

#include "engine/world/World.h"

/// Tells which boxes can show in a picture. What is hidden is found on the processor, by drawing the few large
/// opaque triangles (walls, floors, roofs) into a coarse depth buffer; asking OpenGL would stall it.
class CVxCuller {
public:
    /// A box's reach along the direction of view.
    struct CDepths {
        float Near = 0;
        float Far = 0;
    };

    /// Takes the triangles of an opaque patch that are large enough to be worth drawing.
    void AddOccluders(const CVxWorld& world, const CVxPatch& patch);

    /// Unless `isThorough`, only what lies outside the picture is culled.
    void BeginFrame(const CVxCamera& camera, const QSize& viewport, bool isThorough);

    /// Empty when the box cannot be seen.
    std::optional<CDepths> Test(const CVxBox& box) const;

    /// Whether the box can show between `left` and `right`, the edges of a strip of the picture counted from -1 at
    /// its left edge to 1 at its right.
    bool ReachesStrip(const CVxBox& box, float left, float right) const;

    /// By how much something in the box may be misplaced without anybody noticing.
    float InvisibleError(const CVxBox& box) const;

private:
    static constexpr int kGridSize = 192;

    /// x and y reach the picture's edges where they equal ±z, the distance in front of the camera.
    QVector3D ToView(const QVector3D& point) const;
    void DrawOccluder(const CVxWorld::Triangle& triangle);
    void Fill(const QVector3D* corners, int count, const QVector3D& inverseDepthPlane);
    bool IsCovered(float left, float right, float bottom, float top, float depth) const;

    std::vector<CVxWorld::Triangle> m_occluders;
    std::vector<float> m_inverseDepths;
    QVector3D m_eye;
    std::array<QVector3D, 3> m_axes;
    std::array<QVector3D, 3> m_absoluteAxes;
    QSize m_viewport;
    float m_pixelWidth = 0; ///< At distance 1.
    bool m_isThorough = false;
};
