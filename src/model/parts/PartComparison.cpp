#include "model/parts/Part.h"

#include "model/Identical.h"

#include <array>
#include <tuple>

// The undo history shares a part between two states when IsIdentical says that it did not change, so a member that
// the comparison leaves out would be lost on undo. The guards stop the build when a member is added without being
// compared.
static_assert(kComparedWhole<CVxPart, 1112>, "compare the new member of CVxPart in IsIdentical");
static_assert(kComparedWhole<CVxFontDef, 32>, "compare the new member of CVxFontDef in IsIdentical");
static_assert(kComparedWhole<CVxGroupStyle, 152>, "compare the new member of CVxGroupStyle in IsIdentical");

namespace {

[[nodiscard]] bool SameFont(const std::optional<CVxFontDef>& a, const std::optional<CVxFontDef>& b)
{
    if (!a || !b)
        return !a && !b;
    return AreIdentical(a->Family, b->Family) && AreBitwiseEqual(a->Size, b->Size) && a->Bold == b->Bold &&
           a->Italic == b->Italic && a->Underline == b->Underline && a->StrikeOut == b->StrikeOut &&
           AreBitwiseEqual(a->Angle, b->Angle);
}

[[nodiscard]] bool SameGroupStyle(const CVxGroupStyle& a, const CVxGroupStyle& b)
{
    const auto fields = [](const CVxGroupStyle& style) {
        return std::tie(style.LineColor, style.TextColor, style.EmissiveColor, style.MatSpecular, style.MatShininess,
                        style.LineStyle, style.FillStyle);
    };
    return fields(a) == fields(b) && AreIdentical(a.AppearFill, b.AppearFill);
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
    if (!AreBitwiseEqual(doubles(*this), doubles(other)) || !AreBitwiseEqual(floats(*this), floats(other)) ||
        numbers(*this) != numbers(other))
        return false;
    const auto textsA = texts(*this);
    const auto textsB = texts(other);
    for (size_t i = 0; i < textsA.size(); ++i) {
        if (!AreIdentical(*textsA[i], *textsB[i]))
            return false;
    }
    return AreIdentical(AppearFill, other.AppearFill) && AreIdentical(AppearFront, other.AppearFront) &&
           SameFont(Font, other.Font) && AreIdentical(Polygon, other.Polygon) &&
           SameGroupStyle(GroupStyle, other.GroupStyle) && SameSubParts(SubParts, other.SubParts);
}
