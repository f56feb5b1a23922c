#include "foundation/geometry/SlopedRect.h"

#include <algorithm>

namespace {

[[nodiscard]] double BottomAtX(const CVxSlopedRect& rect, double x)
{
    return rect.bottomAtLeft + (rect.bottomAtRight - rect.bottomAtLeft) * (x - rect.left) / rect.Width();
}

[[nodiscard]] double XWhereBottomIs(const CVxSlopedRect& rect, double y)
{
    return rect.left + rect.Width() * (y - rect.bottomAtLeft) / (rect.bottomAtRight - rect.bottomAtLeft);
}

[[nodiscard]] CVxSlopedRect NoPiece(int tag)
{
    return {0, 0, 0, 0, 0, tag};
}

[[nodiscard]] CVxSlopedRect PieceBelow(const CVxSlopedRect& rect, double y)
{
    const auto [highest, lowest] = std::minmax(rect.bottomAtLeft, rect.bottomAtRight);
    if (highest == lowest || y < highest)
        return {rect.left, y, rect.right, rect.bottomAtLeft, rect.bottomAtRight, rect.tag};
    if (y > lowest)
        return NoPiece(rect.tag);
    const double crossing = XWhereBottomIs(rect, y);
    if (rect.bottomAtLeft > rect.bottomAtRight)
        return {rect.left, y, crossing, rect.bottomAtLeft, y, rect.tag};
    return {crossing, y, rect.right, y, rect.bottomAtRight, rect.tag};
}

} // namespace

CVxRect CVxSlopedRect::GetBounds() const
{
    return {left, top, right, std::max(bottomAtLeft, bottomAtRight)};
}

void CVxSlopedRect::InflateSides(double byLeft, double byTop, double byRight, double byBottom)
{
    *this = {left - byLeft, top - byTop, right + byRight, bottomAtLeft + byBottom, bottomAtRight + byBottom, tag};
}

bool CVxSlopedRect::Intersect(const CVxSlopedRect& a, const CVxSlopedRect& b)
{
    *this = {std::max(a.left, b.left),
             std::max(a.top, b.top),
             std::min(a.right, b.right),
             std::min(a.bottomAtLeft, b.bottomAtLeft),
             std::min(a.bottomAtRight, b.bottomAtRight),
             a.tag};
    return Width() > 0 && Height() > 0;
}

bool CVxSlopedRect::Intersect(const CVxSlopedRect& a, const CVxRect& b)
{
    return Intersect(a, CVxSlopedRect{b.left, b.top, b.right, b.bottom, b.bottom});
}

CVxSlopedRect::Pieces CVxSlopedRect::SplitAtX(double a, double b) const
{
    if (left == right)
        return {NoPiece(tag), NoPiece(tag), NoPiece(tag)};
    const double bottomAtA = BottomAtX(*this, a);
    const double bottomAtB = BottomAtX(*this, b);
    return {{{left, top, a, bottomAtLeft, bottomAtA, tag},
             {a, top, b, bottomAtA, bottomAtB, tag},
             {b, top, right, bottomAtB, bottomAtRight, tag}}};
}

CVxSlopedRect::Pieces CVxSlopedRect::CutBandY(double a, double b) const
{
    const auto [highest, lowest] = std::minmax(bottomAtLeft, bottomAtRight);
    if (highest == lowest || highest > a)
        return {{{left, top, right, a, a, tag}, NoPiece(tag), PieceBelow(*this, b)}};
    if (lowest < a)
        return {*this, NoPiece(tag), NoPiece(tag)};
    const double crossing = XWhereBottomIs(*this, a);
    return {{{left, top, crossing, std::min(a, bottomAtLeft), a, tag},
             {crossing, top, right, a, std::min(a, bottomAtRight), tag},
             PieceBelow(*this, b)}};
}
