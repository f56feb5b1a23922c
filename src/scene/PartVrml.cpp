#include "foundation/system/Options.h"
#include "model/parts/Part.h"
#include "model/vrml/VrmlAppearance.h"
#include "model/vrml/VrmlContext.h"
#include "model/vrml/VrmlExportState.h"
#include "model/vrml/VrmlUrl.h"
#include "scene/DoorVrml.h"
#include "scene/PartShapes.h"
#include "scene/Prototypes.h"
#include "scene/VrmlText.h"

#include <algorithm>

namespace {

// In scene units.
constexpr double kLibraryDoorDepth = 0.03;
constexpr double kSmallestSize = 0.001; ///< Anything less would be written as a scale of 0.

constexpr double kSlopedPanelStretch = 1.4142;

/// What stands around a part's node to make it answer a click.
struct Wrapper {
    CVxStringA opening;
    CVxStringA closing;
    CVxStringA route;
};

Wrapper MakeWrapper(const CVxPart& part, CVxVrmlContext& context, bool isMember)
{
    if (!part.FileLink.IsEmpty() && CVxOptions::GetInstance()->View3DExportFileLinks) {
        const bool onWeb = part.FileLink.StartsWith("http://") || part.FileLink.StartsWith("https://");
        return {CVxStringA::Formatted("Anchor { url \"%s%s\" parameter \"target=_blank\" children\r\n",
                                      onWeb ? "" : "file://", EscapeVrmlString(part.FileLink)),
                "}\r\n",
                {}};
    }
    const CVxStringA sound = isMember ? CVxStringA() : MakeVrmlUrl(part.SoundClip, &context);
    if (sound.IsEmpty())
        return {};
    const int number = NextVrmlSoundNumber();
    return {CVxStringA::Formatted("Group { children [\r\n DEF VX_SNDTOUCH_%d TouchSensor {}\r\n"
                                  " Sound { source DEF VX_SND_%d AudioClip { url \"%s\"}}\r\n ",
                                  number, number, sound),
            "]}\r\n",
            CVxStringA::Formatted("ROUTE VX_SNDTOUCH_%d.touchTime TO VX_SND_%d.startTime\r\n", number, number)};
}

/// Makes the box of an imported model the unit cube.
[[nodiscard]] CVxStringA FitImportedModel(const CVxPart& part, const CVxStringA& node)
{
    const CVxPoint3D size(part.WrlProtoWidth, part.WrlProtoHeight, part.WrlProtoZHeight);
    const CVxPoint3D offset(part.WrlProtoOffX, part.WrlProtoOffY, part.WrlProtoOffZ);
    if ((size == CVxPoint3D(1, 1, 1) && offset == CVxPoint3D()) || std::min({size.x, size.y, size.z}) <= 0)
        return node;
    // Three decimals would make nothing of a model that is measured in millimetres.
    const auto* format = std::max({size.x, size.y, size.z}) > 10 ? "%.8f %.8f %.8f" : "%.3f %.3f %.3f";
    return CVxStringA::Formatted("Transform {translation %.3f %.3f %.3f scale %s children %s }", 0 - offset.x / size.x,
                                 0 - offset.y / size.y, 0 - offset.z / size.z,
                                 CVxStringA::Formatted(format, 1 / size.x, 1 / size.y, 1 / size.z), node);
}

/// Every appearance that is made has to be written, or a later part would refer to a node that the scene lacks.
/// So whatever makes a part drop out is looked at first.
class CVxPartWriter {
public:
    CVxPartWriter(const CVxPart& part, CVxVrmlContext& context, const CVxRoomWalls& walls,
                  const CVxPartPlacement& placement)
        : m_part(part), m_context(context), m_walls(walls), m_placement(placement)
    {}

    void Write()
    {
        if (const CVxStringA picture = MakePicture(); !picture.IsEmpty())
            return WriteModel(picture);
        if (m_part.IsComplexObject() && m_part.WrlProto.IsEmpty())
            return WriteGroup();
        if (const CVxStringA model = MakeModel(); !model.IsEmpty())
            WriteModel(m_part.LibObjID == LibObj::kFramedBoard ? model : MakeVrmlPartDefUse(model));
    }

private:
    template <typename WriteNode>
    void WriteWrapped(WriteNode writeNode)
    {
        const Wrapper wrapper = MakeWrapper(m_part, m_context, m_placement.Parent);
        m_context.Write(wrapper.opening + OpenVrmlTransform(m_placement.Position, m_part.Rotation));
        writeNode();
        m_context.Write("}\r\n" + wrapper.closing);
        AppendVrmlSceneTail(wrapper.route);
    }

    void WriteGroup()
    {
        if (m_part.SubParts.empty())
            return;
        WriteWrapped([this] {
            const CVxPoint3D size = m_placement.Size / m_context.Scale;
            m_context.Write(" children [\r\n");
            for (const CVxPart& member : m_part.SubParts)
                member.WriteVrml(m_context, m_walls, &m_part, size.x, size.z);
            m_context.Write("]");
        });
    }

    void WriteModel(const CVxStringA& node)
    {
        const CVxPoint3D& size = m_placement.Size;
        WriteWrapped([&] {
            if (IsNearZero(m_part.Rotation3D)) {
                m_context.WriteFormatted(" scale %s\r\n children %s", FormatVrmlVector(size), node);
            } else {
                m_context.WriteFormatted("\r\n children Transform {rotation 1 0 0 %.4f scale %s\r\n  children %s}",
                                         DegToRad(m_part.Rotation3D), FormatVrmlVector(size), node);
            }
        });
        // After the wrapper, because a link holds only one node.
        if (m_part.IsOfKind(EVxPartKind::DoorOrWindow)) {
            const auto [x, y, z] = m_placement.Position;
            m_part.WriteVrmlDoorFrame(m_context, m_walls, size.x, size.y, size.z, x, y, z);
        }
    }

