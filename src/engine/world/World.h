#pragma once

#include "engine/EngineApi.h"
#include "engine/world/Box.h"
#include "engine/world/Camera.h"

#include <QImage>
#include <QRectF>
#include <QVector2D>

#include <array>
#include <optional>
#include <vector>

constexpr int kNoIndex = -1;

using Rgba8 = std::array<uint8_t, 4>;

/// Vertices carry their material, so that everything with the same picture can be drawn in one go.
struct CVxVertex {
    QVector3D Position;
    QVector2D TexturePoint;
    std::array<int8_t, 4> Normal;
    Rgba8 Diffuse;  ///< The fourth is the opacity.
    Rgba8 Emissive; ///< The fourth is the ambient intensity.
    Rgba8 Specular; ///< The fourth is the shininess.
};

/// A short run of one shape's triangles: the unit of culling, sorting and collision.
struct CVxPatch {
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
    CVxBox Bounds;
    int Texture = kNoIndex;
    int Billboard = kNoIndex;
    int Action = kNoIndex;
    bool IsVisible = true;
    bool IsTranslucent = false;
    bool CastsShadow = true;
    bool Collides = true;
};

struct CVxTextureSource {
    QString Path;
    QImage Pixels; ///< For a picture that stands in the scene's text.
    bool RepeatsS = true;
    bool RepeatsT = true;
};

/// The frame in which some patches turn their +z towards the viewer.
struct CVxBillboard {
    QMatrix4x4 ToWorld;
    QMatrix4x4 ToLocal;
    QVector3D Axis; ///< Null for turning freely.

    /// What is to be applied to the patches' vertices when they are seen from `eye`.
    QMatrix4x4 Facing(const QVector3D& eye) const;
};

/// What a click on an object does.
struct CVxClickAction {
    QString Link;
    QString SoundPath;
};

struct CVxLight {
    QString Name;
    QVector3D Color;        ///< Times the intensity.
    QVector3D AmbientColor; ///< Times the ambient intensity.
    bool IsDirectional = false;
    QVector3D Direction;
    QVector3D Location; ///< For the sun, the point from which its shadows are projected.
    float Radius = 0;
    QVector3D Attenuation{1, 0, 0};
};

/// The one light that casts shadows.
struct CVxSun {
    CVxLight Light;
    QRectF Projection; ///< As seen from the light, where shadows are wanted. Empty for everywhere.
    int MapSize = 0;

    bool IsUp() const { return Light.Direction.y() < 0; }
};

struct CVxSky {
    enum EFace { Left, Right, Front, Back, Top, Bottom, FaceCount };

    /// Colours from a pole outwards; the first belongs to the pole and has no angle.
    struct CGradient {
        std::vector<QVector3D> Colors;
        std::vector<float> Angles;

        QVector3D At(float angle) const;
    };

    CGradient Above;
    CGradient Below;
    std::array<QString, FaceCount> Pictures;

    QVector3D ColorAt(float angleFromZenith) const;
};

struct CVxNavigationInfo {
    EVxEngineNavigation Type = kEngineNavigationWalk;
    float Radius = 0.25f;
    float EyeHeight = 1.6f;
    float StepHeight = 0.75f;
    float Speed = 1;
    bool HasHeadlight = true;
};

struct CVxViewpoint {
    QString Name;
    CVxCamera Camera;
    std::optional<CVxNavigationInfo> Navigation;
};

/// A loaded scene, flattened into world coordinates.
struct CVxWorld {
    std::vector<CVxVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<CVxPatch> Patches;
    std::vector<CVxTextureSource> Textures;
    std::vector<CVxBillboard> Billboards;
    std::vector<CVxClickAction> Actions;
    std::vector<CVxLight> Lights;
    std::optional<CVxSun> Sun;
    std::optional<CVxSky> Sky;
    std::optional<CVxNavigationInfo> Navigation;
    std::vector<CVxViewpoint> Viewpoints;
    CVxBox Bounds;
    bool IsComplete = false; ///< Whether the scene's own file was read to its end.
    /// The types of the models left out for having more triangles than one model may have.
    std::vector<QString> ModelsTooLarge;

    using Triangle = std::array<QVector3D, 3>;
    Triangle TriangleAt(uint32_t firstIndex) const
    {
        const uint32_t* index = &Indices[firstIndex];
        return {Vertices[index[0]].Position, Vertices[index[1]].Position, Vertices[index[2]].Position};
    }

    CVxLight* FindLight(const QString& name);
};

/// Points to the triangle's front, and is as long as twice its area.
inline QVector3D NormalOf(const CVxWorld::Triangle& triangle)
{
    return Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
}
