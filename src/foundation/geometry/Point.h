#pragma once

#include "foundation/geometry/Numeric.h"

#include <array>

/// A position or an offset in device pixels.
struct CVxIntPoint {
    int x = 0;
    int y = 0;

    constexpr CVxIntPoint() = default;
    constexpr CVxIntPoint(int x, int y) : x(x), y(y) {}

    [[nodiscard]] constexpr bool operator==(CVxIntPoint other) const { return x == other.x && y == other.y; }
    [[nodiscard]] constexpr bool operator!=(CVxIntPoint other) const { return !(*this == other); }
    /// Sums and differences saturate, because device points far off the screen are clamped to the range of int.
    [[nodiscard]] constexpr CVxIntPoint operator+(CVxIntPoint other) const
    {
        return {ClampToInt(double(x) + other.x), ClampToInt(double(y) + other.y)};
    }
    [[nodiscard]] constexpr CVxIntPoint operator-(CVxIntPoint other) const
    {
        return {ClampToInt(double(x) - other.x), ClampToInt(double(y) - other.y)};
    }
};

/// A point or vector of the plan: x grows to the right, y downwards. Angles are degrees, clockwise on the screen.
struct CVxPoint {
    double x = 0;
    double y = 0;

    constexpr CVxPoint() = default;
    constexpr CVxPoint(double x, double y) : x(x), y(y) {}
    constexpr explicit CVxPoint(CVxIntPoint point) : x(point.x), y(point.y) {}

    /// Equal within kGeometryTolerance, so unfit as the key of a container.
    [[nodiscard]] constexpr bool operator==(const CVxPoint& other) const
    {
        return IsNearZero(x - other.x) && IsNearZero(y - other.y);
    }
    [[nodiscard]] constexpr bool operator!=(const CVxPoint& other) const { return !(*this == other); }

    [[nodiscard]] constexpr CVxPoint operator+(const CVxPoint& other) const { return {x + other.x, y + other.y}; }
    [[nodiscard]] constexpr CVxPoint operator-(const CVxPoint& other) const { return {x - other.x, y - other.y}; }
    [[nodiscard]] constexpr CVxPoint operator*(double factor) const { return {x * factor, y * factor}; }
    [[nodiscard]] constexpr CVxPoint operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr CVxPoint& operator+=(const CVxPoint& other) { return *this = *this + other; }
    constexpr CVxPoint& operator-=(const CVxPoint& other) { return *this = *this - other; }
    constexpr CVxPoint& operator*=(double factor) { return *this = *this * factor; }
    constexpr CVxPoint& operator/=(double divisor) { return *this = *this / divisor; }
    [[nodiscard]] constexpr CVxPoint Opposite() const { return {-x, -y}; }

    /// Halves are rounded away from zero.
    [[nodiscard]] constexpr CVxIntPoint GetIntPoint() const { return {NearestInt(x), NearestInt(y)}; }

    constexpr void Set(double newX, double newY) { *this = {newX, newY}; }
    constexpr void SetFromIntPoint(CVxIntPoint point) { *this = CVxPoint(point); }
    constexpr void Offset(double dx, double dy) { *this = {x + dx, y + dy}; }
    constexpr void Scale(double sx, double sy) { *this = {x * sx, y * sy}; }
    constexpr void Clear() { *this = {}; }
    constexpr void Negate() { *this = Opposite(); }
    /// Turns the point about the origin.
    CVxPoint& Rotate(double degrees) { return *this = Rotated(degrees); }
    [[nodiscard]] CVxPoint Rotated(double degrees) const;
    /// Scales to length 1. A vector too short to have a direction stays as it is.
    void Normalize() { *this = Normalized(); }
    [[nodiscard]] CVxPoint Normalized() const;

    [[nodiscard]] constexpr bool IsZero() const { return x == 0 && y == 0; }
    [[nodiscard]] bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
    [[nodiscard]] constexpr double Dot(const CVxPoint& other) const { return x * other.x + y * other.y; }
    /// Positive when `other` lies clockwise of this vector on the screen.
    [[nodiscard]] constexpr double Cross(const CVxPoint& other) const { return x * other.y - y * other.x; }
    [[nodiscard]] constexpr double SquaredLength() const { return Dot(*this); }
    [[nodiscard]] double Length() const { return std::sqrt(SquaredLength()); }
    [[nodiscard]] constexpr double SquaredDistanceTo(const CVxPoint& other) const
    {
        return (other - *this).SquaredLength();
    }
    [[nodiscard]] double DistanceTo(const CVxPoint& other) const { return (other - *this).Length(); }
    /// The direction in [0, 360): 0 is up, 90 is right. The zero vector has 0.
    [[nodiscard]] double GetAngle() const;
};

/// A plan point with a height.
struct CVxPoint3D {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr CVxPoint3D() = default;
    constexpr CVxPoint3D(double x, double y, double z) : x(x), y(y), z(z) {}
    constexpr CVxPoint3D(const CVxPoint& planPoint, double z) : x(planPoint.x), y(planPoint.y), z(z) {}

    [[nodiscard]] constexpr CVxPoint GetPlanPoint() const { return {x, y}; }

    [[nodiscard]] constexpr bool operator==(const CVxPoint3D& other) const
    {
        return GetPlanPoint() == other.GetPlanPoint() && IsNearZero(z - other.z);
    }
    [[nodiscard]] constexpr bool operator!=(const CVxPoint3D& other) const { return !(*this == other); }

    [[nodiscard]] constexpr CVxPoint3D operator+(const CVxPoint3D& other) const
    {
        return {x + other.x, y + other.y, z + other.z};
    }
    [[nodiscard]] constexpr CVxPoint3D operator-(const CVxPoint3D& other) const
    {
        return {x - other.x, y - other.y, z - other.z};
    }
    [[nodiscard]] constexpr CVxPoint3D operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    [[nodiscard]] constexpr CVxPoint3D operator/(double divisor) const
    {
        return {x / divisor, y / divisor, z / divisor};
    }
    constexpr CVxPoint3D& operator*=(double factor) { return *this = *this * factor; }
    constexpr CVxPoint3D& operator/=(double divisor) { return *this = *this / divisor; }

    constexpr void Offset(double dx, double dy, double dz) { *this = {x + dx, y + dy, z + dz}; }
    constexpr void Scale(double sx, double sy, double sz) { *this = {x * sx, y * sy, z * sz}; }
    constexpr void Clear() { *this = {}; }
};

/// The quadrilateral that an object occupies. Corner 0 is the top left one of an unturned object, and the others
/// follow clockwise: they lie at the fractions (0, 0), (1, 0), (1, 1) and (0, 1) of its width and depth.
using CVxCorners = std::array<CVxPoint, 4>;
using CVxIntCorners = std::array<CVxIntPoint, 4>;

[[nodiscard]] constexpr CVxPoint LerpPoint(const CVxPoint& a, const CVxPoint& b, double t)
{
    return a + (b - a) * t;
}

[[nodiscard]] inline double DistanceInt(CVxIntPoint a, CVxIntPoint b)
{
    return CVxPoint(a).DistanceTo(CVxPoint(b));
}
