#include "model/parts/Part.h"

#include <algorithm>

namespace {

using T = EVxPartType;

struct IdRange {
    constexpr IdRange(int id) : first(id), last(id) {}
    constexpr IdRange(int first, int last) : first(first), last(last) {}

    int first;
    int last;
};

/// Besides the doors and windows.
constexpr IdRange kIdsWithFront[] = {{20, 24},   {32, 35}, 53,  {60, 61}, 65,  67,        81,  83,
                                     108,        116,      123, 124,      139, 143,       162, {202, 219},
                                     {228, 234}, 270,      271, 274,      277, {840, 943}};
constexpr IdRange kCircleIds[] = {26, 27, 33, 81, {95, 99}, 104, 118};
constexpr IdRange kEllipseIds[] = {50, 51, 102, 103, 120, {248, 251}};
constexpr IdRange kHexagonIds[] = {68, 152};
constexpr IdRange kOctagonIds[] = {25, 69, 101, 107};

constexpr std::pair<int, int> kCounterparts[] = {
    {LibObj::kSlidingDoorBack, LibObj::kSlidingDoorFront},   {LibObj::kBifoldDoorBack, LibObj::kBifoldDoorFront},
    {LibObj::kFoldingDoor3Back, LibObj::kFoldingDoor3Front}, {LibObj::kFoldingDoor4Back, LibObj::kFoldingDoor4Front},
    {LibObj::kOpenWindowLeft, LibObj::kOpenWindowRight},     {LibObj::kSwingDoorBack, LibObj::kSwingDoorFront},
};

template <size_t count>
[[nodiscard]] bool IsListed(int id, const IdRange (&ranges)[count])
{
    return std::any_of(ranges, ranges + count, [id](IdRange range) { return id >= range.first && id <= range.last; });
}

template <typename Value, typename... Values>
constexpr bool IsOneOf(Value value, Values... candidates)
{
    return ((value == candidates) || ...);
}

[[nodiscard]] bool IsBox(const CVxPart& part)
{
    return part.Type == T::Rectangle && IsOneOf(part.LibObjID, LibObj::kNone, LibObj::kBox);
}

} // namespace

bool CVxPart::IsOfKind(EVxPartKind kind) const
{
    using namespace LibObj;
    switch (kind) {
    case EVxPartKind::Door:
    case EVxPartKind::HasHandle:
        return Type == T::Door || IsLibraryDoor(LibObjID) || LibObjID == kGarageDoor;
    case EVxPartKind::Window:
        return Type == T::Window || LibObjID == kWallOpening;
    case EVxPartKind::CanRotate:
    case EVxPartKind::HasRotationHandle:
        return Type == T::Window ? IsOpenWindow(LibObjID) : Type != T::PageArea;
    case EVxPartKind::CanTilt:
        return (Type == T::Rectangle && LibObjID == kNone) ||
               IsOneOf(Type, T::Circle, T::Ellipse, T::Triangle, T::Polygon);
    case EVxPartKind::HasSizeHandles:
        return Type != T::Label;
    case EVxPartKind::CanDuplicate:
        return Type != T::PageArea;
    case EVxPartKind::CanMirror:
        return IsOneOf(Type, T::Polygon, T::Polyline, T::ComplexObject);
    case EVxPartKind::CanGroup:
        return !IsOneOf(Type, T::Angle, T::PageArea) && !(SnapsToWall && IsOneOf(Type, T::Door, T::Window));
    case EVxPartKind::HasLineColor:
        return Type != T::Label && (!Picture || !IsOfKind(EVxPartKind::Picture) || LibObjID == kPictureBoard);
    case EVxPartKind::HasFill:
        return !IsOneOf(Type, T::Line, T::MeasLine, T::Compass, T::Logo, T::Angle, T::QRCode, T::Polyline, T::PageArea);
    case EVxPartKind::HasFrontAppearance:
        return IsOfKind(EVxPartKind::DoorOrWindow) || IsListed(LibObjID, kIdsWithFront);
    case EVxPartKind::HasOutline:
        return IsBox(*this) || IsOneOf(Type, T::Circle, T::Ellipse, T::Triangle, T::Hexagon, T::Octagon, T::Line,
                                       T::MeasLine, T::Compass, T::Polygon, T::Angle, T::Polyline, T::Table);
    case EVxPartKind::ShownIn3D:
        return Used && IsOfKind(EVxPartKind::CanShowIn3D) && !IsColorOff(AppearFill.Main.Color);
    case EVxPartKind::CanShowIn3D:
        return IsOfKind(EVxPartKind::HasFill) && !IsOneOf(Type, T::EntrTriangle, T::Table, T::Label) &&
               LibObjID != kLampSymbol && !SpecificDisability.testFlag(EVxPartDisability::HiddenIn3D);
    case EVxPartKind::DoorOrWindow:
        return Type == T::Door || IsLibraryDoor(LibObjID) || LibObjID == kWallOpening ||
               IsOfKind(EVxPartKind::AlwaysHasFront);
    case EVxPartKind::AlwaysHasFront:
        return Type == T::Window || IsOneOf(LibObjID, kFramedPicture, kFramedBoard);
    case EVxPartKind::Picture:
        return IsOneOf(Type, T::Logo, T::QRCode) || IsOneOf(LibObjID, kFlatPicture, kPictureBoard);
    case EVxPartKind::TiledTexture:
        if (IsComplexObject())
            return AppearFill.IsTiled();
        return IsBox(*this) || IsOneOf(Type, T::Triangle, T::Polygon) ||
               IsOneOf(LibObjID, kStairs, kPyramid, kWedge, kRoofPrism, kSlopedPanel, kWardrobe);
    case EVxPartKind::HasPayload:
        return IsOneOf(LibObjID, kStairs, kBanister, kWardrobe);
    }
    return true;
}

EVxPartType CVxPart::GetShapeType(bool asRectangle) const
{
    if (asRectangle)
        return T::Rectangle;
    return Type == T::LibraryObject && LibObjID != LibObj::kNone ? GetLibraryObjectShape() : Type;
}

EVxPartType CVxPart::GetLibraryObjectShape(bool asRectangle) const
{
    if (asRectangle)
        return T::Rectangle;
    if (IsListed(LibObjID, kCircleIds))
        return T::Circle;
    if (IsListed(LibObjID, kEllipseIds))
        return T::Ellipse;
    if (IsListed(LibObjID, kHexagonIds))
        return T::Hexagon;
    return IsListed(LibObjID, kOctagonIds) ? T::Octagon : T::Rectangle;
}

bool CVxPart::KeepsAspectRatio() const
{
    if (IsComplexObject()) {
        return std::any_of(SubParts.begin(), SubParts.end(), [](const CVxPart& member) {
            return member.KeepsAspectRatio() || !IsOneOf(member.Rotation, 0.0, 180.0);
        });
    }
    return (IsOneOf(LibObjID, LibObj::kFlatPicture, LibObj::kUprightPicture) && AppearFill.Main.HasTexture()) ||
           LibObjID == LibObj::kFlower || IsOneOf(GetShapeType(), T::Circle, T::Compass, T::Logo, T::Angle, T::QRCode);
}

bool CVxPart::IsBillboard(bool useFlag) const
{
    return AppearFill.Main.HasTexture() &&
           (IsOneOf(LibObjID, LibObj::kBillboard, LibObj::kFramedPicture) || (useFlag && Wrl3dAsBillboard));
}

int CVxPart::GetMirroredLibObjID() const
{
    for (const auto& [one, other] : kCounterparts) {
        if (IsOneOf(LibObjID, one, other))
            return LibObjID == one ? other : one;
    }
    return -1;
}
