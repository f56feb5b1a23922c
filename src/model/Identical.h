#pragma once

#include "foundation/text/String.h"

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

struct CVxColorTexture;
struct CVxAppearance;
class CVxPolygon;
class CVxWall;
class CVxWallHole;
class CVxRoomWalls;
struct CVxMoldingDef;
struct CVxRoomDef;
class CVxFloorPlanDef;

// Comparisons that every member takes part in, for those that must know whether a value would write the same text and
// carry the same state: the undo history shares what is identical between two states, and the measure of a save
// writes again only what is not. A member left out of one is lost on undo or missed by the measure.

/// Bit for bit, so that 0 and -0, which files write differently, differ, and a NaN equals itself. For numbers, points
/// and arrays of them, which hold no padding.
template <typename Value>
[[nodiscard]] bool AreBitwiseEqual(const Value& a, const Value& b)
{
    static_assert(std::is_trivially_copyable_v<Value>, "numbers, points and arrays of them");
    return std::memcmp(&a, &b, sizeof(Value)) == 0; // NOLINT(bugprone-suspicious-memory-comparison)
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

[[nodiscard]] bool AreIdentical(const CVxColorTexture& a, const CVxColorTexture& b);
/// Unlike ==, which asks whether two look alike, every member counts, with or without tiling.
[[nodiscard]] bool AreIdentical(const CVxAppearance& a, const CVxAppearance& b);
/// Also the tags and the reference, which the text leaves out.
[[nodiscard]] bool AreIdentical(const CVxPolygon& a, const CVxPolygon& b);
/// Also what Normalize and the joins derive, and the pieces of a curved wall.
[[nodiscard]] bool AreIdentical(const CVxWall& a, const CVxWall& b);
[[nodiscard]] bool AreIdentical(const CVxWallHole& a, const CVxWallHole& b);
[[nodiscard]] bool AreIdentical(const CVxRoomWalls& a, const CVxRoomWalls& b);
[[nodiscard]] bool AreIdentical(const CVxMoldingDef& a, const CVxMoldingDef& b);
[[nodiscard]] bool AreIdentical(const CVxRoomDef& a, const CVxRoomDef& b);
[[nodiscard]] bool AreIdentical(const CVxFloorPlanDef& a, const CVxFloorPlanDef& b);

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
