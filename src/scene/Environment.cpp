#include "scene/Environment.h"

#include "foundation/graphics/ColorModels.h"
#include "foundation/system/WebAddresses.h"
#include "model/project/Project.h"
#include "model/vrml/VrmlAppearance.h"
#include "model/vrml/VrmlContext.h"
#include "model/vrml/VrmlUrl.h"

#include <algorithm>

namespace {

/// In the order of CVxProject::GetSkyBoxPictures.
constexpr const char* kSkyBoxFields[] = {"leftUrl", "rightUrl", "frontUrl", "backUrl", "topUrl", "bottomUrl"};

struct Lamp {
    double x; ///< 0, 0.5 or 1 across the plan and the margin around it.
    double z;
    bool above; ///< The others shine up from under the ground, to light the ceilings.
    const char* intensity;
    const char* intensityWithSun;
};

constexpr Lamp kLamps[] = {
    {0, 0, true, ".29", ".26"},    {0, 1, true, ".19", ".17"},    {1, 1, true, ".24", ".22"},
    {1, 0, true, ".26", ".23"},    {0.5, 0, false, ".20", ".18"}, {0, 0.5, false, ".18", ".16"},
    {0.5, 1, false, ".15", ".14"}, {1, 0.5, false, ".23", ".21"},
};
constexpr double kLampMargin = 2;

/// The colour of the ground at the horizon.
[[nodiscard]] uint32_t GetHazeColor(uint32_t ground)
{
    const CVxHsl hsl = ColorToHsl(ground);
    return HslToColor({hsl.Hue, hsl.Saturation / 2, std::min(hsl.Lightness * 4 / 3, 100)});
}

/// The viewer finds the node by its name to move the sun.
void WriteSun(CVxVrmlContext& context, CVxProject& project, const CVxPoint& planSize)
{
    const CVxPoint3D sun = project.GetSunDirection();
    const CVxRect bounds = project.GetSceneBounds();
    const double reach = std::max(bounds.Width(), bounds.Height()) * context.Scale + 10;
    const CVxPoint3D place = sun * ((planSize.x + planSize.y) * 10) + CVxPoint3D(planSize / 2, 0);
    context.WriteFormatted(
        "DEF VX_THE_SUN DirectionalLight {projectionLocation %.2f %.2f %.2f projectionRectangle %.2f %.2f %.2f %.2f"
        " direction %.2f %.2f %.2f intensity .6\r\n"
        "  shadows TRUE defaultShadowMap GeneratedShadowMap { update \"ALWAYS\" size 2048 scale 8 } }\r\n",
        place.x, place.z, place.y, -reach, -reach, reach, reach, -sun.x, -sun.z, -sun.y);
}

} // namespace

void WriteVrmlBackground(CVxVrmlContext& context, const CVxProject& project)
{
    context.WriteFormatted("#VRML V2.0 utf8\r\nWorldInfo {\r\n  title \"Vintora 3D scene\"\r\n"
                           "  info [\"Author: Vintora, %s\"]\r\n}\r\nBackground { ",
                           kWebSiteUrl);
    float red = 0, green = 0, blue = 0;
    ColorToRgbFloat(project.SkyColor, red, green, blue);
    context.WriteFormatted("skyColor [%s, %.2f %.2f %.2f, 1 1 1] skyAngle [1.5, 1.57]\r\n",
                           FormatVrmlColor(project.SkyColor), 0.4 * red + 0.6, 0.2 * green + 0.8, 0.3 * blue + 0.7);
    const uint32_t ground = project.GroundAppear.Main.Color;
    context.WriteFormatted("  groundColor [%s, %s] groundAngle [1.57]\r\n", FormatVrmlColor(GetHazeColor(ground)),
                           FormatVrmlColor(ground));

    const auto pictures = project.GetSkyBoxPictures();
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (const CVxStringA address = MakeVrmlUrl(*pictures[i], &context); !address.IsEmpty())
            context.WriteFormatted("  %s [\"%s\"]\r\n", kSkyBoxFields[i], address);
    }
    context.Write("}\r\n");
}

void WriteVrmlLights(CVxVrmlContext& context, CVxProject& project, double topHeight)
{
    // The lamps stand around the plan itself. Laid from the origin over the space around as well, whose default grows
    // with the unit, they would stand off to one side of a house in metres and light it unlike the same house in cm.
    const CVxPoint size = CVxPoint(project.Width, project.Height) * context.Scale;
    const double height = std::max(size.x, size.y) * 0.25 + topHeight + 1;
    const auto across = [](double fraction, double extent) {
        return fraction * (extent + 2 * kLampMargin) - kLampMargin;
    };
    const char* ambient = context.ShadedFloors ? " ambientIntensity .08" : " ambientIntensity .64";
    for (const Lamp& lamp : kLamps) {
        context.WriteFormatted("PointLight {radius 500 intensity %s location %.2f %.2f %.2f%s}\r\n",
                               context.ShadedFloors ? lamp.intensityWithSun : lamp.intensity, across(lamp.x, size.x),
                               lamp.above ? height : -1, across(lamp.z, size.y), std::exchange(ambient, ""));
    }
    if (context.ShadedFloors)
        WriteSun(context, project, CVxPoint(project.GetTotalWidth(), project.GetTotalHeight()) * context.Scale);
}
