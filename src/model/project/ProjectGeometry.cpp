#include "model/project/Project.h"

#include "foundation/geometry/Numeric.h"
#include "foundation/geometry/SolarPosition.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kMinutesPerHour = 60;

/// 21 April, ten in the morning.
constexpr int kDefaultSunDay = 110;
constexpr int kDefaultSunTime = 10 * kMinutesPerHour;

[[nodiscard]] double GetNorthAngle(const std::vector<CVxFloor>& floors)
{
    for (const CVxFloor& floor : floors) {
        for (const CVxPart& part : floor.Parts) {
            if (part.Used && part.Type == EVxPartType::Compass)
                return part.Rotation;
        }
    }
    return 0;
}

/// A dimension line's text and end marks stand beside its line, up to half its width.
[[nodiscard]] CVxRect GetDrawnBounds(const CVxPart& part)
{
    CVxRect bounds = part.GetBoundingRect();
    if (part.Type == EVxPartType::MeasLine)
        bounds.Inflate(part.Width / 2, part.Width / 2);
    return bounds;
}

/// Rounding leaves parts that stood at an edge a hair beyond it, which must not change the stored space.
void GrowSpaceBy(double overhang, double& space)
{
    if (overhang > kGeometryTolerance)
        space += overhang;
}

} // namespace

CVxRect CVxProject::GetWallsBounds() const
{
    CVxRect bounds(0, 0, Width, Height);
    Floors.front().Walls.GetBounds(bounds);
    for (int upper = 1; upper < GetFloorCount(); ++upper) {
        if (CVxRect walls; Floors[upper].Walls.GetBounds(walls))
            bounds.Union(bounds, walls);
    }
    return bounds;
}

double CVxProject::GetLargestLength() const
{
    double largest = std::max(std::abs(Width), std::abs(Height));
    const auto take = [&largest](double value) { largest = std::max(largest, std::abs(value)); };
    for (const CVxFloor& floor : Floors) {
        for (const CVxWall& wall : floor.Walls.Walls) {
            for (const CVxPoint& end : {wall.From, wall.To}) {
                take(end.x);
                take(end.y);
            }
        }
        for (const CVxPart& part : floor.Parts) {
            if (part.Used) {
                for (const double length : {part.PosX, part.PosY, part.PosZ, part.Width, part.Height, part.ZHeight})
                    take(length);
            }
        }
    }
    return largest;
}

CVxRect CVxProject::GetSceneBounds() const
{
    CVxRect bounds(-SpaceAround.Left, -SpaceAround.Top, Width + SpaceAround.Right, Height + SpaceAround.Bottom);
    for (const CVxFloor& floor : Floors) {
        for (const CVxPart& part : floor.Parts) {
            if (part.IsOfKind(EVxPartKind::ShownIn3D))
                bounds.Union(bounds, part.GetBoundingRect());
        }
    }
    for (const CVxPoint3D& point : Terrain.Points)
        bounds.UnionPoint(bounds, point.GetPlanPoint());
    return bounds;
}

void CVxProject::KeepPartsInPlan()
{
    const CVxRect plan(-SpaceAround.Left, -SpaceAround.Top, Width + SpaceAround.Right, Height + SpaceAround.Bottom);
    CVxRect needed = plan;
    for (const CVxFloor& floor : Floors) {
        for (const CVxPart& part : floor.Parts) {
            if (part.Used && part.Type != EVxPartType::PageArea)
                needed.Union(needed, GetDrawnBounds(part));
        }
    }
    GrowSpaceBy(plan.left - needed.left, SpaceAround.Left);
    GrowSpaceBy(plan.top - needed.top, SpaceAround.Top);
    GrowSpaceBy(needed.right - plan.right, SpaceAround.Right);
    GrowSpaceBy(needed.bottom - plan.bottom, SpaceAround.Bottom);
}

