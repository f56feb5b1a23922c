#include "model/parts/Part.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>

// The undo history shares a part between two states when IsIdentical says that it did not change, so a member that
// the comparison leaves out would be lost on undo. The sizes below stop the build when a member is added here
// without being compared; they hold for 64-bit builds with the GNU library, which CI uses.
#if defined(__GLIBCXX__) && defined(__x86_64__)
static_assert(sizeof(CVxPart) == 1112, "compare the new member of CVxPart in IsIdentical");
static_assert(sizeof(CVxAppearance) == 120, "compare the new member of CVxAppearance in IsIdentical");
static_assert(sizeof(CVxColorTexture) == 16, "compare the new member of CVxColorTexture in IsIdentical");
static_assert(sizeof(CVxPolygon) == 128, "compare the new member of CVxPolygon in IsIdentical");
static_assert(sizeof(CVxFontDef) == 32, "compare the new member of CVxFontDef in IsIdentical");
static_assert(sizeof(CVxGroupStyle) == 152, "compare the new member of CVxGroupStyle in IsIdentical");
#endif
static_assert(sizeof(CVxPoint) == 2 * sizeof(double), "points are compared as their bytes");

namespace {

/// Bit for bit, so that 0 and -0, which files write differently, differ, and a NaN equals itself.
template <typename Number>
[[nodiscard]] bool SameBits(Number a, Number b)
{
    using Bits = std::conditional_t<sizeof(Number) == sizeof(uint64_t), uint64_t, uint32_t>;
    static_assert(sizeof(Bits) == sizeof(Number), "a double or a float");
    Bits bitsOfA = 0;
    Bits bitsOfB = 0;
    std::memcpy(&bitsOfA, &a, sizeof(Bits));
    std::memcpy(&bitsOfB, &b, sizeof(Bits));
    return bitsOfA == bitsOfB;
}

template <typename Number, size_t count>
[[nodiscard]] bool SameBits(const std::array<Number, count>& a, const std::array<Number, count>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), [](Number x, Number y) { return SameBits(x, y); });
}

[[nodiscard]] bool SamePoints(const std::vector<CVxPoint>& a, const std::vector<CVxPoint>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(CVxPoint)) == 0);
}

/// Copies share their text, which makes most comparisons quick.
[[nodiscard]] bool SameText(const CVxString& a, const CVxString& b)
{
    return a.IsSharedWith(b) || a == b;
}

[[nodiscard]] bool SameColorTexture(const CVxColorTexture& a, const CVxColorTexture& b)
{
    return a.Color == b.Color && a.Transparency == b.Transparency && SameText(a.TexturePath, b.TexturePath);
}

[[nodiscard]] bool SameAppearance(const CVxAppearance& a, const CVxAppearance& b)
{
    return a.Reserved == b.Reserved && SameColorTexture(a.Main, b.Main) && SameColorTexture(a.Second, b.Second) &&
           a.Tiling == b.Tiling && a.Pattern == b.Pattern && SameBits(a.TileWidth, b.TileWidth) &&
           SameBits(a.TileHeight, b.TileHeight) && a.Rotation == b.Rotation && SameBits(a.Offset.x, b.Offset.x) &&
           SameBits(a.Offset.y, b.Offset.y) && SameBits(a.AuxiliaryLength, b.AuxiliaryLength) &&
           a.JointColor == b.JointColor && a.TextureFlags == b.TextureFlags && SameText(a.TextureId, b.TextureId) &&
           SameText(a.TintedImage, b.TintedImage);
}

[[nodiscard]] bool SamePolygon(const CVxPolygon& a, const CVxPolygon& b)
{
    return SamePoints(a.vertices, b.vertices) && a.curvedFlags == b.curvedFlags &&
           SamePoints(a.controlPoints, b.controlPoints) && a.orientation == b.orientation &&
           a.vertexTags == b.vertexTags && a.reference == b.reference;
}

