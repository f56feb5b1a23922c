#include "model/payloads/StairsPayload.h"

#include "model/parts/Part.h"
#include "model/payloads/PayloadDrawing.h"
#include "model/vrml/VrmlAppearance.h"
#include "model/vrml/VrmlBox.h"
#include "model/vrml/VrmlExportState.h"

#include <algorithm>

namespace {

constexpr double kTreadThickness = 0.4;      ///< Of a step's height.
constexpr double kSideBoardWidth = 1.0 / 30; ///< Of the width of the flight.

[[nodiscard]] EVxStairsConstruction ConstructionOf(const CVxPart& part)
{
    return static_cast<EVxStairsConstruction>(part.SubType);
}

[[nodiscard]] bool IsClosed(EVxStairsConstruction construction)
{
    return construction == EVxStairsConstruction::Solid || construction == EVxStairsConstruction::Slab;
}

[[nodiscard]] bool IsKnown(EVxStairsConstruction construction)
{
    return construction <= EVxStairsConstruction::TreadsWithSideBoards;
}

void DrawClosedProfile(const CVxFractionCanvas& canvas, int steps, bool slab)
{
    const double step = 1.0 / steps;
    std::vector<CVxPoint> outline{{0, 0}};
    for (int i = 0; i < steps; ++i)
        outline.insert(outline.end(), {{i * step, (i + 1) * step}, {(i + 1) * step, (i + 1) * step}});
    if (slab)
        outline.insert(outline.end(), {{1, 1 - step}, {step, 0}});
    else
        outline.emplace_back(1, 0);
    canvas.Polygon(outline);
}

void DrawClosedFront(const CVxFractionCanvas& canvas, int steps)
{
    canvas.Outline();
    for (int i = 1; i < steps; ++i)
        canvas.Line(0, double(i) / steps, 1, double(i) / steps);
}

void DrawSideBoardProfile(const CVxFractionCanvas& canvas, int steps)
{
    const double step = 1.0 / steps;
    const int feetPerWidth = 10 * steps / 4;
    canvas.Polygon(
        {{0, step}, {0, 0}, {1.0 / feetPerWidth, 0}, {1, 1 - kTreadThickness * step}, {1, 1}, {1 - step, 1}});
}

void DrawTreads(const CVxFractionCanvas& canvas, int steps, bool inProfile)
{
    for (int i = 0; i < steps; ++i) {
        const double top = (i + 1.0) / steps;
        canvas.Box(inProfile ? double(i) / steps : 0, inProfile ? top : 1, top - kTreadThickness / steps, top);
    }
}

/// The index lists and points of closed stairs. The points come in pairs, at z = 0 and z = 1, along the profile.
struct ClosedMesh {
    CVxStringA points = "0 0 0, 0 0 1";
    CVxStringA stepFaces;
    CVxStringA stepTextureIndexes;
    CVxStringA bodyFaces;
};

[[nodiscard]] ClosedMesh MakeClosedMesh(int steps, bool slab)
{
    ClosedMesh mesh;
    CVxStringA nearSide = " 0";
    CVxStringA farSide = " 1";
    for (int step = 1; step <= steps; ++step) {
        const double from = (step - 1.0) / steps;
        const double to = double(step) / steps;
        const int last = 4 * step + 1;
        mesh.points += CVxStringA::Formatted(", %.3f %.3f 0, %.3f %.3f 1, %.3f %.3f 0, %.3f %.3f 1", from, to, from, to,
                                             to, to, to, to);
        mesh.stepFaces += CVxStringA::Formatted(", %d %d %d %d -1, %d %d %d %d -1", last - 5, last - 4, last - 2,
                                                last - 3, last - 3, last - 2, last, last - 1);
        mesh.stepTextureIndexes += "6 4 2 7 -1, 3 0 1 2 -1, ";
        nearSide += CVxStringA::Formatted(" %d %d", last - 3, last - 1);
        farSide = CVxStringA::Formatted(" %d %d", last, last - 2) + farSide;
    }

    const int top = 4 * steps;
    if (slab) {
        const double step = 1.0 / steps;
        mesh.points +=
            CVxStringA::Formatted(", 1 %.3f 0, 1 %.3f 1, %.3f 0 0, %.3f 0 1", 1 - step, 1 - step, step, step);
        mesh.bodyFaces = CVxStringA::Formatted(", %d %d %d %d -1, , %d %d %d %d -1, %d %d 1 0 -1", top, top + 1,
                                               top + 3, top + 2, top + 2, top + 3, top + 5, top + 4, top + 4, top + 5);
        nearSide += CVxStringA::Formatted(" %d %d -1", top + 2, top + 4);
        farSide = CVxStringA::Formatted(" %d %d ", top + 5, top + 3) + farSide;
    } else {
        mesh.points += ", 1 0 0, 1 0 1";
        mesh.bodyFaces =
            CVxStringA::Formatted(", %d %d %d %d -1, %d %d 1 0 -1", top, top + 1, top + 3, top + 2, top + 2, top + 3);
        nearSide += CVxStringA::Formatted(" %d -1", top + 2);
        farSide = CVxStringA::Formatted(" %d", top + 3) + farSide;
    }
    mesh.bodyFaces += nearSide + farSide + " -1";
    return mesh;
}

/// Writes the 3D model of one flight, whose nodes are all named after one number.
struct FlightWriter {
    int steps;
    CVxVrmlFaceFields appearance;
    CVxTextureFactors factors;
    int number = NextVrmlDefNumber();

