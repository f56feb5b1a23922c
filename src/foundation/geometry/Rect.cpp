#include "foundation/geometry/Rect.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Doubles hold every int exactly, so the pixel rectangle borrows the arithmetic and is clamped on the way back.
// Inflating and intersecting, which the plan does for every object at each paint and hover, saturate in 64 bits
// instead, to the same results.

namespace {

[[nodiscard]] constexpr int Saturated(int64_t value)
{
    return int(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void SetIntRect(CVxIntRect& rect, int left, int top, int right, int bottom)
{
    rect = {left, top, right, bottom};
}

void InflateIntRect(CVxIntRect& rect, int dx, int dy)
{
    rect = {Saturated(int64_t(rect.left) - dx), Saturated(int64_t(rect.top) - dy), Saturated(int64_t(rect.right) + dx),
            Saturated(int64_t(rect.bottom) + dy)};
}

void OffsetIntRect(CVxIntRect& rect, int dx, int dy)
{
    rect = (CVxRect(rect) + CVxPoint(dx, dy)).GetIntRect();
}

void UnionIntRect(CVxIntRect& rect, const CVxIntRect& a, const CVxIntRect& b)
{
    CVxRect both;
    both.Union(CVxRect(a), CVxRect(b));
    rect = both.GetIntRect();
}

bool IntersectIntRect(CVxIntRect& rect, const CVxIntRect& a, const CVxIntRect& b)
{
    rect = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    return rect.left < rect.right && rect.top < rect.bottom;
}

void NormalizeIntRect(CVxIntRect& rect)
{
    CVxRect normalized(rect);
    normalized.Normalize();
    rect = normalized.GetIntRect();
}

bool IntRectContains(const CVxIntRect& rect, int x, int y)
{
    return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

CVxIntRect CVxRect::GetIntRect() const
{
    return {NearestInt(left), NearestInt(top), NearestInt(right), NearestInt(bottom)};
}

double CVxRect::GetAspectRatio() const
{
    return IsNearZero(Width()) || IsNearZero(Height()) ? 1 : Width() / Height();
}

bool CVxRect::IsNull() const
{
    return std::max({left, top, right, bottom}) < kGeometryTolerance;
}

bool CVxRect::IsEmpty() const
{
    return Width() < kGeometryTolerance || Height() < kGeometryTolerance;
}

void CVxRect::Set(double newLeft, double newTop, double newRight, double newBottom)
{
    *this = {newLeft, newTop, newRight, newBottom};
}

void CVxRect::Offset(double dx, double dy)
{
    *this = *this + CVxPoint(dx, dy);
}

void CVxRect::Scale(double sx, double sy)
{
    Set(left * sx, top * sy, right * sx, bottom * sy);
}

void CVxRect::Inflate(double dx, double dy)
{
    InflateSides(dx, dy, dx, dy);
}

void CVxRect::InflateSides(double byLeft, double byTop, double byRight, double byBottom)
{
    Set(left - byLeft, top - byTop, right + byRight, bottom + byBottom);
}

void CVxRect::Normalize()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

bool CVxRect::Intersect(const CVxRect& a, const CVxRect& b)
{
    Set(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom));
    return left < right && top < bottom;
}

void CVxRect::Union(const CVxRect& a, const CVxRect& b)
{
    Set(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom));
}

void CVxRect::UnionPoint(const CVxRect& a, const CVxPoint& point)
{
    Union(a, {point, point});
}

bool CVxRect::Contains(const CVxPoint& point)
{
    Normalize();
    return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
}