void CVxProject::Shift(double dx, double dy, double dz)
{
    for (CVxFloor& floor : Floors)
        floor.Shift(dx, dy, dz);
    Viewpoints.Shift(dx, dy, dz);
    Terrain.Offset(dx, dy, dz);
    Attachments.Shift(dx, dy);
    FitPlanToWalls();
    KeepPartsInPlan();
}

void CVxProject::Scale(double sx, double sy, double sz, bool contentOnly, bool scaleTextures)
{
    for (CVxFloor& floor : Floors)
        floor.Scale(sx, sy, sz, contentOnly, scaleTextures);
    Viewpoints.Scale(sx, sy, sz);
    Terrain.Scale(sx, sy, sz);
    Attachments.Scale(sx, sy);
    FitPlanToWalls();
    if (!contentOnly) {
        if (scaleTextures)
            GroundAppear.ScaleTexture(sx, sy);
        GridSize = RoundToHundredths(GridSize * sx);
        m_floorDefaults.WallThickness = RoundToHundredths(m_floorDefaults.WallThickness * sx);
        m_floorDefaults.WallZHeight = RoundToHundredths(m_floorDefaults.WallZHeight * sz);
        SpaceAround = {SpaceAround.Left * sx, SpaceAround.Top * sy, SpaceAround.Right * sx, SpaceAround.Bottom * sy};
    }
    KeepPartsInPlan();
}

// The terrain and the attachments turn and mirror with the floors, so that the ground and the notes stay where the
// house stands; moved only, they would end up beside it.
void CVxProject::Rotate(int degrees)
{
    for (CVxFloor& floor : Floors)
        floor.Rotate(degrees);
    Viewpoints.Rotate(degrees);
    Terrain.Rotate(degrees);
    Attachments.Rotate(degrees);
    MoveWallsToOrigin();
}

void CVxProject::Mirror(bool vertical)
{
    for (CVxFloor& floor : Floors)
        floor.Mirror(vertical);
    Viewpoints.Mirror(vertical);
    Terrain.Mirror(vertical);
    Attachments.Mirror(vertical);
    MoveWallsToOrigin();
}

void CVxProject::FitPlanToWalls()
{
    const CVxRect bounds = GetWallsBounds();
    Width = bounds.right;
    Height = bounds.bottom;
}

void CVxProject::MoveWallsToOrigin()
{
    const CVxRect bounds = GetWallsBounds();
    Shift(-bounds.left, -bounds.top, 0);
}

CVxPoint3D CVxProject::GetSunDirection(CVxGlobalShadow* settings)
{
    CVxGlobalShadow& sun = settings ? *settings : GlobalShadow;
    if (sun.Day == 0 && sun.Time == 0) {
        sun.Day = kDefaultSunDay;
        sun.Time = kDefaultSunTime;
    }
    const double standardMinutes = std::trunc(sun.Time - kMinutesPerHour * sun.TimeZone);
    const int minutes = ClampToInt(standardMinutes - (sun.DaylightSaving ? kMinutesPerHour : 0));
    return ComputeSunDirection(sun.Day, minutes, sun.Latitude, sun.Longitude);
}

CVxPoint3D CVxProject::ComputeSunDirection(int day, int minutes, double latitude, double longitude) const
{
    CVxUniversalTime time;
    time.day = ClampToInt(day + 1.0);
    const std::div_t hoursAndMinutes = std::div(minutes, kMinutesPerHour);
    time.hours = hoursAndMinutes.quot;
    time.minutes = hoursAndMinutes.rem;
    const CVxSolarPosition sun = ComputeSolarPosition(time, longitude, latitude);

    const double azimuth = DegToRad(sun.azimuth + GetNorthAngle(Floors));
    const double elevation = DegToRad(90 - sun.zenithAngle);
    const double reach = std::abs(std::cos(elevation));
    return {std::sin(azimuth) * reach, -std::cos(azimuth) * reach, std::sin(elevation)};
}
