#pragma once

#include "foundation/geometry/Polygon.h"
#include "foundation/graphics/Appearance.h"
#include "foundation/text/String.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

class CVxWall;
class CVxWallHole;
class CVxRoomWalls;
struct CVxMoldingDef;
struct CVxRoomDef;
class CVxFloorPlanDef;

// Comparisons that every member takes part in, for those that must know whether a value would write the same text and
// carry the same state: the undo history shares what is identical between two states, and the measure of a save
// writes again only what is not. A member left out of one is lost on undo or missed by the measure.

#if defined(__GLIBCXX__) && defined(__x86_64__)
inline constexpr bool kComparedSizesApply = true;
#else
inline constexpr bool kComparedSizesApply = false;
#endif

/// Whether a type still has the size that its comparison was written for, so that a guard stops the build when a
/// member is added without being compared. The sizes are those of 64-bit builds with the GNU library, which CI uses;
/// elsewhere it always holds.
template <typename Type, size_t comparedSize>
inline constexpr bool kComparedWhole = !kComparedSizesApply || sizeof(Type) == comparedSize;

/// Bit for bit, so that 0 and -0, which files write differently, differ, and a NaN equals itself. For numbers, points
/// and arrays of them, which hold no padding.
template <typename Value>
[[nodiscard]] bool AreBitwiseEqual(const Value& a, const Value& b)
{
    static_assert(std::is_trivially_copyable_v<Value>, "numbers, points and arrays of them");
    // Word by word where the size allows, which stays in registers where memcmp would be a call: the undo history
    // compares every part of a floor this way at each step.
    using Word = std::conditional_t<sizeof(Value) % sizeof(uint64_t) == 0, uint64_t, uint32_t>;
    if constexpr (sizeof(Value) % sizeof(Word) == 0) {
        const auto* bytesOfA = reinterpret_cast<const unsigned char*>(&a);
        const auto* bytesOfB = reinterpret_cast<const unsigned char*>(&b);
        for (size_t offset = 0; offset < sizeof(Value); offset += sizeof(Word)) {
            Word wordOfA = 0;
            Word wordOfB = 0;
            std::memcpy(&wordOfA, bytesOfA + offset, sizeof(Word));
            std::memcpy(&wordOfB, bytesOfB + offset, sizeof(Word));
            if (wordOfA != wordOfB)
                return false;
        }
        return true;
    } else {
        return std::memcmp(&a, &b, sizeof(Value)) == 0; // NOLINT(bugprone-suspicious-memory-comparison)
    }
}

template <typename Value>
[[nodiscard]] bool AreBitwiseEqual(const std::vector<Value>& a, const std::vector<Value>& b)
{
    static_assert(std::is_trivially_copyable_v<Value>, "numbers, points and arrays of them");
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Value)) == 0);
}

/// Copies share their text, which makes most comparisons quick.
[[nodiscard]] inline bool AreIdentical(const CVxString& a, const CVxString& b)
{
    return a.IsSharedWith(b) || a == b;
}

/// Also what Normalize and the joins derive, and the pieces of a curved wall.
[[nodiscard]] bool AreIdentical(const CVxWall& a, const CVxWall& b);
[[nodiscard]] bool AreIdentical(const CVxWallHole& a, const CVxWallHole& b);
[[nodiscard]] bool AreIdentical(const CVxRoomWalls& a, const CVxRoomWalls& b);
[[nodiscard]] bool AreIdentical(const CVxMoldingDef& a, const CVxMoldingDef& b);
[[nodiscard]] bool AreIdentical(const CVxRoomDef& a, const CVxRoomDef& b);
[[nodiscard]] bool AreIdentical(const CVxFloorPlanDef& a, const CVxFloorPlanDef& b);

// Each guard below stands before the comparison that must take in a member added to its type. The small ones are
// here, where the undo history's comparison of parts can have them without a call.

static_assert(kComparedWhole<CVxColorTexture, 16>, "compare the new member of CVxColorTexture here");
[[nodiscard]] inline bool AreIdentical(const CVxColorTexture& a, const CVxColorTexture& b)
{
    return a.Color == b.Color && a.Transparency == b.Transparency && AreIdentical(a.TexturePath, b.TexturePath);
}

static_assert(kComparedWhole<CVxAppearance, 120>, "compare the new member of CVxAppearance here");
/// Unlike ==, which asks whether two look alike, every member counts, with or without tiling.
[[nodiscard]] inline bool AreIdentical(const CVxAppearance& a, const CVxAppearance& b)
{
    return a.Reserved == b.Reserved && AreIdentical(a.Main, b.Main) && AreIdentical(a.Second, b.Second) &&
           a.Tiling == b.Tiling && a.Pattern == b.Pattern && AreBitwiseEqual(a.TileWidth, b.TileWidth) &&
           AreBitwiseEqual(a.TileHeight, b.TileHeight) && a.Rotation == b.Rotation &&
           AreBitwiseEqual(a.Offset, b.Offset) && AreBitwiseEqual(a.AuxiliaryLength, b.AuxiliaryLength) &&
           a.JointColor == b.JointColor && a.TextureFlags == b.TextureFlags && AreIdentical(a.TextureId, b.TextureId) &&
           AreIdentical(a.TintedImage, b.TintedImage);
}

static_assert(sizeof(CVxPoint) == 2 * sizeof(double), "points are compared as their bytes");
static_assert(kComparedWhole<CVxPolygon, 128>, "compare the new member of CVxPolygon here");
/// Also the tags and the reference, which the text leaves out.
[[nodiscard]] inline bool AreIdentical(const CVxPolygon& a, const CVxPolygon& b)
{
    return AreBitwiseEqual(a.vertices, b.vertices) && a.curvedFlags == b.curvedFlags &&
           AreBitwiseEqual(a.controlPoints, b.controlPoints) && a.orientation == b.orientation &&
           a.vertexTags == b.vertexTags && a.reference == b.reference;
}
