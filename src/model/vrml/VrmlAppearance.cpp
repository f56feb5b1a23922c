#include "model/vrml/VrmlAppearance.h"

#include "model/parts/Part.h"
#include "model/vrml/VrmlContext.h"
#include "model/vrml/VrmlExportState.h"
#include "model/vrml/VrmlUrl.h"

namespace {

constexpr char kAppearanceField[] = "appearance ";
/// What is more transparent than this, such as glass, lets the sun through.
constexpr int kMaxShadowingTransparency = 60;

template <typename Key>
[[nodiscard]] const CVxStringA* FindName(const CVxVrmlExportState::NamedNodes<Key>& nodes, const Key& key)
{
    const auto found = nodes.find(key);
    return found == nodes.end() ? nullptr : &found->second;
}

[[nodiscard]] CVxStringA NextLookName(const char* format)
{
    return CVxStringA::Formatted(format, ++GetVrmlExportState().LookCounter);
}

[[nodiscard]] CVxStringA Define(const CVxStringA& name, const CVxStringA& node)
{
    return "DEF " + name + " " + node;
}

CVxStringA DefineOnce(bool& written, const CVxStringA& name, const CVxStringA& node)
{
    return std::exchange(written, true) ? "USE " + name : Define(name, node);
}

[[nodiscard]] CVxStringA FormatGloss(const CVxPart& part)
{
    return CVxStringA::Formatted("specularColor %s shininess %.3f", FormatVrmlColor(part.MatSpecular),
                                 part.MatShininess / 100.0);
}

/// The white material under a texture.
[[nodiscard]] CVxStringA MakeTextureMaterialField(const CVxPart& part)
{
    if (part.EmissiveColor == 0 && part.MatSpecular == 0 && part.MatShininess == CVxPart::kDefaultShininess)
        return "material " + MakeVrmlWhiteMaterial();
    const double glow = part.EmissiveColor / 255.0 * 0.6 + 0.4;
    return CVxStringA::Formatted("material Material {%s %s}", FormatVrmlLighting(kColorWhite, glow), FormatGloss(part));
}

/// Empty when the part takes no tiles or the appearance has no picture.
CVxStringA MakeTiledNode(const CVxPart& part, const CVxAppearance& appearance, CVxVrmlContext& context, double width,
                         double height)
{
    if (!part.IsOfKind(EVxPartKind::TiledTexture) || appearance.Tiling == EVxTiling::Off || appearance.TileWidth <= 0)
        return {};
    const CVxStringA texture = MakeVrmlTexture(appearance, true, context);
    if (texture.IsEmpty())
        return {};

    const double turn = part.LibObjID == LibObj::kSlopedPanel ? 0 : 180;
    const double angle = DegToRad(NormalizeAngle(appearance.Rotation + turn));
    const double cosine = std::abs(std::cos(angle));
    const double sine = std::abs(std::sin(angle));
    const double tileHeight = appearance.TileHeight < kGeometryTolerance ? appearance.TileWidth : appearance.TileHeight;
    const int tiles = appearance.GetTilesPerPicture();
    return CVxStringA::Formatted(
        "Appearance {texture %s\r\n    textureTransform TextureTransform {scale %.3f %.3f rotation %.4f}\r\n    %s}",
        texture, (width * cosine + height * sine) / appearance.TileWidth / tiles,
        (width * sine + height * cosine) / tileHeight / tiles, angle, MakeTextureMaterialField(part));
}

/// A picture stretched over the surface, or else a plain colour.
CVxStringA MakeUntiledNode(const CVxPart& part, const CVxAppearance& appearance, CVxVrmlContext& context)
{
    if (const CVxStringA url = MakeVrmlUrl(appearance.GetVrmlTexturePath(), &context); !url.IsEmpty()) {
        return CVxStringA::Formatted("Appearance {texture ImageTexture {repeatS FALSE repeatT FALSE url \"%s\"} %s}",
                                     url, MakeTextureMaterialField(part));
    }
    const CVxColorTexture& layer = appearance.Main;
    const bool letsSunThrough = context.ShadedFloors && layer.Transparency > kMaxShadowingTransparency;
    return CVxStringA::Formatted("Appearance {material Material {%s transparency %.2f %s} %s}",
                                 FormatVrmlLighting(layer.Color, part.EmissiveColor / 255.0 * 0.5 + 0.5),
                                 layer.Transparency / 100.0, FormatGloss(part),
                                 letsSunThrough ? "shadowCaster FALSE" : "");
}

} // namespace

CVxStringA FormatVrmlColor(uint32_t color, double factor)
{
    float red = 0, green = 0, blue = 0;
    ColorToRgbFloat(color, red, green, blue);
    return CVxStringA::Formatted("%.2f %.2f %.2f", red * factor, green * factor, blue * factor);
}

CVxStringA FormatVrmlLighting(uint32_t color, double glow)
{
    return "diffuseColor " + FormatVrmlColor(color, 1 - glow) + " emissiveColor " + FormatVrmlColor(color, glow);
}

