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
static_assert(sizeof(CVxPart) == 1056, "compare the new member of CVxPart in IsIdentical");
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
bool SameBits(Number a, Number b)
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
bool SameBits(const std::array<Number, count>& a, const std::array<Number, count>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), [](Number x, Number y) { return SameBits(x, y); });
}

bool SamePoints(const std::vector<CVxPoint>& a, const std::vector<CVxPoint>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(CVxPoint)) == 0);
}

bool SameColorTexture(const CVxColorTexture& a, const CVxColorTexture& b)
{
    return a.TexturePath == b.TexturePath && a.Color == b.Color && a.Transparency == b.Transparency;
}

bool SameAppearance(const CVxAppearance& a, const CVxAppearance& b)
{
    return a.Reserved == b.Reserved && SameColorTexture(a.Main, b.Main) && SameColorTexture(a.Second, b.Second) &&
           a.Tiling == b.Tiling && a.Pattern == b.Pattern && SameBits(a.TileWidth, b.TileWidth) &&
           SameBits(a.TileHeight, b.TileHeight) && a.Rotation == b.Rotation && SameBits(a.Offset.x, b.Offset.x) &&
           SameBits(a.Offset.y, b.Offset.y) && SameBits(a.AuxiliaryLength, b.AuxiliaryLength) &&
           a.JointColor == b.JointColor && a.TextureFlags == b.TextureFlags && a.TextureId == b.TextureId &&
           a.TintedImage == b.TintedImage;
}

bool SamePolygon(const CVxPolygon& a, const CVxPolygon& b)
{
    return SamePoints(a.vertices, b.vertices) && a.curvedFlags == b.curvedFlags &&
           SamePoints(a.controlPoints, b.controlPoints) && a.orientation == b.orientation &&
           a.vertexTags == b.vertexTags && a.reference == b.reference;
}

bool SameFont(const std::optional<CVxFontDef>& a, const std::optional<CVxFontDef>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->Family == b->Family && SameBits(a->Size, b->Size) && a->Bold == b->Bold && a->Italic == b->Italic &&
           a->Underline == b->Underline && a->StrikeOut == b->StrikeOut && SameBits(a->Angle, b->Angle);
}

bool SameGroupStyle(const CVxGroupStyle& a, const CVxGroupStyle& b)
{
    const auto fields = [](const CVxGroupStyle& style) {
        return std::tie(style.LineColor, style.TextColor, style.EmissiveColor, style.MatSpecular, style.MatShininess,
                        style.LineStyle, style.FillStyle);
    };
    return fields(a) == fields(b) && SameAppearance(a.AppearFill, b.AppearFill);
}

bool SameSubParts(const std::vector<CVxPart>& a, const std::vector<CVxPart>& b)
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
    const CVxPart& a = *this;
    const CVxPart& b = other;
    const auto exact = [](const CVxPart& part) {
        return std::tie(part.Used, part.Selected, part.Type, part.SubType, part.LibObjID, part.Layer, part.AppTag,
                        part.Locked, part.UnlockPassword, part.SpecificDisability, part.HandleType, part.Opened,
                        part.Doorframe, part.SnapsToWall, part.WallIndex, part.SnapRegion, part.LineColor,
                        part.TextColor, part.LineStyle, part.LineEnds, part.FillStyle, part.FrontColorEnable,
                        part.OverlayTexture, part.EmissiveColor, part.MatSpecular, part.MatShininess, part.Picture,
                        part.SymbolPicture, part.Caption, part.Comment, part.CustomID, part.Price, part.FileLink,
                        part.SoundClip, part.SubPartCount, part.GroupID, part.Library, part.LibraryPageMask,
                        part.UserLibID, part.Lib3DImgIdx, part.Lib3DImgPng, part.Wrl3dAsBillboard, part.WrlProtoStd,
                        part.WrlProto, part.WrlPrototype);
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
    if (a.Payload || b.Payload)
        return false;
    return SameBits(doubles(a), doubles(b)) && SameBits(floats(a), floats(b)) && exact(a) == exact(b) &&
           SameAppearance(a.AppearFill, b.AppearFill) && SameAppearance(a.AppearFront, b.AppearFront) &&
           SameFont(a.Font, b.Font) && SamePolygon(a.Polygon, b.Polygon) &&
           SameGroupStyle(a.GroupStyle, b.GroupStyle) && SameSubParts(a.SubParts, b.SubParts);
}
