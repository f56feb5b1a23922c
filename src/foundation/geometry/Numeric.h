#pragma once

#include <cmath>
#include <limits>

inline constexpr double kPi = 3.14159265358979323846;

/// Marker values that files, dialogs and editors store in place of a number.
enum class EVxSentinel : int {
    /// The value differs among several edited items: a field shows "differ." and the editors leave it unchanged.
    Differs = -9182,
    /// The item has no such value.
    Unset = -9181,
};

[[nodiscard]] constexpr double SentinelValue(EVxSentinel marker)
{
    return static_cast<double>(marker);
}

/// Stored in place of an angle that is not set.
inline constexpr double kAngleMarkerUnset = SentinelValue(EVxSentinel::Unset);
/// Stored in place of an angle that differs within a multiple selection.
inline constexpr double kAngleMarkerDiffers = SentinelValue(EVxSentinel::Differs);

[[nodiscard]] constexpr double DegToRad(double degrees)
{
    return degrees * kPi / 180;
}

[[nodiscard]] constexpr double RadToDeg(double radians)
{
    return radians * 180 / kPi;
}

[[nodiscard]] constexpr bool IsAngleMarker(double degrees)
{
    return degrees == kAngleMarkerUnset || degrees == kAngleMarkerDiffers;
}

/// The same direction in [0, 360). The markers stay as they are, and an angle that is not finite gives 0.
[[nodiscard]] inline double NormalizeAngle(double degrees)
{
    if (IsAngleMarker(degrees))
        return degrees;
    if (!std::isfinite(degrees))
        return 0;
    const double remainder = std::fmod(degrees, 360);
    const double turned = remainder < 0 ? remainder + 360 : remainder;
    return turned > 0 && turned < 360 ? turned : 0; // Also rids us of -0 and of a sum rounded up to 360.
}

/// Truncates towards zero like a cast, but is defined for every value: NaN gives 0, the rest is clamped.
[[nodiscard]] constexpr int ClampToInt(double value)
{
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    if (value > lowest && value < highest)
        return static_cast<int>(value);
    return value >= highest ? highest : value <= lowest ? lowest : 0;
}

/// Rounds halves away from zero; defined for every value, like ClampToInt().
[[nodiscard]] constexpr int NearestInt(double value)
{
    return ClampToInt(value < 0 ? value - 0.5 : value + 0.5);
}

/// No position or size in a file lies beyond it: readers take a larger one for a damaged value.
inline constexpr double kLargestStoredLength = 1e11;

/// Coordinates and curve parameters that differ by less than this count as the same.
inline constexpr double kGeometryTolerance = 1e-7;

[[nodiscard]] constexpr bool IsNearZero(double value)
{
    return value > -kGeometryTolerance && value < kGeometryTolerance;
}
