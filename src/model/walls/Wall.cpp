#include "model/walls/Wall.h"

#include "foundation/system/Options.h"
#include "foundation/text/NumberText.h"
#include "model/walls/WallPoints.h"

#include <cmath>
#include <utility>

namespace {

/// In a wall text, a HeightTo that follows HeightFrom.
constexpr double kSameHeight = -1;

[[nodiscard]] double RightFaceOffset(const CVxWall& wall)
{
    switch (wall.Alignment) {
    case EVxWallAlignment::Left:
        return 0;
    case EVxWallAlignment::Right:
        return wall.Thickness;
    case EVxWallAlignment::Custom:
        return wall.AlignOffset;
    case EVxWallAlignment::Centre:
        break;
    }
    // An alignment code that no version writes is kept for the file but drawn centred, so that the wall never keeps
    // the faces of its former place.
    return wall.Thickness / 2;
}

} // namespace

CVxWall::CVxWall() : FillStyle(static_cast<EVxWallFillStyle>(CVxOptions::GetInstance()->DefWallFillStyle))
{
    ResetJoins();
}

bool CVxWall::Set(double fromX, double fromY, double toX, double toY, EVxWallAlignment alignment, double thickness,
                  double heightFrom, double heightTo, bool visible, bool curved)
{
    From.Set(fromX, fromY);
    To.Set(toX, toY);
    Alignment = alignment;
    Thickness = thickness;
    HeightFrom = heightFrom;
    HeightTo = heightTo;
    Visible = visible;
    Curved = curved;
    return Normalize();
}

bool CVxWall::Normalize()
{
    const bool exchange = ComesBefore(To, From);
    if (exchange)
        ExchangeEnds();
    ComputeDirection();
    ComputeCorners();
    BuildPieces();
    return exchange;
}

void CVxWall::ExchangeEnds()
{
    std::swap(From, To);
    std::swap(HeightFrom, HeightTo);
    ExchangeSides();
    AlignOffset = Thickness - AlignOffset;
    std::swap(CurveFromScale, CurveToScale);
    std::swap(CurveFromAngle, CurveToAngle);
    CurveFromAngle += 180;
    CurveToAngle += 180;
}

void CVxWall::ExchangeSides()
{
    std::swap(AppearIndex1, AppearIndex2);
    if (Alignment == EVxWallAlignment::Left)
        Alignment = EVxWallAlignment::Right;
    else if (Alignment == EVxWallAlignment::Right)
        Alignment = EVxWallAlignment::Left;
}

void CVxWall::ComputeDirection()
{
    const CVxPoint chord = (To - From).SquaredLength() == 0 ? CVxPoint(1, 0) : To - From;
    Length = chord.Length();
    Dir = chord / Length;
    DirOverLengthSq = chord / chord.SquaredLength();
    Angle = DirectionOf(chord);
}

void CVxWall::ComputeCorners()
{
    const CVxPoint normal = Visible ? CVxPoint(-Dir.y, Dir.x) : CVxPoint();
    const CVxPoint right = normal * RightFaceOffset(*this);
    const CVxPoint left = normal * (RightFaceOffset(*this) - Thickness);
    Corners = {From + right, To + right, From + left, To + left};
}

CVxStringA CVxWall::ToText() const
{
    const auto code = [](auto value) { return static_cast<double>(static_cast<int>(value)); };

    CVxStringA text;
    for (const double field : {From.x, From.y, To.x, To.y, code(Alignment), Thickness, HeightFrom, HeightTo,
                               code(AppearIndex1), code(AppearIndex2), code(LineStyle), code(FillStyle), code(Visible),
                               code(Curved), CurveFromScale, CurveFromAngle, CurveToScale, CurveToAngle, AlignOffset})
        text += DoubleToStr(field) + '|';
    return text;
}

void CVxWall::FromText(const CVxString& text)
{
    CVxStringTokenizer fields(text, "|");
    const auto readNumbers = [&fields](auto&... numbers) { ((numbers = fields.NextDouble(numbers)), ...); };

    readNumbers(From.x, From.y, To.x, To.y);
    Alignment = static_cast<EVxWallAlignment>(fields.NextInt(static_cast<int>(Alignment)));
    readNumbers(Thickness, HeightFrom);
    HeightTo = fields.NextDouble(kSameHeight);
    AppearIndex1 = fields.NextInt(kNoAppearance);
    AppearIndex2 = fields.NextInt(kNoAppearance);
    LineStyle = static_cast<EVxLineStyle>(fields.NextInt());
    FillStyle = static_cast<EVxWallFillStyle>(fields.NextInt());
    Visible = fields.NextToken().ToBool(true);
    Curved = fields.NextToken().ToBool(false);
    readNumbers(CurveFromScale, CurveFromAngle, CurveToScale, CurveToAngle, AlignOffset);

    if (HeightTo == kSameHeight)
        HeightTo = HeightFrom;
    Normalize();
}

bool CVxWall::HasUsableEnds() const
{
    const auto usable = [](double value) { return std::isfinite(value) && std::abs(value) <= kLargestStoredLength; };
    return From != To && usable(From.x) && usable(From.y) && usable(To.x) && usable(To.y);
}

void CVxWall::Offset(double dx, double dy)
{
    for (CVxPoint* end : {&From, &To})
        *end = RoundedToHundredths(*end + CVxPoint(dx, dy));
    Normalize();
}

void CVxWall::Scale(double sx, double sy, double sz)
{
    for (CVxPoint* end : {&From, &To})
        *end = RoundedToHundredths({end->x * sx, end->y * sy});
    for (double* height : {&HeightFrom, &HeightTo})
        *height = RoundToHundredths(*height * sz);
    for (double* width : {&Thickness, &AlignOffset})
        *width = RoundToHundredths(*width * sx);
    Normalize();
}

void CVxWall::Rotate(int degrees)
{
    for (CVxPoint* end : {&From, &To})
        *end = RoundedToHundredths(end->Rotated(degrees));
    Normalize();
}

void CVxWall::Mirror(bool vertical)
{
    for (CVxPoint* end : {&From, &To})
        *end = Mirrored(*end, vertical);
    ExchangeSides();
    if (Alignment == EVxWallAlignment::Custom)
        AlignOffset = Thickness - AlignOffset;
    for (double* angle : {&CurveFromAngle, &CurveToAngle})
        *angle = NormalizeAngle(360 - *angle);
    Normalize();
}
