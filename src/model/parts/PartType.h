#pragma once

#include "foundation/text/String.h"

#include <cstdint>

/// What a part is. Files name the type by its keyword; the order is that of the type lists shown to the user.
enum class EVxPartType : int16_t {
    Rectangle = 0,
    Circle = 1,
    Ellipse = 2,
    Triangle = 3,
    Hexagon = 4,
    Octagon = 5,
    Door = 6,
    Window = 7,
    Arrow = 8,
    Line = 9,
    MeasLine = 10,
    Compass = 11,
    Logo = 12,
    Polygon = 13,
    Angle = 14,
    EntrTriangle = 15,
    QRCode = 16,
    Polyline = 17,
    Table = 18,
    Label = 19,
    LibraryObject = 20,
    ComplexObject = 21,
    Imported = 22,
    PageArea = 23,
};

inline constexpr int kPartTypeCount = 24;

/// The questions that CVxPart::IsOfKind answers.
enum class EVxPartKind {
    Door = 0,                ///< A door of its own type or from the library.
    HasHandle = 1,           ///< The same parts as Door.
    Window = 2,              ///< A window or an empty wall opening.
    CanRotate = 3,           ///< By command.
    CanTilt = 4,             ///< `Rotation3D` applies.
    HasRotationHandle = 5,   ///< The same parts as CanRotate.
    HasSizeHandles = 6,      ///< Everything but a label, which follows its text.
    CanDuplicate = 7,        ///< Everything but the page area.
    CanMirror = 8,           ///< CVxPart::Mirror changes it.
    CanGroup = 9,            ///< May become a member of a complex object.
    HasLineColor = 10,       ///< `LineColor` is a colour that shows.
    HasFill = 11,            ///< `AppearFill` shows.
    HasFrontAppearance = 12, ///< `AppearFront` shows.
    HasOutline = 13,         ///< Drawn with an outline of `LineThick`.
    ShownIn3D = 14,          ///< CanShowIn3D, in use, and the fill is not switched off.
    CanShowIn3D = 15,        ///< Has a 3D form and is not kept out of the 3D view.
    DoorOrWindow = 16,       ///< Can have a frame: doors, windows, openings and framed pictures.
    AlwaysHasFront = 17,     ///< Windows and framed pictures, whose front colour cannot be turned off.
    Picture = 18,            ///< Shows its fill texture as a picture on the plan.
    TiledTexture = 19,       ///< Its texture is laid out in tiles by the size of the part.
    HasPayload = 20,         ///< Stairs, banister and wardrobe.
};

/// The value of the key Type. An unknown type counts as a rectangle.
[[nodiscard]] CVxString PartTypeToKeyword(EVxPartType type);
/// Keywords are compared exactly; an unknown one gives a rectangle.
[[nodiscard]] EVxPartType PartTypeFromKeyword(const CVxString& keyword);
/// The localized name of the built-in library object, if it has one, else that of the type.
[[nodiscard]] CVxString GetPartTypeDisplayName(EVxPartType type, int libObjId = 0);

/// The number of drawing variants (`SubType`), at least 1.
[[nodiscard]] int GetSubTypeCount(EVxPartType type, int libObjId);
/// Whether the variants are previewed from the side rather than from above.
[[nodiscard]] bool IsSubTypeSideView(EVxPartType type, int libObjId);
/// The number of door handle variants (`HandleType`), at least 1.
[[nodiscard]] int GetHandleTypeCount(EVxPartType type, int libObjId);
