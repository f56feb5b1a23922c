#pragma once

/// The built-in library objects (`CVxPart::LibObjID`) that the program treats specially. The ids are stored in files.
namespace LibObj {
inline constexpr int kNone = 0;
inline constexpr int kStairs = 65;
inline constexpr int kPlant = 69;
inline constexpr int kFramedPicture = 93;
inline constexpr int kWallOpening = 106;
inline constexpr int kPyramid = 121;
inline constexpr int kBox = 122;
inline constexpr int kWedge = 123;
inline constexpr int kRoofPrism = 124;
inline constexpr int kSlopedPanel = 128;
inline constexpr int kBanister = 162;
inline constexpr int kFlatPicture = 171;
inline constexpr int kUprightPicture = 172;
inline constexpr int kSlidingDoorBack = 195;
inline constexpr int kSlidingDoorFront = 196;
inline constexpr int kBifoldDoorBack = 197;
inline constexpr int kBifoldDoorFront = 198;
inline constexpr int kPocketDoor = 199;
inline constexpr int kDoubleDoor = 200;
inline constexpr int kLampSymbol = 226; ///< Exists on the plan only.
inline constexpr int kGarageDoor = 246;
inline constexpr int kFoldingDoor3Back = 263;
inline constexpr int kFoldingDoor3Front = 264;
inline constexpr int kFoldingDoor4Back = 265;
inline constexpr int kFoldingDoor4Front = 266;
inline constexpr int kPictureBoard = 267; ///< Takes an `OverlayTexture`.
inline constexpr int kFramedBoard = 272;
inline constexpr int kFlower = 274;
inline constexpr int kBillboard = 276;
inline constexpr int kOpenWindowLeft = 278;
inline constexpr int kOpenWindowRight = 279;
inline constexpr int kSwingDoorBack = 280;
inline constexpr int kSwingDoorFront = 281;
inline constexpr int kTwoWayDoor = 282;
inline constexpr int kTwoWayDoubleDoor = 283;
inline constexpr int kFirstWithModelFile = 800; ///< From here on the 3D model lies in a file of its own.
inline constexpr int kWardrobe = 1101;
} // namespace LibObj

/// The sliding, folding and swinging doors of the library; the garage door is not among them.
[[nodiscard]] constexpr bool IsLibraryDoor(int id)
{
    return (id >= LibObj::kSlidingDoorBack && id <= LibObj::kDoubleDoor) ||
           (id >= LibObj::kFoldingDoor3Back && id <= LibObj::kFoldingDoor4Front) ||
           (id >= LibObj::kSwingDoorBack && id <= LibObj::kTwoWayDoubleDoor);
}

[[nodiscard]] constexpr bool IsOpenWindow(int id)
{
    return id == LibObj::kOpenWindowLeft || id == LibObj::kOpenWindowRight;
}
