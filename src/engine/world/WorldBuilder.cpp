#include "engine/world/WorldBuilder.h"

#include "engine/EngineApi.h"
#include "engine/world/Setting.h"
#include "engine/world/ShapeBuilder.h"

#include <QLocale>
#include <QScopedValueRollback>
#include <QUrl>

#include <set>

namespace {

/// How the user knows a model: by the file that an external prototype comes from, else by the prototype's name.
[[nodiscard]] QString NameModel(const CVxVrmlNode& node)
{
    if (node.Prototype && node.Prototype->Addresses && !node.Prototype->Addresses->Strings.isEmpty()) {
        const QUrl address(node.Prototype->Addresses->Strings.front());
        if (address.isLocalFile())
            return address.toLocalFile() + (address.hasFragment() ? "#" + address.fragment() : QString());
    }
    return QuoteVrmlText(node.Type);
}

constexpr size_t kMaxLights = 15;

/// With USE a few lines can stand for billions of shapes, so the work is rationed.
struct CVxBudget {
    size_t Visits = 0;
    size_t Indices = 0;
};
constexpr CVxBudget kSceneBudget{20'000'000, 3 * 8'000'000};
/// A model of this many triangles, with faces of thousands of corners to cut up, is drawn within a few seconds and
/// a few hundred megabytes; furniture has tens of thousands.
constexpr CVxBudget kModelBudget{500'000, 3 * kMostModelTriangles};

/// Standard nodes that mean nothing to a scene that stands still.
const std::set<std::string_view> kIdleNodes = {
    "ColorInterpolator",
    "CoordinateInterpolator",
    "CylinderSensor",
    "Fog",
    "NormalInterpolator",
    "OrientationInterpolator",
    "PlaneSensor",
    "PositionInterpolator",
    "ProximitySensor",
    "ScalarInterpolator",
    "Script",
    "Sound",
    "SphereSensor",
    "SpotLight",
    "TimeSensor",
    "TouchSensor",
    "VisibilitySensor",
    "WorldInfo",
};

QMatrix4x4 ReadTransform(const CVxVrmlNode& node)
{
    const QVector3D centre = node.Vector("center");
    const QMatrix4x4 scaleOrientation = node.Rotation("scaleOrientation");
    QMatrix4x4 matrix;
    matrix.translate(node.Vector("translation") + centre);
    matrix *= node.Rotation("rotation") * scaleOrientation;
    matrix.scale(node.Vector("scale", {1, 1, 1}));
    matrix *= scaleOrientation.transposed();
    matrix.translate(-centre);
    return matrix;
}

/// What a node inherits from those around it.
struct CVxPlace {
    QMatrix4x4 ToWorld;
    CVxPatch Traits;
    int Depth = 0;
    bool IsInModel = false;
};

class CVxWorldBuilder {
public:
    explicit CVxWorldBuilder(CVxWarnings& warnings) : m_warnings(warnings) {}

    CVxWorld Build(const QString& path)
    {
        const CVxVrmlFile& file = m_loader.LoadScene(path);
        for (const CVxVrmlRoute& route : file.Routes) {
            if (route.Event == "isBound" || route.Event == "touchTime")
                m_routeTargets[route.From] = route.To;
        }
        for (const CVxVrmlNode* root : file.Roots)
            VisitOrLeaveOut(*root, {});

        for (const CVxPatch& patch : m_world.Patches)
            m_world.Bounds.Add(patch.Bounds);
        m_world.IsComplete = file.IsComplete;
        return std::move(m_world);
    }

private:
    void VisitOrLeaveOut(const CVxVrmlNode& node, const CVxPlace& place)
    {
        const size_t vertices = m_world.Vertices.size();
        const size_t indices = m_world.Indices.size();
        const size_t patches = m_world.Patches.size();
        try {
            Visit(node, place);
        } catch (const CVxVrmlError& error) {
            m_world.Vertices.resize(vertices);
            m_world.Indices.resize(indices);
            m_world.Patches.resize(patches);
            m_refused.insert(node.Prototype);
            if (m_isModelBound && dynamic_cast<const CVxVrmlTooManyTriangles*>(&error)) {
                m_world.ModelsTooLarge.push_back(NameModel(node));
                m_warnings.Add(QStringLiteral("\"%1\" is left out: it has more than %2 triangles, the most that one "
                                              "model may have")
                                   .arg(NameModel(node), QLocale(QLocale::English).toString(kMostModelTriangles)));
            } else {
                m_warnings.Add(QStringLiteral("\"%1\" is left out: %2").arg(QuoteVrmlText(node.Type), error.what()));
            }
        }
    }

    /// A model has a budget of its own, so that one that runs wild cannot starve the rest of the scene,
    /// and it gets no second try.
    void VisitModel(const CVxVrmlNode& node, CVxPlace place)
    {
        if (node.Prototype && m_refused.count(node.Prototype) != 0)
            return;
        const size_t ownIndexLimit = m_world.Indices.size() + kModelBudget.Indices;
        const QScopedValueRollback<CVxBudget> budget(m_limit, {std::min(m_limit.Visits, m_visits + kModelBudget.Visits),
                                                               std::min(m_limit.Indices, ownIndexLimit)});
        // Otherwise what the scene has left binds it, and the model is no larger than a model may be.
        const QScopedValueRollback<bool> bound(m_isModelBound, m_limit.Indices == ownIndexLimit);
        place.IsInModel = true;
        VisitOrLeaveOut(node, place);
    }

    void Visit(const CVxVrmlNode& written, CVxPlace place)
    {
        if (++m_visits > m_limit.Visits)
            throw CVxVrmlError("too many nodes");
        if (++place.Depth > kMaxVrmlDepth)
            throw CVxVrmlError("nodes are nested too deeply");

        if (!place.IsInModel && (written.Prototype || written.Type == "Inline"))
            VisitModel(written, place);
        else if (const CVxVrmlNode* node = m_loader.Expand(&written))
            Dispatch(*node, place);
    }

    void Dispatch(const CVxVrmlNode& node, CVxPlace& place)
    {
        struct CHandler {
            void (CVxWorldBuilder::*Visit)(const CVxVrmlNode&, CVxPlace&);
            bool CountsInModels;
        };
        static const std::unordered_map<std::string_view, CHandler> handlers = {
            {"Shape", {&CVxWorldBuilder::VisitShape, true}},
            {"Group", {&CVxWorldBuilder::VisitGroup, true}},
            {"Transform", {&CVxWorldBuilder::VisitTransform, true}},
            {"Anchor", {&CVxWorldBuilder::VisitAnchor, true}},
            {"Billboard", {&CVxWorldBuilder::VisitBillboard, true}},
            {"Collision", {&CVxWorldBuilder::VisitCollision, true}},
            {"Switch", {&CVxWorldBuilder::VisitSwitch, true}},
            {"LOD", {&CVxWorldBuilder::VisitFinestLevel, true}},
            {"Inline", {&CVxWorldBuilder::VisitInline, true}},
            {"PointLight", {&CVxWorldBuilder::VisitLight, false}},
            {"DirectionalLight", {&CVxWorldBuilder::VisitLight, false}},
            {"Background", {&CVxWorldBuilder::VisitBackground, false}},
            {"Viewpoint", {&CVxWorldBuilder::VisitViewpoint, false}},
            {"NavigationInfo", {&CVxWorldBuilder::VisitNavigationInfo, false}},
        };

        if (const auto handler = handlers.find(node.Type); handler != handlers.end()) {
            if (handler->second.CountsInModels || !place.IsInModel)
                (this->*handler->second.Visit)(node, place);
        } else if (kIdleNodes.count(node.Type) == 0) {
            m_warnings.Add(QStringLiteral("Nodes of the type \"%1\" are unknown").arg(QuoteVrmlText(node.Type)));
        }
    }

    void VisitShape(const CVxVrmlNode& node, CVxPlace& place)
    {
        m_shapes.Add(node, place.ToWorld, place.Traits, m_limit.Indices);
    }

    void VisitGroup(const CVxVrmlNode& node, CVxPlace& place)
    {
        const auto& children = node.Children("children");
        if (!place.IsInModel)
            AttachSound(children, place);
        for (const CVxVrmlNode* child : children)
            Visit(*child, place);
    }

    void VisitTransform(const CVxVrmlNode& node, CVxPlace& place)
    {
        place.ToWorld *= ReadTransform(node);
        VisitGroup(node, place);
    }

    void VisitAnchor(const CVxVrmlNode& node, CVxPlace& place)
    {
        if (!place.IsInModel && !node.Text("url").isEmpty())
            AttachAction({node.Text("url"), {}}, place);
        VisitGroup(node, place);
    }

    void VisitBillboard(const CVxVrmlNode& node, CVxPlace& place)
    {
        place.Traits.Billboard = int(m_world.Billboards.size());
        place.Traits.Collides = false;
        m_world.Billboards.push_back(
            {place.ToWorld, place.ToWorld.inverted(), node.Vector("axisOfRotation", kWorldUp).normalized()});
        VisitGroup(node, place);
    }

    void VisitCollision(const CVxVrmlNode& node, CVxPlace& place)
    {
        place.Traits.Collides = place.Traits.Collides && node.Flag("collide", true);
        if (const CVxVrmlNode* proxy = node.Child("proxy"); proxy && place.Traits.Collides) {
            CVxPlace unseen = place;
            unseen.Traits.IsVisible = false;
            Visit(*proxy, unseen);
            place.Traits.Collides = false;
        }
        VisitGroup(node, place);
    }

    void VisitSwitch(const CVxVrmlNode& node, CVxPlace& place)
    {
        const auto& choices = node.Children("choice");
        const double choice = node.Number("whichChoice", -1);
        if (choice >= 0 && choice < double(choices.size()))
            Visit(*choices[size_t(choice)], place);
    }

    void VisitFinestLevel(const CVxVrmlNode& node, CVxPlace& place)
    {
        if (const CVxVrmlNode* level = node.Child("level"))
            Visit(*level, place);
    }

    void VisitInline(const CVxVrmlNode& node, CVxPlace& place)
    {
        const QString path = m_loader.Locate(node.Value("url")).Path;
        if (path.isEmpty())
            return;
        for (const CVxVrmlNode* root : m_loader.Load(path).Roots)
            Visit(*root, place);
    }

    void VisitLight(const CVxVrmlNode& node, CVxPlace& place)
    {
        if (!node.Flag("on", true))
            return;
        if (!m_world.Sun && node.Type == "DirectionalLight" && node.Flag("shadows", false))
            m_world.Sun = ReadSun(node, place.ToWorld);
        else if (m_world.Lights.size() < kMaxLights)
            m_world.Lights.push_back(ReadLight(node, place.ToWorld));
    }

    void VisitBackground(const CVxVrmlNode& node, CVxPlace&)
    {
        if (!m_world.Sky)
            m_world.Sky = ReadSky(node, m_loader);
    }

    void VisitViewpoint(const CVxVrmlNode& node, CVxPlace& place)
    {
        CVxViewpoint& viewpoint = m_world.Viewpoints.emplace_back(ReadViewpoint(node, place.ToWorld));
        if (const CVxVrmlNode* navigation = RouteTarget(&node, "NavigationInfo"))
            viewpoint.Navigation = ReadNavigationInfo(*navigation);
    }

    void VisitNavigationInfo(const CVxVrmlNode& node, CVxPlace&)
    {
        if (!m_world.Navigation)
            m_world.Navigation = ReadNavigationInfo(node);
    }

    /// A touch sensor watches its siblings.
    void AttachSound(const std::vector<const CVxVrmlNode*>& siblings, CVxPlace& place)
    {
        for (const CVxVrmlNode* sibling : siblings) {
            if (const CVxVrmlNode* clip = RouteTarget(sibling, "AudioClip"))
                AttachAction({{}, m_loader.Locate(clip->Value("url")).Path}, place);
        }
    }

    void AttachAction(CVxClickAction action, CVxPlace& place)
    {
        place.Traits.Action = int(m_world.Actions.size());
        m_world.Actions.push_back(std::move(action));
    }

    const CVxVrmlNode* RouteTarget(const CVxVrmlNode* source, std::string_view type) const
    {
        const auto found = m_routeTargets.find(source);
        return found != m_routeTargets.end() && found->second->Type == type ? found->second : nullptr;
    }

    CVxWarnings& m_warnings;
    CVxWorld m_world;
    CVxVrmlLoader m_loader{m_warnings};
    CVxShapeBuilder m_shapes{m_world, m_loader, m_warnings};
    std::unordered_map<const CVxVrmlNode*, const CVxVrmlNode*> m_routeTargets;
    std::set<const CVxVrmlPrototype*> m_refused;
    CVxBudget m_limit = kSceneBudget;
    bool m_isModelBound = false; ///< Whether the triangles of the model being visited are bound by its own budget.
    size_t m_visits = 0;
};

} // namespace

CVxWorld LoadWorld(const QString& path, CVxWarnings& warnings)
{
    try {
        return CVxWorldBuilder(warnings).Build(path);
    } catch (const std::bad_alloc&) {
        warnings.Add(QStringLiteral("%1: there is not enough memory for the scene").arg(path));
        return {};
    }
}
