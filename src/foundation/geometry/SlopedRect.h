#pragma once

#include "foundation/geometry/Rect.h"

/// A rectangle whose bottom side may slope: the face of a wall that has two different heights.
struct CVxSlopedRect {
    /// What a cut leaves. A piece that does not exist has all its coordinates 0.
    using Pieces = std::array<CVxSlopedRect, 3>;

    double left = 0;
    double top = 0;
    double right = 0;
    double bottomAtLeft = 0;
    double bottomAtRight = 0;
    int tag = 0; ///< Inherited by every piece.

    [[nodiscard]] double Width() const { return right - left; }
    [[nodiscard]] double Height() const { return GetBounds().Height(); }
    [[nodiscard]] CVxRect GetBounds() const;
    [[nodiscard]] CVxPoint TopLeft() const { return {left, top}; }
    [[nodiscard]] CVxPoint TopRight() const { return {right, top}; }
    [[nodiscard]] CVxPoint BottomLeft() const { return {left, bottomAtLeft}; }
    [[nodiscard]] CVxPoint BottomRight() const { return {right, bottomAtRight}; }
    [[nodiscard]] bool IsEmpty() const { return GetBounds().IsEmpty(); }

    void Offset(double dx, double dy) { InflateSides(-dx, -dy, dx, dy); }
    void Inflate(double dx, double dy) { InflateSides(dx, dy, dx, dy); }
    void InflateSides(double byLeft, double byTop, double byRight, double byBottom);

    /// Becomes the overlap of `a` and `b`, with the tag of `a`, and tells whether it has an area. The bottoms are
    /// compared side by side, not interpolated.
    bool Intersect(const CVxSlopedRect& a, const CVxSlopedRect& b);
    bool Intersect(const CVxSlopedRect& a, const CVxRect& b);

    /// The pieces left of x = a, between, and right of x = b, for a <= b.
    [[nodiscard]] Pieces SplitAtX(double a, double b) const;
    /// Takes away the band between y = a and y = b, for a <= b: two pieces above it, then the one below.
    [[nodiscard]] Pieces CutBandY(double a, double b) const;
};
