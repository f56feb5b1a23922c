#pragma once

#include "foundation/geometry/Bezier.h"
#include "foundation/geometry/Rect.h"
#include "foundation/graphics/DrawStyles.h"
#include "foundation/text/String.h"

#include <array>
#include <cstdint>
#include <vector>

class CVxDC;
class CVxFloor;
class CVxVrmlContext;

/// Where the body of a wall lies, looking along its line on the plan.
enum class EVxWallAlignment { Left = 0, Centre = 1, Right = 2, Custom = 3 };

using EVxWallFillStyle = EVxFillStyle;

/// The long sides of a wall, looking from CVxWall::From to CVxWall::To on the plan.
enum class EVxWallFace { Left = 0, Right = 1 };

[[nodiscard]] constexpr EVxWallFace OtherFace(EVxWallFace face)
{
    return face == EVxWallFace::Left ? EVxWallFace::Right : EVxWallFace::Left;
}

/// A straight or curved wall: the fields that are stored, and the geometry that follows from them.
/// Whoever changes a stored field calls Normalize; joins and outline wait for CVxRoomWalls::UpdateCorners.
class CVxWall {
public:
    /// Indexes of Corners.
    enum Corner { kCornerRightFrom, kCornerRightTo, kCornerLeftFrom, kCornerLeftTo };
    /// Indexes of Outline.
    enum OutlinePoint {
        kOutlineFrom,
        kOutlineRightFrom,
        kOutlineRightTo,
        kOutlineTo,
        kOutlineLeftTo,
        kOutlineLeftFrom
    };
    /// Indexes of JoinParams and JoinAngles.
    enum JoinSlot { kJoinRightFrom, kJoinRightTo, kJoinLeftTo, kJoinLeftFrom };

    static constexpr int kPieceCount = 16;
    static constexpr int kNoAppearance = -1;
    /// DistanceToFaces counts in this fraction of the project unit.
    static constexpr double kDistanceSteps = 10000;

    /// The fill style is the one chosen in the options.
    CVxWall();

    /// Sets the main fields; the result is that of Normalize.
    bool Set(double fromX, double fromY, double toX, double toY, EVxWallAlignment alignment, double thickness,
             double heightFrom, double heightTo, bool visible = true, bool curved = false);
    /// Orders the ends by x, then y, and derives the geometry. True when the ends changed places.
    bool Normalize();

    [[nodiscard]] CVxStringA ToText() const;
    /// Older, shorter texts are fine: position, alignment, thickness, HeightFrom and curve shape then stay.
    void FromText(const CVxString& text);
    /// False for a wall that a reader drops: one without length, or with an end that is no number or lies beyond
    /// any plan, where tracing its rooms would take minutes.
    [[nodiscard]] bool HasUsableEnds() const;

    // Transformations about the plan origin; results are rounded to hundredths.
    void Offset(double dx, double dy);
    void Scale(double sx, double sy, double sz);
    void Rotate(int degrees);
    /// Negates y when `vertical`, else x.
    void Mirror(bool vertical);

    // The curve. A parameter t runs from 0 at From to 1 at To.
    /// False for a straight wall. Either pointer may be null.
    bool GetCurveControlPoints(CVxPoint* first, CVxPoint* second) const;
    /// The curve that the stored shape describes, whether or not the wall is curved.
    [[nodiscard]] CVxBezier GetBezier() const;
    void SetCurveControlPoints(const CVxPoint* first, const CVxPoint* second);
    void BuildPieces();
    [[nodiscard]] CVxPoint PointAt(double t) const;
    [[nodiscard]] double GetAngleAt(double t) const;
    [[nodiscard]] double GetCurveLength() const;
    /// On a curved wall t is a share of the length, not the curve's own parameter.
    [[nodiscard]] CVxPoint FacePointAt(double t, EVxWallFace face) const;
    [[nodiscard]] double HeightAt(double x, double y) const;
    [[nodiscard]] bool IsLevelAt(double height) const
    {
        return IsNearZero(HeightFrom - height) && IsNearZero(HeightTo - height);
    }
    /// Of the line or curve, without the thickness.
    [[nodiscard]] CVxRect GetBounds() const;

    [[nodiscard]] int AppearIndex(EVxWallFace face) const
    {
        return face == EVxWallFace::Left ? AppearIndex1 : AppearIndex2;
    }
    int& AppearIndex(EVxWallFace face) { return face == EVxWallFace::Left ? AppearIndex1 : AppearIndex2; }

