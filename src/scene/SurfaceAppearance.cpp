#include "scene/SurfaceAppearance.h"

#include "model/vrml/VrmlAppearance.h"

namespace {

constexpr double kSurfaceGlow = 0.6;

/// The fields "scale" and "rotation" of the TextureTransform; empty for a surface without tiles.
[[nodiscard]] CVxStringA FormatTiling(const CVxAppearance& appearance, double width)
{
    if (!appearance.IsTiled() || appearance.TileWidth < kGeometryTolerance || width <= 0)
        return {};
    const double tileHeight = appearance.TileHeight < kGeometryTolerance ? appearance.TileWidth : appearance.TileHeight;
    const double angle = DegToRad(-(appearance.Rotation % 360));
    const double span =
        width * (std::abs(std::cos(angle)) + std::abs(std::sin(angle))) / appearance.GetTilesPerPicture();
    return CVxStringA::Formatted("scale %.3f %.3f rotation %.4f", span / appearance.TileWidth, span / tileHeight,
                                 angle);
}

/// Empty when the appearance has no picture. `shift` goes in front of the `tiling`, if there is one.
CVxStringA MakeTexturedNode(const CVxAppearance& appearance, const CVxStringA& shift, const CVxStringA& tiling,
                            CVxVrmlContext& context)
{
    const CVxStringA texture = MakeVrmlTexture(appearance, !tiling.IsEmpty(), context);
    if (texture.IsEmpty())
        return {};
    CVxStringA node = "Appearance {texture " + texture;
    if (!tiling.IsEmpty())
        node += "\r\n    textureTransform TextureTransform {" + shift + tiling + "}";
    return node + "\r\n    material " + MakeVrmlWhiteWallMaterial() + "}";
}

} // namespace

CVxStringA MakeVrmlWallSideAppearance(const CVxAppearance& appearance, const CVxRect& face, double offset,
                                      CVxVrmlContext& context)
{
    const double width = face.Width();
    const auto shift = CVxStringA::Formatted("translation %.3f %.3f ", (face.left + offset) / width, face.top / width);
    const CVxStringA node = MakeTexturedNode(appearance, shift, FormatTiling(appearance, width), context);
    return node.IsEmpty() ? MakeVrmlWallColorAppearance(appearance.Main) : node;
}

CVxSurfaceLook MakeVrmlSurfaceAppearance(const CVxAppearance& appearance, double width, bool shaded,
                                         CVxVrmlContext& context)
{
    const CVxStringA tiling = FormatTiling(appearance, width);
    if (const CVxStringA node = MakeTexturedNode(appearance, {}, tiling, context); !node.IsEmpty())
        return {node, !tiling.IsEmpty()};
    const uint32_t color = appearance.Main.Color;
    const CVxStringA lighting =
        shaded ? FormatVrmlLighting(color, kSurfaceGlow) : "diffuseColor 0 0 0 emissiveColor " + FormatVrmlColor(color);
    return {"Appearance {material Material {" + lighting + "}}"};
}
