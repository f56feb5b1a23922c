#include "scene/DoorVrml.h"

#include "draw/PaneLayouts.h"
#include "model/parts/Part.h"
#include "model/vrml/VrmlAppearance.h"
#include "model/vrml/VrmlContext.h"
#include "model/vrml/VrmlExportState.h"
#include "scene/PaneVrml.h"
#include "scene/VrmlText.h"

namespace {

enum class Action { Hinged, Double, Sliding, Folding };

// The faces of the wall, as fractions of the part's depth.
constexpr double kBack = 0;
constexpr double kMiddle = 0.5;
constexpr double kFront = 1;

struct DoorKind {
    int libObjId;
    Action action;
    double plane; ///< Where the closed leaves stand; they open away from the wall.
    int leafCount = 1;
};

constexpr DoorKind kLibraryDoors[] = {
    {LibObj::kSwingDoorBack, Action::Hinged, kBack},        {LibObj::kSwingDoorFront, Action::Hinged, kFront},
    {LibObj::kTwoWayDoor, Action::Hinged, kBack},           {LibObj::kDoubleDoor, Action::Double, kBack, 2},
    {LibObj::kTwoWayDoubleDoor, Action::Double, kBack, 2},  {LibObj::kSlidingDoorBack, Action::Sliding, kBack},
    {LibObj::kSlidingDoorFront, Action::Sliding, kFront},   {LibObj::kPocketDoor, Action::Sliding, kMiddle},
    {LibObj::kBifoldDoorBack, Action::Folding, kBack, 2},   {LibObj::kBifoldDoorFront, Action::Folding, kFront, 2},
    {LibObj::kFoldingDoor3Back, Action::Folding, kBack, 3}, {LibObj::kFoldingDoor3Front, Action::Folding, kFront, 3},
    {LibObj::kFoldingDoor4Back, Action::Folding, kBack, 4}, {LibObj::kFoldingDoor4Front, Action::Folding, kFront, 4},
};

/// The share of its width that a sliding door opens.
constexpr double kSlide = 0.9;
// An open window's sash, as the plan draws it: hinged at one jamb in the plane of the glass, its far edge near the
// other jamb and twice the window's depth from its back.
constexpr double kSashHinge = 0.5;
constexpr double kSashReach = 2;
constexpr double kSashSpan = 0.98;
constexpr int kGarageDoorSections = 4;

class CVxDoorWriter {
public:
    CVxDoorWriter(const CVxPart& part, CVxVrmlContext& context, const CVxPartPlacement& placement)
        : m_part(part),
          m_context(context),
          m_placement(placement),
          m_corners(part.ComputeCorners()),
          m_appearance(MakeVrmlAppearanceField(part, context, 0, 0, EVxVrmlFaces::Fill))
    {}

    void Write()
    {
        if (m_part.Type == EVxPartType::Door)
            return WritePlainDoor();
        if (m_part.LibObjID == LibObj::kGarageDoor)
            return WriteGarageDoor();
        for (const DoorKind& kind : kLibraryDoors) {
            if (kind.libObjId == m_part.LibObjID)
                return WriteLibraryDoor(kind);
        }
        if (IsOpenWindow(m_part.LibObjID))
            return WriteOpenWindow();
        m_context.WriteFormatted("%s scale %s\r\n children %s}\r\n",
                                 OpenVrmlTransform(m_placement.Position, m_part.Rotation),
                                 FormatVrmlVector(m_placement.Size), MakePanes(MakeWindowPanesVrml));
    }

private:
    /// In a wall the part is turned with the quarter in which it opens, but its leaf closes along the wall.
    void WritePlainDoor()
    {
        const int side = m_part.SnapsToWall ? m_part.GetWallSideCode() : 0;
        const bool isQuarter = side >= 0 && side < 360 && side % 90 == 0;
        const double turn = isQuarter ? m_part.Rotation - side + (side >= 180 ? 180 : 0) : 0;
        const double swing = !isQuarter ? 0 : side % 180 == 0 ? -90 : 90;
        WriteLeaf(m_corners[3], turn, "OpenDoorST", FormatSwing(swing, 1));
    }

    void WriteLibraryDoor(const DoorKind& kind)
    {
        const CVxPoint hinge = LerpPoint(m_corners[0], m_corners[3], kind.plane);
        const CVxStringA swing = FormatSwing(kind.plane == kFront ? 90 : -90, kind.leafCount);
        const CVxPoint3D& size = m_placement.Size;
        switch (kind.action) {
        case Action::Hinged:
            return WriteLeaf(hinge, m_part.Rotation, "OpenDoorST", swing);
        case Action::Double:
            WriteLeaf(hinge, m_part.Rotation, "OpenDoorST", swing);
            return WriteLeaf(m_corners[1], m_part.Rotation + 180, "OpenDoorST", FormatSwing(90, kind.leafCount));
        case Action::Sliding:
            return WriteLeaf(hinge, m_part.Rotation, "SlidingDoorST", FormatMotion("%.2f 0 0", -kSlide * size.x, size));
        case Action::Folding:
            return WriteLeaf(
                hinge, m_part.Rotation, "FoldingDoorST" + (kind.leafCount > 2 ? CVxStringA(kind.leafCount) : ""),
                CVxStringA::Formatted("%s OpenRot2 0 1 0 %.2f shift2 %.3f 0 %.3f", swing, m_part.Opened ? kPi : 0.0,
                                      size.x / kind.leafCount, size.y / kind.leafCount));
        }
    }