    [[nodiscard]] CVxStringA Closed(bool slab) const
    {
        const ClosedMesh mesh = MakeClosedMesh(steps, slab);
        const CVxStringA body = CVxStringA::Formatted(
            "   Shape {geometry IndexedFaceSet {coord DEF VX_STEP%d %s coordIndex [%s] solid TRUE convex FALSE}\r\n"
            "    %s}\r\n",
            number, "Coordinate { point [" + mesh.points + "]}", mesh.bodyFaces, appearance.Fill);
        const CVxStringA treads = CVxStringA::Formatted(
            "   Shape {geometry IndexedFaceSet {coord USE VX_STEP%d\r\n"
            "   coordIndex [%s] %s texCoordIndex[%s] solid TRUE convex FALSE}\r\n    %s}\r\n",
            number, mesh.stepFaces, MakeVrmlBoxTexCoords(1.0 / steps, 1, factors.y / steps, factors.z),
            mesh.stepTextureIndexes, appearance.Front);
        return "Group {children [\r\n" + body + treads + "  ]}\r\n";
    }

    [[nodiscard]] CVxStringA Open(bool sideBoards) const
    {
        const double step = 1.0 / steps;
        CVxStringA text = "Group {children [" + (sideBoards ? SideBoards() : AppearanceCarrier());
        text += CVxStringA::Formatted("   DEF VX_STEP%d ", number);
        text += MakeVrmlBoxShape(0, step, step - kTreadThickness / steps, step, 0, 1, EVxBoxFace::All, factors.y,
                                 factors.z, appearance.Front);
        for (int i = 1; i < steps; ++i) {
            const double offset = double(i) / steps;
            text += CVxStringA::Formatted("   Transform { translation %.3f %.3f 0 children USE VX_STEP%d}\r\n", offset,
                                          offset, number);
        }
        return text + "  ]}\r\n";
    }

    [[nodiscard]] CVxStringA SideBoards() const
    {
        const auto face = [this](const char* format) {
            return CVxStringA::Formatted(format, kTreadThickness / steps, 29.0 / 30, 1 - 1.0 / steps, 1.0 / steps);
        };
        const CVxStringA points = face("0 0 0, %.3f 0 -.002, 1 %.3f -.002, 1 1 0, %.3f 1 -.002, 0 %.3f -.002, ") +
                                  face("0 0 .033, %.3f 0 .033, 1 %.3f .033, 1 1 .033, %.3f 1 .033, 0 %.3f .033");
        const char* faces = "5 4 3 2 1 0 -1, 6 7 8 9 10 11 -1, 0 1 7 6 -1, 1 2 8 7 -1, 2 3 9 8 -1, 3 4 10 9 -1, "
                            "4 5 11 10 -1, 5 0 6 11 -1";
        return CVxStringA::Formatted(
            "   DEF VX_STEP_SIDE%d Shape {geometry IndexedFaceSet {coord Coordinate { point [%s]} coordIndex [%s] "
            "solid TRUE}\r\n    %s}\r\n   Transform { translation 0 0 %.3f children USE VX_STEP_SIDE%d}\r\n",
            number, points, faces, appearance.Fill, 1 - kSideBoardWidth + 0.004, number);
    }