[[nodiscard]] bool SameFont(const std::optional<CVxFontDef>& a, const std::optional<CVxFontDef>& b)
{
    if (!a || !b)
        return !a && !b;
    return SameText(a->Family, b->Family) && SameBits(a->Size, b->Size) && a->Bold == b->Bold &&
           a->Italic == b->Italic && a->Underline == b->Underline && a->StrikeOut == b->StrikeOut &&
           SameBits(a->Angle, b->Angle);
}

[[nodiscard]] bool SameGroupStyle(const CVxGroupStyle& a, const CVxGroupStyle& b)
{
    const auto fields = [](const CVxGroupStyle& style) {
        return std::tie(style.LineColor, style.TextColor, style.EmissiveColor, style.MatSpecular, style.MatShininess,
                        style.LineStyle, style.FillStyle);
    };
    return fields(a) == fields(b) && SameAppearance(a.AppearFill, b.AppearFill);
}

[[nodiscard]] bool SameSubParts(const std::vector<CVxPart>& a, const std::vector<CVxPart>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!a[i].IsIdentical(b[i]))
            return false;
    }
    return true;
}

} // namespace

bool CVxPart::IsIdentical(const CVxPart& other) const
{
    const auto numbers = [](const CVxPart& part) {
        return std::tie(part.Used, part.Selected, part.Type, part.SubType, part.LibObjID, part.Layer, part.AppTag,
                        part.Locked, part.SpecificDisability, part.HandleType, part.Opened, part.Doorframe,
                        part.SnapsToWall, part.WallIndex, part.SnapRegion, part.LineColor, part.TextColor,
                        part.LineStyle, part.LineEnds, part.FillStyle, part.FrontColorEnable, part.EmissiveColor,
                        part.MatSpecular, part.MatShininess, part.Picture, part.SymbolPicture, part.Price,
                        part.SubPartCount, part.GroupID, part.LibraryPageMask, part.UserLibID, part.Lib3DImgIdx,
                        part.Wrl3dAsBillboard, part.WrlProtoStd);
    };
    const auto doubles = [](const CVxPart& part) {
        return std::array<double, 12>{
            part.PosX,      part.PosY,        part.PosZ,       part.Width, part.Height,
            part.ZHeight,   part.Rotation,    part.Rotation3D, part.Angle, part.SavedPlanRotation,
            part.Thickness, part.WallRotation};
    };
    const auto floats = [](const CVxPart& part) {
        return std::array<float, 7>{part.LineThick,    part.WrlProtoWidth, part.WrlProtoHeight, part.WrlProtoZHeight,
                                    part.WrlProtoOffX, part.WrlProtoOffY,  part.WrlProtoOffZ};
    };
    const auto texts = [](const CVxPart& part) {
        return std::array<const CVxString*, 11>{&part.UnlockPassword, &part.OverlayTexture, &part.Caption,
                                                &part.Comment,        &part.CustomID,       &part.FileLink,
                                                &part.SoundClip,      &part.Library,        &part.Lib3DImgPng,
                                                &part.WrlProto,       &part.WrlPrototype};
    };
    if (Payload || other.Payload)
        return false;
    if (!SameBits(doubles(*this), doubles(other)) || !SameBits(floats(*this), floats(other)) ||
        numbers(*this) != numbers(other))
        return false;
    const auto textsA = texts(*this);
    const auto textsB = texts(other);
    for (size_t i = 0; i < textsA.size(); ++i) {
        if (!SameText(*textsA[i], *textsB[i]))
            return false;
    }
    return SameAppearance(AppearFill, other.AppearFill) && SameAppearance(AppearFront, other.AppearFront) &&
           SameFont(Font, other.Font) && SamePolygon(Polygon, other.Polygon) &&
           SameGroupStyle(GroupStyle, other.GroupStyle) && SameSubParts(SubParts, other.SubParts);
}
