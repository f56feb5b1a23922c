#include "view3d/SavedView.h"

#include "foundation/geometry/Numeric.h"
#include "foundation/system/Options.h"
#include "model/project/Project.h"
#include "view3d/EngineLibrary.h"
#include "view3d/GLWidget.h"

namespace {

// In metres. Feet this far under a floor still count as on it, and those close to it as standing on it.
constexpr double kFloorReach = 0.4;
constexpr double kStandingBelow = 0.3;
constexpr double kStandingAbove = 0.2;

void PlaceOnFloor(CVxViewpoint& viewpoint, double eyeHeight, const CVxProject& project)
{
    const double scale = GetSceneScale(project);
    double feet = eyeHeight - CVxOptions::GetInstance()->View3DAvatarHeight / 100;
    viewpoint.Floor = project.Viewpoints.AllFloors ? 0 : project.GetCurrentFloorIndex();
    while (project.Viewpoints.AllFloors && viewpoint.Floor + 1 < project.GetFloorCount()) {
        const double storey = scale * (project.Floors[viewpoint.Floor].Walls.GetMaxHeight() +
                                       project.Floors[viewpoint.Floor + 1].FloorThickness);
        if (feet + kFloorReach < storey)
            break;
        feet -= storey;
        ++viewpoint.Floor;
    }
    viewpoint.AutoHeight = false;
    viewpoint.Height = feet > -kStandingBelow && feet < kStandingAbove ? 0 : RoundToHundredths(feet / scale);
}

void Aim(CVxViewpoint& viewpoint, const QVector3D& direction)
{
    const auto degrees = [](double opposite, double adjacent) {
        return RoundToHundredths(RadToDeg(std::atan2(opposite, adjacent))) + 0.0; // The sum turns -0 into 0.
    };
    const double level = std::hypot(direction.x(), direction.z());
    viewpoint.Heading = level > 0 ? degrees(direction.x() + 0.0, -direction.z()) : 0;
    viewpoint.Tilt = direction.isNull() ? CVxViewpoint::kTiltUnset : degrees(-direction.y(), level);
}

} // namespace

void CVx3dSavedView::Save(const GLWidget* widget)
{
    if (!widget || !widget->IsEngineStarted())
        return;
    Engine().CGE_GetViewCoords(&Position[0], &Position[1], &Position[2], &Direction[0], &Direction[1], &Direction[2],
                               &Up[0], &Up[1], &Up[2], &GravityUp[0], &GravityUp[1], &GravityUp[2]);
    NavigationType = Engine().CGE_GetNavigationType();
    Valid = true;
}

bool CVx3dSavedView::Restore(const GLWidget* widget, bool animated)
{
    if (!widget || !widget->IsEngineStarted() || !std::exchange(Valid, false))
        return false;
    Engine().CGE_MoveViewToCoords(Position[0], Position[1], Position[2], Direction[0], Direction[1], Direction[2],
                                  Up[0], Up[1], Up[2], GravityUp[0], GravityUp[1], GravityUp[2], animated);
    Engine().CGE_SetNavigationType(NavigationType);
    return true;
}

double GetSceneScale(const CVxProject& project)
{
    const double zoom = std::max(CVxOptions::GetInstance()->View3DZoom, 1) / 100.0;
    return zoom * ConvertUnits(1, project.Unit, EVxUnit::Metre);
}

CVxViewpoint MakeViewpoint(const CVx3dSavedView& view, const CVxProject& project, const CVxString& name)
{
    const double scale = GetSceneScale(project);
    CVxViewpoint viewpoint(name);
    viewpoint.Position = {RoundToHundredths(view.Position.x() / scale), RoundToHundredths(view.Position.z() / scale)};
    viewpoint.Mode = view.NavigationType == kEngineNavigationWalk  ? EVxViewpointMode::Walk
                     : view.NavigationType == kEngineNavigationFly ? EVxViewpointMode::Fly
                                                                   : EVxViewpointMode::Examine;
    PlaceOnFloor(viewpoint, view.Position.y(), project);
    Aim(viewpoint, view.Direction);
    return viewpoint;
}
