#include "engine/world/Setting.h"

namespace {

constexpr float kDefaultShadowMapSize = 2048;

CVxSky::CGradient ReadGradient(const CVxVrmlNode& node, std::string_view colors, std::string_view angles)
{
    const std::vector<double>& values = node.Numbers(angles);
    return {node.Vectors(colors), {values.begin(), values.end()}};
}

EVxEngineNavigation FirstKnownNavigation(const QStringList& names)
{
    static const std::map<QString, EVxEngineNavigation> types = {
        {"WALK", kEngineNavigationWalk},
        {"FLY", kEngineNavigationFly},
        {"EXAMINE", kEngineNavigationExamine},
        {"ARCHITECTURE", kEngineNavigationTurntable},
    };
    for (const QString& name : names) {
        if (const auto found = types.find(name); found != types.end())
            return found->second;
    }
    return kEngineNavigationWalk;
}

} // namespace

CVxLight ReadLight(const CVxVrmlNode& node, const QMatrix4x4& toWorld)
{
    const QVector3D color = node.Vector("color", {1, 1, 1});
    CVxLight light;
    light.Name = VrmlWordToString(node.Name);
    light.Color = color * node.Number("intensity", 1);
    light.AmbientColor = color * node.Number("ambientIntensity", 0);
    light.IsDirectional = node.Type == "DirectionalLight";
    light.Direction = toWorld.mapVector(node.Vector("direction", {0, 0, -1})).normalized();
    light.Location = toWorld.map(node.Vector(light.IsDirectional ? "projectionLocation" : "location"));
    light.Radius = node.Number("radius", 100);
    light.Attenuation = node.Vector("attenuation", light.Attenuation);
    return light;
}

CVxSun ReadSun(const CVxVrmlNode& node, const QMatrix4x4& toWorld)
{
    const auto edge = [&node](size_t index) { return node.Number("projectionRectangle", 0, index); };
    const CVxVrmlNode* map = node.Child("defaultShadowMap");
    const float mapSize = map ? map->Number("size", kDefaultShadowMapSize) : kDefaultShadowMapSize;
    return {ReadLight(node, toWorld), QRectF(QPointF(edge(0), edge(1)), QPointF(edge(2), edge(3))),
            int(std::clamp(mapSize, 128.0f, 4096.0f))};
}

CVxSky ReadSky(const CVxVrmlNode& node, CVxVrmlLoader& loader)
{
    constexpr std::string_view kPictureFields[CVxSky::FaceCount] = {"leftUrl", "rightUrl", "frontUrl",
                                                                    "backUrl", "topUrl",   "bottomUrl"};
    CVxSky sky{ReadGradient(node, "skyColor", "skyAngle"), ReadGradient(node, "groundColor", "groundAngle"), {}};
    for (int face = 0; face < CVxSky::FaceCount; ++face)
        sky.Pictures[face] = loader.Locate(node.Value(kPictureFields[face])).Path;
    return sky;
}

CVxViewpoint ReadViewpoint(const CVxVrmlNode& node, const QMatrix4x4& toWorld)
{
    const QMatrix4x4 orientation = toWorld * node.Rotation("orientation");
    CVxCamera camera;
    camera.Position = toWorld.map(node.Vector("position", camera.Position));
    camera.Look(orientation.mapVector({0, 0, -1}), orientation.mapVector(kWorldUp));
    camera.FieldOfView = std::clamp(node.Number("fieldOfView", camera.FieldOfView), 0.01f, 3.0f);
    return {node.Text("description"), camera, std::nullopt};
}

CVxNavigationInfo ReadNavigationInfo(const CVxVrmlNode& node)
{
    CVxNavigationInfo info;
    info.Type = FirstKnownNavigation(node.Value("type").Strings);
    info.Radius = node.Number("avatarSize", info.Radius, 0);
    info.EyeHeight = std::max(node.Number("avatarSize", info.EyeHeight, 1), 0.01f);
    info.StepHeight = std::clamp(node.Number("avatarSize", info.StepHeight, 2), 0.0f, info.EyeHeight);
    info.Speed = std::clamp(node.Number("speed", info.Speed), 0.0f, 100.0f);
    info.HasHeadlight = node.Flag("headlight", true);
    return info;
}