    /// The panes turn about the hinge, so that the far edge comes out to the front.
    void WriteOpenWindow()
    {
        const CVxPoint3D& size = m_placement.Size;
        const bool hingedLeft = m_part.LibObjID == LibObj::kOpenWindowLeft;
        const CVxPoint3D hinge(hingedLeft ? 0 : size.x, kSashHinge * size.y, 0);
        const double swing = std::atan2((kSashReach - kSashHinge) * size.y, kSashSpan * size.x);
        m_context.WriteFormatted("%s children Transform {translation %s rotation 0 1 0 %.4f\r\n"
                                 " children Transform {translation %s scale %s\r\n children %s}}}\r\n",
                                 OpenVrmlTransform(m_placement.Position, m_part.Rotation), FormatVrmlVector(hinge),
                                 hingedLeft ? -swing : swing, FormatVrmlVector(hinge * -1), FormatVrmlVector(size),
                                 MakePanes(MakeWindowPanesVrml));
    }

    /// It hangs from the top of its opening. All variants but the first are made of sections.
    void WriteGarageDoor()
    {
        const bool sectional = m_part.SubType > 0 && m_part.SubType < GetSubTypeCount(m_part.Type, m_part.LibObjID);
        CVxPoint3D size = m_placement.Size;
        const CVxPoint3D top = m_placement.Position + CVxPoint3D(0, 0, size.z);
        if (sectional)
            size.z /= kGarageDoorSections;
        m_context.WriteFormatted("%s\r\n children GarageDoor%s {%s %s%s}}\r\n", OpenVrmlTransform(top, m_part.Rotation),
                                 sectional ? CVxStringA(int(m_part.SubType)) : "",
                                 FormatMotion("1 0 0 %.2f", -kPi / 2, size),
                                 sectional ? CVxStringA::Formatted("shift2 0 %.3f 0 ", size.z) : "", m_appearance);
    }

    void WriteLeaf(const CVxPoint& hinge, double turn, const CVxStringA& prototype, const CVxStringA& motion)
    {
        const bool knownHandle =
            m_part.HandleType >= 0 && m_part.HandleType < GetHandleTypeCount(EVxPartType::Door, LibObj::kNone);
        const CVxStringA leaf = MakePanes(MakeDoorPanesVrml);
        const CVxStringA handle =
            MakeVrmlPartDefUse(CVxStringA::Formatted("DoorHandleModel%d {}", knownHandle ? m_part.HandleType : 0));
        m_context.WriteFormatted("%s\r\n children %s {%s doormodel %s handlemodel %s}}\r\n",
                                 OpenVrmlTransform({hinge * m_placement.PlanFactor, m_placement.Position.z}, turn),
                                 prototype, motion, leaf, handle);
    }

    /// The bars have real widths, which the sizes that a group's member stores do not tell.
    CVxStringA MakePanes(decltype(MakeDoorPanesVrml)* make) const
    {
        CVxPart sized;
        sized.SubType = m_part.SubType;
        sized.Width = m_placement.Size.x / m_context.Scale;
        sized.ZHeight = m_placement.Size.z / m_context.Scale;
        return MakeVrmlPartDefUse(make(GetPaneLayoutTable(), m_context, sized, m_appearance));
    }

    /// "OpenRot" is how the leaf stands and "ClosedRot" its other position; one of them is `opened` and the other 0.
    [[nodiscard]] CVxStringA FormatMotion(const char* format, double opened, const CVxPoint3D& leafSize) const
    {
        return CVxStringA::Formatted("OpenRot %s ClosedRot %.2f scale %s",
                                     CVxStringA::Formatted(format, m_part.Opened ? opened : 0),
                                     m_part.Opened ? 0 : opened, FormatVrmlVector(leafSize));
    }

    [[nodiscard]] CVxStringA FormatSwing(double degrees, int leafCount) const
    {
        const CVxPoint3D& size = m_placement.Size;
        return FormatMotion("0 1 0 %.2f", DegToRad(0 - degrees), {size.x / leafCount, size.y, size.z});
    }

    const CVxPart& m_part;
    CVxVrmlContext& m_context;
    const CVxPartPlacement& m_placement;
    const CVxCorners m_corners;
    const CVxStringA m_appearance;
};

} // namespace

void WriteVrmlDoorOrWindow(const CVxPart& part, CVxVrmlContext& context, const CVxRoomWalls& walls,
                           const CVxPartPlacement& placement)
{
    CVxDoorWriter(part, context, placement).Write();
    const auto& [position, size, factor, parent] = placement;
    if (!parent && part.LibObjID != LibObj::kGarageDoor)
        part.WriteVrmlDoorFrame(context, walls, size.x, size.y, size.z, position.x, position.y, position.z);
}