    // Joins with the walls that share an end point.
    void ResetJoins();
    /// At every corner the smallest angle wins, and the later of equal ones. True when this join was recorded.
    bool SetJoin(EVxWallFace face, double param, bool atFrom, double angle, bool valid);
    /// A forced join may lie beyond the far end of a face.
    void JoinWith(CVxWall& other, bool forced);
    [[nodiscard]] bool HasJoin(JoinSlot slot) const;
    void CompleteOutline();

    // Drawing: a plan point p lies at origin + scale * p.
    [[nodiscard]] std::array<CVxIntPoint, 6> GetDeviceOutline(double originX, double originY, double scale) const;
    /// A solid wall is filled with the caller's brush.
    void Draw(CVxDC& dc, uint32_t fillColor, uint32_t lineColor, int alpha, int originX, int originY,
              double scale) const;
    /// With the caller's pen.
    void DrawOutline(CVxDC& dc, int originX, int originY, double scale) const;

    /// Tests the plan point (x / scale, y / scale).
    [[nodiscard]] bool ContainsPoint(double x, double y, double scale) const;
    /// Distance from the wall's line, or from the parallel one between the two points given; t is clamped to [0, 1].
    double DistanceTo(const CVxPoint* faceStart, const CVxPoint* faceEnd, double x, double y, double& t) const;
    /// Distance from the nearer face in whole steps (kDistanceSteps), so that equal distances compare equal.
    double DistanceToFaces(double x, double y, double& t) const;

    /// Defined with the scene writer.
    void WriteVrml(CVxVrmlContext& context, const CVxFloor& floor, int wallIndex, bool extendDown, double tallestHeight,
                   double depth, double raise) const;

    CVxPoint From;
    CVxPoint To;
    EVxWallAlignment Alignment = EVxWallAlignment::Centre;
    double Thickness = 0;
    double AlignOffset = 0; ///< From the line to the right face, with the custom alignment.
    double HeightFrom = 0;
    double HeightTo = 0;
    int AppearIndex1 = kNoAppearance; ///< Left side; an index into CVxRoomWalls::Appearances.
    int AppearIndex2 = kNoAppearance; ///< Right side.
    EVxLineStyle LineStyle = EVxLineStyle::Solid;
    EVxWallFillStyle FillStyle = EVxWallFillStyle::Solid;
    bool Visible = true; ///< An invisible wall bounds rooms, but has no body and joins nothing.
    bool Curved = false;
    double CurveFromScale = 0.3; ///< Distance of the first control point from From, as a share of Length.
    double CurveToScale = 0.3;
    double CurveFromAngle = 0; ///< Direction of the first control point, added to Angle.
    double CurveToAngle = 180;

    // Derived by Normalize.
    std::array<CVxPoint, 4> Corners;
    double Angle = 0; ///< Degrees from +x towards +y, in (-90, 90].
    CVxPoint Dir{1, 0};
    CVxPoint DirOverLengthSq{1, 0};  ///< Its dot product with (P - From) is the parameter of P.
    double Length = 1;               ///< Of the chord; 1 when the ends coincide.
    std::vector<CVxWall> Pieces;     ///< The straight pieces of a curved wall. They carry no side appearances.
    std::vector<bool> PieceReversed; ///< The piece runs against the wall, so its ends and faces are exchanged.

    /// Equal for the walls along one straight side of a room; see CVxRoomWalls::AssignRoomNumbers.
    uint64_t RoomNumber = 0;

    // Derived by CVxRoomWalls::UpdateCorners.
    std::array<CVxPoint, 6> Outline;
    /// NaN without a join. Right face: 0 at From, 1 at To; left face: 0 at To, 1 at From.
    std::array<double, 4> JoinParams;
    std::array<double, 4> JoinAngles;

private:
    void ExchangeEnds();
    void ExchangeSides();
    void ComputeDirection();
    void ComputeCorners();
    void JoinInLine(CVxWall& other, bool atFrom);
    void JoinAtAngle(CVxWall& other, bool atFrom, bool otherAtFrom, bool forced);
};

/// The foot of the perpendicular from (x, y) on the line through a and b, rounded to five decimals.
/// `t` is 0 at a and 1 at b. `second` is no true distance; it only serves to choose between two equal parameters.
CVxPoint ProjectPointOnLine(const CVxPoint& a, const CVxPoint& b, double x, double y, double* t = nullptr,
                            double* second = nullptr);
