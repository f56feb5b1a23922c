#pragma once

#include "foundation/geometry/Point.h"

/// A rectangle in device pixels. Its arithmetic saturates at the range of int.
struct CVxIntRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CVxIntRect() = default;
    constexpr CVxIntRect(int left, int top, int right, int bottom) : left(left), top(top), right(right), bottom(bottom)
    {}

    [[nodiscard]] constexpr bool operator==(const CVxIntRect& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    [[nodiscard]] constexpr bool operator!=(const CVxIntRect& other) const { return !(*this == other); }

    [[nodiscard]] constexpr int Width() const { return ClampToInt(double(right) - left); }
    [[nodiscard]] constexpr int Height() const { return ClampToInt(double(bottom) - top); }
    [[nodiscard]] constexpr CVxIntCorners GetCorners() const
    {
        return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    }
};

void SetIntRect(CVxIntRect& rect, int left, int top, int right, int bottom);
void InflateIntRect(CVxIntRect& rect, int dx, int dy);
void OffsetIntRect(CVxIntRect& rect, int dx, int dy);
/// Empty inputs count like any other.
void UnionIntRect(CVxIntRect& rect, const CVxIntRect& a, const CVxIntRect& b);
/// True when the overlap has an area; `rect` is set either way.
bool IntersectIntRect(CVxIntRect& rect, const CVxIntRect& a, const CVxIntRect& b);
void NormalizeIntRect(CVxIntRect& rect);
/// Inclusive on all four sides.
[[nodiscard]] bool IntRectContains(const CVxIntRect& rect, int x, int y);

/// An upright rectangle of the plan. It is normalized when left <= right and top <= bottom; only the containment
/// tests see to that themselves.
struct CVxRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr CVxRect() = default;
    constexpr CVxRect(double left, double top, double right, double bottom)
        : left(left), top(top), right(right), bottom(bottom)
    {}
    constexpr CVxRect(const CVxPoint& topLeft, const CVxPoint& bottomRight)
        : CVxRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y)
    {}
    constexpr explicit CVxRect(const CVxIntRect& rect) : CVxRect(rect.left, rect.top, rect.right, rect.bottom) {}

    /// Exact, unlike the comparison of points.
    [[nodiscard]] constexpr bool operator==(const CVxRect& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    [[nodiscard]] constexpr bool operator!=(const CVxRect& other) const { return !(*this == other); }
    [[nodiscard]] constexpr CVxRect operator+(const CVxPoint& shift) const
    {
        return {TopLeft() + shift, BottomRight() + shift};
    }
    [[nodiscard]] constexpr CVxRect operator-(const CVxPoint& shift) const
    {
        return {TopLeft() - shift, BottomRight() - shift};
    }
    [[nodiscard]] constexpr CVxRect operator*(double factor) const
    {
        return {TopLeft() * factor, BottomRight() * factor};
    }
    [[nodiscard]] constexpr CVxRect operator/(double divisor) const
    {
        return {TopLeft() / divisor, BottomRight() / divisor};
    }

    /// Halves are rounded away from zero.
    [[nodiscard]] CVxIntRect GetIntRect() const;

    [[nodiscard]] constexpr double Width() const { return right - left; }
    [[nodiscard]] constexpr double Height() const { return bottom - top; }
    [[nodiscard]] constexpr CVxPoint TopLeft() const { return {left, top}; }
    [[nodiscard]] constexpr CVxPoint TopRight() const { return {right, top}; }
    [[nodiscard]] constexpr CVxPoint BottomLeft() const { return {left, bottom}; }
    [[nodiscard]] constexpr CVxPoint BottomRight() const { return {right, bottom}; }
    [[nodiscard]] constexpr CVxPoint Center() const { return {left + Width() / 2, top + Height() / 2}; }
    [[nodiscard]] constexpr CVxCorners GetCorners() const
    {
        return {TopLeft(), TopRight(), BottomRight(), BottomLeft()};
    }
    /// Width over height, or 1 when either is zero.
    [[nodiscard]] double GetAspectRatio() const;

    /// Never set: no coordinate is above zero.
    [[nodiscard]] bool IsNull() const;
    /// The width or the height is zero or negative.
    [[nodiscard]] bool IsEmpty() const;

    void Set(double newLeft, double newTop, double newRight, double newBottom);
    void Offset(double dx, double dy);
    void Scale(double sx, double sy);
    /// Negative amounts shrink.
    void Inflate(double dx, double dy);
    void InflateSides(double byLeft, double byTop, double byRight, double byBottom);
    void Normalize();

    /// Becomes the overlap of `a` and `b`, even an empty one, and tells whether it has an area.
    bool Intersect(const CVxRect& a, const CVxRect& b);
    /// Becomes the smallest rectangle round both. A null or empty input counts like any other.
    void Union(const CVxRect& a, const CVxRect& b);
    void UnionPoint(const CVxRect& a, const CVxPoint& point);

    /// Inclusive on all four sides. Normalizes the rectangle first; a constant one is tested as if it were normalized.
    [[nodiscard]] bool Contains(const CVxPoint& point);
    [[nodiscard]] bool Contains(const CVxPoint& point) const { return CVxRect(*this).Contains(point); }
    [[nodiscard]] bool ContainsIntPoint(int x, int y) { return Contains(CVxPoint(x, y)); }
    [[nodiscard]] bool ContainsIntPoint(int x, int y) const { return Contains(CVxPoint(x, y)); }
};
