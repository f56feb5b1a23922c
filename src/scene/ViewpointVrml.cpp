#include "scene/ViewpointVrml.h"

#include "foundation/graphics/Quaternion.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"
#include "model/project/Project.h"
#include "model/vrml/VrmlContext.h"
#include "scene/VrmlText.h"

#include <algorithm>

namespace {

constexpr double kWalkerTilt = 10;
constexpr int kFirstStandardView = 2;

/// In metres whatever the zoom.
[[nodiscard]] double GetEyeHeight()
{
    return CVxOptions::GetInstance()->View3DAvatarHeight / 100;
}

void WriteView(CVxVrmlContext& context, const CVxStringA& name, const CVxString& description, const CVxPoint3D& eye,
               const CVxStringA& orientation)
{
    context.WriteFormatted(
        "DEF %s Viewpoint {description \"%s\" jump FALSE position %.2f %.2f %.2f orientation %s fieldOfView %.3f}\r\n",
        name, EscapeVrmlString(description), eye.x, eye.z, eye.y, orientation,
        DegToRad(CVxOptions::GetInstance()->View3DFieldOfView) / 2);
}

void WriteNavigation(CVxVrmlContext& context, const CVxStringA& view, const CVxStringA& name, const char* type)
{
    context.WriteFormatted(
        "DEF %s NavigationInfo { headlight FALSE%s avatarSize [.05, %.2f, .60] type [\"%s\", \"ANY\"]}\r\n"
        "ROUTE %s.isBound TO %s.set_bind\r\n",
        name, context.PluginVariant ? "" : " blendingSort \"3D\"", GetEyeHeight(), type, view, name);
}

[[nodiscard]] CVxStringA FormatOrientation(const CVxViewpoint& viewpoint)
{
    double tilt = viewpoint.Tilt;
    if (tilt == CVxViewpoint::kTiltUnset)
        tilt =
            viewpoint.Mode == EVxViewpointMode::Walk && CVxOptions::GetInstance()->View3DRotatedDown ? kWalkerTilt : 0;
    const auto yaw = static_cast<float>(DegToRad(0 - viewpoint.Heading));
    const auto [axis, angle] = tilt == 0 ? CVxAxisAngle{{0, 1, 0}, yaw}
                                         : CombineAxisRotations('x', static_cast<float>(DegToRad(-tilt)), 'y', yaw);
    return CVxStringA::Formatted("%.3f %.3f %.3f %.3f", axis.x(), axis.y(), axis.z(), angle);
}

} // namespace

void WriteVrmlViewpoint(CVxVrmlContext& context, const CVxViewpoint& viewpoint, int number, double footHeight)
{
    const CVxStringA suffix(number);
    const CVxStringA name = "USER_VIEW" + suffix;
    const CVxString description =
        viewpoint.Name.IsEmpty() ? Localize("Explore3DDlg", 14, "Viewpoint") + " " + CVxString(number) : viewpoint.Name;
    WriteView(context, name, description, {viewpoint.Position * context.Scale, footHeight + GetEyeHeight()},
              FormatOrientation(viewpoint));

    if (viewpoint.Mode == EVxViewpointMode::Fly)
        WriteNavigation(context, name, "FLY_NAV" + suffix, "FLY");
    else if (viewpoint.Mode == EVxViewpointMode::Walk)
        WriteNavigation(context, name, "WALK_NAV" + suffix, "WALK");
    else
        WriteNavigation(context, name, "EXAM_NAV" + suffix, context.PluginVariant ? "EXAMINE" : "ARCHITECTURE");
}

void WriteVrmlStandardViewpoints(CVxVrmlContext& context, const CVxProject& project, double topHeight)
{
    const double width = project.Width * context.Scale;
    const double depth = project.Height * context.Scale;
    const double height = std::max(width, depth) / 2 + topHeight + 2;
    const struct {
        CVxString description;
        CVxPoint3D eye;
        const char* orientation;
    } views[] = {
        {Localize("Messages", 50, "Front View"), {width / 2, depth + 2, height}, "1 0 0 -1"},
        {Localize("Messages", 51, "Left View"), {-2, depth / 2, height}, ".5 1 .5 -1.77"},
        {Localize("Messages", 52, "Back View"), {width / 2, -2, height}, "0 1 .5 -3.14"},
        {Localize("Messages", 53, "Right View"), {width + 2, depth / 2, height}, "-.5 1 .5 1.77"},
        {Localize("Messages", 54, "Center View"), {width / 2, depth / 2 + 0.4, height + 2}, "1 0 0 -1.45"},
    };
    int number = kFirstStandardView;
    for (const auto& [description, eye, orientation] : views) {
        const CVxStringA suffix(number++);
        WriteView(context, "VN_VIEW" + suffix, description, eye, orientation);
        WriteNavigation(context, "VN_VIEW" + suffix, "FLY_NAV_STD" + suffix,
                        context.PluginVariant ? "FLY" : "ARCHITECTURE");
    }
}