CVxStringA MakeVrmlTexture(const CVxAppearance& appearance, bool allowTiling, CVxVrmlContext& context)
{
    CVxAppearance key = appearance;
    if (!allowTiling)
        key.Tiling = EVxTiling::Off;
    auto& textures = GetVrmlExportState().Textures;
    if (const CVxStringA* name = FindName(textures, key))
        return "USE " + *name;

    const CVxStringA url = MakeVrmlUrl(std::as_const(key).GetVrmlTexturePath(), &context);
    if (url.IsEmpty())
        return {};
    const char* repeat = key.IsTiled() ? "repeatS TRUE repeatT TRUE" : "repeatS FALSE repeatT FALSE";
    const CVxStringA& name = textures[key] = NextLookName("VX_WRLTEX_%d");
    return Define(name, CVxStringA::Formatted("ImageTexture {%s url \"%s\"}", repeat, url));
}

CVxStringA MakeVrmlWhiteMaterial()
{
    return DefineOnce(GetVrmlExportState().WhiteMaterialWritten, "VX_WHITE_MAT",
                      "Material {diffuseColor .6 .6 .6 emissiveColor .4 .4 .4}");
}

CVxStringA MakeVrmlWhiteWallMaterial()
{
    return DefineOnce(GetVrmlExportState().WhiteWallMaterialWritten, "VX_WHITE_WALL_MAT",
                      "Material {diffuseColor .4 .4 .4 emissiveColor .6 .6 .6}");
}

CVxStringA MakeVrmlBBoxRectProxy()
{
    return "proxy " + DefineOnce(GetVrmlExportState().BBoxRectWritten, "VX_BBOXRECT", "BBoxRect {}");
}

CVxStringA MakeVrmlAppearance(const CVxPart& part, const CVxAppearance& appearance, bool noDef, CVxVrmlContext& context,
                              double width, double height, CVxStringA* name, uint32_t* color)
{
    if (color)
        *color = appearance.Main.Color;
    CVxStringA ownName;
    CVxStringA& nodeName = name ? *name : ownName;

    // A tiled node depends on the size, so it is never found again.
    if (const CVxStringA tiled = MakeTiledNode(part, appearance, context, width, height); !tiled.IsEmpty()) {
        if (noDef)
            return tiled;
        nodeName = NextLookName("VX_WRLAPP_%d");
        return Define(nodeName, tiled);
    }

    const CVxVrmlExportState::Look look{part.EmissiveColor, part.MatSpecular, part.MatShininess, appearance};
    auto& appearances = GetVrmlExportState().Appearances;
    if (const CVxStringA* known = FindName(appearances, look)) {
        nodeName = *known;
        return "USE " + nodeName;
    }
    nodeName = NextLookName("VX_WRLAPP_%d");
    appearances.emplace(look, nodeName);
    return Define(nodeName, MakeUntiledNode(part, appearance, context));
}

CVxStringA MakeVrmlAppearanceField(const CVxPart& part, CVxVrmlContext& context, double width, double height,
                                   EVxVrmlFaces faces)
{
    const auto makeNode = [&](const CVxAppearance& appearance, CVxStringA* name) {
        return MakeVrmlAppearance(part, appearance, !name, context, width == 0 ? part.Width : width,
                                  height == 0 ? part.Height : height, name);
    };
    const bool hasFront = part.IsOfKind(EVxPartKind::HasFrontAppearance);
    if (faces == EVxVrmlFaces::Front && hasFront && part.FrontColorEnable)
        return kAppearanceField + makeNode(part.AppearFront, nullptr);

    CVxStringA fillName;
    const CVxStringA field = kAppearanceField + makeNode(part.AppearFill, &fillName);
    if (faces != EVxVrmlFaces::Both || !hasFront)
        return field;
    const bool ownFront = part.FrontColorEnable && !IsColorOff(part.AppearFill.Main.Color);
    return field + " appearanceFront " + (ownFront ? makeNode(part.AppearFront, nullptr) : "USE " + fillName);
}

CVxStringA MakeVrmlWallColorAppearance(const CVxColorTexture& layer)
{
    auto& colors = GetVrmlExportState().WallColors;
    if (const CVxStringA* name = FindName(colors, layer))
        return "USE " + *name;
    const CVxStringA& name = colors[layer] = NextLookName("VX_WRLWALLCOL_%d");
    return Define(name, CVxStringA::Formatted("Appearance {material Material { %s transparency %.2f}}",
                                              FormatVrmlLighting(layer.Color, 0.6), layer.Transparency / 100.0));
}

void MakeVrmlAppearanceDefUse(const CVxStringA& field, CVxStringA& first, CVxStringA& later)
{
    const CVxStringA named = "appearance DEF ";
    if (field.StartsWith("appearance USE")) {
        first = later = field;
    } else if (field.StartsWith(named)) {
        const CVxStringA rest = field.Mid(named.GetLength());
        first = field;
        if (const int blank = rest.Find(' '); blank >= 0)
            later = "appearance USE " + rest.Left(blank);
    } else {
        const CVxStringA name = "VX_REUSE_APP" + CVxStringA(NextVrmlDefNumber());
        first = kAppearanceField + Define(name, field.Mid(qstrlen(kAppearanceField)));
        later = "appearance USE " + name;
    }
}

CVxVrmlFaceFields SplitVrmlAppearanceField(const CVxStringA& field)
{
    // The blanks keep a texture address, which has none, from being taken for the field's name.
    const CVxStringA separator = " appearanceFront ";
    const int position = field.Find(separator);
    if (position < 0)
        return {field, field};
    return {field.Left(position + 1), kAppearanceField + field.Mid(position + separator.GetLength())};
}