    /// Bare treads show only the front appearance, but later objects may refer to the fill's node.
    [[nodiscard]] CVxStringA AppearanceCarrier() const
    {
        if (!appearance.Fill.Contains("DEF "))
            return {};
        return CVxStringA::Formatted("   Shape {geometry IndexedFaceSet {coord Coordinate { point [0 0 0, 0 .0001 0, "
                                     "0 0 .0001]} coordIndex [0 1 2 -1] solid TRUE}\r\n    %s}\r\n",
                                     appearance.Fill);
    }
};

} // namespace

std::unique_ptr<CVxPartPayload> CVxStairsPayload::Clone() const
{
    return std::make_unique<CVxStairsPayload>(*this);
}

CVxString CVxStairsPayload::GetParams() const
{
    return CVxString::Formatted("%d|", m_stepCount);
}

bool CVxStairsPayload::SetParams(const CVxString& text)
{
    SetStepCount(CVxStringTokenizer(text, "|").NextInt(m_stepCount));
    return true;
}

void CVxStairsPayload::SetStepCount(int count)
{
    m_stepCount = std::clamp(count, kMinSteps, kMaxSteps);
}

bool CVxStairsPayload::DrawPlan(const CVxPart& part, CVxDC& dc, const CVxIntCorners& corners, const CVxCorners&,
                                bool useFrontColor) const
{
    const CVxFractionCanvas canvas(dc, corners);
    {
        const auto brush = SelectFrontBrush(dc, part, useFrontColor);
        canvas.Outline();
        for (int i = 1; i < m_stepCount; ++i)
            canvas.Line(double(i) / m_stepCount, 0, double(i) / m_stepCount, 1);

        const double halfHead = std::trunc(FractionOf(part.Width / 15 * 100, part.Height)) / 100;
        const CVxPoint tail(1.0 / 16, 0.5);
        const CVxPoint tip(15.0 / 16, 0.5);
        canvas.Polygon({tail, tip, {8.0 / 9, 0.5 + halfHead}, {8.0 / 9, 0.5 - halfHead}, tip, tail});
    }
    if (ConstructionOf(part) == EVxStairsConstruction::TreadsWithSideBoards) {
        canvas.Box(0, 1, 0, kSideBoardWidth);
        canvas.Box(0, 1, 1 - kSideBoardWidth, 1);
    }
    return true;
}

bool CVxStairsPayload::DrawSide(const CVxPart& part, CVxDC& dc, EVxViewSide side, EVxUnit, const CVxIntCorners& corners,
                                bool useFrontColor, bool, EVxDrawFlags) const
{
    const EVxStairsConstruction construction = ConstructionOf(part);
    if (!IsKnown(construction))
        return false;

    const CVxFractionCanvas canvas(dc, corners, side == EVxViewSide::Bottom);
    const bool inProfile = side == EVxViewSide::Top || side == EVxViewSide::Bottom;
    if (IsClosed(construction)) {
        if (inProfile) {
            DrawClosedProfile(canvas, m_stepCount, construction == EVxStairsConstruction::Slab);
        } else if (side == EVxViewSide::Left) {
            const auto brush = SelectFrontBrush(dc, part, useFrontColor);
            DrawClosedFront(canvas, m_stepCount);
        } else {
            canvas.Outline();
        }
        return true;
    }

    const bool sideBoards = construction == EVxStairsConstruction::TreadsWithSideBoards;
    if (sideBoards && inProfile && m_stepCount > 1)
        DrawSideBoardProfile(canvas, m_stepCount);
    {
        const auto brush = SelectFrontBrush(dc, part, useFrontColor);
        DrawTreads(canvas, m_stepCount, inProfile);
    }
    if (sideBoards && !inProfile) {
        canvas.Box(0, kSideBoardWidth, 0, 1);
        canvas.Box(1 - kSideBoardWidth, 1, 0, 1);
    }
    return true;
}

CVxStringA CVxStairsPayload::WriteVrml(const CVxPart& part, const CVxStringA& appearanceField, CVxVrmlContext&,
                                       const CVxPart* parent) const
{
    const FlightWriter writer{m_stepCount, SplitVrmlAppearanceField(appearanceField), {part, parent}};
    const EVxStairsConstruction construction = ConstructionOf(part);
    if (!IsKnown(construction))
        return {};
    return IsClosed(construction) ? writer.Closed(construction == EVxStairsConstruction::Slab)
                                  : writer.Open(construction == EVxStairsConstruction::TreadsWithSideBoards);
}