    /// Empty for a part that shows no picture, or whose picture is missing.
    CVxStringA MakePicture()
    {
        using namespace LibObj;
        const int id = m_part.Wrl3dAsBillboard ? kBillboard : m_part.LibObjID;
        if (!m_part.AppearFill.Main.HasTexture())
            return m_part.LibObjID == kPictureBoard ? MakeOverlay() : CVxStringA();
        if (id != kFramedPicture && id != kFlatPicture && id != kUprightPicture && id != kPictureBoard &&
            id != kBillboard)
            return {};
        const CVxStringA address = MakeVrmlUrl(m_part.AppearFill.GetVrmlTexturePath(), &m_context);
        if (address.IsEmpty())
            return {};
        if (id == kBillboard)
            CentreBillboard();
        return CVxStringA::Formatted(
            "UserPicLibraryObject%d {texture ImageTexture { repeatS FALSE repeatT FALSE url \"%s\" }}", id, address);
    }

    CVxStringA MakeOverlay()
    {
        const CVxStringA address = MakeVrmlUrl(m_part.OverlayTexture, &m_context);
        if (address.IsEmpty())
            return {};
        return CVxStringA::Formatted(
            "OverlayLibraryObject267 {%s texture ImageTexture { repeatS FALSE repeatT FALSE url \"%s\"}}",
            MakeAppearanceField(EVxVrmlFaces::Fill), address);
    }

    /// A billboard turns about its middle, and must be as wide from every side.
    void CentreBillboard()
    {
        const CVxCorners corners = m_part.ComputeCorners(m_placement.PlanFactor);
        m_placement.Position = {LerpPoint(corners[0], corners[2], 0.5), m_placement.Position.z};
        m_placement.Size.y = m_placement.Size.x;
    }

    /// Empty for a polygon without an area.
    CVxStringA MakeModel()
    {
        if (!m_part.WrlProto.IsEmpty())
            return MakeImportedModel();
        if (m_part.Type == EVxPartType::Triangle || m_part.Type == EVxPartType::Polygon) {
            const CVxPolygon section = GetVrmlCrossSection(m_part);
            return section.IsEmpty() ? CVxStringA()
                                     : MakeVrmlExtrusion(section, MakeAppearanceField(EVxVrmlFaces::Fill));
        }

        const CVxStringA name = DeclareVrmlPartPrototype(m_part, m_context);
        const CVxStringA field = MakeAppearanceField(name == kBoxPrototype ? EVxVrmlFaces::Fill : EVxVrmlFaces::Both);
        const CVxStringA own = m_part.Payload && m_part.IsOfKind(EVxPartKind::HasPayload)
                                   ? m_part.Payload->WriteVrml(m_part, field, m_context, m_placement.Parent)
                                   : MakeVrmlTiledSolid(m_part, m_placement.Parent, field);
        return own.IsEmpty() ? name + " {" + field + "}" : own;
    }

    CVxStringA MakeImportedModel()
    {
        const CVxStringA name = DeclareVrmlPartPrototype(m_part, m_context);
        if (name == kBoxPrototype)
            return name + " {" + MakeAppearanceField(EVxVrmlFaces::Fill) + "}";
        return FitImportedModel(m_part, name + " {" +
                                            (m_part.WrlProtoStd ? MakeAppearanceField(EVxVrmlFaces::Both) : "") + "}");
    }

    CVxStringA MakeAppearanceField(EVxVrmlFaces faces)
    {
        const CVxPoint3D size = m_placement.Size / m_context.Scale;
        if (m_part.LibObjID == LibObj::kSlopedPanel)
            return MakeVrmlAppearanceField(m_part, m_context, size.y, size.x * kSlopedPanelStretch, faces);
        const bool onlyFrameIsFront = m_part.IsOfKind(EVxPartKind::DoorOrWindow);
        return MakeVrmlAppearanceField(m_part, m_context, size.x, size.y,
                                       onlyFrameIsFront ? EVxVrmlFaces::Fill : faces);
    }

    const CVxPart& m_part;
    CVxVrmlContext& m_context;
    const CVxRoomWalls& m_walls;
    CVxPartPlacement m_placement;
};

} // namespace

void CVxPart::WriteVrml(CVxVrmlContext& context, const CVxRoomWalls& walls, const CVxPart* parent, double parentWidth,
                        double parentZHeight) const
{
    if (!IsOfKind(EVxPartKind::ShownIn3D) || Width <= 0 || Height <= 0 || ZHeight <= 0)
        return;
    const double planFactor = parent ? context.Scale * parentWidth / kPartFrameSize : context.Scale;
    const double heightFactor = parent ? context.Scale * parentZHeight / kPartFrameSize : context.Scale;
    CVxPartPlacement placement{{PosX, PosY, PosZ}, {Width, Height, ZHeight}, planFactor, parent};
    placement.Position.Scale(planFactor, planFactor, heightFactor);
    placement.Size.Scale(planFactor, planFactor, heightFactor);
    if (IsLibraryDoor(LibObjID) || LibObjID == LibObj::kGarageDoor)
        placement.Size.y = kLibraryDoorDepth;
    if (std::min({placement.Size.x, placement.Size.y, placement.Size.z}) < kSmallestSize)
        return;

    if (IsOfKind(EVxPartKind::Door) || Type == EVxPartType::Window)
        WriteVrmlDoorOrWindow(*this, context, walls, placement);
    else
        CVxPartWriter(*this, context, walls, placement).Write();
}
